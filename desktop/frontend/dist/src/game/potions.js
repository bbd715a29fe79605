// Potions: the six kinds, the stock a character holds, drinking, the automatic heal, buying
// and the heal settings. Only bought potions can be drunk, so every drink is paid for by the
// balance in `purchased`. Every check runs before the first write: a refusal changes nothing.

import { congela, proprio } from './table.js';

/**
 * @typedef {object} TipoDePocao
 * @property {string} id
 * @property {string} nome
 * @property {string} cor
 * @property {number} cura fixed life healed
 * @property {number} curaPct part of the maximum life healed
 * @property {number} valor price in gold
 * @property {boolean} loja sold by the merchant
 */

/**
 * @typedef {object} AutoHeal
 * @property {boolean} enabled
 * @property {number} threshold fraction of the maximum life below which a potion is drunk
 * @property {string} minTier weakest kind the automatic heal may drink
 */

/**
 * @typedef {object} EstadoDePocoes
 * @property {Object<string, number>} inventory potions held per kind; a kind at 0 is absent
 * @property {Object<string, number>} purchased paid balance per kind; a kind at 0 is absent
 * @property {number} cooldown seconds left of the shared cooldown
 * @property {AutoHeal} autoHeal
 * @property {{used: number, healed: number, autoTriggers: number}} stats
 */

const tipo = (id, nome, cor, cura, curaPct, valor) => ({ id, nome, cor, cura, curaPct, valor, loja: true });

/** @type {Readonly<Object<string, TipoDePocao>>} weakest first */
export const POTION_TYPES = congela({
  minor: tipo('minor', 'Pocao Menor', '#6fae63', 50, 0, 25),
  normal: tipo('normal', 'Pocao de Vida', '#5b93d6', 120, 0, 65),
  greater: tipo('greater', 'Pocao Grande', '#a172d6', 250, 0, 150),
  superior: tipo('superior', 'Pocao Superior', '#e0a03f', 0, 0.4, 380),
  divine: tipo('divine', 'Pocao Divina', '#ffd257', 0, 0.7, 950),
  elixir: tipo('elixir', 'Elixir Primordial', '#ff5ad4', 0, 1, 2500),
});
export const POTION_IDS = congela(Object.keys(POTION_TYPES));
/** Ids of the kinds the merchant sells, in table order. */
export const POCOES_DA_LOJA = congela(POTION_IDS.filter((id) => POTION_TYPES[id].loja));

/** Seconds of the cooldown that every potion drunk starts, shared by all kinds. */
export const POTION_COOLDOWN = 3.5;
export const COMPRA_MAX = 20;
export const DEFAULT_AUTO_HEAL = congela({ enabled: true, threshold: 0.1, minTier: 'minor' });
export const LIMIAR_MIN = 0.05;
export const LIMIAR_MAX = 0.9;

/** @returns {EstadoDePocoes} */
export function createPotionState() {
  return {
    inventory: {},
    purchased: {},
    cooldown: 0,
    autoHeal: { ...DEFAULT_AUTO_HEAL },
    stats: { used: 0, healed: 0, autoTriggers: 0 },
  };
}

/** The kind of a potion id, or null; inherited names of the table are not kinds. */
export function tipoPocao(t) {
  return typeof t === 'string' ? proprio(POTION_TYPES, t) ?? null : null;
}

// A stored count is trusted only as a safe integer above 0; anything else is none.
const quantos = (mapa, id) => {
  const n = proprio(mapa, id);
  return Number.isSafeInteger(n) && n > 0 ? n : 0;
};

const ehRegistro = (v) => v !== null && typeof v === 'object' && !Array.isArray(v);
const quantidadeValida = (q) => Number.isSafeInteger(q) && q >= 1;
const vidaValida = (v) => Number.isFinite(v) && v > 0;
const naoNegativo = (v) => (Number.isFinite(v) && v >= 0 ? v : 0);

// Old records may lack a map or hold something else there; a broken map held nothing usable.
function mapaDe(potions, campo) {
  if (!ehRegistro(potions[campo])) potions[campo] = {};
  return potions[campo];
}

// Writing the new count, never leaving a kind at 0 behind.
function poe(mapa, id, n) {
  if (n > 0) mapa[id] = n;
  else delete mapa[id];
}

function somaStat(potions, campo, n) {
  if (!ehRegistro(potions.stats)) potions.stats = createPotionState().stats;
  potions.stats[campo] = naoNegativo(potions.stats[campo]) + n;
}

const cooldownDe = (potions) => naoNegativo(potions?.cooldown);

/**
 * Adds `quantidade` potions of `tipo` to `inventory` only: they are not usable until paid for.
 * False, changing nothing, for an unknown kind, a quantity that is not a safe integer ≥ 1 or a
 * total that would no longer be a safe integer.
 * @returns {boolean}
 */
export function addPotion(potions, tipo, quantidade = 1) {
  if (!ehRegistro(potions) || !tipoPocao(tipo) || !quantidadeValida(quantidade)) return false;
  const total = quantos(potions.inventory, tipo) + quantidade;
  if (!Number.isSafeInteger(total)) return false;
  mapaDe(potions, 'inventory')[tipo] = total;
  return true;
}

/** Usable potions of `tipo`: the smaller of held and paid, 0 when either is broken. */
export function potionCount(potions, tipo) {
  if (!tipoPocao(tipo)) return 0;
  return Math.min(quantos(potions?.inventory, tipo), quantos(potions?.purchased, tipo));
}

/** Usable potions of every kind together. */
export function totalPotions(potions) {
  let total = 0;
  for (const id of POTION_IDS) total += potionCount(potions, id);
  return total;
}

/**
 * Takes `quantidade` usable potions of `tipo` out of `inventory` and `purchased`.
 * False, changing nothing, when the quantity is not a safe integer ≥ 1 or fewer are usable.
 * @returns {boolean}
 */
export function removePotion(potions, tipo, quantidade = 1) {
  if (!quantidadeValida(quantidade) || potionCount(potions, tipo) < quantidade) return false;
  poe(potions.inventory, tipo, potions.inventory[tipo] - quantidade);
  poe(potions.purchased, tipo, potions.purchased[tipo] - quantidade);
  return true;
}

/**
 * Life one potion of `tipo` heals for a hero of `maxHp`, before the cap at the missing life;
 * 0 for an unknown kind. A maximum that is not a positive number counts 0.
 * @returns {number}
 */
export function calculaCura(tipo, maxHp) {
  const t = tipoPocao(tipo);
  if (!t) return 0;
  return Math.round(t.cura + (vidaValida(maxHp) ? maxHp : 0) * t.curaPct);
}

const recusaDeBebida = (erro) => ({ curado: 0, erro });

/**
 * Drinks one potion of `tipo`. The first failing check gives its text and changes nothing.
 * @returns {{curado: number, novo: number} | {curado: 0, erro: string}} the life healed and the new life
 */
export function usePotion(potions, tipo, hpAtual, maxHp) {
  if (!vidaValida(hpAtual) || !vidaValida(maxHp)) return recusaDeBebida('Vida invalida.');
  if (cooldownDe(potions) > 0) return recusaDeBebida('Aguarde o cooldown.');
  if (hpAtual >= maxHp) return recusaDeBebida('Vida cheia.');
  if (potionCount(potions, tipo) < 1) return recusaDeBebida('Sem pocoes compradas. Compre no mercador.');
  removePotion(potions, tipo, 1);
  const cura = calculaCura(tipo, maxHp);
  const falta = maxHp - hpAtual;
  const curado = Math.min(cura, falta);
  potions.cooldown = POTION_COOLDOWN;
  somaStat(potions, 'used', 1);
  somaStat(potions, 'healed', curado);
  // Landing on the maximum itself, not a rounding error below it that reads as not full.
  return { curado, novo: cura >= falta ? maxHp : hpAtual + cura };
}

// Settings are read field by field, without building a record, because the combat tick asks
// for them every tick; `normalizaAutoHeal` builds its record from the same readings.
const ligado = (cfg) => (typeof cfg?.enabled === 'boolean' ? cfg.enabled : DEFAULT_AUTO_HEAL.enabled);
const limiarValido = (t) => Number.isFinite(t) && t >= LIMIAR_MIN && t <= LIMIAR_MAX;
const limiar = (cfg) => (limiarValido(cfg?.threshold) ? Math.round(cfg.threshold * 100) / 100 : DEFAULT_AUTO_HEAL.threshold);
const tierMinimo = (cfg) => (tipoPocao(cfg?.minTier) ? cfg.minTier : DEFAULT_AUTO_HEAL.minTier);

/**
 * The automatic heal, once per combat tick after the cooldown has advanced: below the threshold
 * it drinks the smallest usable potion that covers the missing life, else the largest one
 * (the earlier kind on equal heals), never one weaker than `minTier`.
 * @returns {{tipo: string, curado: number, novo: number} | null}
 */
export function checkAutoHeal(potions, hpAtual, maxHp) {
  const cfg = potions?.autoHeal;
  if (!ligado(cfg) || cooldownDe(potions) > 0) return null;
  if (!vidaValida(hpAtual) || !vidaValida(maxHp) || hpAtual >= maxHp * limiar(cfg)) return null;
  const falta = maxHp - hpAtual;
  let melhor = null;
  let curaMelhor = 0;
  for (let i = Math.max(0, POTION_IDS.indexOf(cfg?.minTier)); i < POTION_IDS.length; i++) {
    const id = POTION_IDS[i];
    if (potionCount(potions, id) < 1) continue;
    const cura = calculaCura(id, maxHp);
    // A potion that heals nothing (a tiny maximum life) would only waste itself and the cooldown.
    if (cura <= 0) continue;
    const cobre = cura >= falta;
    const melhorCobre = curaMelhor >= falta;
    if (melhor === null || (cobre && !melhorCobre) || (cobre && melhorCobre && cura < curaMelhor)
      || (!melhorCobre && cura > curaMelhor)) {
      melhor = id;
      curaMelhor = cura;
    }
  }
  if (melhor === null) return null;
  const r = usePotion(potions, melhor, hpAtual, maxHp);
  if (r.erro || r.curado <= 0) return null;
  somaStat(potions, 'autoTriggers', 1);
  return { tipo: melhor, curado: r.curado, novo: r.novo };
}

/** Runs the shared cooldown down by `dt` seconds, never below 0; a bad step changes nothing. */
export function tickPotions(potions, dt) {
  if (!ehRegistro(potions)) return;
  const passo = naoNegativo(dt);
  potions.cooldown = Math.max(0, cooldownDe(potions) - passo);
}

const recusaDeCompra = (erro) => ({ ok: false, erro });

/**
 * Buys `qtd` potions of `tipo`: they are held and paid for. The caller takes `gasto` from
 * the gold. The first failing check gives its text and changes nothing.
 * @returns {{ok: true, gasto: number, qtd: number} | {ok: false, erro: string}}
 */
export function buyPotion(potions, tipo, ouro, qtd = 1) {
  const t = tipoPocao(tipo);
  if (!t) return recusaDeCompra('Tipo invalido.');
  if (!t.loja) return recusaDeCompra('O mercador nao vende essa pocao.');
  if (!Number.isInteger(qtd) || qtd < 1 || qtd > COMPRA_MAX) return recusaDeCompra('Quantidade invalida.');
  const gasto = t.valor * qtd;
  if (typeof ouro !== 'number' || !(ouro >= gasto)) return recusaDeCompra('Ouro insuficiente.');
  const tidas = quantos(potions.inventory, tipo) + qtd;
  const pagas = quantos(potions.purchased, tipo) + qtd;
  // Past a safe integer a count stops being trusted and the whole stock would read as none.
  if (!Number.isSafeInteger(tidas) || !Number.isSafeInteger(pagas)) return recusaDeCompra('Quantidade invalida.');
  mapaDe(potions, 'inventory')[tipo] = tidas;
  mapaDe(potions, 'purchased')[tipo] = pagas;
  return { ok: true, gasto, qtd };
}

/**
 * Clean automatic heal settings for a loaded save: every valid choice of the player is kept,
 * each broken field takes its default.
 * @returns {AutoHeal}
 */
export function normalizaAutoHeal(cfg) {
  return { enabled: ligado(cfg), threshold: limiar(cfg), minTier: tierMinimo(cfg) };
}

const CAMPOS_DO_AUTO_HEAL = congela({
  enabled: (v) => typeof v === 'boolean',
  threshold: limiarValido,
  minTier: (v) => tipoPocao(v) !== null,
});

/**
 * Changes some automatic heal settings. Every field present in `config` must be valid and at
 * least one must be present, else nothing changes. Other keys of `config` are ignored.
 * @returns {{ok: true, autoHeal: AutoHeal} | {ok: false}}
 */
export function configAutoHeal(potions, config) {
  if (!ehRegistro(potions) || !ehRegistro(config)) return { ok: false };
  const patch = {};
  for (const [campo, valido] of Object.entries(CAMPOS_DO_AUTO_HEAL)) {
    const v = proprio(config, campo);
    if (v === undefined) continue;
    if (!valido(v)) return { ok: false };
    patch[campo] = v;
  }
  if (Object.keys(patch).length === 0) return { ok: false };
  potions.autoHeal = normalizaAutoHeal({ ...normalizaAutoHeal(potions.autoHeal), ...patch });
  return { ok: true, autoHeal: { ...potions.autoHeal } };
}

function normalizaContagens(mapa) {
  const novo = {};
  for (const id of POTION_IDS) {
    const n = quantos(mapa, id);
    if (n > 0) novo[id] = n;
  }
  return novo;
}

/**
 * A clean potion state for a loaded save, built field by field: only known kinds with valid
 * counts, a usable cooldown, valid settings and non-negative statistics. The stored record is
 * not changed.
 * @returns {EstadoDePocoes}
 */
export function normalizaPocoes(potions) {
  if (!ehRegistro(potions)) return createPotionState();
  const stats = potions.stats;
  return {
    inventory: normalizaContagens(potions.inventory),
    purchased: normalizaContagens(potions.purchased),
    cooldown: cooldownDe(potions),
    autoHeal: normalizaAutoHeal(potions.autoHeal),
    stats: {
      used: naoNegativo(proprio(stats, 'used')),
      healed: naoNegativo(proprio(stats, 'healed')),
      autoTriggers: naoNegativo(proprio(stats, 'autoTriggers')),
    },
  };
}
