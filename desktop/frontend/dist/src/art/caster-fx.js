// The mage's and the shaman's spells, in the hunt and in the arena: the ground effects under the
// hero (caster-totems.js), and over the scene light the orbs in flight, burning foes, heal
// pulses, seeds and their blasts, the glow at the casting hand and the fire impacts.
import { projectilePose, spellOrigin } from '../game/projectile-path.js';
import { seedPose } from '../game/spell-effects.js';
import { inimigoVivo } from '../game/state.js';
import { brilho, elipse, PINTA_NO_CHAO } from './caster-totems.js';
import { raio, ruidoDoRaio } from './lightning.js';
import { clamp, mod } from './plot.js';
import { drawSpellArt } from './spell-art.js';

const COR_DO_ORBE = '#a6dd8a';
const COR_DA_SEMENTE = '#86dce8';
const CONJURADORES = new Set(['fireball', 'firetriple', 'healtotem', 'wildroots', 'stormtotem']);
const DE_FOGO = new Set(['fireball', 'firetriple']);

const vivo = (e, idade) => idade >= 0 && idade <= e.dur;

function orbe(q, s, voo) {
  const { ctx } = q;
  const fogo = s.visual === 'fireball';
  const cor = s.cor ?? COR_DO_ORBE;
  const pulso = q.reduzido ? 1 : 1 + 0.06 * Math.sin(14 * q.agora + (s.ordem ?? 0));
  const pose = projectilePose(s, voo);
  ctx.save();
  ctx.translate(pose.x, pose.y);
  ctx.scale(s.dir < 0 ? -1 : 1, 1);
  const rastro = fogo ? 10 : 6;
  for (let i = 0; i < 5; i++) brilho(q, -7 * i, 0, rastro * (1 - (0.6 * i) / 5), cor, 0.23 * (1 - i / 5));
  brilho(q, 0, 0, fogo ? 26 : 14, cor, 0.45);
  if (fogo) {
    drawSpellArt(ctx, 4, 0, 12, 38 * pulso, 27 * pulso);
  } else {
    ctx.globalAlpha = 0.5;
    ctx.fillStyle = cor;
    ctx.fillRect(-18, -0.5, 15, 1);
    elipse(ctx, 0, 0, 7, 4, cor, 1);
    elipse(ctx, 0, 0, 5, 3, '#fff8de', 1);
  }
  ctx.restore();
}

function chamas(q, foe) {
  const { ctx, chao } = q;
  const n = q.reduzido ? 2 : 5;
  for (let i = 0; i < n; i++) {
    const fase = q.reduzido ? 0.4 : mod(1.7 * q.agora + 0.23 * i, 1);
    const x = foe.x + (i - (n - 1) / 2) * 5;
    const base = chao - 3 - 21 * fase;
    ctx.globalAlpha = 0.65 * (1 - fase);
    brilho(q, x, base - 7, 12, '#ff8738', 0.28);
    drawSpellArt(ctx, 4, x, base, 12, 18 * (1 - 0.45 * fase));
  }
  ctx.globalAlpha = 1;
}

function curas(q, e, idade) {
  const { ctx, chao } = q;
  const t = idade / e.dur;
  const alfa = clamp(0.7 * Math.sin(Math.PI * t), 0, 1);
  const y = chao - 20 - 40 * t;
  ctx.fillStyle = '#bdf7a6';
  for (let k = -1; k <= 1; k++) {
    const x = e.x + 17 * k;
    brilho(q, x, y, 9, '#8fe8ac', alfa);
    ctx.globalAlpha = alfa;
    ctx.fillRect(Math.round(x - 3.5), Math.round(y - 1), 7, 2);
    ctx.fillRect(Math.round(x - 1), Math.round(y - 3.5), 2, 7);
    ctx.globalAlpha = 1;
  }
}

// The seed's trail: where it was this many seconds ago.
const RASTRO_DA_SEMENTE = [0.035, 0.07, 0.105, 0.14];

function semente(q, e, idade) {
  // Nothing once the flight is over: the blast takes over from there.
  if (!(idade < e.voo)) return;
  const { ctx, chao, agora } = q;
  const t = idade / e.voo;
  const cor = e.cor ?? COR_DA_SEMENTE;
  const pos = seedPose(e, agora, chao);
  if (!q.reduzido) {
    RASTRO_DA_SEMENTE.forEach((atras, k) => {
      const p = seedPose(e, agora - atras, chao);
      brilho(q, p.x, p.y, 8 - k, cor, 0.32 * (1 - (k + 1) / 5));
    });
  }
  brilho(q, pos.x, pos.y, 15, cor, 0.5);
  ctx.save();
  ctx.translate(pos.x, pos.y);
  ctx.rotate(6 * t);
  elipse(ctx, 0, 0, 5, 4, '#2f5b2a', 1);
  ctx.fillStyle = cor;
  ctx.fillRect(-1.5, -1.5, 3, 3);
  ctx.restore();
  if (q.reduzido) return;
  // A spark jumping off the seed, reshaped 24 times a second.
  const s = Math.floor(24 * agora);
  const ang = Math.PI * ruidoDoRaio(s, 11);
  const alcance = 12 * Math.abs(ruidoDoRaio(s, 13));
  raio(ctx, pos.x, pos.y, pos.x + Math.cos(ang) * alcance, pos.y + Math.sin(ang) * alcance, '#e9fdff', s, 0.8, 3);
}

function explosao(q, e, idade) {
  const { ctx, chao, agora } = q;
  const t = idade / e.dur;
  const r = e.raio * (0.35 + 0.65 * Math.min(1, 2.2 * t));
  const cor = e.cor ?? COR_DA_SEMENTE;
  brilho(q, e.x, chao - 14, 1.1 * r, cor, 0.5 * (1 - t));
  elipse(ctx, e.x, chao, 2 * r, 0.44 * r, cor, 1 - t, 2);
  if (t < 1 / 3) elipse(ctx, e.x, chao - 14, 18 * (1 - t), 18 * (1 - t), '#f2feff', 1 - 3 * t);
  if (q.reduzido) return;
  const s = Math.floor(16 * agora);
  ctx.globalAlpha = clamp(1 - t, 0, 1);
  for (let k = 0; k < 6; k++) {
    const ang = -Math.PI * (0.1 + (0.8 * k) / 5);
    const alcance = r * (0.6 + 0.4 * Math.abs(ruidoDoRaio(s, k)));
    raio(ctx, e.x, chao - 2, e.x + Math.cos(ang) * alcance, chao - 2 + Math.sin(ang) * alcance,
      k % 2 ? cor : '#ffffff', s + k, 1.2);
  }
  ctx.globalAlpha = 1;
}

function conjuracao(q, e, idade, jogo) {
  if (!CONJURADORES.has(e.skill) || !jogo.heroi) return;
  const { ctx } = q;
  const t = idade / e.dur;
  const mao = spellOrigin(jogo.world, jogo.heroi);
  const tamanho = e.tipo === 'carga' ? 5 + 11 * t : 16 * (1 - t);
  brilho(q, mao.x, mao.y, 2 * tamanho, e.cor ?? '#ffffff', 0.4);
  if (DE_FOGO.has(e.skill)) {
    ctx.save();
    ctx.translate(mao.x, mao.y);
    ctx.scale(jogo.heroi.face < 0 ? -1 : 1, 1);
    drawSpellArt(ctx, 4, 0, 0.5 * tamanho, 1.8 * tamanho, 1.5 * tamanho);
    ctx.restore();
  } else {
    elipse(ctx, mao.x, mao.y, 2 * tamanho, 1.2 * tamanho, '#cef2b0', 0.8 * Math.sin(Math.PI * t), 1.5);
  }
}

function impactoDeFogo(q, e, idade) {
  if (!DE_FOGO.has(e.skill)) return;
  const t = idade / e.dur;
  const lado = 42 * (0.6 + t);
  q.ctx.globalAlpha = clamp(1 - t, 0, 1);
  drawSpellArt(q.ctx, 5, e.x, e.y + 20, lado, lado);
  q.ctx.globalAlpha = 1;
}

// The front layer's effects, drawn kind after kind in this order.
const NA_FRENTE = [
  ['totemheal', curas], ['seedgrenade', semente], ['seedblast', explosao],
  ['carga', conjuracao], ['lanca', conjuracao], ['acerto', impactoDeFogo],
];

/**
 * The caster painter of `game`, drawing into `ctx` in world units; `reduced()` tells whether
 * reduced motion is on. `back(now)` draws the ground effects under the hero, `front(now)` the
 * rest over the scene light.
 */
export function createCasterFx(ctx, game, reduced) {
  const pincel = (agora) => ({ ctx, chao: game.world.chao, agora, reduzido: reduced() });
  return {
    back(now) {
      const q = pincel(now);
      ctx.save();
      for (const e of game.fx ?? []) {
        const pinta = Object.hasOwn(PINTA_NO_CHAO, e.tipo) ? PINTA_NO_CHAO[e.tipo] : null;
        if (pinta && vivo(e, now - e.ini)) pinta(q, e, now - e.ini);
      }
      ctx.restore();
    },
    front(now) {
      const q = pincel(now);
      // Shots and burns run on from the last state by the clock's advance since it arrived.
      const extra = Math.max(0, now - (game.relogio ?? 0));
      ctx.save();
      for (const s of game.tiros ?? []) {
        if (s.visual !== 'fireball' && s.visual !== 'spellbolt') continue;
        const espera = s.espera ?? 0;
        if (espera <= extra && s.vida > 0) orbe(q, s, extra - espera);
      }
      for (const foe of game.inimigos ?? []) {
        if (inimigoVivo(foe) && foe.burning?.restante > extra) chamas(q, foe);
      }
      const fx = game.fx ?? [];
      for (const [tipo, pinta] of NA_FRENTE) {
        for (const e of fx) if (e.tipo === tipo && vivo(e, now - e.ini)) pinta(q, e, now - e.ini, game);
      }
      ctx.restore();
    },
  };
}
