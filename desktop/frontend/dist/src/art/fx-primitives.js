// The small shapes every skill effect is made of: glows, dust, rings, rays, spark bursts,
// crescents, ribbons, flame tongues and the physical arrow. Each one is a pure function of its
// arguments (age, seed), so a frame never depends on the frame before. Every primitive sets the
// alpha it draws with; the caller owns the composite mode and the saved state.
import { comAlfa, drawMaterial, ease, sorte } from './fx-kit.js';

const TAU = Math.PI * 2;
// Glows are soft and wide; under reduced motion they dim to little more than a tint.
const FORCA_DO_BRILHO = 0.48;
const FORCA_REDUZIDA = 0.18;
/** Spark bursts keep at most this many particles under reduced motion. */
export const FAISCAS_REDUZIDAS = 3;

/** A soft "glow" of radius r (× squash tall) at alpha a, dimmed under reduced motion. */
export function brilho(ctx, x, y, r, cor, a, reduzido, squash = 1) {
  ctx.globalAlpha = 1;
  drawMaterial(ctx, 'glow', x, y, r, cor, a * (reduzido ? FORCA_REDUZIDA : FORCA_DO_BRILHO), squash);
}

/**
 * A dust puff (or, with `fumaca`, smoke) kicked up at (x, y) `idade` seconds ago: puffs spread
 * sideways, rise and swell, then fade; two puffs instead of six under reduced motion.
 */
export function poeira(ctx, x, y, idade, seed, raio = 26, fumaca = false, reduzido = false) {
  const t = idade / (fumaca ? 1.1 : 0.55);
  if (!(t > 0 && t < 1)) return;
  const n = reduzido ? 2 : 6;
  const abre = ease.out(t);
  const alfa = 0.5 * ease.pulse(t);
  const cor = fumaca ? '#817b76' : '#a3947c';
  for (let i = 0; i < n; i++) {
    const px = x + (sorte(seed, i) - 0.5) * 2 * raio * abre;
    const py = y - t * (fumaca ? 30 : 9) - 4 * sorte(seed, i + 20);
    ctx.globalAlpha = 1;
    drawMaterial(ctx, 'smoke', px, py, 3 + (fumaca ? 18 : 10) * t, cor, alfa, fumaca ? 1.15 : 0.45);
  }
}

/** A stroked ellipse; nothing when it is invisible or too narrow to see. */
export function anel(ctx, x, y, rx, ry, cor, alfa, largura = 1) {
  if (alfa <= 0.01 || rx <= 0.5) return;
  ctx.globalAlpha = Math.min(1, alfa);
  ctx.strokeStyle = cor;
  ctx.lineWidth = Math.max(0.5, largura);
  ctx.beginPath();
  ctx.ellipse(x, y, rx, Math.max(0.5, ry), 0, 0, TAU);
  ctx.stroke();
}

/** n rays from radius r0 to r1 (every odd one shorter, to 0.6 r1), turned by `giro`. */
export function raios(ctx, x, y, n, r0, r1, giro, cor, alfa, largura = 1) {
  if (alfa <= 0.01) return;
  ctx.globalAlpha = Math.min(1, alfa);
  ctx.strokeStyle = cor;
  ctx.lineWidth = largura;
  ctx.beginPath();
  for (let k = 0; k < n; k++) {
    const a = giro + (TAU * k) / n;
    const fim = k % 2 ? 0.6 * r1 : r1;
    ctx.moveTo(x + Math.cos(a) * r0, y + Math.sin(a) * r0);
    ctx.lineTo(x + Math.cos(a) * fim, y + Math.sin(a) * fim);
  }
  ctx.stroke();
}

/**
 * @typedef {object} Rajada a spark burst's fixed shape
 * @property {number} n particles
 * @property {number} vida longest life, seconds
 * @property {number} vel top speed, pixels per second
 * @property {number} [grav] pixels per second², negative rises
 * @property {[number, number]} [cone] launch angles, facing right
 * @property {number[]} tons indices into the colours given when drawn, young to old
 * @property {number} [tam] size of a young spark
 * @property {number} [arrasto] air drag
 */

/**
 * Where spark i of a burst is `idade` seconds after it left the origin, relative to it, and how
 * far through its life it is (u); null when it is not alive. Facing left (dir < 0) mirrors it.
 * @param {Rajada} rajada
 */
export function faisca(rajada, seed, i, idade, dir = 1) {
  const vida = rajada.vida * (0.55 + 0.45 * sorte(seed, i));
  if (!(idade >= 0 && idade <= vida)) return null;
  const [c0, c1] = rajada.cone ?? [0, TAU];
  let ang = c0 + (c1 - c0) * sorte(seed, i + 101);
  if (dir < 0) ang = Math.PI - ang;
  const vel = rajada.vel * (0.35 + 0.65 * sorte(seed, i + 202));
  const arrasto = rajada.arrasto ?? 0;
  const k = arrasto ? (1 - Math.exp(-arrasto * idade)) / arrasto : idade;
  return {
    x: Math.cos(ang) * vel * k,
    y: Math.sin(ang) * vel * k + 0.5 * (rajada.grav ?? 0) * idade * idade,
    u: idade / vida,
  };
}

/** Draws a spark burst from (x, y); `cores` are the tones its `tons` pick from. */
export function faiscas(ctx, rajada, cores, seed, x, y, idade, dir, reduzido) {
  const n = reduzido ? Math.min(rajada.n, FAISCAS_REDUZIDAS) : rajada.n;
  const tam = rajada.tam ?? 2;
  const tons = rajada.tons;
  for (let i = 0; i < n; i++) {
    const p = faisca(rajada, seed, i, idade, dir);
    if (!p) continue;
    const lado = p.u < 0.45 ? tam : Math.max(1, tam - 1);
    ctx.globalAlpha = 1 - p.u * p.u;
    ctx.fillStyle = cores[tons[Math.min(tons.length - 1, Math.floor(p.u * tons.length))]];
    ctx.fillRect(Math.round(x + p.x), Math.round(y + p.y), lado, lado);
  }
}

/**
 * A filled crescent w wide and h tall with its bulge towards d: the outer arc of the ellipse
 * (w, h), back along a narrower ellipse set 0.62 w behind.
 */
export function crescente(ctx, x, y, w, h, d, cor, alfa) {
  if (h < 1 || alfa <= 0.01) return;
  const base = d < 0 ? Math.PI : 0;
  ctx.globalAlpha = Math.min(1, alfa);
  ctx.fillStyle = cor;
  ctx.beginPath();
  ctx.ellipse(x, y, w, h, 0, base - 1.45, base + 1.45);
  ctx.ellipse(x - 0.62 * w * (d < 0 ? -1 : 1), y, 0.6 * w, 0.86 * h, 0, base + 1.32, base - 1.32, true);
  ctx.closePath();
  ctx.fill();
}

/** Ribbons draw only their front half (lado 1), their back half (−1) or all of it (0). */
export const LADOS = Object.freeze({ frente: 1, atras: -1, todo: 0 });

/**
 * A ribbon along the ellipse round (cx, cy) from angle a0 to its head at a1: thin, dark and faint
 * at the tail, thick and bright at the head. The lower half of the ellipse is in front of
 * whatever stands at its centre; behind it the ribbon is fainter and thinner.
 */
export function fita(ctx, cx, cy, rx, ry, a0, a1, cores, alfa, largura = 4, lado = 0, reduzido = false) {
  if (alfa <= 0.01) return;
  const n = reduzido ? 8 : 16;
  const passo = (a1 - a0) / n;
  ctx.lineCap = 'round';
  for (let i = 0; i < n; i++) {
    const de = a0 + passo * i;
    const naFrente = Math.sin(de + passo / 2) > 0;
    if (lado && naFrente !== lado > 0) continue;
    const u1 = (i + 1) / n;
    ctx.globalAlpha = Math.min(1, alfa * (0.15 + 0.85 * u1) * (naFrente ? 1 : 0.45));
    ctx.strokeStyle = cores[Math.min(cores.length - 1, Math.floor((1 - u1) * cores.length))];
    ctx.lineWidth = Math.max(1, largura * (0.25 + 0.75 * u1) * (naFrente ? 1 : 0.6));
    ctx.beginPath();
    ctx.moveTo(cx + Math.cos(de) * rx, cy + Math.sin(de) * ry);
    ctx.lineTo(cx + Math.cos(de + passo) * rx, cy + Math.sin(de + passo) * ry);
    ctx.stroke();
  }
  ctx.lineCap = 'butt';
}

// The three nested drops of a flame tongue: scale, palette tone, alpha.
const CAMADAS_DA_CHAMA = [[1, 3, 0.55], [0.72, 2, 0.75], [0.42, 1, 0.9]];

/** An additive flame tongue standing on `base`, flickering sideways with the seed and age. */
export function chama(ctx, x, base, altura, largura, paleta, seed, idade, alfa) {
  if (alfa <= 0.01 || altura < 0.5) return;
  const antes = ctx.globalCompositeOperation;
  ctx.globalCompositeOperation = 'lighter';
  const w = (sorte(seed, Math.floor(24 * idade)) - 0.5) * 0.6 * largura;
  for (const [k, tom, a] of CAMADAS_DA_CHAMA) {
    ctx.globalAlpha = Math.min(1, alfa * a);
    ctx.fillStyle = paleta[tom];
    ctx.beginPath();
    ctx.moveTo(x - largura * k, base);
    ctx.quadraticCurveTo(x - 0.9 * largura * k, base - 0.55 * altura * k, x + w * k, base - altura * k);
    ctx.quadraticCurveTo(x + 0.9 * largura * k, base - 0.55 * altura * k, x + largura * k, base);
    ctx.fill();
  }
  ctx.globalCompositeOperation = antes;
}

/**
 * A physical arrow with its tip at (x, y) pointing along `angle`: shaft with a highlight,
 * feather vanes at the tail, a steel head with a bright bevel.
 */
export function drawSkillArrow(ctx, x, y, angle, length = 18, feather = '#b5c2ac') {
  ctx.save();
  ctx.translate(x, y);
  ctx.rotate(angle);
  ctx.fillStyle = '#372c25';
  ctx.fillRect(-length, -1, length, 2);
  ctx.fillStyle = '#b49a6c';
  ctx.fillRect(-length, -1, length - 2, 1);
  ctx.fillStyle = feather;
  ctx.beginPath();
  for (const s of [-1, 1]) {
    ctx.moveTo(-length + 1, 0);
    ctx.lineTo(-length - 2, 3 * s);
    ctx.lineTo(-length + 4, 2 * s);
    ctx.lineTo(-length + 6, 0);
    ctx.closePath();
  }
  ctx.fill();
  ctx.fillStyle = '#52616b';
  ctx.beginPath();
  ctx.moveTo(5, 0);
  ctx.lineTo(-2, -2.5);
  ctx.lineTo(-1, 2);
  ctx.fill();
  ctx.strokeStyle = '#dfe6e5';
  ctx.lineWidth = 0.8;
  ctx.beginPath();
  ctx.moveTo(-2, -2.5);
  ctx.lineTo(5, 0);
  ctx.stroke();
  ctx.restore();
}

/**
 * A tapering additive trail `comprimento` long behind the origin of the current transform,
 * pointing along +x: transparent at the tail, the light tone at the head.
 */
export function rastro(ctx, comprimento, meiaAltura, borda, luz, alfa) {
  if (comprimento < 1 || alfa <= 0.01) return;
  const g = ctx.createLinearGradient(-comprimento, 0, 0, 0);
  g.addColorStop(0, comAlfa(borda, 0));
  g.addColorStop(1, comAlfa(luz, alfa));
  ctx.globalAlpha = 1;
  ctx.fillStyle = g;
  ctx.beginPath();
  ctx.moveTo(-comprimento, 0);
  ctx.lineTo(0, -meiaAltura);
  ctx.lineTo(0, meiaAltura);
  ctx.fill();
}
