// Advancing a character by the real time since its last advance. Game time is counted in whole
// microseconds, so the fraction of a tick carried from one request to the next is exact and a
// hunt advanced by one request or by a thousand runs the very same ticks; each tick's log lines
// carry the wall-clock moment at which its game time had passed.
import { resolveAnimDe, setAnim } from '../../desktop/frontend/dist/src/game/hero-clips.js';
import { numeroBR } from '../../desktop/frontend/dist/src/game/hunt-analyser.js';
import { tickPotions } from '../../desktop/frontend/dist/src/game/potions.js';
import { TICK, logar } from '../../desktop/frontend/dist/src/game/state.js';
import { tick } from '../../desktop/frontend/dist/src/game/tick.js';
import { fonteDe, novoEstado } from './random.js';

export const AUSENCIA_MAX_MS = 12 * 3600 * 1000;
const MICROS_POR_TICK = Math.round(TICK * 1e6);
// Shorter catch-ups happen between two polls; only a real absence is summed up.
const AUSENCIA_RESUMIDA_S = 60;

/** Game microseconds per real millisecond at `velocidade` (1.1 → 1100). */
const microsPorMs = (velocidade) => Math.round((Number.isFinite(velocidade) && velocidade > 0 ? velocidade : 1) * 1000);

const correndo = (jogo) => jogo.rodando === true && jogo.hideout.location !== 'home';

/**
 * Gives a record its server-side simulation fields, keeping the valid ones of a stored save: the
 * random state, the real time of the last advance and the game microseconds not yet ticked.
 * A save without a time starts counting at `agora`.
 */
export function preparaSimulacao(jogo, agora) {
  const s = jogo.simulacao !== null && typeof jogo.simulacao === 'object' ? jogo.simulacao : {};
  jogo.simulacao = {
    estado: fonteDe(s.estado).guarda(),
    avancadoEm: Number.isSafeInteger(s.avancadoEm) ? s.avancadoEm : agora,
    fracao: Number.isSafeInteger(s.fracao) && s.fracao >= 0 && s.fracao < MICROS_POR_TICK ? s.fracao : 0,
  };
  return jogo;
}

/** A new character's simulation fields. */
export const novaSimulacao = (agora) => ({ estado: novoEstado(), avancadoEm: agora, fracao: 0 });

/** Real milliseconds owed at `agora`: never negative, never beyond the absence cap. */
function msDevidos(jogo, agora) {
  return Math.min(Math.max(0, agora - jogo.simulacao.avancadoEm), AUSENCIA_MAX_MS);
}

/** How many ticks an advance to `agora` would run. */
export function ticksDevidos(jogo, agora) {
  if (!correndo(jogo)) return 0;
  return Math.floor((jogo.simulacao.fracao + msDevidos(jogo, agora) * microsPorMs(jogo.velocidade)) / MICROS_POR_TICK);
}

function duracao(ms) {
  const minutos = Math.floor(ms / 60_000);
  const h = Math.floor(minutos / 60);
  return h > 0 ? `${h}h ${minutos % 60}min` : `${minutos}min`;
}

const contas = (h) => ({ kills: h.kills, ouro: h.ouro + h.ouroVendas, xp: h.xp });

/**
 * Runs the ticks owed at `agora` (wall-clock milliseconds). A paused character, or one at home,
 * consumes the time without ticks; a hunt that ends on the way home stops there, and home time
 * carries no fraction, so the next hunt starts on the whole tick of its command.
 * @returns {{ticks: number, mudou: boolean}} the ticks run and whether the record changed
 */
export function avanca(jogo, agora) {
  const sim = jogo.simulacao;
  const ms = msDevidos(jogo, agora);
  const n = ticksDevidos(jogo, agora);
  const base = agora - ms;
  const porMs = microsPorMs(jogo.velocidade);
  const fracao0 = sim.fracao;
  sim.avancadoEm = Math.max(sim.avancadoEm, agora);
  if (!correndo(jogo)) {
    if (jogo.hideout.location !== 'home') return { ticks: 0, mudou: false };
    sim.fracao = 0;
    // No tick runs at home, yet a potion drunk there must not lock the rest until the next hunt.
    const antes = jogo.potions.cooldown;
    tickPotions(jogo.potions, (ms * jogo.velocidade) / 1000);
    return { ticks: 0, mudou: jogo.potions.cooldown !== antes };
  }
  sim.fracao = fracao0 + ms * porMs - n * MICROS_POR_TICK;

  const antes = contas(jogo.hunt);
  const random = fonteDe(sim.estado);
  const resolve = resolveAnimDe(jogo.heroi.cls);
  let feitos = 0;
  while (feitos < n) {
    feitos++;
    jogo.agoraMs = base + Math.floor((feitos * MICROS_POR_TICK - fracao0) / porMs);
    tick(jogo, setAnim, resolve, random);
    if (jogo.hideout.location === 'home') {
      sim.fracao = 0;
      break;
    }
  }
  delete jogo.agoraMs;
  sim.estado = random.guarda();

  if (feitos * TICK > AUSENCIA_RESUMIDA_S) {
    const depois = contas(jogo.hunt);
    const f = (campo) => numeroBR(Math.max(0, depois[campo] - antes[campo]));
    logar(
      jogo,
      `<span class="dim">Enquanto você esteve fora (${duracao(ms)}): ${f('kills')} abates, +${f('ouro')} ouro, +${f('xp')} XP.</span>`,
      agora,
    );
  }
  return { ticks: feitos, mudou: feitos > 0 };
}
