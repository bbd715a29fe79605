// A plain pixel figure for screens that show heroes before the painted sheets exist. It is
// painted straight into the caller's context, in sprite pixels of `escala` canvas pixels, with
// the same foot registration as a sheet frame, so a caller can swap it for `drawImage` of a
// sheet's idle row without moving anything.

import { classeDe } from '../game/classes.js';
import { wrapFrame } from './frames.js';
import { byId, CLOTH_DYES, METAL_TINTS, OUTLINE, SKIN_TONES } from './palettes.js';

const COR_RESERVA = '#e3a44b';

/** "#rrggbb" moved towards black by `f` (0..1); anything else comes back unchanged. */
function escurece(cor, f) {
  if (!/^#[0-9a-f]{6}$/i.test(cor)) return cor;
  const canal = (i) => Math.round(parseInt(cor.slice(i, i + 2), 16) * (1 - f));
  return `#${[1, 3, 5].map((i) => canal(i).toString(16).padStart(2, '0')).join('')}`;
}

// Weapon hints by class, in sprite pixels from the foot point of a medium figure (x right, y up
// negative), each a list of [x, y, w, h, tone]; they ride with the torso. Tone is a step of the
// metal ramp, or 'cor' for the class colour.
const ARMAS = {
  warrior: [[10, -34, 2, 18, 5], [8, -17, 6, 2, 3], [10, -15, 2, 3, 'cabo']],
  barbaro: [[10, -36, 2, 24, 'cabo'], [12, -36, 5, 7, 4], [12, -35, 2, 5, 6]],
  archer: [[10, -38, 2, 3, 'cabo'], [12, -35, 2, 20, 'cabo'], [10, -15, 2, 3, 'cabo'], [9, -35, 1, 20, 6]],
  crossbowman: [[4, -22, 14, 2, 'cabo'], [15, -26, 2, 10, 4], [4, -20, 3, 3, 3]],
  mage: [[10, -44, 2, 40, 'cabo'], [9, -48, 4, 4, 'cor']],
  shaman: [[10, -44, 2, 40, 'cabo'], [8, -47, 6, 3, 'folha'], [9, -49, 4, 2, 'folha']],
};

/**
 * Paints a standing hero with its feet on row `chao`, centred on column `x`.
 * @param {CanvasRenderingContext2D} ctx
 * @param {string} cls class id (unknown ids look like the warrior)
 * @param {object} [look] appearance; `height`, `skin`, `dye` and `metal` are honoured
 * @param {number} x canvas column of the body's centre
 * @param {number} chao canvas row the feet stand on (the first row below the boots)
 * @param {number} escala canvas pixels per sprite pixel
 * @param {number} quadro idle frame counter; wrapped over the two idle frames
 */
export function desenhaHeroiProvisorio(ctx, cls, look = {}, x, chao, escala, quadro = 0) {
  ctx.imageSmoothingEnabled = false;
  const classe = classeDe(cls);
  const cor = classe.cor ?? COR_RESERVA;
  const visual = { ...classe.lookPadrao, ...look };
  const pele = byId(SKIN_TONES, visual.skin).ramp;
  const pano = byId(CLOTH_DYES, visual.dye).ramp;
  const metal = byId(METAL_TINTS, visual.metal).ramp;
  const tom = (t) => {
    if (t === 'cor') return cor;
    if (t === 'cabo') return '#5d4126';
    if (t === 'folha') return '#6dab6f';
    return metal[Math.min(t, metal.length - 1)];
  };

  // Whole canvas pixels per sprite pixel, so every block lands on the canvas grid.
  const s = Math.max(1, Math.round(escala));
  const ox = Math.round(x);
  const oy = Math.round(chao);
  const bloco = (bx, by, w, h, c) => {
    ctx.fillStyle = c;
    ctx.fillRect(ox + bx * s, oy + by * s, w * s, h * s);
  };
  // Outline first, one sprite pixel wider on every side, then the fill over it.
  const peca = (bx, by, w, h, c) => {
    bloco(bx - 1, by - 1, w + 2, h + 2, OUTLINE);
    bloco(bx, by, w, h, c);
  };

  // Taller looks have longer legs; the breath of frame 1 lowers everything above the hips.
  const altura = Number.isInteger(visual.height) ? Math.min(2, Math.max(0, visual.height)) : 1;
  const perna = 11 + altura;
  const r = -perna + (wrapFrame(quadro, 2) === 1 ? 1 : 0);

  peca(-6, -perna, 5, perna - 1, pano[2]);
  peca(1, -perna, 5, perna - 1, pano[2]);
  bloco(-6, -4, 5, 3, pano[1]);
  bloco(1, -4, 5, 3, pano[1]);

  for (const [bx, by, w, h, t] of ARMAS[classe.id] ?? ARMAS.warrior) {
    peca(bx, by + r + 12, w, h, tom(t));
  }

  peca(-7, r - 16, 14, 16, cor);
  bloco(-7, r - 4, 14, 2, escurece(cor, 0.45));
  bloco(-1, r - 15, 2, 10, escurece(cor, 0.25));
  peca(-10, r - 15, 3, 11, escurece(cor, 0.3));
  peca(7, r - 15, 3, 11, escurece(cor, 0.3));
  bloco(-10, r - 5, 3, 2, pele[4]);
  bloco(7, r - 5, 3, 2, pele[4]);

  peca(-5, r - 26, 10, 9, pele[4]);
  bloco(-5, r - 26, 10, 3, metal[3]);
  bloco(1, r - 22, 2, 2, OUTLINE);
  bloco(-3, r - 22, 2, 2, OUTLINE);
}
