// The caster effects that stand on the ground, under the hero: the healing totem, the wild roots
// and the storm totem. Each is a function of its effect record and the clock alone.
import { drawMaterial } from './fx-kit.js';
import { raio } from './lightning.js';
import { clamp, mod } from './plot.js';
import { drawSpellArt } from './spell-art.js';
import { stormTotemArt } from './storm-totem.js';

/**
 * @typedef {object} Pincel what every caster layer draws with, made once per frame
 * @property {CanvasRenderingContext2D} ctx
 * @property {number} chao the ground row
 * @property {number} agora the simulation clock
 * @property {boolean} reduzido reduced motion is on
 */

/**
 * A caster glow: the shared glow material, at 0.3 of its strength under reduced motion.
 * @param {Pincel} q
 */
export function brilho(q, x, y, raioDoBrilho, cor, alfa, achata = 1) {
  drawMaterial(q.ctx, 'glow', x, y, raioDoBrilho, cor, q.reduzido ? 0.3 * alfa : alfa, achata);
}

/** A filled (or, with `largura`, stroked) ellipse of `w` × `h` round (x, y) at alpha `alfa`. */
export function elipse(ctx, x, y, w, h, cor, alfa, largura = 0) {
  ctx.globalAlpha = clamp(alfa, 0, 1);
  ctx.beginPath();
  ctx.ellipse(x, y, w / 2, h / 2, 0, 0, Math.PI * 2);
  if (largura > 0) {
    ctx.strokeStyle = cor;
    ctx.lineWidth = largura;
    ctx.stroke();
  } else {
    ctx.fillStyle = cor;
    ctx.fill();
  }
  ctx.globalAlpha = 1;
}

// Both totems rise out of the ground over 0.35 s (at once under reduced motion) and fade over
// their last 0.3 s.
const crescimento = (q, idade) => (q.reduzido ? 1 : Math.min(1, idade / 0.35));
const esmaecer = (e, idade, s) => Math.min(1, (e.dur - idade) / s);

const CISCOS = ['#d8f9b6', '#83dba0'];

function totem(q, e, idade) {
  const { ctx, chao } = q;
  const cresce = crescimento(q, idade);
  const some = esmaecer(e, idade, 0.3);
  const pulso = q.reduzido ? 1 : 0.8 + 0.2 * Math.sin(2 * Math.PI * idade);
  brilho(q, e.x, chao - 25, 45, '#7fdfa1', 0.24 * pulso);
  elipse(ctx, e.x, chao, 52, 7, '#9ae8ae', 0.3 * some);
  drawSpellArt(ctx, idade < 0.25 ? 0 : 1, e.x, chao, 32, 57 * cresce);
  if (q.reduzido) return;
  for (let i = 0; i < 5; i++) {
    const fase = mod(0.65 * idade + 0.19 * i, 1);
    ctx.globalAlpha = clamp(some * 0.7 * Math.sin(Math.PI * fase), 0, 1);
    ctx.fillStyle = CISCOS[i % 2];
    ctx.fillRect(Math.round(e.x + (i - 2) * 4 + 6.5 * Math.sin(2 * Math.PI * fase + 1.9 * i)),
      Math.round(chao - 8 - 53 * fase), 2, 3);
  }
  ctx.globalAlpha = 1;
}

// One clump of roots every 44 units, the first 20 units out.
const PASSO_DAS_RAIZES = 44;

function raizes(q, e, idade) {
  const { ctx, chao } = q;
  const crescido = e.comprimento * Math.min(1, idade / 0.6);
  const dir = e.dir < 0 ? -1 : 1;
  ctx.globalAlpha = clamp(esmaecer(e, idade, 0.45), 0, 1);
  const n = Math.ceil(e.comprimento / PASSO_DAS_RAIZES);
  for (let k = 0; k < n; k++) {
    const distancia = 20 + PASSO_DAS_RAIZES * k;
    if (crescido <= distancia) break;
    const x = e.x + distancia * dir;
    const cresce = Math.min(1, (crescido - distancia) / 30);
    brilho(q, x, chao - 5, 29, '#91c879', 0.13);
    ctx.save();
    ctx.translate(Math.round(x), chao);
    ctx.scale(dir, 1);
    drawSpellArt(ctx, cresce < 0.65 ? 2 : 3, 0, 0, 54, 27 * cresce);
    ctx.restore();
    if (q.reduzido) continue;
    const fase = mod(0.8 * idade + 0.37 * k, 1);
    const alfa = ctx.globalAlpha;
    ctx.globalAlpha = alfa * Math.sin(Math.PI * fase);
    ctx.fillStyle = '#b6e48c';
    ctx.fillRect(Math.round(x + 5 * Math.sin(6 * fase + k)), Math.round(chao - 12 - 20 * fase), 2, 2);
    ctx.globalAlpha = alfa;
  }
  ctx.globalAlpha = 1;
}

// Where the storm totem's crystal and rune sit, in world units below its top at full height.
const CRISTAL_Y = 8;
const RUNA_Y = 39;

function totemDeRaio(q, e, idade) {
  const { ctx, chao, agora } = q;
  const cresce = crescimento(q, idade);
  const some = esmaecer(e, idade, 0.3);
  const h = 64 * cresce;
  const topo = chao - h;
  // The crystal charges during the 0.6 s before each launch.
  const carga = e.lancados < e.lancamentos ? clamp(1 - (e.proximo - agora) / 0.6, 0, 1) : 0;
  const pulso = q.reduzido ? 1 : 0.9 + 0.1 * Math.sin(3 * idade);
  const cor = e.cor ?? '#86dce8';
  const cristalY = topo + CRISTAL_Y * cresce;
  elipse(ctx, e.x, chao, 18, 4, '#10191c', 0.45 * some);
  elipse(ctx, e.x, chao, 24, 4, cor, 0.18 * some, 1);
  brilho(q, e.x, cristalY, 18 + 9 * carga, cor, (0.12 + 0.16 * carga) * pulso);
  if (h > 0) ctx.drawImage(stormTotemArt(), Math.round(e.x - 18), topo, 36, h);
  ctx.globalAlpha = clamp(some * (0.45 + 0.4 * pulso), 0, 1);
  ctx.fillStyle = cor;
  ctx.fillRect(e.x - 0.5, topo + RUNA_Y * cresce, 1, 4 * cresce);
  ctx.globalAlpha = 1;
  brilho(q, e.x, cristalY, 7, cor, 0.16 + 0.18 * carga);
  if (q.reduzido || carga <= 0.15) return;
  ctx.globalAlpha = clamp(some * carga * 0.55, 0, 1);
  const semente = Math.floor(8 * agora);
  raio(ctx, e.x, cristalY, e.x - 13, cristalY + 18, cor, semente);
  raio(ctx, e.x, cristalY, e.x + 13, cristalY + 18, cor, semente + 1);
  ctx.globalAlpha = 1;
}

/** The back-layer painters, by effect kind: each `(pincel, effect, age)`. */
export const PINTA_NO_CHAO = Object.freeze({ totem, roots: raizes, seedtotem: totemDeRaio });
