// The amber matriarch: a spider twice the cave spider's size, her abdomen a glowing amber sac
// banded in dark chitin, a crown of spines on her head and long fangs.

import { capsule } from '../../kit/shapes.js';
import { fill, flat } from '../../kit/shade.js';
import { IDLE_B, WINDUP } from '../cell.js';
import { bristle } from '../texture.js';
import { paintSpider } from './arachnid.js';
import { AMBER, CHITIN, FANG, HAIRY } from './materials.js';

const SIZE = 2;

// The sac glows from within, brighter towards its core whatever the light says, and is banded
// by dark rings that curve round its bulk.
const sac = ([ax, ay]) => (x, y, t) => {
  const band = ((x - ax) + ((y - ay) ** 2) / 40) / 11;
  if (x > ax - 14 && band - Math.floor(band) < 0.2) return t - 0.6;
  return t + 0.35 * Math.max(0, 1 - Math.hypot((x - ax) / 20, (y - ay) / 15));
};

// Spines fanning back over the head, amber at the tips; they bristle on the windup.
function crown({ s, k, pose, head: [cx, cy] }) {
  const flare = pose === WINDUP ? 2 : pose === IDLE_B ? 1 : 0;
  for (const [u, len, lean] of [[-4, 6, -0.35], [-1.5, 8, -0.1], [1, 9, 0.15], [3.5, 7.5, 0.45], [5.5, 5, 0.8]]) {
    const root = [cx + u * k, cy - 4.5 * k];
    const tip = [root[0] + Math.sin(lean) * (len + flare) * k, root[1] - Math.cos(lean) * (len + flare) * k];
    fill(s, capsule(...root, ...tip, 1.3 * k, 0.35 * k), CHITIN, { base: 0.55, relief: k });
    flat(s, capsule(...tip, tip[0] + (root[0] - tip[0]) * 0.3, tip[1] + (root[1] - tip[1]) * 0.3, 0.7, 0.9), AMBER[6]);
  }
}

export const paintAmberMatriarch = (pose) => paintSpider(pose, {
  size: SIZE, x: 52, stance: 0.55, legWeight: 1.35, body: HAIRY, abdomen: AMBER, fang: FANG, fangSize: 1.5,
  bodyShade: { tone: bristle(11, 0.08, 0.18), contrast: 1.1 },
  abdomenShade: (centre) => ({ relief: 10, base: 0.45, tone: sac(centre) }),
  over: crown,
});
