// The bosses' own skills in the hunt: rings and etched marks on the ground while a cast winds up,
// a cast bar with the skill's name, a badge while the boss is empowered, and the impact of each
// skill when it lands. A function of the clock and the record only.
import { bossSkill, bossSkillPorId } from '../game/boss-skills.js';
import { drawLabel, drawMaterial } from './fx-kit.js';
import { clamp } from './plot.js';
import { reducedMotion } from './scenery.js';

const FUNDO_DA_BARRA = '#111824e6';
const FUNDO_DO_SELO = '#111824';

/** A ring on the ground: a stroked ellipse of radius r by 0.18 r, width 1, at alpha `alfa`. */
function anel(ctx, x, y, r, cor, alfa) {
  ctx.globalAlpha = clamp(alfa, 0, 1);
  ctx.strokeStyle = cor;
  ctx.lineWidth = 1;
  ctx.beginPath();
  ctx.ellipse(x, y, r, 0.18 * r, 0, 0, Math.PI * 2);
  ctx.stroke();
}

/** A dark crystal shard standing on (x, y), `tamanho` tall, its left half lit in `cor`, tilted by `angulo`. */
function caco(ctx, x, y, tamanho, angulo, cor) {
  const s = tamanho;
  ctx.save();
  ctx.translate(x, y);
  ctx.rotate(angulo);
  ctx.fillStyle = '#253344';
  ctx.beginPath();
  ctx.moveTo(0, -s);
  ctx.lineTo(0.4 * s, 0);
  ctx.lineTo(0, 0.3 * s);
  ctx.lineTo(-0.4 * s, 0);
  ctx.closePath();
  ctx.fill();
  ctx.fillStyle = cor;
  ctx.beginPath();
  ctx.moveTo(0, -s);
  ctx.lineTo(0, 0.3 * s);
  ctx.lineTo(-0.4 * s, 0);
  ctx.closePath();
  ctx.fill();
  ctx.restore();
}

function linha(ctx, x0, y0, x1, y1, cor, largura) {
  ctx.strokeStyle = cor;
  ctx.lineWidth = largura;
  ctx.beginPath();
  ctx.moveTo(x0, y0);
  ctx.lineTo(x1, y1);
  ctx.stroke();
}

/** The boss's skill while it takes part: a living boss with a skill of its own; else null. */
const skillAtiva = (foe) => (foe.morto > 0 || foe.sumiu ? null : bossSkill(foe));
const conjurando = (foe, agora) => Boolean(foe.bossCast) && agora <= foe.bossCast.until;
const progresso = (foe, sk, agora) => clamp((agora - foe.bossCast.ini) / sk.windup, 0, 1);

/** The badge's text: the bonus in whole percent of attack. */
export const textoDoSelo = (sk) => `+${Math.round(100 * sk.bonus)}% ATQ`;

// The web: spokes and octagonal rings, flattened to lie over the hit point.
function teia(q, e, sk, p) {
  const { ctx } = q;
  const R = q.reduzido ? 24 : 12 + 22 * p;
  const ponto = (k, r) => [e.x + r * Math.cos((k * Math.PI) / 4), e.y + 0.65 * r * Math.sin((k * Math.PI) / 4)];
  for (let k = 0; k < 8; k++) linha(ctx, e.x, e.y, ...ponto(k, R), '#efe3c9', 0.8);
  ctx.strokeStyle = sk.cor;
  ctx.lineWidth = 1;
  for (const r of [R, R / 2]) {
    ctx.beginPath();
    for (let k = 0; k <= 8; k++) ctx.lineTo(...ponto(k, r));
    ctx.stroke();
  }
}

function olho(q, e, sk, p, fonte) {
  const { ctx, chao } = q;
  if (p < 0.55 && fonte) {
    const y0 = chao - 42;
    linha(ctx, fonte.x, y0, e.x, e.y, '#493467', q.reduzido ? 3 : 7 * (1 - p));
    linha(ctx, fonte.x, y0, e.x, e.y, sk.cor, 2);
    linha(ctx, fonte.x, y0, e.x, e.y, '#eee3ff', 0.8);
  }
  for (let k = 0; k < 4; k++) {
    const a = Math.PI / 4 + (k * Math.PI) / 2;
    caco(ctx, e.x + 10 * Math.cos(a), e.y + 10 * Math.sin(a), 7 * (1 - p), a + Math.PI / 2, sk.cor);
  }
}

function ceifa(q, e, sk, _p, fonte) {
  const { ctx } = q;
  ctx.save();
  ctx.translate(e.x, e.y);
  if (fonte?.face === 1) ctx.scale(-1, 1);
  for (const [cor, largura] of [['#345947', 7], [sk.cor, 2]]) {
    ctx.strokeStyle = cor;
    ctx.lineWidth = largura;
    ctx.beginPath();
    ctx.arc(-8, 0, 25, -1.2, 1.1);
    ctx.stroke();
  }
  linha(ctx, -15, 18, 12, -19, '#dcefd5', 1.5);
  ctx.restore();
}

// A ground strike: a ring, shards thrown up, smoke (frost has none) and, for rock, three peaks.
function golpeNoChao(q, e, sk, p, _fonte, fade) {
  const { ctx, reduzido } = q;
  const g = q.chao - 3;
  const geada = sk.id === 'geada';
  anel(ctx, e.x, g, reduzido ? 24 : 12 + 46 * p, sk.cor, 0.7 * fade);
  ctx.globalAlpha = clamp(fade, 0, 1);
  const sobe = reduzido ? 0 : Math.sin(Math.PI * p) * (geada ? 24 : 12);
  for (let i = reduzido ? 2 : 0, fim = reduzido ? 4 : 6; i <= fim; i++) {
    const dx = (i - 3) * (reduzido ? 8 : 7 + 10 * p);
    caco(ctx, e.x + dx, g - sobe - (geada ? 8 : 0), (geada ? 19 : 8) * (1 - 0.5 * p), 0.18 * (i - 3), sk.cor);
  }
  ctx.globalAlpha = 1;
  if (!geada) drawMaterial(ctx, 'smoke', e.x, g, 32 + 19 * p, sk.cor, 0.22 * fade, 0.35);
  if (sk.id !== 'rocha') return;
  ctx.globalAlpha = clamp(fade, 0, 1);
  ctx.fillStyle = '#d9c5a1';
  for (let k = -1; k <= 1; k++) {
    ctx.beginPath();
    ctx.moveTo(e.x + 16 * k - 4, g);
    ctx.lineTo(e.x + 16 * k, g - 5);
    ctx.lineTo(e.x + 16 * k + 4, g);
    ctx.fill();
  }
}

const ASSINATURAS = Object.freeze({ teia, olho, ceifa });

/**
 * The boss painter of `game`, drawing into `ctx` in world units: `behind(now)` before the
 * monsters, `front(now)` over the skill effects. Only living bosses with a skill of their own
 * are drawn; the impacts come from the effect list, whoever cast them.
 */
export function createBossFx(ctx, game) {
  const pincel = (agora) => ({ ctx, agora, chao: game.world.chao, reduzido: reducedMotion(game) });

  function telegrafo(q, foe, sk) {
    const p = progresso(foe, sk, q.agora);
    const y = q.chao - 42;
    drawMaterial(ctx, 'glow', foe.x, y, 22, sk.cor, q.reduzido ? 0.14 : 0.18 + 0.2 * p);
    ctx.globalAlpha = 1;
    if (sk.id === 'olho') {
      linha(ctx, foe.x, y, game.heroi?.x ?? foe.x, q.chao - 28, sk.cor, 0.7);
      ctx.beginPath();
      ctx.arc(foe.x, y, 9, 0, Math.PI * 2);
      ctx.lineWidth = 1;
      ctx.stroke();
    } else if (sk.id === 'ceifa') {
      ctx.strokeStyle = sk.cor;
      ctx.lineWidth = 2;
      ctx.beginPath();
      ctx.arc(foe.x, y, 19, -2.5, -0.5 + 0.5 * p);
      ctx.stroke();
    } else {
      const [de, ate] = q.reduzido ? [1, 3] : [0, 4];
      const sobe = q.reduzido ? 3 : 12 * p;
      for (let i = de; i <= ate; i++) caco(ctx, foe.x + (i - 2) * 9, y + 17 - sobe, 7, (i - 2) * 0.25, sk.cor);
    }
    const L = Math.max(15, q.chao - 106);
    ctx.fillStyle = FUNDO_DA_BARRA;
    ctx.fillRect(foe.x - 30, L + 5, 60, 4);
    ctx.fillStyle = sk.cor;
    ctx.fillRect(foe.x - 29, L + 6, 58 * p, 2);
    drawLabel(ctx, sk.nome, foe.x, L, '10px sans-serif', sk.cor);
  }

  function selo(q, foe, sk) {
    ctx.globalAlpha = 0.85;
    ctx.fillStyle = FUNDO_DO_SELO;
    ctx.fillRect(foe.x - 22, Math.max(5, q.chao - 103), 44, 13);
    drawLabel(ctx, textoDoSelo(sk), foe.x, Math.max(15, q.chao - 93), 'bold 10px sans-serif', sk.cor, 42);
    ctx.globalAlpha = 1;
  }

  function impacto(q, e) {
    const idade = q.agora - e.ini;
    const sk = bossSkillPorId(e.skill);
    if (!sk || !(idade >= 0 && idade < e.dur)) return;
    const p = idade / e.dur;
    const fade = (1 - p) * (q.reduzido ? 0.5 : 1);
    const fonte = (game.inimigos ?? []).find((f) => f.id === e.sourceId);
    drawMaterial(ctx, 'glow', e.x, e.y, 28, sk.cor, 0.22 * fade);
    ctx.globalAlpha = clamp(fade, 0, 1);
    (Object.hasOwn(ASSINATURAS, sk.id) ? ASSINATURAS[sk.id] : golpeNoChao)(q, e, sk, p, fonte, fade);
    ctx.globalAlpha = 1;
  }

  return {
    behind(now) {
      const q = pincel(now);
      const hx = game.heroi?.x;
      ctx.save();
      for (const foe of game.inimigos ?? []) {
        const sk = skillAtiva(foe);
        if (!sk) continue;
        if (conjurando(foe, now) && hx != null) {
          const p = progresso(foe, sk, now);
          anel(ctx, foe.x, q.chao, 26, sk.cor, 0.4);
          anel(ctx, hx, q.chao, 28, sk.cor, 0.35);
          ctx.globalAlpha = 0.65;
          ctx.beginPath();
          for (let i = 0; i < 8; i++) {
            const [c, s] = [Math.cos((i * Math.PI) / 4), Math.sin((i * Math.PI) / 4)];
            const [x0, y0] = [hx + 28 * c, q.chao + 28 * 0.18 * s];
            ctx.moveTo(x0, y0);
            ctx.lineTo(x0 + (3 + 4 * p) * c, y0 + (3 + 4 * p) * s);
          }
          ctx.stroke();
        }
        if (foe.bossBuffUntil > now) {
          anel(ctx, foe.x, q.chao, 24, sk.cor, 0.5);
          ctx.globalAlpha = 1;
          drawMaterial(ctx, 'glow', foe.x, q.chao - 13, 31, sk.cor, 0.15, 0.55);
        }
      }
      ctx.restore();
    },
    front(now) {
      const q = pincel(now);
      ctx.save();
      for (const foe of game.inimigos ?? []) {
        const sk = skillAtiva(foe);
        if (!sk) continue;
        if (conjurando(foe, now)) telegrafo(q, foe, sk);
        else if (foe.bossBuffUntil > now) selo(q, foe, sk);
      }
      for (const e of game.fx ?? []) if (e.tipo === 'boss-impact') impacto(q, e);
      ctx.restore();
    },
  };
}
