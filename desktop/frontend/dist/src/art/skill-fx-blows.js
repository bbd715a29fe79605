// The single blows: the anticipation at the hand, the release, the hits and the shield impact.
// Each reads only its effect record, the body and the clock.
import { ease, sorte } from './fx-kit.js';
import { anel, brilho, drawSkillArrow, faiscas, fita, poeira, raios } from './fx-primitives.js';
import { anguloDoLeque, maoDe, paletaDoEfeito, tempoDe } from './skill-fx-scene.js';
import { clamp } from './plot.js';

const CORPO_A_CORPO = new Set(['lamina', 'escudo', 'furia', 'giro']);

// Spark bursts; tons index the effect's palette (core, light, body, edge).
const PALETA_TODA = [0, 1, 2, 3];
const PARA_CIMA = [-0.9 * Math.PI, -0.1 * Math.PI];
const RAJADAS = Object.freeze({
  triploSolta: { n: 10, vida: 0.4, vel: 110, grav: 90, arrasto: 4, cone: [-0.6, 0.6], tons: [0, 1, 2] },
  chuvaSolta: { n: 8, vida: 0.3, vel: 120, cone: [-0.75 * Math.PI, -0.25 * Math.PI], tons: PALETA_TODA },
  explosivoSolta: { n: 10, vida: 0.3, vel: 110, grav: 120, cone: [-0.7, 0.7], tons: PALETA_TODA },
  laminaAcerto: { n: 9, vida: 0.45, vel: 150, grav: 160, arrasto: 3, cone: PARA_CIMA, tons: PALETA_TODA },
  giroAcerto: { n: 12, vida: 0.45, vel: 150, grav: 420, arrasto: 3, cone: PARA_CIMA, tons: [1, 2, 3, 3] },
  triploAcerto: { n: 6, vida: 0.3, vel: 100, arrasto: 6, tons: [0, 1, 2] },
  chuvaAcerto: { n: 8, vida: 0.4, vel: 130, grav: 380, cone: PARA_CIMA, tons: PALETA_TODA },
  outroAcerto: { n: 6, vida: 0.35, vel: 100, grav: 120, tons: [0, 1, 2] },
  cascalho: { n: 12, vida: 0.6, vel: 130, grav: 520, cone: [-0.95 * Math.PI, -0.05 * Math.PI], tons: [0, 1, 2] },
  impacto: { n: 8, vida: 0.4, vel: 120, arrasto: 5, tons: PALETA_TODA },
});
const CASCALHO = ['#b8a48a', '#8a7a66', '#5c4f40'];

/** The double flash at the hand as a skill goes out, or a hit lands. */
function clarao(cena, x, y, raio, nucleo, pal) {
  brilho(cena.ctx, x, y, raio, pal[1], 0.95, cena.reduzido);
  brilho(cena.ctx, x, y, nucleo, pal[0], 1, cena.reduzido);
}

/** Anticipation: dust at the planted foot, energy gathering at the hand, arrows nocked in the fan. */
export function carga(cena, efeito) {
  const { ctx, corpo, reduzido } = cena;
  const { t, seed } = tempoDe(efeito, cena.agora);
  const pal = paletaDoEfeito(efeito);
  if (CORPO_A_CORPO.has(efeito.skill)) poeira(ctx, corpo.x, cena.chao, 0.5 * t, seed, 14, false, reduzido);
  const mao = maoDe(cena, efeito.skill);
  const pulso = ease.pulse(t);
  brilho(ctx, mao.x, mao.y, 3 + 4 * ease.in(t), pal[1], 0.6 * pulso, reduzido);
  ctx.globalAlpha = 0.65 * pulso;
  ctx.fillStyle = pal[1];
  ctx.fillRect(mao.x - 4, mao.y - 0.5, 8, 1);
  if (efeito.skill !== 'triplo') return;
  for (let k = 0; k < 3; k++) {
    const a = clamp(2 * (t - 0.16 * k), 0, 1);
    if (a <= 0) continue;
    ctx.globalAlpha = a;
    drawSkillArrow(ctx, mao.x, mao.y + 3 * (k - 1), anguloDoLeque(k, corpo.face), 15, pal[2]);
  }
}

function soltaTriplo(cena, efeito, idade, t, seed, mao, pal) {
  const { ctx, corpo, reduzido } = cena;
  const f = corpo.face;
  if (idade < 0.12) {
    const treme = 2 * Math.sin(160 * idade) * (1 - idade / 0.12);
    const alto = 22 * corpo.escala;
    ctx.globalAlpha = 1 - idade / 0.12;
    ctx.fillStyle = pal[1];
    ctx.fillRect(mao.x - 2 * f + treme, mao.y - alto / 2, 1, alto);
  }
  ctx.globalCompositeOperation = 'lighter';
  ctx.lineWidth = 1.5;
  for (let k = 0; k < 3; k++) {
    const u = (idade - 0.06 * k) / 0.22;
    if (!(u > 0 && u < 1)) continue;
    const a = anguloDoLeque(k, f);
    const de = 6 + 34 * ease.out(u);
    const ate = de + 16 * (1 - u);
    ctx.globalAlpha = 1 - u;
    ctx.strokeStyle = k === 1 ? pal[0] : pal[1];
    ctx.beginPath();
    ctx.moveTo(mao.x + Math.cos(a) * de, mao.y + Math.sin(a) * de);
    ctx.lineTo(mao.x + Math.cos(a) * ate, mao.y + Math.sin(a) * ate);
    ctx.stroke();
    if (u < 0.2) brilho(ctx, mao.x, mao.y, 10, pal[1], 0.8 * (1 - u / 0.2), reduzido);
  }
  ctx.globalCompositeOperation = 'source-over';
  const o = ease.out(t);
  anel(ctx, mao.x + 4 * f, mao.y, 3 + 8 * o, 5 + 14 * o, pal[1], 0.8 * (1 - t));
  faiscas(ctx, RAJADAS.triploSolta, pal, seed, mao.x, mao.y, idade, f, reduzido);
}

function soltaPerfurante(cena, t, mao, pal) {
  const { ctx } = cena;
  const f = cena.corpo.face;
  for (let k = 0; k < 2; k++) {
    const u = 1.4 * t - 0.25 * k;
    if (!(u > 0 && u < 1)) continue;
    anel(ctx, mao.x + (8 + 26 * ease.out(u)) * f, mao.y, 2 + 3 * u, 6 + 12 * ease.out(u), pal[1 + k], 1 - u, 2 - u);
  }
  ctx.globalAlpha = 0.8 * (1 - t);
  ctx.fillStyle = pal[1];
  for (let k = 0; k < 4; k++) {
    const frente = 10 + 40 * t + 6 * k;
    const x = f > 0 ? mao.x + frente - 12 : mao.x - frente;
    ctx.fillRect(x, mao.y - 7.5 + 5 * k, 12, 1);
  }
}

/** Release: the flash at the hand, then what each skill leaves in the air as it goes. */
export function lanca(cena, efeito) {
  const { ctx, corpo, reduzido } = cena;
  const { idade, t, seed } = tempoDe(efeito, cena.agora);
  const pal = paletaDoEfeito(efeito);
  const mao = maoDe(cena, efeito.skill);
  const f = corpo.face;
  if (idade < 0.07) clarao(cena, mao.x, mao.y, 16, 6, pal);
  switch (efeito.skill) {
    case 'lamina': {
      // The sword tip's path round the shoulder, forward and down; mirrored when facing left.
      const a0 = -1.75;
      const a1 = a0 + 2.6 * ease.out(idade / 0.12);
      const espelha = (a) => (f < 0 ? Math.PI - a : a);
      fita(ctx, corpo.x + 2 * f, cena.chao - 30 * corpo.escala, 17 * corpo.escala, 19 * corpo.escala,
        espelha(a0), espelha(a1), pal, 1 - ease.in(t), 6, 0, reduzido);
      break;
    }
    case 'triplo':
      soltaTriplo(cena, efeito, idade, t, seed, mao, pal);
      break;
    case 'perfurante':
      soltaPerfurante(cena, t, mao, pal);
      break;
    case 'chuva':
      brilho(ctx, mao.x, mao.y - 6, 12, pal[1], 0.8 * (1 - t), reduzido, 1.6);
      faiscas(ctx, RAJADAS.chuvaSolta, pal, seed, mao.x, mao.y, idade, f, reduzido);
      break;
    case 'explosivo':
      brilho(ctx, mao.x, mao.y, 12, pal[2], 0.9 * (1 - t), reduzido);
      faiscas(ctx, RAJADAS.explosivoSolta, pal, seed, mao.x, mao.y, idade, f, reduzido);
      break;
    case 'escudo':
      raios(ctx, mao.x, mao.y, 8, 3, 10 + 6 * ease.out(t), 3 * idade, pal[1], 1 - t);
      break;
    default:
  }
}

/** A four-pointed star outline of radius r, turned by `giro`. */
function estrela(ctx, x, y, r, giro, cor, alfa, largura) {
  ctx.globalAlpha = Math.max(0, Math.min(1, alfa));
  ctx.strokeStyle = cor;
  ctx.lineWidth = largura;
  ctx.beginPath();
  for (let i = 0; i < 8; i++) {
    const a = giro + (i * Math.PI) / 4;
    const raio = i % 2 ? 0.3 * r : r;
    if (i) ctx.lineTo(x + Math.cos(a) * raio, y + Math.sin(a) * raio);
    else ctx.moveTo(x + Math.cos(a) * raio, y + Math.sin(a) * raio);
  }
  ctx.closePath();
  ctx.stroke();
}

function cortes(cena, x, y, idade, t, n, pal) {
  const { ctx } = cena;
  const o = 24 * ease.out(idade / 0.08);
  ctx.globalAlpha = clamp(1 - 1.3 * t, 0, 1);
  ctx.strokeStyle = t < 0.3 ? pal[0] : pal[1];
  ctx.lineWidth = 3 * (1 - t) + 1;
  ctx.lineCap = 'round';
  ctx.beginPath();
  for (let k = 0; k < n; k++) {
    const s = k ? 1 : -1;
    ctx.moveTo(x + 12 * s, y - 12);
    ctx.lineTo(x + (12 - o) * s, y - 12 + o);
  }
  ctx.stroke();
  ctx.lineCap = 'butt';
}

function folhas(ctx, x, y, idade, t, seed, cor) {
  ctx.globalAlpha = 1 - t;
  ctx.fillStyle = cor;
  for (let i = 0; i < 7; i++) {
    const vx = (sorte(seed, i + 300) - 0.5) * 70;
    const vy = -(45 + 45 * sorte(seed, i + 310));
    const px = x + vx * idade + 3 * Math.sin(9 * idade + i);
    const py = y + vy * idade + 110 * idade * idade;
    ctx.fillRect(Math.round(px), Math.round(py), 2, 1);
  }
}

/** A hit by a skill: a short flash, a puff and the skill's own marks and sparks. */
export function acerto(cena, efeito) {
  const { ctx, reduzido } = cena;
  const { idade, t, seed } = tempoDe(efeito, cena.agora);
  const pal = paletaDoEfeito(efeito);
  const { x, y } = efeito;
  if (idade < 0.05) clarao(cena, x, y, efeito.crit ? 18 : 12, 5, pal);
  poeira(ctx, x, y, idade, seed, efeito.skill === 'escudo' ? 20 : 9, false, reduzido);
  switch (efeito.skill) {
    case 'lamina':
    case 'giro': {
      const giro = efeito.skill === 'giro';
      cortes(cena, x, y, idade, t, giro ? 2 : 1, pal);
      faiscas(ctx, giro ? RAJADAS.giroAcerto : RAJADAS.laminaAcerto, pal, seed, x, y, idade, 1, reduzido);
      break;
    }
    case 'perfurante': {
      const meia = 26 * ease.out(idade / 0.1);
      ctx.globalAlpha = 1 - t;
      ctx.fillStyle = pal[0];
      ctx.fillRect(x - meia, y - 0.5, 2 * meia, 1);
      ctx.globalAlpha = 0.4 * (1 - t);
      ctx.fillStyle = pal[1];
      ctx.fillRect(x - meia, y - 1.5, 2 * meia, 3);
      raios(ctx, x, y, 6, 3, 9 + 6 * ease.out(t), 0, pal[1], 1 - t);
      break;
    }
    case 'triplo': {
      const giro = Math.PI / 4 + 1.4 * t;
      estrela(ctx, x, y, 8 + 8 * ease.out(t), giro, pal[0], 1 - t, 1.5);
      estrela(ctx, x, y, 5 + 5 * ease.out(t), -giro, pal[2], 1 - t, 1);
      folhas(ctx, x, y, idade, t, seed, pal[1]);
      faiscas(ctx, RAJADAS.triploAcerto, pal, seed, x, y, idade, 1, reduzido);
      break;
    }
    case 'chuva':
      faiscas(ctx, RAJADAS.chuvaAcerto, pal, seed, x, y, idade, 1, reduzido);
      break;
    case 'escudo':
      raios(ctx, x, y, 8, 4, 12 + 8 * ease.out(t), 2 * idade, pal[1], 1 - t, 1.5);
      break;
    default:
      faiscas(ctx, RAJADAS.outroAcerto, pal, seed, x, y, idade, 1, reduzido);
  }
}

/** Four jagged cracks running out from under the shield, alternately left and right. */
function rachaduras(ctx, x, chao, t, seed) {
  const cresce = ease.out(t / 0.4);
  ctx.globalAlpha = clamp(1.2 - t, 0, 1);
  ctx.strokeStyle = '#1b130b';
  ctx.lineWidth = 1;
  ctx.beginPath();
  for (let k = 0; k < 4; k++) {
    const lado = k % 2 ? 1 : -1;
    const comprimento = (14 + 6 * sorte(seed, k + 400)) * cresce;
    ctx.moveTo(x, chao);
    for (let j = 1; j <= 4; j++) {
      const jitter = (sorte(seed, 10 * k + j + 410) - 0.5) * 3;
      ctx.lineTo(x + (lado * comprimento * j) / 4, chao + jitter);
    }
  }
  ctx.stroke();
}

/** The shield lands: flash, shock rings, ground dust, cracks and gravel. */
export function impacto(cena, efeito) {
  const { ctx, chao, reduzido } = cena;
  const { idade, t, seed } = tempoDe(efeito, cena.agora);
  const pal = paletaDoEfeito(efeito);
  const { x, y } = efeito;
  if (idade < 0.06) clarao(cena, x, y, 22, 8, pal);
  for (let k = 0; k < 2; k++) {
    const u = 1.3 * t - 0.18 * k;
    if (!(u > 0 && u < 1)) continue;
    const r = 6 + 30 * ease.out(u);
    anel(ctx, x, y, r, 0.55 * r, pal[1 + k], 1 - u, 2 * (1 - u) + 0.5);
  }
  poeira(ctx, x, chao, idade, seed, 35, false, reduzido);
  rachaduras(ctx, x, chao, t, seed);
  faiscas(ctx, RAJADAS.cascalho, CASCALHO, seed + 1, x, chao - 1, idade, 1, reduzido);
  faiscas(ctx, RAJADAS.impacto, pal, seed, x, y, idade, 1, reduzido);
}
