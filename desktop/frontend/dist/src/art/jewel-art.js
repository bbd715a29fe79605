// The two jewels, cut crystals rendered pixel by pixel: flat facets lit from the top left, a
// glowing core, the tone mapped to the kind's ramp through an ordered dither, facet ridges, an
// outline, a dithered aura behind and sparkles in front. A greyed jewel stands for an empty stock.

import { proprio } from '../game/table.js';
import { memoriza } from './canvas.js';
import {
  LUZ, MEIO, apaga, aura, brilhos, capsula, contorna, criaBuffer, cristal, dot, mistura, paraCanvas, passoPontilhado,
  rampa, regular, uniao,
} from './pixel-shading.js';

/** Side of the jewel pictures, in pixels. */
export const JOIA_ART = 32;

const PROFUNDIDADE = 11;
const BRANCO = [255, 255, 255];

const JOIAS = {
  darkness: {
    cristal: cristal([[16, 1.5], [25.5, 8.5], [25.5, 22.5], [16, 30], [6.5, 22.5], [6.5, 8.5]], 0.46),
    rampa: rampa(['#07030d', '#170a2b', '#2d1552', '#4a2785', '#6f43b8', '#9b7bd6', '#cdb8ff', '#f1e8ff']),
    tom: ({ dif, spec, nucleo, veio }) => 0.1 + 0.46 * dif + 0.75 * spec - 0.22 * nucleo + 0.12 * veio,
    aresta: { cor: [214, 196, 255], alfa: 0.3 },
    contorno: [6, 3, 12],
    aura: { cx: 16, cy: 16, raio: 16, forca: 0.36, cor: [74, 39, 133] },
    brilhos: { lista: [[24, 5, 1]], cor: [214, 190, 255] },
  },
  blessing: {
    cristal: cristal(regular(16, 16.5, 12.5, 8, Math.PI / 8), 0.5),
    rampa: rampa(['#0b1a33', '#173c6b', '#2663a6', '#3f8fd6', '#6db8f0', '#a8dcff', '#dcf3ff', '#ffffff']),
    tom: ({ dif, spec, nucleo }) => 0.26 + 0.34 * dif + 0.85 * spec + 0.32 * nucleo,
    aresta: { cor: BRANCO, alfa: 0.42 },
    reflexo: [255, 236, 170],
    contorno: [8, 20, 44],
    aura: { cx: 16, cy: 16.5, raio: 17, forca: 0.52, cor: [143, 211, 255] },
    brilhos: { lista: [[27, 5, 2], [5, 26, 1.5], [26, 28, 1]], cor: [255, 240, 190] },
  },
};

// Unknown ids (and inherited names such as "constructor") draw as Darkness.
const idDe = (id) => (proprio(JOIAS, id) ? id : 'darkness');

// The ridges between facets: the table's rim and a line from each table corner out to its crown corner.
function arestas({ pontos, topo, mesa }) {
  const linhas = topo.map(([x, y], i) => capsula(x, y, pontos[i][0], pontos[i][1], 0.35));
  return uniao((x, y) => Math.abs(mesa(x, y)) - 0.45, ...linhas);
}

const ARESTAS = new Map(Object.values(JOIAS).map((j) => [j, arestas(j.cristal)]));

// The colour of one pixel centre inside the crystal.
function corDoCristal(j, px, py, x, y) {
  const c = j.cristal;
  const n = c.normal(px, py);
  const dif = Math.max(0, dot(n, LUZ));
  const spec = Math.max(0, dot(n, MEIO)) ** 20;
  const dx = px - c.centro[0];
  const dy = py - c.centro[1];
  const raio = Math.hypot(dx, dy);
  const nucleo = Math.exp(-((raio / 6.6) ** 2));
  const veio = Math.sin(3 * Math.atan2(dy, dx) + 0.9 * raio);
  let tom = j.tom({ dif, spec, nucleo, veio });
  if (c.forma(px, py) > -PROFUNDIDADE / 10) tom *= 0.75;
  let cor = j.rampa[passoPontilhado(tom, j.rampa.length, x, y)];
  if (ARESTAS.get(j)(px, py) < 0) cor = mistura(cor, j.aresta.cor, j.aresta.alfa);
  if (j.reflexo && spec > 0.55) cor = mistura(cor, j.reflexo, Math.min(1, (spec - 0.55) * 1.6));
  if (spec > 0.85) cor = mistura(cor, BRANCO, 0.8);
  return cor;
}

/**
 * The jewel picture of a kind (`darkness` or `blessing`; anything else draws Darkness).
 * `apagada` gives the greyed form without aura and sparkles.
 * @returns {import('./pixel-shading.js').PixelBuffer}
 */
export function joiaPixels(id, { apagada = false } = {}) {
  const j = JOIAS[idDe(id)];
  const buf = criaBuffer(JOIA_ART, JOIA_ART);
  for (let y = 0; y < JOIA_ART; y++) {
    for (let x = 0; x < JOIA_ART; x++) {
      if (j.cristal.forma(x + 0.5, y + 0.5) < 0) buf.data.set([...corDoCristal(j, x + 0.5, y + 0.5, x, y), 255], (y * JOIA_ART + x) * 4);
    }
  }
  contorna(buf, j.contorno);
  if (apagada) return apaga(buf);
  aura(buf, j.aura);
  brilhos(buf, j.brilhos.lista, j.brilhos.cor);
  return buf;
}

const acesas = memoriza((id) => paraCanvas(joiaPixels(id)));
const apagadas = memoriza((id) => paraCanvas(joiaPixels(id, { apagada: true })));

/** The cached canvas of a jewel, greyed when `apagada`. */
export function joiaIcon(id, apagada = false) {
  return (apagada ? apagadas : acesas)(idDe(id));
}
