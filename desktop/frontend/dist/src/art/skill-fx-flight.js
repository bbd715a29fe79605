// What flies: the sword wave and the piercing arrow sweeping the line, the triple shot's arrows
// on their arcs and the trails of the other skill shots. States come four times a second, so
// every position is run on from the last state by the time the clock has moved since.
import { SKILLS } from '../game/skills.js';
import { projectilePose } from '../game/projectile-path.js';
import { comAlfa, ease, paletaDe, sorte } from './fx-kit.js';
import { FAISCAS_REDUZIDAS, anel, brilho, crescente, drawSkillArrow, rastro } from './fx-primitives.js';
import { clamp, mod } from './plot.js';

const ALCANCE_PADRAO = 260;
const ALCANCES = new Map(Object.values(SKILLS).flat().map((s) => [s.id, s.alcance ?? ALCANCE_PADRAO]));
/** Shots whose whole body another painter draws. */
export const VISUAIS_PROPRIOS = new Set(['triplo', 'fireball', 'spellbolt']);

/**
 * Where a travelling wave is `extra` seconds after its state, and how much of its range it has
 * used (0..1); null once its distance ran out, even before a state removes it.
 */
export function ondaEm(golpe, extra) {
  const resta = golpe.resta - golpe.spd * extra;
  if (!(resta > 0)) return null;
  const dir = golpe.dir < 0 ? -1 : 1;
  return {
    x: golpe.x + golpe.spd * dir * extra,
    y: golpe.y,
    dir,
    progresso: clamp(1 - resta / (ALCANCES.get(golpe.skill) ?? ALCANCE_PADRAO), 0, 1),
  };
}

function ondaDeLamina(cena, o, pal) {
  const { ctx, agora, reduzido } = cena;
  const { progresso: p, dir: d } = o;
  const tam = ease.back(p / 0.12) * (0.82 + 0.18 * clamp((1 - p) / 0.25, 0, 1));
  const alfa = clamp((1 - p) / 0.18, 0, 1);
  const y = o.y + 0.6 * Math.sin(28 * agora);
  const H = 21 * tam;
  const W = 6 * tam;
  brilho(ctx, o.x - 12 * d, y, 34 * tam, pal[3], 0.35 * alfa, reduzido, 0.75);
  crescente(ctx, o.x - 9 * d, y, 0.93 * W, 0.95 * H, d, pal[2], 0.5 * alfa);
  crescente(ctx, o.x - 18 * d, y, 0.86 * W, 0.9 * H, d, pal[2], 0.25 * alfa);
  ctx.globalCompositeOperation = 'lighter';
  crescente(ctx, o.x, y, W, H, d, pal[2], alfa);
  crescente(ctx, o.x + 1.5 * d, y, 0.7 * W, 0.9 * H, d, pal[1], 0.9 * alfa);
  if (H >= 1) {
    const base = d < 0 ? Math.PI : 0;
    ctx.globalAlpha = alfa;
    ctx.strokeStyle = '#ffffff';
    ctx.lineWidth = 1.5;
    ctx.beginPath();
    ctx.ellipse(o.x, y, W, H, 0, base - 1.2, base + 1.2);
    ctx.stroke();
  }
  // Sparks peel off the edge and fall back behind it.
  ctx.fillStyle = pal[1];
  const n = reduzido ? FAISCAS_REDUZIDAS : 10;
  const quadro = Math.floor(16 * agora);
  for (let k = 0; k < n; k++) {
    const atras = 6 * k + mod(140 * agora, 6);
    ctx.globalAlpha = alfa * (1 - k / 10);
    ctx.fillRect(Math.round(o.x - atras * d), Math.round(y + (sorte(k, quadro) - 0.5) * 1.6 * H + 0.18 * atras), k < 3 ? 2 : 1, 1);
  }
  ctx.globalCompositeOperation = 'source-over';
  ctx.fillStyle = '#cfe2f0';
  for (let k = 0; k < (reduzido ? 2 : 6); k++) {
    const atras = 10 + 9 * k + mod(50 * agora + 7 * k, 9);
    ctx.globalAlpha = 0.6 * alfa * (1 - k / 6);
    ctx.fillRect(Math.round(o.x - atras * d), cena.chao - 1 - Math.floor(2 * sorte(k, 5)), 2, 1);
  }
}

function flechaPerfurante(cena, o, pal) {
  const { ctx, agora, reduzido } = cena;
  const p = o.progresso;
  const alfa = clamp((1 - p) / 0.15, 0, 1);
  const L = 38 * ease.out(p / 0.1);
  ctx.translate(o.x, o.y);
  ctx.scale(o.dir, 1);
  ctx.globalCompositeOperation = 'lighter';
  if (L >= 1) {
    const g = ctx.createLinearGradient(-L, 0, 0, 0);
    g.addColorStop(0, comAlfa(pal[3], 0));
    g.addColorStop(0.5, comAlfa(pal[2], 0.55 * alfa));
    g.addColorStop(1, comAlfa(pal[1], 0.95 * alfa));
    ctx.globalAlpha = 1;
    ctx.fillStyle = g;
    ctx.beginPath();
    ctx.moveTo(-L, 0);
    ctx.lineTo(0, -3);
    ctx.lineTo(3, 0);
    ctx.lineTo(0, 3);
    ctx.fill();
  }
  for (let k = 0; k < 4; k++) {
    const fase = mod(7 * agora + k / 4, 1);
    anel(ctx, -0.85 * fase * L, 0, 1.4, 6 * (1 - fase / 2), fase < 0.5 ? pal[1] : pal[2], alfa * (1 - fase));
  }
  ctx.globalCompositeOperation = 'source-over';
  ctx.globalAlpha = alfa;
  drawSkillArrow(ctx, 4, 0, 0, 23, pal[2]);
  brilho(ctx, 0, 0, 8, pal[2], alfa, reduzido);
}

/** The sword waves and piercing arrows in flight. */
export function ondas(cena) {
  const { ctx, jogo } = cena;
  for (const golpe of jogo.golpes ?? []) {
    const o = ondaEm(golpe, cena.extra);
    if (!o) continue;
    ctx.save();
    if (golpe.visual === 'flecha') flechaPerfurante(cena, o, paletaDe(golpe.skill ?? 'perfurante', golpe.cor));
    else ondaDeLamina(cena, o, paletaDe(golpe.skill ?? 'lamina', golpe.cor));
    ctx.restore();
  }
}

/** A point of a triple-shot arrow's arc: q of the way from the hand to its target, lifted by the arc. */
export function naCurva(q, mao, alvo, arco) {
  return { x: mao.x + (alvo.x - mao.x) * q, y: mao.y + (alvo.y - mao.y) * q - 4 * arco * q * (1 - q) };
}

/**
 * A triple-shot arrow `extra` seconds after its state: its progress p along the arc from the
 * hand to its target's body, its position and heading; null while it is still on the string.
 */
export function flechaTripla(tiro, extra, mao, chao) {
  const voo = extra - (tiro.espera ?? 0);
  if (voo < 0) return null;
  const dir = tiro.dir < 0 ? -1 : 1;
  const de = tiro.fromX ?? tiro.x;
  const alvo = { x: tiro.foe ? tiro.foe.x : de + 300 * dir, y: chao - 24 * (tiro.foe?.size ?? 1) };
  const vao = alvo.x - de;
  const p = vao === 0 ? 1 : clamp((tiro.x + tiro.spd * dir * voo - de) / vao, 0, 1);
  const arco = tiro.arco ?? 0;
  const aqui = naCurva(p, mao, alvo, arco);
  const antes = naCurva(Math.max(0, p - 0.02), mao, alvo, arco);
  const mesmo = aqui.x === antes.x && aqui.y === antes.y;
  const angulo = mesmo ? Math.atan2(alvo.y - mao.y, alvo.x - mao.x) : Math.atan2(aqui.y - antes.y, aqui.x - antes.x);
  return { p, x: aqui.x, y: aqui.y, angulo, alvo };
}

function desenhaTripla(cena, tiro, mao) {
  const { ctx, agora, reduzido } = cena;
  const f = flechaTripla(tiro, cena.extra, mao, cena.chao);
  if (!f) return;
  const pal = paletaDe(tiro.skill ?? 'triplo', tiro.cor);
  const arco = tiro.arco ?? 0;
  ctx.globalCompositeOperation = 'lighter';
  let atras = naCurva(f.p, mao, f.alvo, arco);
  for (let k = 0; k < 11 && f.p - 0.028 * k > 0; k++) {
    const u = k / 11;
    const proximo = naCurva(Math.max(0, f.p - 0.028 * (k + 1)), mao, f.alvo, arco);
    ctx.globalAlpha = 0.4 * (1 - u);
    ctx.strokeStyle = pal[u < 0.3 ? 1 : u < 0.65 ? 2 : 3];
    ctx.lineWidth = 1.2 * (1 - u) + 0.4;
    ctx.beginPath();
    ctx.moveTo(atras.x, atras.y);
    ctx.lineTo(proximo.x, proximo.y);
    ctx.stroke();
    atras = proximo;
  }
  const recuo = 0.045 * mod(5 * agora + 0.31 * (tiro.ordem ?? 0), 1);
  for (let k = 0; k < (reduzido ? FAISCAS_REDUZIDAS : 6); k++) {
    const q = f.p - 0.045 * k - recuo;
    if (q <= 0) continue;
    const s = naCurva(q, mao, f.alvo, arco);
    ctx.globalAlpha = 0.9 * (1 - k / 6);
    ctx.fillStyle = pal[k % 2];
    ctx.fillRect(Math.round(s.x + 1.5 * Math.sin(20 * agora + k)), Math.round(s.y + 1.6 * k), 1, 1);
  }
  ctx.globalCompositeOperation = 'source-over';
  ctx.globalAlpha = 1;
  drawSkillArrow(ctx, f.x, f.y, f.angulo, 18, pal[2]);
  brilho(ctx, f.x, f.y, 4, pal[1], 1, reduzido);
  if (tiro.crit) brilho(ctx, f.x, f.y, 13, '#ffd257', 1, reduzido);
}

// The explosive bolt's trail of embers, behind the bolt the strip draws.
function brasas(ctx, agora, pal, reduzido) {
  const volta = mod(90 * agora, 4);
  const quadro = Math.floor(30 * agora);
  for (let k = 0; k < 9; k++) {
    const lado = k < 3 ? 2 : 1;
    ctx.globalAlpha = 1 - k / 9;
    ctx.fillStyle = pal[Math.floor((k * 4) / 9)];
    ctx.fillRect(Math.round(-(6 + 4 * k + volta)), Math.round((sorte(k, quadro) - 0.5) * 3) - lado / 2, lado, lado);
  }
  brilho(ctx, 0, 0, 9, pal[2], 1, reduzido);
}

function folhasNoRastro(ctx, agora, pal, reduzido) {
  rastro(ctx, 26, 2, pal[3], pal[1], 0.85);
  ctx.fillStyle = pal[1];
  for (let j = 0; j < 3; j++) {
    const fase = mod(3 * agora + j / 3, 1);
    ctx.globalAlpha = 1 - fase;
    ctx.fillRect(Math.round(-6 - 16 * fase), Math.round(3 * Math.sin(Math.PI * 2 * fase + j)), 2, 1);
  }
  brilho(ctx, 0, 0, 6, pal[2], 1, reduzido);
}

/** The triple shot's arrows, then the trails of the other skill shots. */
export function projeteis(cena, mao) {
  const { ctx, jogo, agora, reduzido } = cena;
  for (const tiro of jogo.tiros ?? []) {
    if (tiro.visual === 'triplo') {
      ctx.save();
      desenhaTripla(cena, tiro, mao);
      ctx.restore();
    } else if (tiro.skill && !VISUAIS_PROPRIOS.has(tiro.visual)) {
      const pose = projectilePose(tiro, cena.extra);
      const pal = paletaDe(tiro.skill, tiro.cor);
      ctx.save();
      ctx.translate(pose.x, pose.y);
      ctx.rotate(pose.angle);
      ctx.globalCompositeOperation = 'lighter';
      if (tiro.skill === 'explosivo') brasas(ctx, agora, pal, reduzido);
      else folhasNoRastro(ctx, agora, pal, reduzido);
      ctx.restore();
    }
  }
}
