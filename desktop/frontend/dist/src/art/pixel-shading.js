// Shading on plain RGBA buffers for the pictures rendered pixel by pixel (the unique piece, the
// jewels, the potions): vectors, the ordered dither, shapes by signed distance (negative inside),
// colour ramps, the outline and compositing. Nothing here needs a canvas until a buffer is
// finally handed to the page, so the same pictures come out in tests.

import { makeCanvas } from './canvas.js';
import { outlinePixels } from './outline.js';
import { clamp, interpolate, rgb } from './plot.js';

/**
 * @typedef {object} PixelBuffer
 * @property {number} w
 * @property {number} h
 * @property {Uint8ClampedArray} data RGBA, row by row
 */

/** @typedef {[number, number, number]} Rgb red, green and blue 0..255 */

// ---- Vectors -----------------------------------------------------------------------------

/** The unit vector along (x, y, z). */
export function normaliza(x, y, z) {
  const n = Math.sqrt(x * x + y * y + z * z) || 1;
  return [x / n, y / n, z / n];
}

export const dot = (a, b) => a[0] * b[0] + a[1] * b[1] + a[2] * b[2];

/** The half vector between the light and a viewer looking straight down the z axis. */
export const meioVetor = (luz) => normaliza(luz[0], luz[1], luz[2] + 1);

/** The light of the potions and the jewels, from the top left and in front. */
export const LUZ = normaliza(-0.5, -0.62, 0.6);

/** The half vector of `LUZ`. */
export const MEIO = meioVetor(LUZ);

// ---- Ordered dither --------------------------------------------------------------------------

const BAYER = [
  [0, 8, 2, 10],
  [12, 4, 14, 6],
  [3, 11, 1, 9],
  [15, 7, 13, 5],
];

/** The 4 × 4 Bayer threshold of a pixel, 0 to 15/16. */
export const bayer = (x, y) => BAYER[y & 3][x & 3] / 16;

/** Ramp index of a tone 0..1 on pixel (x, y), ordered-dithered between neighbouring steps. */
export function passoPontilhado(tom, passos, x, y) {
  return clamp(Math.floor(tom * (passos - 1) + 0.25 + bayer(x, y) * 0.5), 0, passos - 1);
}

/** Ramp index of a tone 0..1, nearest step. */
export const passoProximo = (tom, passos) => clamp(Math.round(tom * (passos - 1)), 0, passos - 1);

/** An alpha 0..1 rounded to thirds through the dither, so soft glass reads as a pixel pattern. */
export const terco = (alfa, x, y) => clamp(Math.floor(alfa * 3 + bayer(x, y)), 0, 3) / 3;

// ---- Colours ----------------------------------------------------------------------------------

/** a + (b − a) × t, channel by channel. */
export const mistura = (a, b, t) => [a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t];

/**
 * A ramp of `passos` colours running evenly through the listed colours (darkest first); two
 * colours give a straight blend, more bend it through the middle ones.
 * @returns {Rgb[]}
 */
export function rampa(cores, passos = cores.length) {
  return interpolate(passos, cores.map(rgb), mistura).map((cor) => cor.map(Math.round));
}

// ---- Shapes by signed distance -------------------------------------------------------------------

// Math.hypot is variadic and slow; these run for every sample of every picture.
const comprimento = (x, y) => Math.sqrt(x * x + y * y);

/** @typedef {(x: number, y: number) => number} Forma distance to the outline, negative inside */

export const circulo = (cx, cy, r) => (x, y) => comprimento(x - cx, y - cy) - r;

/** An axis-aligned ellipse of half-axes rx, ry (a close estimate of the distance near its outline). */
export function elipse(cx, cy, rx, ry) {
  return (x, y) => {
    const px = x - cx;
    const py = y - cy;
    const k0 = comprimento(px / rx, py / ry);
    const k1 = comprimento(px / (rx * rx), py / (ry * ry));
    return k1 === 0 ? -Math.min(rx, ry) : (k0 * (k0 - 1)) / k1;
  };
}

/** A box of half-sizes hw, hh around (cx, cy), its corners rounded by `raio`. */
export function caixa(cx, cy, hw, hh, raio = 0) {
  return (x, y) => {
    const qx = Math.abs(x - cx) - hw + raio;
    const qy = Math.abs(y - cy) - hh + raio;
    return comprimento(Math.max(qx, 0), Math.max(qy, 0)) + Math.min(Math.max(qx, qy), 0) - raio;
  };
}

/** A segment from (ax, ay) to (bx, by) thickened by r. */
export function capsula(ax, ay, bx, by, r) {
  const ex = bx - ax;
  const ey = by - ay;
  const ee = ex * ex + ey * ey;
  return (x, y) => {
    const h = clamp(((x - ax) * ex + (y - ay) * ey) / ee, 0, 1);
    return comprimento(x - ax - ex * h, y - ay - ey * h) - r;
  };
}

/** A closed polygon through `pontos` ([x, y] pairs, any winding). */
export function poligono(pontos) {
  // Flat coordinates: this runs for every sample of every picture.
  const xs = Float64Array.from(pontos, (p) => p[0]);
  const ys = Float64Array.from(pontos, (p) => p[1]);
  const n = xs.length;
  return (x, y) => {
    let d2 = Infinity;
    let dentro = false;
    for (let i = 0, j = n - 1; i < n; j = i++) {
      const ex = xs[j] - xs[i];
      const ey = ys[j] - ys[i];
      const wx = x - xs[i];
      const wy = y - ys[i];
      const h = clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0, 1);
      const dx = wx - ex * h;
      const dy = wy - ey * h;
      d2 = Math.min(d2, dx * dx + dy * dy);
      if (ys[i] > y !== ys[j] > y && x < xs[i] + ((y - ys[i]) * ex) / ey) dentro = !dentro;
    }
    return dentro ? -Math.sqrt(d2) : Math.sqrt(d2);
  };
}

/** A regular polygon of `lados` sides and vertex radius r, its first vertex at angle `giro`. */
export const regular = (cx, cy, r, lados, giro = 0) => Array.from({ length: lados }, (_, i) => {
  const a = giro + (i * 2 * Math.PI) / lados;
  return [cx + r * Math.cos(a), cy + r * Math.sin(a)];
});

/** A star of `pontas` points: vertices alternate between the outer and the inner radius, first one straight up. */
export const estrela = (cx, cy, externo, interno, pontas = 4) => Array.from({ length: pontas * 2 }, (_, i) => {
  const a = -Math.PI / 2 + (i * Math.PI) / pontas;
  const r = i % 2 ? interno : externo;
  return [cx + r * Math.cos(a), cy + r * Math.sin(a)];
});

/** The mean of a polygon's vertices. */
const centro = (pontos) => [0, 1].map((k) => pontos.reduce((s, p) => s + p[k], 0) / pontos.length);

/** The polygon shrunk by `fator` about its centre. */
function encolhe(pontos, fator) {
  const [cx, cy] = centro(pontos);
  return pontos.map(([x, y]) => [cx + (x - cx) * fator, cy + (y - cy) * fator]);
}

export const uniao = (...formas) => (x, y) => {
  let d = Infinity;
  for (const f of formas) d = Math.min(d, f(x, y));
  return d;
};

/** A union whose seam is filleted over about `k` units. */
export const uniaoSuave = (a, b, k) => (x, y) => {
  const da = a(x, y);
  const db = b(x, y);
  const h = clamp(0.5 + (0.5 * (db - da)) / k, 0, 1);
  return db + (da - db) * h - k * h * (1 - h);
};

/** `a` with `b` cut out of it. */
export const corte = (a, b) => (x, y) => Math.max(a(x, y), -b(x, y));

/** What `a` and `b` share. */
export const intersecao = (a, b) => (x, y) => Math.max(a(x, y), b(x, y));

/** The shape together with its mirror image about the vertical line x = eixo. */
export const espelhada = (forma, eixo) => (x, y) => Math.min(forma(x, y), forma(2 * eixo - x, y));

/** The outward unit gradient of a shape at (x, y), by central differences. */
export function gradiente(forma, x, y, passo = 0.3) {
  const gx = forma(x + passo, y) - forma(x - passo, y);
  const gy = forma(x, y + passo) - forma(x, y - passo);
  const n = comprimento(gx, gy) || 1;
  return [gx / n, gy / n];
}

/**
 * A cut crystal: the outline polygon and its table (the top facet, the outline shrunk by
 * `mesa`). `normal(x, y)` answers the flat facet normal: the table's tilted slightly towards
 * the light, elsewhere the crown facet of the nearest outline edge, leaning outwards.
 */
export function cristal(pontos, mesa) {
  const [cx, cy] = centro(pontos);
  const topo = encolhe(pontos, mesa);
  const arestas = pontos.map(([ax, ay], i) => {
    const [bx, by] = pontos[(i + 1) % pontos.length];
    let [nx, ny] = [by - ay, ax - bx];
    if (nx * ((ax + bx) / 2 - cx) + ny * ((ay + by) / 2 - cy) < 0) [nx, ny] = [-nx, -ny];
    const n = Math.hypot(nx, ny);
    return { dist: capsula(ax, ay, bx, by, 0), normal: normaliza((0.8 * nx) / n, (0.8 * ny) / n, 0.6) };
  });
  const forma = poligono(pontos);
  const formaMesa = poligono(topo);
  const normalMesa = normaliza(-0.1, -0.12, 1);
  return {
    pontos, topo, centro: [cx, cy], forma, mesa: formaMesa,
    normal(x, y) {
      if (formaMesa(x, y) < 0) return normalMesa;
      let perto = arestas[0];
      for (const a of arestas) if (a.dist(x, y) < perto.dist(x, y)) perto = a;
      return perto.normal;
    },
  };
}

// ---- Buffers ------------------------------------------------------------------------------------

/** @returns {PixelBuffer} a fully transparent buffer */
export const criaBuffer = (w, h) => ({ w, h, data: new Uint8ClampedArray(w * h * 4) });

/** Colour `cor` at alpha `alfa` composited over the pixel `abaixo` ([r, g, b, alpha 0..1]). */
export function sobre(abaixo, cor, alfa) {
  const resto = abaixo[3] * (1 - alfa);
  const a = alfa + resto;
  if (!(a > 0)) return [0, 0, 0, 0];
  return [0, 1, 2].map((c) => (cor[c] * alfa + abaixo[c] * resto) / a).concat(a);
}

// The pixel at offset o as [r, g, b, alpha 0..1], and back; nothing is written without alpha.
const pixelEm = (d, o) => [d[o], d[o + 1], d[o + 2], d[o + 3] / 255];
function guarda(d, o, [r, g, b, a]) {
  if (!(a > 0)) return;
  d[o] = r;
  d[o + 1] = g;
  d[o + 2] = b;
  d[o + 3] = a * 255;
}

/** Composites colour `cor` at alpha `alfa` (0..1) over pixel (x, y). */
export function pinta(buf, x, y, cor, alfa = 1) {
  if (x < 0 || y < 0 || x >= buf.w || y >= buf.h || !(alfa > 0)) return;
  const o = (y * buf.w + x) * 4;
  guarda(buf.data, o, sobre(pixelEm(buf.data, o), cor, alfa));
}

/**
 * `outlinePixels` on a buffer: `cor` ([r, g, b]) on every pixel that is not solid but has a solid
 * 4-neighbour; `solido(i)` tells whether pixel i is solid, by default any pixel with some alpha.
 * @returns the same buffer
 */
export function contorna(buf, cor, solido) {
  outlinePixels(buf.data, buf.w, buf.h, cor, solido);
  return buf;
}

/**
 * A glow behind the picture in dithered thirds of alpha, falling with the square of the
 * distance from (cx, cy) to nothing at `raio`.
 */
export function aura(buf, { cx, cy, raio, forca, cor }) {
  for (let y = 0; y < buf.h; y++) {
    for (let x = 0; x < buf.w; x++) {
      const t = clamp(1 - Math.hypot(x + 0.5 - cx, y + 0.5 - cy) / raio, 0, 1);
      const alfa = Math.floor(forca * t * t * 3 + 0.2 + bayer(x, y) * 0.45) / 3;
      if (!(alfa > 0)) continue;
      // Behind: the pixel already there goes over the glow.
      const o = (y * buf.w + x) * 4;
      const aqui = pixelEm(buf.data, o);
      guarda(buf.data, o, sobre([...cor, Math.min(1, alfa)], aqui, aqui[3]));
    }
  }
}

const BRANCO = [255, 255, 255];

/**
 * Four-armed sparkles on top of everything, each [x, y, size]: a white centre and arms of
 * round(1.5 × size) pixels fading out and turning from white to `cor`. `diagonal`, when given,
 * adds the four diagonal neighbours of the larger sparkles (size 2 and up) in that colour.
 */
export function brilhos(buf, lista, cor, diagonal) {
  for (const [x, y, tamanho] of lista) {
    pinta(buf, x, y, BRANCO);
    const braco = Math.round(1.5 * tamanho);
    for (let k = 1; k <= braco; k++) {
      const alfa = 1 - k / (1.5 * tamanho + 1);
      const tom = mistura(BRANCO, cor, k / braco);
      for (const [dx, dy] of [[1, 0], [-1, 0], [0, 1], [0, -1]]) pinta(buf, x + dx * k, y + dy * k, tom, alfa);
    }
    if (diagonal && tamanho >= 2) {
      for (const [dx, dy] of [[1, 1], [-1, 1], [1, -1], [-1, -1]]) pinta(buf, x + dx, y + dy, diagonal, 0.45);
    }
  }
}

/** Every pixel faded to a dim grey that keeps a trace (15 %) of its colour. */
export function apaga(buf) {
  const d = buf.data;
  for (let o = 0; o < d.length; o += 4) {
    if (d[o + 3] === 0) continue;
    const cinza = 0.2126 * d[o] + 0.7152 * d[o + 1] + 0.0722 * d[o + 2];
    for (let c = 0; c < 3; c++) d[o + c] = (cinza + (d[o + c] - cinza) * 0.15) * 0.55;
  }
  return buf;
}

/** A canvas holding the buffer's pixels. */
export function paraCanvas(buf) {
  const { canvas, ctx } = makeCanvas(buf.w, buf.h);
  const imagem = ctx.createImageData(buf.w, buf.h);
  imagem.data.set(buf.data);
  ctx.putImageData(imagem, 0, 0);
  return canvas;
}
