// A character's save: the game record as stored, as loaded back (repaired) and as sent.
import { resolveAnimDe } from '../../desktop/frontend/dist/src/game/hero-clips.js';
import { createGame } from '../../desktop/frontend/dist/src/game/state.js';
import { NIVEL_MAX } from '../../desktop/frontend/dist/src/game/levels.js';
import { normalizaItem } from '../../desktop/frontend/dist/src/game/item-gen.js';
import { normalizeHideout } from '../../desktop/frontend/dist/src/game/hideout.js';
import { normalizaHunt } from '../../desktop/frontend/dist/src/game/hunt-analyser.js';
import { normalizaPocoes } from '../../desktop/frontend/dist/src/game/potions.js';

// Fields the page keeps for itself; they never travel nor get stored.
const SO_DA_PAGINA = [
  'aoMudarInventario',
  'aoLogar',
  'command',
  'feira',
  'recebidoEm',
  'zerarSessao',
  'homeMotionPaused',
  'reducedMotion',
  'agoraMs',
];
// Server-only fields: stored, never sent (the random state would tell a player the next drops).
const SO_DO_SERVIDOR = ['simulacao'];

export class SaveDanificado extends Error {}

/** The record without page-only fields, with the hero's clip as its role and shots pointing at foes by index. */
function semReferencias(jogo) {
  const copia = { ...jogo };
  for (const campo of SO_DA_PAGINA) delete copia[campo];
  const { anim, ...heroi } = jogo.heroi;
  copia.heroi = { ...heroi, animRole: anim ? anim.role : (heroi.animRole ?? null) };
  copia.tiros = jogo.tiros.map(({ foe, ...tiro }) => ({
    ...tiro,
    foeIndex: foe ? jogo.inimigos.indexOf(foe) : (tiro.foeIndex ?? -1),
  }));
  return copia;
}

/**
 * The text stored for a character. The nick and the account summary live in their own
 * columns and the chest belongs to the account, so none of them is kept here.
 */
export function paraGuardar(jogo) {
  const guardado = semReferencias(jogo);
  delete guardado.nick;
  delete guardado.conta;
  guardado.hideout = { ...guardado.hideout };
  delete guardado.hideout.chest;
  return JSON.stringify(guardado);
}

/** What is written for a character: its save text and its account's chest. */
export function guardado(jogo) {
  return { save: paraGuardar(jogo), bau: JSON.stringify(jogo.hideout.chest) };
}

/** The `state` of an answer: the merchant summary goes out only at home. */
export function formaDeFio(jogo) {
  const fio = semReferencias(jogo);
  for (const campo of SO_DO_SERVIDOR) delete fio[campo];
  if (fio.hideout.location !== 'home') delete fio.mercado;
  return fio;
}

const ehObjeto = (v) => v !== null && typeof v === 'object' && !Array.isArray(v);

function completa(alvo, padrao) {
  for (const [campo, valor] of Object.entries(padrao)) {
    if (!Object.hasOwn(alvo, campo)) alvo[campo] = valor;
  }
}

/** Every item the character holds: worn, in the backpack and in the account's chest. */
export function itensDe(jogo) {
  const { equipado, mochila } = jogo.inv;
  return [...Object.values(equipado), ...mochila, ...jogo.hideout.chest].filter((item) => item !== null);
}

/**
 * Loads a stored save: fills what older saves lack from a new record, re-links shots and the
 * hero's clip, gives
 * a level-capped hero back its infinite requirement (JSON keeps it as null), converts and
 * repairs the hideout, the analyser and the potions field by field, and repairs every stored
 * item.
 * @param {string} texto
 * @param {{cls: string, nick: string, bau: Array<object|null>}} coluna what the character and account rows hold
 * @throws {SaveDanificado} when the text is not a save
 */
export function restaura(texto, { cls, nick, bau }) {
  let jogo;
  try {
    jogo = JSON.parse(texto);
  } catch (e) {
    throw new SaveDanificado(e.message);
  }
  if (!ehObjeto(jogo) || !ehObjeto(jogo.heroi) || !ehObjeto(jogo.inv) || !ehObjeto(jogo.hideout)) {
    throw new SaveDanificado('o save nao tem heroi, inventario e casa');
  }
  const novo = createGame(cls);
  completa(jogo, novo);
  completa(jogo.heroi, novo.heroi);
  completa(jogo.inv, novo.inv);
  completa(jogo.hideout, novo.hideout);
  if (jogo.heroi.nivel >= NIVEL_MAX) jogo.heroi.xpProx = Infinity;
  // The clip is stored as its role; the live record holds the table's own clip object.
  const { animRole, ...heroi } = jogo.heroi;
  jogo.heroi = heroi;
  heroi.anim = typeof animRole === 'string' ? resolveAnimDe(heroi.cls)(animRole) : null;
  jogo.tiros = jogo.tiros.map(({ foeIndex, ...tiro }) => ({ ...tiro, foe: jogo.inimigos[foeIndex] ?? null }));
  jogo.hideout.chest = bau ?? novo.hideout.chest;
  normalizeHideout(jogo.hideout);
  jogo.hunt = normalizaHunt(jogo.hunt);
  jogo.potions = normalizaPocoes(jogo.potions);
  jogo.nick = nick;
  for (const item of itensDe(jogo)) normalizaItem(item);
  return jogo;
}

/** A new character's record: the class's level-1 hero at home. */
export function novoJogo(cls, nick) {
  return { ...createGame(cls), nick };
}
