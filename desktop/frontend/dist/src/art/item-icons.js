// Item icons: an item's painted art by name, else its unique piece's art, else the procedural
// icon of its icon key. The procedural icons are drawn here with rectangles and single pixels on
// 16 × 16 canvases, lit from the top left and outlined, so that every slot has a picture even
// before (or without) the painted atlases.

import { makeCanvas, memoriza } from './canvas.js';
import { itemArt } from './item-art.js';
import { limb, prof } from './limb.js';
import { outline } from './outline.js';
import { RAMPS } from './palettes.js';
import { P, RC, clamp } from './plot.js';
import { arteUnica } from './unique-art.js';

/** Side of the procedural icons, in pixels. */
export const ICON_SIZE = 16;

const CONTORNO = '#0b0810';
const { steel: S, gold: G, leather: L, hide: H, cloth: C, bark: B, copper: CU, leaf: F } = RAMPS;
// Five-colour lists stretched to the seven steps the body shading picks from: its shadow core
// lands on the middle colour, the lit edge on the lightest.
const sete = ([a, b, c, d, e]) => [a, a, b, c, d, e, e];
const MADEIRA = sete(['#2a170c', '#4a2c17', '#6e4524', '#94643a', '#b98a58']);
const ROXOS = sete(['#251c38', '#4b3469', '#78549b', '#a886c2', '#d7bade']);

// ---- Drawing helpers ---------------------------------------------------------------------------

/** A straight run of pixels from (x0, y0) to (x1, y1). */
function linha(ctx, x0, y0, x1, y1, cor) {
  const passos = Math.max(Math.abs(x1 - x0), Math.abs(y1 - y0));
  for (let i = 0; i <= passos; i++) {
    const t = passos ? i / passos : 0;
    P(ctx, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, cor);
  }
}

/**
 * A shaft running down-left from (x, y) for n pixels, two pixels thick: the upper-left row
 * catches the light, the lower-right one is in shade.
 */
function haste(ctx, x, y, n, luz, sombra) {
  for (let i = 0; i < n; i++) {
    P(ctx, x - i, y + i, luz);
    P(ctx, x - i + 1, y + i, sombra);
  }
}

/** A disc shaded as a sphere lit from the top left: brightest up-left, darkest down-right. */
function disco(ctx, cx, cy, r, ramp) {
  const ultimo = ramp.length - 1;
  for (let y = Math.floor(cy - r); y <= Math.ceil(cy + r); y++) {
    for (let x = Math.floor(cx - r); x <= Math.ceil(cx + r); x++) {
      const dx = (x - cx) / r;
      const dy = (y - cy) / r;
      const d2 = dx * dx + dy * dy;
      if (d2 > 1) continue;
      const luz = -0.6 * dx - 0.6 * dy + 0.52 * Math.sqrt(1 - d2);
      P(ctx, x, y, ramp[clamp(Math.round(1 + luz * (ultimo - 1)), 1, ultimo)]);
    }
  }
}

/** An upright body, one row per half-width, its middle on column 7.5. */
const corpo = (ctx, y, larguras, ramp, opcoes) => limb(ctx, 7.5, y, larguras, ramp, opcoes);

// A chest with shoulders: rows 3 to 13.
function torso(ctx, ramp) {
  corpo(ctx, 3, prof(11, [5.6, 5.4, 4.6, 4.2, 4.4]), ramp, { top: true, dither: true });
  RC(ctx, 6, 3, 4, 1, ramp[0]);
  P(ctx, 7, 4, ramp[1]);
  P(ctx, 8, 4, ramp[1]);
}

// ---- The icons -----------------------------------------------------------------------------------

const DESENHOS = {
  staff(ctx) {
    haste(ctx, 10, 6, 9, MADEIRA[3], MADEIRA[1]);
    P(ctx, 2, 14, MADEIRA[0]);
    P(ctx, 3, 14, MADEIRA[0]);
    P(ctx, 3, 13, MADEIRA[2]);
    linha(ctx, 10, 3, 10, 6, MADEIRA[2]);
    linha(ctx, 14, 6, 11, 6, MADEIRA[1]);
    RC(ctx, 11, 2, 3, 3, '#72c4bd');
    P(ctx, 12, 1, '#72c4bd');
    P(ctx, 14, 3, '#72c4bd');
    P(ctx, 11, 2, '#d6f5bb');
    P(ctx, 12, 2, '#d6f5bb');
    P(ctx, 11, 3, '#d6f5bb');
    P(ctx, 13, 4, MADEIRA[4]);
  },
  spellbook(ctx) {
    RC(ctx, 3, 2, 10, 12, '#32223e');
    RC(ctx, 13, 3, 1, 11, '#d9c9a0');
    RC(ctx, 3, 13, 10, 1, '#d9c9a0');
    RC(ctx, 4, 2, 9, 1, '#716383');
    RC(ctx, 3, 2, 1, 11, '#716383');
    RC(ctx, 8, 4, 1, 7, '#ebb35e');
    RC(ctx, 6, 6, 5, 1, '#ebb35e');
  },
  totem(ctx) {
    corpo(ctx, 1, prof(11, [2.6, 3.4, 3, 3, 3]), MADEIRA, { top: true });
    RC(ctx, 5, 4, 6, 1, MADEIRA[0]);
    P(ctx, 6, 6, '#94ecac');
    P(ctx, 9, 6, '#94ecac');
    RC(ctx, 6, 9, 4, 1, MADEIRA[0]);
    P(ctx, 7, 10, MADEIRA[4]);
    P(ctx, 8, 10, MADEIRA[4]);
    RC(ctx, 3, 12, 10, 2, '#526e3d');
    RC(ctx, 4, 12, 4, 1, '#c1ed9a');
    P(ctx, 10, 12, '#c1ed9a');
    RC(ctx, 2, 14, 12, 1, '#526e3d');
  },
  armor_metal(ctx) {
    torso(ctx, S);
    corpo(ctx, 2, [2.5, 3.5, 3.5, 2.5].map((v) => v + 4.5), S, { top: true });
    RC(ctx, 6, 2, 4, 2, S[0]);
    for (const y of [7, 9, 11]) RC(ctx, 4, y, 8, 1, S[2]);
    P(ctx, 7, 12, G[5]);
    P(ctx, 8, 12, G[3]);
  },
  armor_iron(ctx) {
    torso(ctx, S);
    for (const y of [6, 8]) RC(ctx, 4, y, 8, 1, S[2]);
    RC(ctx, 4, 10, 8, 2, L[3]);
    RC(ctx, 4, 10, 8, 1, L[5]);
    RC(ctx, 7, 10, 2, 2, G[5]);
    P(ctx, 8, 11, G[3]);
  },
  armor_leather(ctx) {
    torso(ctx, L);
    for (let y = 5; y < 13; y += 2) P(ctx, 7, y, L[6]);
    for (let y = 6; y < 13; y += 2) P(ctx, 8, y, L[6]);
    P(ctx, 5, 6, G[6]);
    P(ctx, 5, 7, G[3]);
  },
  armor_cloth(ctx) {
    corpo(ctx, 2, prof(13, [3, 4.2, 4.4, 5.4, 6.6]), ROXOS, { top: true, dither: true });
    RC(ctx, 6, 2, 4, 1, ROXOS[0]);
    linha(ctx, 4, 6, 10, 9, G[5]);
    linha(ctx, 4, 7, 10, 10, G[3]);
  },
  crossbow(ctx) {
    RC(ctx, 7, 4, 2, 10, B[3]);
    RC(ctx, 7, 4, 1, 10, B[5]);
    P(ctx, 7, 14, B[1]);
    P(ctx, 8, 14, B[1]);
    linha(ctx, 1, 6, 3, 4, S[5]);
    linha(ctx, 4, 3, 11, 3, S[6]);
    linha(ctx, 12, 4, 14, 6, S[4]);
    linha(ctx, 4, 4, 11, 4, S[3]);
    linha(ctx, 1, 7, 7, 9, L[5]);
    linha(ctx, 14, 7, 9, 9, L[4]);
    RC(ctx, 7, 10, 2, 1, G[5]);
    P(ctx, 9, 11, G[3]);
  },
  bolt(ctx) {
    haste(ctx, 10, 5, 7, B[5], B[3]);
    RC(ctx, 11, 2, 2, 2, S[6]);
    P(ctx, 13, 2, S[4]);
    P(ctx, 11, 4, S[4]);
    P(ctx, 12, 1, S[7]);
    P(ctx, 2, 11, C[7]);
    P(ctx, 3, 13, C[6]);
    P(ctx, 2, 12, C[6]);
    P(ctx, 4, 13, C[5]);
    P(ctx, 3, 12, B[1]);
  },
  boltcase(ctx) {
    for (const x of [5, 8, 11]) {
      RC(ctx, x - 1, 2, 2, 2, S[6]);
      P(ctx, x, 3, S[4]);
      RC(ctx, x - 1, 4, 2, 2, B[4]);
    }
    corpo(ctx, 6, prof(9, [5, 5, 4.6]), L, { top: true });
    RC(ctx, 3, 8, 10, 1, G[5]);
    RC(ctx, 3, 12, 10, 1, G[4]);
  },
  sword(ctx) {
    haste(ctx, 13, 2, 9, S[7], S[4]);
    P(ctx, 14, 1, S[6]);
    linha(ctx, 2, 8, 7, 13, G[4]);
    linha(ctx, 2, 8, 6, 12, G[6]);
    P(ctx, 4, 11, L[5]);
    P(ctx, 3, 12, L[4]);
    P(ctx, 2, 13, L[3]);
    P(ctx, 1, 14, G[5]);
  },
  axe(ctx) {
    haste(ctx, 11, 4, 11, B[5], B[3]);
    RC(ctx, 8, 1, 3, 7, S[5]);
    RC(ctx, 5, 2, 3, 5, S[6]);
    RC(ctx, 4, 3, 1, 3, S[7]);
    RC(ctx, 10, 1, 1, 7, S[3]);
    RC(ctx, 5, 6, 3, 1, S[4]);
    RC(ctx, 11, 3, 2, 2, S[3]);
  },
  bow(ctx) {
    for (let y = 1; y <= 14; y++) {
      const x = 3 + Math.round(6.5 * (1 - ((y - 7.5) / 7) ** 2));
      P(ctx, x, y, y < 8 ? B[5] : B[3]);
      P(ctx, x + 1, y, B[2]);
    }
    linha(ctx, 4, 1, 4, 14, H[6]);
    linha(ctx, 2, 8, 12, 8, B[5]);
    RC(ctx, 13, 7, 1, 3, S[5]);
    P(ctx, 14, 8, S[7]);
    P(ctx, 1, 7, H[6]);
    P(ctx, 1, 9, H[4]);
    P(ctx, 2, 7, H[5]);
    P(ctx, 2, 9, H[4]);
  },
  dagger(ctx) {
    haste(ctx, 11, 4, 5, S[7], S[4]);
    P(ctx, 12, 3, S[6]);
    linha(ctx, 4, 8, 8, 12, CU[4]);
    linha(ctx, 4, 8, 7, 11, CU[6]);
    P(ctx, 5, 11, L[5]);
    P(ctx, 4, 12, L[4]);
    P(ctx, 3, 13, CU[5]);
  },
  shield(ctx) {
    corpo(ctx, 2, [6, 6, 6, 6, 6, 6, 5.6, 5, 4.2, 3.4, 2.4, 1.4, 0.6], G, { top: true });
    corpo(ctx, 3, [5, 5, 5, 5, 5, 4.6, 4, 3.2, 2.4, 1.4, 0.4], C, { dither: true });
    disco(ctx, 7.5, 7, 1.6, S);
  },
  quiver(ctx) {
    for (const [x, c] of [[5, C[6]], [8, C[7]], [11, C[5]]]) {
      RC(ctx, x, 1, 1, 3, c);
      P(ctx, x + 1, 2, C[4]);
      RC(ctx, x, 4, 1, 2, B[5]);
    }
    corpo(ctx, 5, prof(10, [4.2, 4.6, 4]), H, { top: true });
    RC(ctx, 4, 6, 8, 1, CU[5]);
    RC(ctx, 4, 12, 8, 1, CU[4]);
  },
  helmet(ctx) {
    corpo(ctx, 2, [2.2, 3.6, 4.6, 5.2, 5.4, 5.6, 5.6, 5.6, 5.6, 5.6, 5.4, 5.2], S, { top: true, dither: true });
    RC(ctx, 2, 6, 12, 1, G[5]);
    RC(ctx, 2, 7, 12, 1, G[3]);
    RC(ctx, 4, 9, 8, 1, S[0]);
    RC(ctx, 7, 10, 2, 3, S[1]);
  },
  crown(ctx) {
    for (const [x, topo] of [[2, 4], [6, 2], [9, 2], [13, 4]]) {
      RC(ctx, x, topo + 1, 1, 9 - topo, G[5]);
      P(ctx, x, topo, G[6]);
    }
    corpo(ctx, 7, [6, 6, 6, 6, 6], G, { top: true });
    RC(ctx, 4, 8, 2, 2, C[6]);
    RC(ctx, 10, 8, 2, 2, C[6]);
    P(ctx, 4, 8, C[7]);
    P(ctx, 10, 8, C[7]);
    RC(ctx, 7, 8, 2, 2, C[4]);
    P(ctx, 7, 8, C[6]);
  },
  armor(ctx) {
    torso(ctx, S);
    RC(ctx, 5, 4, 6, 1, G[4]);
    RC(ctx, 7, 7, 2, 3, S[6]);
    P(ctx, 7, 11, G[5]);
    P(ctx, 8, 11, G[3]);
  },
  legs(ctx) {
    for (const cx of [4.5, 10.5]) limb(ctx, cx, 6, [2, 2, 1.8, 1.8, 1.8, 2, 2, 2, 2], S, { top: true });
    corpo(ctx, 2, [5.2, 5.2, 5.4, 5.4], L, { top: true });
    RC(ctx, 3, 5, 10, 1, L[1]);
    P(ctx, 7, 3, G[5]);
  },
  boot(ctx) {
    corpo(ctx, 2, [3.4, 3.4, 3.4], H, { top: true });
    corpo(ctx, 5, [2.6, 2.6, 2.6, 2.6, 2.6, 2.6], L);
    RC(ctx, 5, 11, 8, 3, L[4]);
    RC(ctx, 5, 11, 3, 1, L[5]);
    RC(ctx, 10, 11, 3, 1, L[5]);
    RC(ctx, 5, 13, 9, 1, L[1]);
    P(ctx, 13, 12, L[3]);
  },
  glove(ctx) {
    for (const [x, topo] of [[4, 3], [6, 2], [8, 2], [10, 3]]) {
      RC(ctx, x, topo, 1, 5 - topo + 1, L[5]);
      RC(ctx, x + 1, topo, 1, 5 - topo + 1, L[3]);
    }
    RC(ctx, 4, 6, 8, 4, L[4]);
    RC(ctx, 4, 6, 2, 4, L[5]);
    RC(ctx, 2, 6, 2, 3, L[4]);
    P(ctx, 2, 6, L[5]);
    corpo(ctx, 10, [4, 4, 4, 4], CU, { top: true });
  },
  cape(ctx) {
    corpo(ctx, 2, prof(13, [3, 4, 5.4, 6.6]), C, { top: true, dither: true });
    RC(ctx, 6, 2, 4, 1, C[0]);
    RC(ctx, 7, 3, 2, 2, G[5]);
    P(ctx, 8, 4, G[3]);
    for (let y = 7; y < 14; y++) P(ctx, 7 + (y % 2), y, C[2]);
  },
  amulet(ctx) {
    for (let a = 0; a <= 24; a++) {
      const angulo = (Math.PI * a) / 24;
      const cor = a % 2 ? G[3] : a > 12 ? G[5] : G[6];
      P(ctx, 7.5 - 5.5 * Math.cos(angulo), 1.5 + 6 * Math.sin(angulo), cor);
    }
    disco(ctx, 7.5, 11, 2.8, G);
    disco(ctx, 7.5, 11, 1.6, C);
  },
  ring(ctx) {
    for (let y = 4; y <= 14; y++) {
      for (let x = 2; x <= 13; x++) {
        const r = Math.hypot(x - 7.5, y - 9.5);
        if (r > 4.9 || r < 3.1) continue;
        const luz = -(x - 7.5) - (y - 9.5);
        P(ctx, x, y, luz > 2 ? G[6] : luz > -2 ? G[4] : G[2]);
      }
    }
    disco(ctx, 7.5, 3.5, 2.3, C);
  },
  belt(ctx) {
    RC(ctx, 1, 6, 14, 4, L[4]);
    RC(ctx, 1, 6, 14, 1, L[6]);
    RC(ctx, 1, 9, 14, 1, L[2]);
    RC(ctx, 5, 5, 6, 6, G[4]);
    RC(ctx, 5, 5, 6, 1, G[6]);
    RC(ctx, 5, 5, 1, 6, G[5]);
    RC(ctx, 7, 7, 2, 2, L[1]);
    RC(ctx, 7, 7, 3, 1, G[2]);
  },
  arrow(ctx) {
    haste(ctx, 11, 4, 8, B[5], B[3]);
    RC(ctx, 12, 2, 2, 2, S[5]);
    P(ctx, 14, 1, S[7]);
    P(ctx, 13, 2, S[7]);
    P(ctx, 11, 3, S[4]);
    P(ctx, 2, 10, C[7]);
    P(ctx, 2, 11, C[6]);
    P(ctx, 4, 13, C[5]);
    P(ctx, 5, 13, C[4]);
    P(ctx, 1, 14, C[4]);
  },
  bag(ctx) {
    for (let x = 5; x <= 10; x++) P(ctx, x, x === 5 || x === 10 ? 4 : 2, L[5]);
    P(ctx, 5, 3, L[5]);
    P(ctx, 10, 3, L[3]);
    corpo(ctx, 5, prof(10, [4, 5.4, 5.8, 5.2]), L, { top: true, dither: true });
    RC(ctx, 3, 6, 10, 2, L[5]);
    RC(ctx, 7, 7, 2, 2, G[5]);
    P(ctx, 8, 8, G[3]);
  },
  chest(ctx) {
    corpo(ctx, 3, [5.2, 6, 6, 6], B, { top: true });
    corpo(ctx, 7, [6, 6, 6, 6, 6, 6, 6], B, { dither: true });
    RC(ctx, 2, 7, 12, 1, G[5]);
    RC(ctx, 7, 7, 2, 3, G[4]);
    P(ctx, 7, 7, G[6]);
    P(ctx, 8, 9, B[0]);
  },
  coin(ctx) {
    disco(ctx, 7.5, 7.5, 5, G);
  },
  potion(ctx) {
    RC(ctx, 6, 1, 4, 2, S[5]);
    RC(ctx, 6, 1, 1, 2, S[6]);
    RC(ctx, 6, 3, 4, 3, S[2]);
    disco(ctx, 7.5, 9.5, 4.6, F);
    RC(ctx, 4, 6, 8, 2, S[3]);
    P(ctx, 5, 8, F[7]);
  },
};

/** The icon keys with a procedural icon, in the order of the icon set. */
export const ICON_KEYS = Object.freeze(Object.keys(DESENHOS));

const desenhado = memoriza((chave) => {
  const { canvas, ctx } = makeCanvas(ICON_SIZE, ICON_SIZE);
  DESENHOS[chave](ctx);
  return outline(canvas, CONTORNO);
});

const procedural = (chave) => desenhado(Object.hasOwn(DESENHOS, chave) ? chave : 'coin');

/**
 * The icon canvas of an item record (its painted art by `nome`, else its unique art, else the
 * icon of its `icone`) or of an icon key; an unknown key gives the coin.
 */
export function iconFor(key) {
  if (key !== null && typeof key === 'object') return itemArt(key.nome) ?? arteUnica(key.nome) ?? procedural(key.icone);
  return procedural(key);
}

/**
 * Draws `iconFor(key)` centred in the `box` × `box` square at (x, y), crisp: an icon that does
 * not fit is scaled down, one that fits is enlarged only by whole factors.
 */
export function drawIcon(ctx, key, x, y, box) {
  const icone = iconFor(key);
  const cabe = Math.min(box / icone.width, box / icone.height);
  const escala = cabe < 1 ? cabe : Math.max(1, Math.floor(cabe));
  const w = Math.round(icone.width * escala);
  const h = Math.round(icone.height * escala);
  ctx.save();
  ctx.imageSmoothingEnabled = false;
  ctx.drawImage(icone, Math.round(x + (box - w) / 2), Math.round(y + (box - h) / 2), w, h);
  ctx.restore();
}
