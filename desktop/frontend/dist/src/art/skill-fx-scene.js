// What the skill effect painters read about the moment they draw: the clock, the body, the
// ground, the firing hand, which effects are live and whose palette each one wears.
import { arrowOrigin, boltOrigin } from '../game/projectile-path.js';
import { paletaDe, semente } from './fx-kit.js';

/** Fan angles of the triple shot (top, middle, bottom arrow), matched to the arcs 16, 4, −9. */
export const LEQUE = Object.freeze([-0.32, -0.08, 0.2]);

/** Angle of arrow k of the fan for a hero facing `face`. */
export const anguloDoLeque = (k, face) => (face < 0 ? Math.PI - LEQUE[k] : LEQUE[k]);

/** An effect is drawn from its start to its end, both included; a start in the future is not drawn. */
export function efeitoVivo(efeito, agora) {
  const idade = agora - (efeito.ini ?? 0);
  return idade >= 0 && idade <= (efeito.dur ?? 0);
}

// Effects that carry no skill id belong to one skill only.
const SKILL_DO_TIPO = Object.freeze({ impacto: 'escudo', explosao: 'explosivo', chuva: 'chuva', giro: 'giro' });

/** The four tones an effect is painted in. */
export const paletaDoEfeito = (efeito) => paletaDe(efeito.skill ?? SKILL_DO_TIPO[efeito.tipo], efeito.cor);

/**
 * @typedef {object} Cena
 * @property {CanvasRenderingContext2D} ctx
 * @property {object} jogo the game record (or an arena fighter's)
 * @property {number} agora the simulation clock
 * @property {number} extra seconds the clock has run past the state's `relogio`, never negative
 * @property {{x: number, face: number, escala: number}} corpo the hero's body point
 * @property {number} chao ground row
 * @property {boolean} reduzido reduced motion
 */

/** @returns {Cena} */
export function cenaDe(ctx, jogo, agora, corpo, reduzido) {
  return {
    ctx, jogo, agora, corpo, reduzido,
    extra: Math.max(0, agora - (jogo.relogio ?? 0)),
    chao: jogo.world?.chao ?? 176,
  };
}

// Warriors and barbarians swing from the shoulder; the two big swings start a little higher.
const ERGUE = Object.freeze({ giro: 4, furia: 4 });

/** The point a skill leaves from: the crossbow's tip, the drawn bow, or the weapon hand. */
export function maoDe(cena, skill) {
  const { jogo, corpo } = cena;
  const cls = jogo.heroi?.cls;
  if (cls === 'crossbowman' || cls === 'archer') {
    try {
      return cls === 'archer'
        ? arrowOrigin(jogo.world, { x: jogo.heroi.x, face: corpo.face }, jogo.look ?? {})
        : boltOrigin(jogo.world, jogo.heroi, jogo.look ?? {});
    } catch {
      // A record without a world falls back on the weapon hand below.
    }
  }
  return {
    x: corpo.x + 11 * corpo.escala * corpo.face,
    y: cena.chao - (27 + (ERGUE[skill] ?? 0)) * corpo.escala,
  };
}

/** An effect's age and seed, and its progress through its duration. */
export function tempoDe(efeito, agora) {
  const idade = agora - (efeito.ini ?? 0);
  return { idade, t: efeito.dur > 0 ? idade / efeito.dur : 1, seed: semente(efeito) };
}
