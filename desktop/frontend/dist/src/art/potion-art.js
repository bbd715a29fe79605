// The six potions, rendered pixel by pixel. Each kind is a small scene: a glass body holding
// the liquid up to a level, parts behind it (wings) and in front of it (neck, lip, cork, bands,
// caps, seals, gems), bubbles, and for the strong kinds an aura and sparkles. Liquid and parts
// are lit from the top left and mapped to their ramps through an ordered dither; the empty glass
// is a dithered tint with its reflections. The ramp of the liquid comes from the kind's colour.

import { POTION_TYPES } from '../game/potions.js';
import { proprio } from '../game/table.js';
import { memoriza } from './canvas.js';
import {
  LUZ, MEIO, aura, bayer, brilhos, caixa, capsula, circulo, contorna, criaBuffer, cristal, dot, elipse, espelhada,
  estrela, gradiente, intersecao, mistura, paraCanvas, pinta, passoPontilhado, poligono, rampa, sobre, terco, uniao,
  uniaoSuave,
} from './pixel-shading.js';
import { clamp, rgb } from './plot.js';

/** Side of the potion pictures, in pixels; the potion panel shows them one to one. */
export const POTION_ART = 44;

const EIXO = 22;
const BRANCO = [255, 255, 255];
const VIDRO = [196, 222, 238];

// ---- Ramps ---------------------------------------------------------------------------------------

const SOMBRA_FRIA = [18, 10, 34];
const LUZ_QUENTE = [255, 247, 220];

/**
 * Seven steps from a cool shadow up to the colour pushed away from grey by `forca` (the first
 * 55 %), then on towards a warm light, stopping 82 % of the way.
 */
function rampaDeCor(hex, forca) {
  const base = rgb(hex);
  const cinza = (base[0] + base[1] + base[2]) / 3;
  const viva = base.map((v) => clamp(cinza + (v - cinza) * forca, 0, 255));
  return Array.from({ length: 7 }, (_, i) => {
    const s = i / 6;
    const cor = s <= 0.55 ? mistura(SOMBRA_FRIA, viva, (s / 0.55) ** 0.85) : mistura(viva, LUZ_QUENTE, ((s - 0.55) / 0.45) * 0.82);
    return cor.map(Math.round);
  });
}

const RAMPAS = {
  rolha: rampa(['#1f1109', '#8a5a34', '#dfb27c'], 7),
  ouro: rampa(['#2b1806', '#b87d1c', '#fff3c4'], 7),
  prata: rampa(['#141822', '#7a8499', '#ffffff'], 7),
  bronze: rampa(['#1d1109', '#8e5a2c', '#f4cd92'], 7),
  cera: rampa(['#260408', '#a81c28', '#ffae9e'], 7),
  barbante: rampa(['#2b2013', '#8a7450', '#d3c092'], 6),
  rubi: rampaDeCor('#e0343f', 1),
  ciano: rampaDeCor('#46d6ff', 1),
};

// ---- Materials -------------------------------------------------------------------------------------

// A fixed integer hash of the pixel, -1..1: the grain of the cork.
function grao(x, y) {
  let h = Math.imul(x, 374761393) ^ Math.imul(y, 668265263);
  h = Math.imul(h ^ (h >>> 13), 1274126177);
  return (((h ^ (h >>> 16)) >>> 0) % 2001) / 1000 - 1;
}

// Wings: feathers fan from the root at these angles (degrees, counter-clockwise from the right),
// dark gaps run between them beyond the coverts.
const RAIZ_DA_ASA = [17, 22];
const PENAS = [[210, 7], [190, 9], [170, 11], [150, 13], [128, 14]];

function tomDaAsa(x, y) {
  const px = x > EIXO ? 2 * EIXO - x : x;
  const dx = px - RAIZ_DA_ASA[0];
  const dy = y - RAIZ_DA_ASA[1];
  const r = Math.hypot(dx, dy);
  const angulo = (((Math.atan2(-dy, dx) * 180) / Math.PI) + 360) % 360;
  const fenda = r > 6.5 && angulo > 128 && angulo < 208 && Math.abs(((angulo - 128) % 20) - 10) < 1.8;
  return { fenda, ondula: 0.07 * Math.sin(2.4 * r) };
}

const TONS = {
  rolha: ({ dif, x, y }) => 0.16 + 0.62 * dif + 0.12 * grao(x, y),
  barbante: ({ dif, x, y }) => 0.18 + 0.62 * dif + 0.14 * Math.sin(2.4 * (x + y)),
  cera: ({ dif, spec }) => 0.16 + 0.55 * dif + 0.55 * spec,
  gema: ({ dif, spec, u }) => 0.12 + 0.35 * dif + 0.45 * (1 - u) + 0.9 * spec,
  metal: ({ dif, spec, n }) => 0.1 + 0.5 * dif + 0.6 * spec + 0.15 * Math.sin(7 * n[0] + 3 * n[1]),
};

// ---- Scene parts -------------------------------------------------------------------------------------

/**
 * A part of a potion: `forma`, its material and ramp, and how its normal bends: `cilindro` (the
 * half-width of an upright part, lit across its width), else a dome `R` units deep.
 */
const parte = (forma, material, opcoes = {}) => ({ forma, material, R: 1.2, ...opcoes });
const vidroGrosso = (forma, cilindro) => parte(forma, 'vidro', { cilindro, grosso: true });
const metal = (forma, ramp, opcoes) => parte(forma, 'metal', { rampa: ramp, ...opcoes });

const gargalo = (y, hw, hh) => vidroGrosso(caixa(EIXO, y, hw, hh), hw);
const boca = (y, hw = 3.7) => vidroGrosso(caixa(EIXO, y, hw, 1.2, 0.8), hw);
const rolha = (y, hw = 2.3) =>
  parte(uniao(caixa(EIXO, y, hw, 2.4), elipse(EIXO, y - 2.3, hw, 1.5)), 'rolha', { rampa: RAMPAS.rolha, cilindro: hw });

// The edge of a shape between `dentro` (inside) and `fora` (outside) along one line, halved
// 24 times; `cobre(m)` tells whether the point at m is inside. Answers the last point inside.
function borda(dentro, fora, cobre) {
  for (let i = 0; i < 24; i++) {
    const m = (dentro + fora) / 2;
    if (cobre(m)) dentro = m;
    else fora = m;
  }
  return dentro;
}

/** Half-width of a shape at row y, measured outwards from the axis. */
function meiaLargura(forma, y) {
  if (forma(EIXO, y) >= 0) return 0;
  return borda(0, EIXO, (m) => forma(EIXO + m, y) < 0);
}

// The silver cage of the superior potion: two meridians and a bowed equator with rivets at the crossings.
function gaiola(corpo) {
  const equador = 33;
  const largura = meiaLargura(corpo, equador);
  const arco = (x) => equador + 2.2 * Math.sqrt(Math.max(0, 1 - ((x - EIXO) / largura) ** 2));
  // The body's half-width every tenth of a unit, measured once instead of at every sample.
  const larguras = Float64Array.from({ length: POTION_ART * 10 + 1 }, (_, i) => meiaLargura(corpo, i / 10));
  const larguraEm = (y) => larguras[clamp(Math.round(y * 10), 0, larguras.length - 1)];
  const meridianos = (x, y) => Math.abs(Math.abs(x - EIXO) - 0.58 * larguraEm(y)) - 0.55;
  const linha = (x, y) => Math.abs(y - arco(x)) - 0.55;
  const cruza = EIXO + 0.58 * largura;
  const rebites = espelhada(circulo(cruza, arco(cruza), 0.95), EIXO);
  return uniao(intersecao(uniao(meridianos, linha), (x, y) => corpo(x, y) + 0.2), rebites);
}

function asas() {
  const [rx, ry] = RAIZ_DA_ASA;
  const penas = PENAS.map(([graus, comprimento]) => {
    const a = (graus * Math.PI) / 180;
    return capsula(rx, ry, rx + comprimento * Math.cos(a), ry - comprimento * Math.sin(a), 1.5);
  });
  return espelhada(uniao(...penas, elipse(rx - 3.5, ry - 1.5, 4.6, 3.2)), EIXO);
}

const ESTRELAS_DO_ELIXIR = [[16, 25], [26, 23], [19, 31], [27, 30], [14, 34], [23, 36], [29, 35]];
const ELIXIR = cristal([[22, 14.5], [33, 21], [33, 34], [22, 41], [11, 34], [11, 21]], 0.52);

function cenas() {
  const gotas = uniaoSuave(circulo(22, 31, 10), circulo(22, 22.5, 5.2), 6);
  return {
    minor: {
      corpo: circulo(22, 31, 9), R: 9, nivel: 30,
      atras: [gargalo(19.5, 2.6, 3.6)],
      frente: [rolha(13.4, 2.2), boca(15.8, 3.5)],
      bolhas: [[18.5, 34, 1.3], [24.5, 37, 0.9], [26, 33, 0.7]],
    },
    normal: {
      corpo: circulo(22, 29.5, 10.5), R: 10.5, nivel: 27.5,
      atras: [gargalo(16.5, 2.7, 3.6)],
      frente: [
        rolha(10.6), boca(12.8),
        parte(uniao(
          caixa(EIXO, 16.3, 3, 0.45, 0.3), caixa(EIXO, 17.7, 3, 0.45, 0.3),
          capsula(25.2, 17.2, 27.4, 21.6, 0.5), circulo(25.2, 17, 1),
        ), 'barbante', { rampa: RAMPAS.barbante, R: 0.6 }),
      ],
      bolhas: [[18, 33, 1.4], [25, 35.5, 1], [21.5, 37.5, 0.7]],
    },
    greater: {
      corpo: elipse(22, 29.8, 13, 11), R: 11, nivel: 26.5,
      atras: [gargalo(15.4, 2.8, 3.9)],
      frente: [
        metal(caixa(EIXO, 18.8, 4.4, 1, 0.5), RAMPAS.bronze, { cilindro: 4.4 }),
        rolha(9.2), boca(11.6, 3.8),
        parte(uniao(
          caixa(EIXO, 10.4, 3.4, 1.9, 1.2), capsula(19.4, 11, 19.2, 14.8, 0.75),
          capsula(24.6, 11, 24.7, 13.4, 0.65), circulo(19.2, 14.9, 0.95),
        ), 'cera', { rampa: RAMPAS.cera, R: 1.4 }),
      ],
      bolhas: [[16, 33, 1.5], [27, 31, 1.1], [22, 37, 0.9], [29.5, 35, 0.7]],
      aura: { forca: 0.22, raio: 19, cx: 22, cy: 29 },
    },
    superior: {
      corpo: gotas, R: 10, nivel: 23.5,
      atras: [],
      frente: [
        metal(gaiola(gotas), RAMPAS.prata, { R: 0.7, erguido: 0.12 }),
        boca(16.3, 3.4),
        metal(uniao(caixa(EIXO, 13.2, 2.9, 2, 0.6), elipse(EIXO, 11.5, 2.9, 1.6)), RAMPAS.prata, { cilindro: 2.9 }),
        metal(circulo(EIXO, 9.2, 1.5), RAMPAS.prata, { R: 1.5 }),
        parte(circulo(EIXO, 13.3, 1.2), 'gema', { rampa: RAMPAS.rubi, R: 1.2 }),
      ],
      bolhas: [[18, 30, 1.3], [25, 34, 1], [20, 37.5, 0.8]],
      aura: { forca: 0.32, raio: 20, cx: 22, cy: 29 },
      brilhos: [[33, 17, 2]],
    },
    divine: {
      corpo: elipse(22, 29.5, 11, 10.5), R: 10.5, nivel: 24,
      atras: [metal(asas(), RAMPAS.ouro, { R: 1.4, asa: true })],
      frente: [
        metal(caixa(EIXO, 16.3, 2.5, 3.2), RAMPAS.ouro, { cilindro: 2.5 }),
        metal(caixa(EIXO, 19.9, 4.8, 1, 0.5), RAMPAS.ouro, { cilindro: 4.8 }),
        metal(caixa(EIXO, 12.6, 3.6, 1.3, 0.7), RAMPAS.ouro, { cilindro: 3.6 }),
        metal(uniao(caixa(EIXO, 40.9, 6.2, 1.5, 0.8), caixa(EIXO, 39.3, 3.4, 1.2)), RAMPAS.ouro, { cilindro: 6.2 }),
        metal(poligono(estrela(EIXO, 7.2, 4.4, 1.35)), RAMPAS.ouro, { R: 1.6 }),
      ],
      bolhas: [[17.5, 30, 1.3], [26, 33, 1.1], [21, 36.5, 0.8], [28.5, 28, 0.7]],
      aura: { forca: 0.55, raio: 21, cx: 22, cy: 25 },
      brilhos: [[5, 7, 2], [38, 37, 1.5], [38, 5, 1], [6, 37, 1]],
    },
    elixir: {
      corpo: ELIXIR.forma, cristal: ELIXIR, R: 11, nivel: 18.8,
      atras: [],
      frente: [
        metal(caixa(EIXO, 13.9, 3.9, 1.2, 0.5), RAMPAS.ouro, { cilindro: 3.9 }),
        metal(poligono([[22, 2.4], [27.2, 8.2], [22, 13.8], [16.8, 8.2]]), RAMPAS.ouro, { R: 2 }),
        parte(poligono([[22, 5], [24.6, 8.2], [22, 11.3], [19.4, 8.2]]), 'gema', { rampa: RAMPAS.ciano, R: 1.6 }),
      ],
      bolhas: [],
      segunda: rampaDeCor('#5fe3ff', 1.3),
      estrelas: ESTRELAS_DO_ELIXIR,
      aura: { forca: 0.6, raio: 22, cx: 22, cy: 27 },
      brilhos: [[6, 19, 2], [38, 12, 1.5], [36, 40, 1.5], [8, 39, 1]],
    },
  };
}

const CENAS = cenas();

// ---- Shading -------------------------------------------------------------------------------------------

// Normal and depth share u (0 in the middle, 1 at the rim) of a dome R units deep.
function cupula(forma, R, x, y) {
  const u = 1 - clamp(-forma(x, y) / R, 0, 1);
  const [gx, gy] = gradiente(forma, x, y);
  return { n: [gx * u, gy * u, Math.sqrt(1 - u * u)], u };
}

function cilindro(hw, x) {
  const nx = clamp((x - EIXO) / hw, -1, 1);
  return { n: [nx, 0, Math.sqrt(1 - nx * nx)], u: Math.abs(nx) };
}

const normalDaParte = (p, x, y) => (p.cilindro ? cilindro(p.cilindro, x) : cupula(p.forma, p.R, x, y));

/**
 * The glass over nothing: a pale tint with a trace of the liquid's colour, denser towards the
 * rim, with the highlight, the window reflection on the left, a smaller one at the lower right
 * and a lit or shaded rim; alpha in dithered thirds.
 */
function vidro({ n, u }, grosso, ramp, px, py) {
  let pixel = sobre([0, 0, 0, 0], mistura(VIDRO, ramp[3], 0.16), (grosso ? 0.3 : 0.1) + 0.62 * u ** 2.4);
  const spec = Math.max(0, dot(n, MEIO)) ** 30;
  if (spec > 0.3) pixel = sobre(pixel, BRANCO, Math.min(1, (spec - 0.3) * 1.9));
  if (n[0] > -0.7 && n[0] < -0.46 && n[1] > -0.55 && n[1] < 0.3) pixel = sobre(pixel, BRANCO, 0.5);
  if (n[0] > 0.42 && n[0] < 0.62 && n[1] > 0.3 && n[1] < 0.6) pixel = sobre(pixel, BRANCO, 0.45);
  if (u > 0.9) pixel = sobre(pixel, dot(n, LUZ) > 0 ? BRANCO : ramp[0], 0.32);
  return [pixel.slice(0, 3), terco(pixel[3], px, py)];
}

function corDaParte(p, cena, x, y, px, py) {
  const normal = normalDaParte(p, x, y);
  if (p.material === 'vidro') return vidro(normal, true, cena.liquido, px, py);
  const { n, u } = normal;
  const dif = Math.max(0, dot(n, LUZ));
  const spec = Math.max(0, dot(n, MEIO)) ** 22;
  let tom = TONS[p.material]({ dif, spec, n, u, x: px, y: py }) + (p.erguido ?? 0);
  if (p.asa) {
    const { fenda, ondula } = tomDaAsa(x, y);
    tom = fenda ? 0.05 : tom + ondula;
  }
  return [p.rampa[passoPontilhado(tom, p.rampa.length, px, py)], 1];
}

// The liquid's top: an ellipse whose back half is lit more than its front, with a bright meniscus.
function tomDaSuperficie(k, frente) {
  if (!frente) return 0.86 - 0.2 * k;
  return k > 0.78 ? 0.95 : 0.74 - 0.22 * k;
}

function tomDoFundo(cena, x, y, normal, px, py) {
  const { R } = cena;
  const { n, u } = normal;
  const [cx, cy] = cena.centro;
  const dif = Math.max(0, dot(n, LUZ));
  const nucleo = (1 - u) ** 0.8;
  const caustica = Math.exp(-(((x - cx - 0.26 * R) / (0.42 * R)) ** 2) - ((y - cy - 0.44 * R) / (0.26 * R)) ** 2);
  let tom = 0.1 + 0.26 * dif + 0.3 * nucleo + 0.24 * caustica;
  if (u > 0.84) tom *= 0.55;
  if (u > 0.74 && n[0] > 0 && n[1] > 0) tom = Math.max(tom, 0.5);
  for (const [bx, by, br] of cena.bolhas) {
    const r = Math.hypot(x - bx, y - by) / br;
    if (r < 0.7) tom = 0.82;
    else if (r < 1) tom -= 0.18;
  }
  let ramp = cena.liquido;
  if (cena.segunda) {
    const angulo = Math.atan2(y - cy, x - cx);
    const onda = 0.5 + 0.5 * Math.sin(2 * angulo + 0.55 * Math.hypot(x - cx, y - cy) - 1);
    if (onda > 0.55 + 0.4 * bayer(px, py)) ramp = cena.segunda;
  }
  return { tom, ramp };
}

function corDoCorpo(cena, x, y, px, py) {
  const { corpo, R } = cena;
  const normal = cena.cristal
    ? { n: cena.cristal.normal(x, y), u: 1 - clamp(-corpo(x, y) / R, 0, 1) }
    : cupula(corpo, R, x, y);
  const { nivel, superficie } = cena;
  const k = Math.hypot((x - EIXO) / superficie.hw, (y - nivel) / superficie.hh);
  const liquido = cena.liquido;
  if (k <= 1) return [liquido[passoPontilhado(tomDaSuperficie(k, y >= nivel), 7, px, py)], 1];
  if (y < nivel) return vidro(normal, false, liquido, px, py);
  if (cena.estrelas?.some(([sx, sy]) => sx === px && sy === py)) return [liquido[6], 1];
  const { tom, ramp } = tomDoFundo(cena, x, y, normal, px, py);
  return [ramp[passoPontilhado(tom, ramp.length, px, py)], 1];
}

// The level and the surface's size for a full or an empty potion.
function preparaCena(id, vazia) {
  const cena = CENAS[id];
  const liquido = rampaDeCor(POTION_TYPES[id].cor, 1.55);
  const centro = cena.cristal ? cena.cristal.centro : [EIXO, (topoDo(cena.corpo) + fundoDo(cena.corpo)) / 2];
  const nivel = vazia ? fundoDo(cena.corpo) - 1.4 : cena.nivel;
  const hw = Math.max(0.5, meiaLargura(cena.corpo, nivel) - 0.3);
  const hh = Math.max(vazia ? 0.6 : 1.2, 0.24 * hw);
  return { ...cena, liquido, centro, nivel, superficie: { hw, hh } };
}

const fundoDo = (forma) => extremo(forma, 1);
const topoDo = (forma) => extremo(forma, -1);

// The lowest (sentido 1) or highest (−1) point of a shape on the axis, from a point inside it.
function extremo(forma, sentido) {
  let y = 22;
  while (forma(EIXO, y) >= 0) y += 1;
  return borda(y, sentido > 0 ? POTION_ART : 0, (m) => forma(EIXO, m) < 0);
}

// Unknown ids (and inherited names such as "constructor") draw as the minor potion.
const idDe = (id) => (proprio(CENAS, id) ? id : 'minor');

/**
 * The potion picture of a kind. `vazia` leaves a film of liquid at the bottom, without aura or
 * sparkles. Deterministic.
 * @returns {import('./pixel-shading.js').PixelBuffer}
 */
export function potionPixels(id, { vazia = false } = {}) {
  const cena = preparaCena(idDe(id), vazia);
  const buf = criaBuffer(POTION_ART, POTION_ART);
  const formas = [...cena.atras, ...cena.frente].map((p) => p.forma);
  const silhueta = uniao(cena.corpo, ...formas);
  const dentro = new Uint8Array(POTION_ART * POTION_ART);
  for (let py = 0; py < POTION_ART; py++) {
    for (let px = 0; px < POTION_ART; px++) {
      const x = px + 0.5;
      const y = py + 0.5;
      if (silhueta(x, y) >= 0) continue;
      dentro[py * POTION_ART + px] = 1;
      const camada = ([cor, alfa]) => pinta(buf, px, py, cor, alfa);
      for (const p of cena.atras) if (p.forma(x, y) < 0) camada(corDaParte(p, cena, x, y, px, py));
      if (cena.corpo(x, y) < 0) camada(corDoCorpo(cena, x, y, px, py));
      for (const p of cena.frente) if (p.forma(x, y) < 0) camada(corDaParte(p, cena, x, y, px, py));
    }
  }
  contorna(buf, mistura([9, 6, 15], cena.liquido[1], 0.35), (i) => dentro[i] === 1 || buf.data[i * 4 + 3] > 0);
  if (vazia) return buf;
  if (cena.aura) aura(buf, { ...cena.aura, cor: cena.liquido[5] });
  if (cena.brilhos) brilhos(buf, cena.brilhos, cena.liquido[5], cena.liquido[6]);
  return buf;
}

const cheias = memoriza((id) => paraCanvas(potionPixels(id)));
const vazias = memoriza((id) => paraCanvas(potionPixels(id, { vazia: true })));

/** The cached canvas of a potion kind, `vazia` for the empty form. */
export function potionIcon(id, vazia = false) {
  return (vazia ? vazias : cheias)(idDe(id));
}
