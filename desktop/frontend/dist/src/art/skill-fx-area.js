// The effects that fill an area: the explosion and its scorch mark, the bolt rain, the fury's
// start and aura, the bloody spin round the hero and the stars over stunned foes.
import { PALETA, drawMaterial, ease, sorte } from './fx-kit.js';
import { LADOS, anel, brilho, chama, drawSkillArrow, faiscas, fita, poeira } from './fx-primitives.js';
import { maoDe, paletaDoEfeito, tempoDe } from './skill-fx-scene.js';
import { clamp } from './plot.js';

const TAU = Math.PI * 2;
const PARA_CIMA = [-0.95 * Math.PI, -0.05 * Math.PI];
const RAJADAS = Object.freeze({
  brasas: { n: 20, vida: 0.95, vel: 170, grav: 300, arrasto: 1.5, cone: PARA_CIMA, tons: [0, 1, 2, 3] },
  furia: { n: 16, vida: 0.7, vel: 70, grav: -120, cone: PARA_CIMA, tons: [0, 1, 2, 3] },
});
// The fireball's layers, outside in: scale, palette tone, alpha.
const CAMADAS_DO_FOGO = [[1, 3, 0.85], [0.78, 2, 0.9], [0.52, 1, 0.95], [0.13, 0, 0.8]];
const PONTAS_DO_FOGO = 15;

/** The scorch mark an explosion leaves on the ground, with embers winking on it (back layer). */
export function chamuscado(cena, efeito) {
  const { ctx, chao } = cena;
  const { idade, seed } = tempoDe(efeito, cena.agora);
  const R = efeito.raio ?? 55;
  const alfa = 0.55 * clamp(idade / 0.12, 0, 1) * (1 - clamp((idade - 0.4) / 1.0, 0, 1));
  if (alfa <= 0.01) return;
  ctx.globalAlpha = alfa;
  ctx.fillStyle = '#120a08';
  ctx.beginPath();
  ctx.ellipse(efeito.x, chao, 0.7 * R, 4, 0, 0, TAU);
  ctx.fill();
  ctx.fillStyle = '#ff7a2a';
  for (let k = 0; k < 5; k++) {
    if (sorte(seed, k + Math.floor(8 * idade)) <= 0.6) continue;
    ctx.fillRect(Math.round(efeito.x + (sorte(seed, k + 40) - 0.5) * 1.2 * R), chao - 1 + (k % 3) - 1, 2, 1);
  }
}

/** The explosive bolt's blast: smoke under a ragged fireball, a shock ring and embers. */
export function explosao(cena, efeito) {
  const { ctx, reduzido } = cena;
  const { idade, seed } = tempoDe(efeito, cena.agora);
  const pal = paletaDoEfeito(efeito);
  const R = efeito.raio ?? 55;
  const { x } = efeito;
  const y = efeito.y ?? cena.chao - 24;
  for (let k = 0; k < (reduzido ? 2 : 8); k++) {
    const u = (idade - 0.12 - 0.2 * sorte(seed, k)) / 1.1;
    if (!(u > 0 && u < 1)) continue;
    const px = x + (sorte(seed, k + 30) - 0.5) * 0.9 * R + 3 * Math.sin(3 * u + k);
    const py = y - (30 + 20 * sorte(seed, k + 60)) * ease.out(u);
    ctx.globalAlpha = 1;
    drawMaterial(ctx, 'smoke', px, py, 6 + 16 * u, '#817b76', 0.62 * (1 - u) * clamp(6 * u, 0, 1));
  }
  if (idade < 0.06) {
    brilho(ctx, x, y, 0.7 * R, pal[1], 1, reduzido);
    brilho(ctx, x, y, 0.3 * R, pal[0], 1, reduzido);
  }
  const r = 0.48 * R * ease.out(idade / 0.16) * (1 - ease.in((idade - 0.2) / 0.35));
  if (r > 0.5) {
    const quadro = Math.floor(10 * idade);
    for (const [escala, tom, alfa] of CAMADAS_DO_FOGO) {
      ctx.globalAlpha = alfa;
      ctx.fillStyle = pal[tom];
      ctx.beginPath();
      for (let i = 0; i < PONTAS_DO_FOGO; i++) {
        const a = (TAU * i) / PONTAS_DO_FOGO;
        const raio = r * escala * (0.85 + 0.25 * sorte(seed + i, quadro));
        ctx.lineTo(x + Math.cos(a) * raio, y + 0.8 * Math.sin(a) * raio);
      }
      ctx.fill();
    }
  }
  const u = idade / 0.32;
  if (u < 1) anel(ctx, x, y, 1.15 * R * ease.out(u), 0.6 * R * ease.out(u), pal[1], 1 - u, 2.5 * (1 - u) + 0.5);
  faiscas(ctx, RAJADAS.brasas, pal, seed, x, y, idade, 1, reduzido);
}

function lancamento(cena, idade, pal) {
  const { ctx, corpo, reduzido } = cena;
  const mao = maoDe(cena, 'chuva');
  const some = 1 - clamp((idade - 0.3) / 0.15, 0, 1);
  const ponto = (k, p) => ({
    x: mao.x + (18 + 12 * k) * corpo.face * p,
    y: mao.y + (-30 - mao.y) * ease.out(p),
  });
  for (let k = 0; k < 3; k++) {
    const p = clamp(idade / (0.34 + 0.04 * k), 0, 1);
    const cabeca = ponto(k, p);
    ctx.fillStyle = pal[1];
    for (let j = 3; j >= 1; j--) {
      const rasto = ponto(k, Math.max(0, p - 0.06 * j));
      ctx.globalAlpha = some * (1 - j / 4);
      ctx.fillRect(Math.round(rasto.x), Math.round(rasto.y), 1, 1);
    }
    ctx.globalAlpha = some;
    ctx.fillStyle = pal[0];
    ctx.fillRect(Math.round(cabeca.x) - 1, Math.round(cabeca.y) - 1, 2, 2);
    if (p > 0.8) brilho(ctx, cabeca.x, Math.max(2, cabeca.y), 6, pal[1], some * (p - 0.8) * 5, reduzido);
  }
}

function alvoMarcado(cena, x, R, idade, atraso, pal) {
  const { ctx, chao } = cena;
  const a = clamp((idade - 0.15) / 0.2, 0, 1) * (1 - clamp((idade - atraso - 0.5) / 0.3, 0, 1));
  if (a <= 0.01) return;
  const pulso = 0.9 + 0.1 * Math.sin(18 * idade);
  anel(ctx, x, chao, R * pulso, 5 * pulso, pal[1], 0.8 * a, 1);
  anel(ctx, x, chao, 0.6 * R * pulso, 3 * pulso, pal[2], 0.6 * a, 1);
  ctx.globalAlpha = a;
  ctx.fillStyle = pal[0];
  for (let k = 0; k < 8; k++) {
    const ang = 2 * idade + (TAU * k) / 8;
    ctx.fillRect(Math.round(x + R * pulso * Math.cos(ang)), Math.round(chao + 5 * pulso * Math.sin(ang)), 1, 1);
  }
}

function virote(cena, k, x, R, idade, atraso, seed, pal) {
  const { ctx, chao } = cena;
  const u = (idade - (atraso - 0.2 + 0.008 * (k % 8) + 0.2 * Math.floor(k / 8))) / 0.2;
  if (u < 0) return;
  const bx = x + (sorte(seed, k) * 2 - 1) * (R - 3) + (sorte(seed, k + 50) - 0.5) * 8 * Math.min(1, u);
  if (u <= 1) {
    const by = -12 + ease.in(u) * (chao + 10);
    ctx.globalAlpha = 0.25;
    ctx.fillStyle = pal[1];
    ctx.fillRect(Math.round(bx), Math.round(by - 37), 1, 25);
    ctx.globalAlpha = 1;
    drawSkillArrow(ctx, bx, by, Math.PI / 2, 12, '#a4afb1');
    return;
  }
  const cravado = (u - 1) * 0.2;
  if (cravado > 0.8) return;
  ctx.globalAlpha = 1 - clamp((cravado - 0.6) / 0.2, 0, 1);
  ctx.fillStyle = '#e8dcc4';
  ctx.fillRect(Math.round(bx) - 1, chao - 5, 2, 5);
  ctx.fillStyle = pal[2];
  ctx.fillRect(Math.round(bx) - 1, chao - 6, 2, 1);
  if (cravado >= 0.35) return;
  const voa = 9 * ease.out(cravado / 0.35);
  ctx.globalAlpha = 1 - cravado / 0.35;
  ctx.fillStyle = pal[1];
  for (let j = 0; j < 4; j++) {
    const ang = -Math.PI / 2 + (j - 1.5) * 0.7;
    ctx.fillRect(Math.round(bx + Math.cos(ang) * voa), Math.round(chao - 1 + Math.sin(ang) * voa), 1, 1);
  }
}

/** Bolt rain: three bolts up from the hand, the target marked, then three waves falling on it. */
export function chuva(cena, efeito) {
  const { ctx, chao, reduzido } = cena;
  const { idade, seed } = tempoDe(efeito, cena.agora);
  const pal = paletaDoEfeito(efeito);
  const R = efeito.raio ?? 62;
  const atraso = efeito.atraso ?? 0.55;
  if (idade < 0.45) lancamento(cena, idade, pal);
  alvoMarcado(cena, efeito.x, R, idade, atraso, pal);
  for (let w = 0; w < 3; w++) poeira(ctx, efeito.x, chao, idade - atraso - 0.2 * w, seed + w, R, false, reduzido);
  for (let k = 0; k < 24; k++) virote(cena, k, efeito.x, R, idade, atraso, seed, pal);
}

/** Fury breaks out: a ground ring, a body glow, flames at the feet and rising sparks. */
export function furia(cena, efeito) {
  const { ctx, corpo, chao, reduzido } = cena;
  const { idade, t, seed } = tempoDe(efeito, cena.agora);
  const pal = paletaDoEfeito(efeito);
  const r = 8 + 44 * ease.out(t);
  anel(ctx, corpo.x, chao, r, 0.28 * r, pal[2], 1 - t, 2.5 * (1 - t) + 0.5);
  brilho(ctx, corpo.x, chao - 32, 38, pal[2], 0.75 * (1 - t), reduzido);
  for (let k = 0; k < 5; k++) {
    const x = corpo.x + 7 * (k - 2) + (sorte(seed, k) - 0.5) * 4;
    const altura = (10 + 14 * sorte(seed, k + 20)) * ease.pulse(t / (0.7 + 0.3 * sorte(seed, k + 10)));
    chama(ctx, x, chao, altura, 3 + 2 * sorte(seed, k + 30), pal, seed + k, idade, 1 - ease.in(t));
  }
  faiscas(ctx, RAJADAS.furia, pal, seed, corpo.x, chao - 10, idade, corpo.face, reduzido);
}

/** Seconds of fury left at the clock, and how bright its aura still is. */
function furiaRestante(cena) {
  const resta = (cena.jogo.heroi?.buffs?.furia ?? 0) - cena.extra;
  return resta > 0 ? clamp(resta / 0.6, 0, 1) : 0;
}

const brilhoQuieto = (cena) => brilho(cena.ctx, cena.corpo.x, cena.chao - 18, 22, PALETA.furia[2], 0.35, true);

/** The fury's glow behind the hero while it lasts; a still glow under reduced motion. */
export function auraAtras(cena) {
  const fade = furiaRestante(cena);
  if (!fade) return;
  if (cena.reduzido) return brilhoQuieto(cena);
  const r = 40 + 2 * Math.sin(3 * cena.agora);
  brilho(cena.ctx, cena.corpo.x, cena.chao - 34, r, PALETA.furia[2], 0.5 * fade, false, 1.35);
}

/** The fury's flames at the feet and embers rising round the hero. */
export function auraFrente(cena) {
  const fade = furiaRestante(cena);
  if (!fade) return;
  if (cena.reduzido) return brilhoQuieto(cena);
  const { ctx, corpo, chao, agora } = cena;
  const pal = PALETA.furia;
  for (let k = 0; k < 4; k++) {
    const altura = (4 + 3 * Math.abs(Math.sin(3 * agora + 1.7 * k))) * fade;
    chama(ctx, corpo.x + 6 * (k - 1.5), chao, altura, 3, pal, k, agora, fade);
  }
  for (let k = 0; k < 12; k++) {
    const fase = (0.9 * agora + 0.137 * k) % 1;
    ctx.globalAlpha = fade * (1 - fase);
    ctx.fillStyle = pal[k % 2 ? 2 : 1];
    const x = corpo.x + 15 * Math.sin(2.4 * k + 3 * fase) * (0.5 + 0.5 * sorte(k, 7));
    ctx.fillRect(Math.round(x), Math.round(chao - 4 - 38 * fase), 2, 2);
  }
}

/** The spin's geometry at the clock: centre, radii, the axe head's angle and the fade. */
export function giroEm(efeito, agora, corpo, chao) {
  const { t } = tempoDe(efeito, agora);
  const R = efeito.raio ?? 70;
  const f = corpo.face < 0 ? -1 : 1;
  // Facing left, the whole turn is the mirror image: it starts on the left and turns the other way.
  const base = f < 0 ? Math.PI : 0;
  return {
    cx: corpo.x, cy: chao - 21 * corpo.escala, rx: 0.8 * R, ry: 0.3 * R, f, t, base,
    a: base + ease.out(t) * TAU * f,
    fade: 1 - ease.in((t - 0.55) / 0.45),
  };
}

function gotas(cena, g, efeito, pal) {
  const { ctx, reduzido } = cena;
  const { idade, seed } = tempoDe(efeito, cena.agora);
  for (let i = 0; i < (reduzido ? 3 : 14); i++) {
    const s = 0.8 * sorte(seed, i);
    const voo = idade - s * (efeito.dur ?? 0.55);
    if (!(voo >= 0 && voo <= 0.6)) continue;
    const th = g.base + ease.out(s) * 2 * TAU * g.f;
    const lado = -Math.sin(th) * g.f >= 0 ? 1 : -1;
    ctx.globalAlpha = 1 - voo / 0.6;
    ctx.fillStyle = pal[2 + (i % 2)];
    ctx.fillRect(
      Math.round(g.cx + g.rx * Math.cos(th) + 120 * lado * voo),
      Math.round(g.cy + g.ry * Math.sin(th) - (40 + 60 * sorte(seed, i + 30)) * voo + 260 * voo * voo),
      2, 2,
    );
  }
}

/** The bloody spin, its back half (lado −1) behind the hero or its front half (1) before it. */
export function giro(cena, efeito, lado) {
  const { ctx, reduzido, chao } = cena;
  const g = giroEm(efeito, cena.agora, cena.corpo, chao);
  const pal = paletaDoEfeito(efeito);
  const { cx, cy, rx, ry, a, f, fade, t } = g;
  fita(ctx, cx, cy, rx, ry, a - 3.1 * f, a, pal, 0.7 * fade, 5, lado, reduzido);
  fita(ctx, cx, cy, rx, ry, a - 1.7 * f, a - 0.05 * f, [pal[0], pal[0], pal[1]], 0.75 * fade, 1.2, lado, reduzido);
  fita(ctx, cx, cy + 2, 0.86 * rx, 0.86 * ry, a - 4.1 * f, a - f, [pal[2], pal[3]], 0.25 * fade, 3, lado, reduzido);
  if (lado !== LADOS.frente) return;
  const R = efeito.raio ?? 70;
  const { idade, seed } = tempoDe(efeito, cena.agora);
  brilho(ctx, cx, cy, 0.88 * R, pal[2], 0.4 * fade, reduzido, 0.42);
  poeira(ctx, cx, chao, idade, seed, 0.65 * R, false, reduzido);
  const anelR = 0.95 * R * ease.out(t);
  anel(ctx, cx, chao, anelR, 0.25 * anelR, '#b09a78', 0.6 * (1 - t));
  gotas(cena, g, efeito, pal);
}

/** Three stars circling over every living stunned foe. */
export function atordoados(cena) {
  const { ctx, chao, agora } = cena;
  const [nucleo, luz, corpo] = PALETA.escudo;
  for (const foe of cena.jogo.inimigos ?? []) {
    if (!(foe.atordoado > 0) || foe.morto > 0 || foe.sumiu) continue;
    const y = chao - (foe.boss ? 118 : 78) * Math.min(1.4, foe.size ?? 1);
    anel(ctx, foe.x, y, 11, 3.5, PALETA.escudo[2], 0.35);
    ctx.globalAlpha = 1;
    for (let k = 0; k < 3; k++) {
      const th = 5 * agora + (TAU * k) / 3;
      const sx = Math.round(foe.x + 11 * Math.cos(th));
      const sy = Math.round(y + 3.5 * Math.sin(th));
      const perto = Math.sin(th) > 0;
      ctx.fillStyle = perto ? nucleo : corpo;
      ctx.fillRect(sx - 1, sy, 3, 1);
      ctx.fillRect(sx, sy - 1, 1, 3);
      if (perto) {
        ctx.fillStyle = luz;
        ctx.fillRect(sx, sy, 1, 1);
      }
    }
  }
}
