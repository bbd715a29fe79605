// The shaman's storm totem, drawn by code (the spell atlas has no picture of it): a wooden stake
// on a stone base carrying a copper cradle with a faceted crystal. Drawn once and kept.
import { makeCanvas, memoriza } from './canvas.js';
import { P, RC } from './plot.js';

const LARGURA = 40;
const ALTURA = 72;
const CONTORNO = '#20272b';
const PEDRA = '#626d69';
const MADEIRA = '#3a281f';
const VEIO = '#684636';
const VEIO_CLARO = '#9b7250';
const COBRE = '#a0784e';
const COBRE_CLARO = '#dfb77d';
const ENTALHE = '#72bbb8';
const AMARRA = '#d6ccb1';
const AMARRA_SOMBRA = '#a99e84';
const CRISTAL_CONTORNO = '#172c37';
const [FACETA_ESQ, FACETA_LUZ, FACETA_BRILHO, FACETA_DIR] = ['#4c9aab', '#a2e5df', '#d2f7ed', '#326879'];

// Half-widths of the stone mound, rows 62 to 71.
const MONTE = [7, 8, 9, 10, 10, 11, 11, 12, 12, 12];
// Half-widths of the crystal, rows 1 to 17: it widens, holds, then tapers into the cradle.
const CRISTAL = [1, 2, 3, 4, 5, 6, 6, 6, 6, 6, 6, 6, 5, 4, 3, 2, 1];
// The lightning carved down the stake, between the two copper bands.
const ZIGUEZAGUE = [[20, 39], [20, 40], [19, 41], [19, 42], [20, 43], [21, 43], [21, 44], [20, 45], [19, 46],
  [19, 47], [20, 48], [20, 49], [19, 50]];

function base(ctx) {
  MONTE.forEach((m, i) => {
    const y = 62 + i;
    RC(ctx, 20 - m, y, 2 * m, 1, i === 0 || i === MONTE.length - 1 ? CONTORNO : PEDRA);
    P(ctx, 20 - m, y, CONTORNO);
    P(ctx, 19 + m, y, CONTORNO);
  });
  for (const [x, y] of [[12, 66], [13, 67], [26, 65], [25, 68], [17, 69]]) P(ctx, x, y, CONTORNO);
  for (const [x, y] of [[11, 64], [12, 64], [28, 66], [15, 68]]) P(ctx, x, y, '#8a9591');
}

function estaca(ctx) {
  RC(ctx, 15, 19, 10, 44, CONTORNO);
  RC(ctx, 16, 19, 8, 44, MADEIRA);
  for (let y = 20; y < 62; y++) {
    if (y % 7 !== 3) P(ctx, 17, y, VEIO);
    if (y % 5 !== 1) P(ctx, 22, y, VEIO);
  }
  for (let y = 27; y < 32; y++) P(ctx, 18, y, VEIO_CLARO);
  for (let y = 56; y < 60; y++) P(ctx, 21, y, VEIO_CLARO);
  for (const [x, y] of ZIGUEZAGUE) P(ctx, x, y, ENTALHE);
  for (const y of [35, 53]) {
    RC(ctx, 14, y, 12, 2, COBRE);
    RC(ctx, 15, y, 9, 1, COBRE_CLARO);
    P(ctx, 14, y + 1, CONTORNO);
    P(ctx, 25, y + 1, CONTORNO);
  }
  for (const y of [24, 59]) {
    RC(ctx, 15, y, 10, 1, AMARRA);
    RC(ctx, 15, y + 1, 10, 1, AMARRA_SOMBRA);
    P(ctx, 18, y, AMARRA_SOMBRA);
    P(ctx, 21, y + 1, AMARRA);
  }
}

function berco(ctx) {
  RC(ctx, 11, 16, 18, 5, CONTORNO);
  RC(ctx, 12, 16, 16, 4, COBRE);
  RC(ctx, 12, 16, 16, 1, COBRE_CLARO);
  for (const [fora, dentro] of [[11, 12], [28, 27]]) {
    RC(ctx, fora, 7, 1, 10, CONTORNO);
    RC(ctx, dentro, 7, 1, 10, COBRE);
  }
  // The carving on the cradle's face.
  for (const x of [14, 17, 22, 25]) RC(ctx, x, 18, 1, 2, CONTORNO);
  for (const x of [15, 20, 24]) P(ctx, x, 17, '#7a5a3a');
  P(ctx, 12, 8, COBRE_CLARO);
  P(ctx, 12, 9, COBRE_CLARO);
  P(ctx, 27, 8, COBRE_CLARO);
}

function cristal(ctx) {
  CRISTAL.forEach((m, i) => {
    const y = 1 + i;
    RC(ctx, 20 - m, y, 2 * m, 1, CRISTAL_CONTORNO);
    if (m < 2) return;
    RC(ctx, 21 - m, y, m - 1, 1, FACETA_ESQ);
    RC(ctx, 20, y, m - 1, 1, FACETA_DIR);
  });
  for (let y = 3; y < 15; y++) RC(ctx, 18, y, 2, 1, FACETA_LUZ);
  for (const [x, y] of [[18, 3], [17, 5], [17, 6], [16, 7], [18, 4]]) P(ctx, x, y, FACETA_BRILHO);
  for (let y = 6; y < 13; y++) P(ctx, 22, y, '#29586a');
}

/** The 40 × 72 storm-totem picture, drawn on first use and kept for the page's life. */
export const stormTotemArt = memoriza(() => {
  const { canvas, ctx } = makeCanvas(LARGURA, ALTURA);
  base(ctx);
  estaca(ctx);
  berco(ctx);
  cristal(ctx);
  return canvas;
});
