// The unique chest piece's art, rendered pixel by pixel from shapes by signed distance. Each
// layer is a raised surface whose normal comes from its height (a dome over its distance field
// plus the layer's own relief: folds, grooves, stitches); the colour is the layer's ramp at the
// lit tone, plus a specular highlight, with a darkened band along its edge. Sixteen samples per
// pixel give soft but exact edges at this small size.

import { memoriza } from './canvas.js';
import {
  caixa, capsula, circulo, corte, criaBuffer, dot, elipse, espelhada, estrela, meioVetor, normaliza, paraCanvas,
  passoProximo, poligono, rampa, uniao,
} from './pixel-shading.js';
import { clamp } from './plot.js';

/** Side of the unique pieces' pictures, in pixels. */
export const ARTE_UNICA = 32;

const LUZ = normaliza(-0.55, -0.7, 0.55);
const MEIO = meioVetor(LUZ);
const CONTORNO = [11, 12, 20];
const AMOSTRAS = 4;

const RAMPAS = {
  aco: rampa(['#10151f', '#4a5875', '#a2b1ca', '#eef4ff'], 7),
  ouro: rampa(['#2e1b05', '#8a5a14', '#e0ac45', '#fff3c4'], 6),
  pano: rampa(['#080e2e', '#2750b0', '#93c3ff'], 6),
  couro: rampa(['#1a0f08', '#5a3a22', '#a07046'], 5),
  gema: rampa(['#062a3a', '#1c8fb4', '#c9f4ff'], 5),
};

// ---- The piece's shapes (a 32-unit square, mirrored about its middle) ----------------------------

const MEIO_X = 16;
const gema = elipse(16, 13.2, 1.3, 1.55);
const rebites = uniao(espelhada(circulo(6.1, 8.4, 0.7), MEIO_X), espelhada(circulo(12.6, 6.3, 0.6), MEIO_X));
const fivela = corte(caixa(16, 22.5, 2.1, 1.55, 0.35), caixa(16, 22.5, 0.85, 0.55));
const cinto = caixa(16, 22.5, 6.6, 1.05, 0.3);
const emblema = poligono(estrela(16, 13.2, 5.2, 1.55));
const tabardo = poligono([[12.8, 7], [19.2, 7], [21.8, 30.6], [16, 28.6], [10.2, 30.6]]);
const ombreiraPequena = espelhada(elipse(8.4, 8.1, 3.7, 2.5), MEIO_X);
const ombreiraGrande = espelhada(elipse(7.2, 10.6, 4.6, 3.3), MEIO_X);
const gola = caixa(16, 6.4, 4.4, 1.4, 1.2);
const peitoral = poligono([[10, 6.5], [22, 6.5], [23.2, 12], [22.5, 20.5], [21.6, 27], [10.4, 27], [9.5, 20.5], [8.8, 12]]);
const malha = uniao(
  espelhada(capsula(6.2, 11.5, 5, 19.6, 2.2), MEIO_X),
  poligono([[10.2, 25], [21.8, 25], [23.6, 30.8], [8.4, 30.8]]),
);

// Folds of the tabard: ridges fanning out from the neck, deeper towards the hem.
const dobras = (x, y) => {
  const abertura = clamp((y - 7) / 23, 0, 1);
  return 0.28 * abertura * Math.cos(((x - 16) / (y + 4)) * 55);
};
// Stitch marks along both edges of the belt.
const pontos = (x, y) => (Math.abs(Math.abs(y - 22.5) - 0.62) < 0.18 && (x * 1.25) % 1 < 0.45 ? -0.12 : 0);
// The fauld: two grooves across the plate below the waist.
const sulcos = (x, y) => -0.3 * Math.max(0, 1 - Math.abs(y - 24.3) / 0.35) - 0.3 * Math.max(0, 1 - Math.abs(y - 25.8) / 0.35);
// Mail rings, 0.8 units across, every odd row shifted by half a ring: dark rims, raised centres.
function aneis(x, y) {
  const linha = Math.floor(y / 0.8);
  const desvio = linha % 2 ? 0.4 : 0;
  const cx = Math.floor((x - desvio) / 0.8) * 0.8 + desvio + 0.4;
  const r = Math.min(1, Math.hypot(x - cx, y - (linha * 0.8 + 0.4)) / 0.4);
  return 0.175 - 0.455 * r * r;
}

const camada = (forma, opcoes) => ({ forma, k: 1, borda: 0.32, relevo: () => 0, ...opcoes });

// Top to bottom: a point takes the first layer that holds it.
const CAMADAS = [
  camada(gema, { R: 1, rampa: RAMPAS.gema, expoente: 40, forca: 1 }),
  camada(rebites, { R: 0.7, rampa: RAMPAS.ouro, expoente: 24, forca: 0.7, borda: 0.2 }),
  camada(fivela, { R: 0.8, rampa: RAMPAS.ouro, expoente: 24, forca: 0.6 }),
  camada(cinto, { R: 1.1, rampa: RAMPAS.couro, expoente: 8, forca: 0.08, relevo: pontos }),
  camada(emblema, { R: 1.8, k: 0.7, rampa: RAMPAS.ouro, expoente: 20, forca: 0.6, borda: 0.22 }),
  camada(tabardo, { R: 2.4, k: 0.9, rampa: RAMPAS.pano, expoente: 6, forca: 0.06, guarnicao: true, relevo: dobras }),
  camada(ombreiraPequena, { R: 2.4, k: 1.2, rampa: RAMPAS.aco, expoente: 24, forca: 0.7, guarnicao: true }),
  camada(ombreiraGrande, { R: 2.8, k: 1.2, rampa: RAMPAS.aco, expoente: 24, forca: 0.7, guarnicao: true }),
  camada(gola, { R: 1.2, rampa: RAMPAS.aco, expoente: 24, forca: 0.6 }),
  camada(peitoral, { R: 4.5, rampa: RAMPAS.aco, expoente: 24, forca: 0.55, relevo: sulcos, sombreada: true }),
  camada(malha, { R: 2, k: 0.8, rampa: RAMPAS.aco, expoente: 12, forca: 0.25, relevo: aneis }),
];
const silhueta = uniao(...CAMADAS.map((c) => c.forma));

// Cast by the tabard and the belt onto the plate just below and to the right of them.
const naSombra = (x, y) => tabardo(x - 0.5, y - 0.7) < 0 || cinto(x - 0.5, y - 0.7) < 0;

const altura = (c, x, y) => Math.sqrt(clamp(-c.forma(x, y) / c.R, 0, 1)) + c.relevo(x, y);

// The colour of one sample inside layer c, where its distance is d.
function amostra(c, x, y, d) {
  const h = 0.3;
  const gx = (altura(c, x + h, y) - altura(c, x - h, y)) / (2 * h);
  const gy = (altura(c, x, y + h) - altura(c, x, y - h)) / (2 * h);
  const n = normaliza(-c.k * gx, -c.k * gy, 1);
  let t = 0.46 + 0.95 * (dot(n, LUZ) - LUZ[2]) - 0.12 * (y / 32);
  if (c.sombreada && naSombra(x, y)) t -= 0.22;
  const ramp = c.guarnicao && d > -0.55 ? RAMPAS.ouro : c.rampa;
  const base = ramp[passoProximo(t, ramp.length)];
  const brilho = Math.max(0, dot(n, MEIO)) ** c.expoente * c.forca * 255;
  const escurece = d > -c.borda ? 0.45 : 1;
  return base.map((v) => (v + brilho) * escurece);
}

/**
 * The picture of "Egide do Firmamento": plate under a celestial tabard, lit from the top left,
 * outlined. Deterministic.
 * @returns {import('./pixel-shading.js').PixelBuffer}
 */
export function egidePixels() {
  const buf = criaBuffer(ARTE_UNICA, ARTE_UNICA);
  const passo = 1 / AMOSTRAS;
  for (let py = 0; py < ARTE_UNICA; py++) {
    for (let px = 0; px < ARTE_UNICA; px++) {
      const soma = [0, 0, 0];
      let cobertas = 0;
      for (let sy = 0; sy < AMOSTRAS; sy++) {
        for (let sx = 0; sx < AMOSTRAS; sx++) {
          const x = px + (sx + 0.5) * passo;
          const y = py + (sy + 0.5) * passo;
          let cor = null;
          for (const c of CAMADAS) {
            const d = c.forma(x, y);
            if (d < 0) {
              cor = amostra(c, x, y, d);
              break;
            }
          }
          if (!cor && silhueta(x, y) <= 0.55) cor = CONTORNO;
          if (!cor) continue;
          cobertas++;
          for (let i = 0; i < 3; i++) soma[i] += cor[i];
        }
      }
      if (cobertas) buf.data.set([...soma.map((v) => v / cobertas), (255 * cobertas) / AMOSTRAS ** 2], (py * ARTE_UNICA + px) * 4);
    }
  }
  return buf;
}

// Pictures by item name; only "Egide do Firmamento" has one.
const PECAS = { 'Egide do Firmamento': egidePixels };
const canvasDe = memoriza((nome) => paraCanvas(PECAS[nome]()));

/** The cached canvas of a unique piece by its name, or undefined for any other name. */
export function arteUnica(nome) {
  return Object.hasOwn(PECAS, nome) ? canvasDe(nome) : undefined;
}
