// The backdrops: ten hunt panoramas, the sun's clouds and the cabin. Each picture is painted at
// the size the game bakes it to and stretched to its file size without smoothing, so baking it
// back gives exactly the painted pixels.

import { enlarge, onMagenta, png } from '../kit/files.js';
import * as ashforge from './ashforge.js';
import * as carvena from './carvena.js';
import * as clouds from './clouds.js';
import * as eclipsecitadel from './eclipsecitadel.js';
import * as frostpass from './frostpass.js';
import * as home from './home.js';
import * as prismdeep from './prismdeep.js';
import * as rainwood from './rainwood.js';
import * as saltcrypt from './saltcrypt.js';
import * as sporemire from './sporemire.js';
import * as sunscar from './sunscar.js';
import { bakedSize, homeMap, huntMap } from './tmj.js';
import * as templo from './templo.js';

export { bakedSize };

const MAPS = 'desktop/frontend/dist/assets/maps/';
const WIDE = { w: 2172, h: 724 };

/**
 * The shipped hunt maps: panorama file, its size and how the game places it. `lights` are the
 * points where the game lights its torch or lamp flames, in pixels of the baked picture; the
 * painter stands a fixture with its lit spot on each.
 */
export const HUNT_MAPS = [
  { id: 'rainwood', image: 'rainwood-panorama.png', renderWidth: 600, groundY: 160, chromaKey: true, painter: rainwood },
  { id: 'sunscar', image: 'sunscar-terrain.png', renderWidth: 640, groundY: 138, chromaKey: true, painter: sunscar },
  { id: 'frostpass', image: 'frostpass-panorama.png', renderWidth: 600, groundY: 168, chromaKey: true, painter: frostpass },
  { id: 'templo', image: 'templo-panorama.png', size: { w: 2159, h: 728 }, renderWidth: 600, groundY: 151, chromaKey: false,
    lights: [[18, 97], [166, 94], [351, 100], [536, 92]], painter: templo },
  { id: 'carvena', image: 'carvena-background.png', renderWidth: 640, groundY: 150, chromaKey: false,
    lights: [[52, 82], [288, 95], [367, 88], [591, 72]], painter: carvena },
  { id: 'ashforge', image: 'ashforge-panorama.png', renderWidth: 640, groundY: 149, chromaKey: false,
    lights: [[22, 74], [608, 74], [227, 53]], painter: ashforge },
  { id: 'sporemire', image: 'sporemire-panorama.png', renderWidth: 640, groundY: 159, chromaKey: false,
    lights: [[36, 42], [153, 39], [588, 47]], painter: sporemire },
  { id: 'saltcrypt', image: 'saltcrypt-panorama.png', renderWidth: 640, groundY: 159, chromaKey: false,
    lights: [[271, 67], [371, 72], [456, 64]], painter: saltcrypt },
  { id: 'prismdeep', image: 'prismdeep-panorama.png', renderWidth: 640, groundY: 158, chromaKey: false,
    lights: [[163, 76], [334, 41], [525, 61]], painter: prismdeep },
  { id: 'eclipsecitadel', image: 'eclipsecitadel-panorama.png', renderWidth: 640, groundY: 151, chromaKey: false,
    lights: [[154, 42], [234, 60], [467, 58]], painter: eclipsecitadel },
].map((m) => ({ size: WIDE, ...m }));

/** The cabin map: the window, two wall lamps and the six furniture places, in 640 × 224 map space. */
export const HOME = {
  image: 'player-home-v2.png',
  size: WIDE,
  floorRatio: 0.735,
  lights: [{ type: 'moonlight', x: 150, y: 38 }, { type: 'sconce', x: 40, y: 86 }, { type: 'sconce', x: 595, y: 86 }],
  slots: [41.5, 148, 254.5, 361, 467.5, 574].map((x) => ({ x, y: 179.2 })),
};

// Clouds are baked to 320 × 107 and the cabin is shown at about a third of its size.
const CLOUDS_BAKED = { w: 320, h: 107 };
const HOME_PAINTED = { w: 543, h: 181 };

const stretched = (surface, size, keyed) => {
  const wide = enlarge(surface, size);
  return png(keyed ? onMagenta(wide) : wide);
};

export const MAP_FILES = {
  ...Object.fromEntries(HUNT_MAPS.flatMap((m) => {
    const baked = bakedSize(m);
    return [
      [`${MAPS}${m.id}.tmj`, () => huntMap(m)],
      [`${MAPS}${m.image}`, () => stretched(m.painter.paint(baked.w, baked.h, m), m.size, m.chromaKey)],
    ];
  })),
  [`${MAPS}sunscar-clouds.png`]: () => stretched(clouds.paint(CLOUDS_BAKED.w, CLOUDS_BAKED.h), WIDE, true),
  [`${MAPS}player-home-v2.tmj`]: () => homeMap(HOME),
  [`${MAPS}${HOME.image}`]: () => stretched(home.paint(HOME_PAINTED.w, HOME_PAINTED.h, HOME), WIDE, false),
};
