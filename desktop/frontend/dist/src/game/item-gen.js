// Rolling new items, and the repair that keeps stored items in line with the current rules.
// The order of the draws in `rollItem` is part of the rules: a seeded source must give the
// same item everywhere.

import {
  afixoCabeEm, AFFIXES, BASES, baseDaLista, baseDoItem, baseStatDe, CHAVES_PERCENTUAIS, ELEMENTOS, numeroDaLinha,
  RARITIES, SLOT_IDS, SLOTS, SLOTS_COM_RESISTENCIA, indiceDaRaridade, textoPercentual, UNICOS, VERSAO_RESISTENCIAS,
} from './items.js';
import {
  capaPercentuais, chanceDaSegundaResistencia, faixaPercentual, limitItemOptions, optionLimit,
} from './item-limits.js';
import { applyArmorMaterial, RESISTENCIA_DO_MATERIAL } from './materials.js';
import { scoreDoItem, valorDaMochila, valorDoItem } from './item-value.js';
import { normalizaAprimoramento } from './enhancement.js';
import { comDesconto, requisitosDe, VERSAO_REQ } from './requirements.js';
import { fnv1a32, sementeDoId } from './seeded-random.js';
import { proprio } from './table.js';

const BANDA_INTEIRA = Object.freeze({ min: RARITIES[0].id, max: RARITIES.at(-1).id });

const uniforme = (random, a, b) => a + random() * (b - a);
const escolha = (random, lista) => lista[Math.floor(random() * lista.length)];
const umaDecimal = (v) => Math.round(v * 10) / 10;

/**
 * A rarity inside the band `faixa` ({min, max} of rarity ids). From the ceiling down, each rank
 * gets one draw against its weight relative to the band's floor, times 1 + `sorte`.
 */
export function rollRarity(faixa = BANDA_INTEIRA, sorte = 0, random = Math.random) {
  const piso = Math.max(0, indiceDaRaridade(faixa.min));
  const teto = Math.max(piso, indiceDaRaridade(faixa.max));
  for (let i = teto; i > piso; i--) {
    if (random() < (RARITIES[i].peso / RARITIES[piso].peso) * (1 + sorte)) return RARITIES[i];
  }
  return RARITIES[piso];
}

/** A new item id: creation time and a random part, both in base 36. */
export function novoIdDeItem(agora = Date.now(), random = Math.random) {
  return `it_${agora.toString(36)}_${random().toString(36).slice(2, 7)}`;
}

function poeResistencia(item, k, random) {
  const [baixo, alto] = faixaPercentual(item.rar);
  const valor = umaDecimal(uniforme(random, baixo, alto));
  item.stats[k] = valor / 100;
  item.linhas.push({
    nome: AFFIXES.find((a) => a.k === k).nome, valor: textoPercentual(valor), k, unico: true, implicito: true,
  });
}

/**
 * Rolls a complete item.
 * @param {number} stage act number
 * @param {string} classId the hero's class: bases it may use are preferred
 * @param {string} [forceSlot]
 * @param {object} [opcoes]
 * @param {object} [opcoes.base] a ready base (unique pieces come only this way)
 * @param {{min: string, max: string}} [opcoes.faixa] rarity band
 * @param {number} [opcoes.sorte] luck fraction
 * @param {() => number} [opcoes.random] source of the rolls
 * @param {string} [opcoes.id] the item id; by default from the clock, outside the rolls
 * @returns {import('./items.js').Item}
 */
export function rollItem(stage, classId, forceSlot, opcoes = {}) {
  const random = opcoes.random ?? Math.random;
  const slot = forceSlot || escolha(random, SLOT_IDS);
  const lista = proprio(BASES, slot) ?? BASES.weapon;
  const daClasse = lista.filter((b) => !b.classes || b.classes.includes(classId));
  const base = opcoes.base ?? escolha(random, daClasse.length > 0 ? daClasse : lista);
  const rar = rollRarity(opcoes.faixa ?? BANDA_INTEIRA, opcoes.sorte ?? 0, random);
  const escala = (1 + stage * 0.16) * rar.mult;
  const statBase = baseStatDe(slot);

  const proprias = [];
  if (SLOTS_COM_RESISTENCIA.includes(slot)) {
    const doMaterial = slot === 'armor' ? proprio(RESISTENCIA_DO_MATERIAL, base.material) : undefined;
    proprias.push(doMaterial ?? escolha(random, ELEMENTOS));
    if (random() < chanceDaSegundaResistencia(rar)) {
      proprias.push(escolha(random, ELEMENTOS.filter((k) => k !== proprias[0])));
    }
  }
  const pool = AFFIXES.filter((a) => afixoCabeEm(a, slot) && a.k !== statBase?.k && !proprias.includes(a.k));
  const n = Math.min(rar.afixos, optionLimit(slot), pool.length);

  const item = {
    id: opcoes.id ?? novoIdDeItem(),
    nome: base.nome,
    icone: base.icone,
    slot,
    rar: { ...rar },
    stats: {},
    linhas: [],
  };
  if (base.classes) item.classes = [...base.classes];

  if (statBase) {
    const [baixo, alto] = statBase.r;
    const valor = Math.max(1, Math.round(uniforme(random, baixo, alto) * statBase.peso * escala));
    item.stats[statBase.k] = valor;
    item.linhas.push({ nome: statBase.nome, valor: String(valor), k: statBase.k, base: true });
  }

  for (let i = 0; i < n; i++) {
    const afixo = pool.splice(Math.floor(random() * pool.length), 1)[0];
    const anterior = item.stats[afixo.k] ?? 0;
    if (afixo.pct) {
      const [baixo, alto] = faixaPercentual(rar);
      const valor = umaDecimal(uniforme(random, baixo, alto));
      item.stats[afixo.k] = anterior + valor * afixo.f;
      item.linhas.push({ nome: afixo.nome, valor: textoPercentual(valor), k: afixo.k });
    } else {
      const valor = Math.round(uniforme(random, afixo.r[0], afixo.r[1]) * escala);
      item.stats[afixo.k] = anterior + valor;
      item.linhas.push({ nome: afixo.nome, valor: String(valor), k: afixo.k });
    }
  }

  for (const k of proprias) poeResistencia(item, k, random);
  if (proprias.length > 0) item.resVersao = VERSAO_RESISTENCIAS;

  if (base.resProjetil) {
    item.stats.resProjetil = base.resProjetil;
    item.linhas.push({
      nome: 'Protecao contra projeteis', valor: `${Math.round(base.resProjetil * 100)}%`, k: 'resProjetil', unico: true,
    });
  }
  if (base.unico) item.unico = true;
  if (base.material) applyArmorMaterial(item, base.material);

  item.score = scoreDoItem(item);
  item.valor = valorDoItem(item, n);
  item.req = requisitosDe(item, stage);
  item.reqVersao = VERSAO_REQ;
  return item;
}

/**
 * Gives a stored item of the six resistance slots its own resistances: the first if it has
 * none (on the chest the material's element when free), and once, for items of an older
 * version, the chance of a second. Elements already on any line are never used.
 * @returns {boolean} whether the item changed
 */
export function poeResistenciaPropria(item, material, random) {
  if (!SLOTS_COM_RESISTENCIA.includes(item.slot) || !Array.isArray(item.linhas)) return false;
  const livres = () => ELEMENTOS.filter((k) => !item.linhas.some((l) => l.k === k));
  let mudou = false;
  if (!item.linhas.some((l) => l.implicito)) {
    const opcoes = livres();
    if (opcoes.length > 0) {
      const doMaterial = item.slot === 'armor' ? proprio(RESISTENCIA_DO_MATERIAL, material) : undefined;
      poeResistencia(item, opcoes.includes(doMaterial) ? doMaterial : escolha(random, opcoes), random);
      mudou = true;
    }
  }
  if (item.resVersao !== VERSAO_RESISTENCIAS) {
    if (item.linhas.filter((l) => l.implicito).length === 1 && random() < chanceDaSegundaResistencia(item.rar)) {
      const opcoes = livres();
      if (opcoes.length > 0) poeResistencia(item, escolha(random, opcoes), random);
    }
    item.resVersao = VERSAO_RESISTENCIAS;
    mudou = true;
  }
  return mudou;
}

const ehRegistro = (v) => v !== null && typeof v === 'object' && !Array.isArray(v);

// Beyond the safe integers a number is damage, not a stat, and the score of such stats would
// overflow.
const legivel = (n) => Number.isFinite(n) && Math.abs(n) <= Number.MAX_SAFE_INTEGER;

// Older versions and hand-edited saves keep numbers as text ("12"); anything that does not read
// as a number is treated as absent.
function comoNumero(v) {
  if (typeof v === 'number') return legivel(v) ? v : undefined;
  if (typeof v !== 'string' || v.trim() === '') return undefined;
  const n = Number(v);
  return legivel(n) ? n : undefined;
}

// A record with an id is kept as it is: the table refreshes a known id later, and an unknown
// one may come from a newer version. Anything else is looked up as a bare id, else ranks as
// Common, the rank every rule already gives a rarity it cannot read.
function raridadeGuardada(rar) {
  if (ehRegistro(rar) && typeof rar.id === 'string' && rar.id !== '') return rar;
  return { ...(RARITIES.find((r) => r.id === rar) ?? RARITIES[0]) };
}

// A unique piece with a material is a chest. An item that no base names falls back on the
// weapon, as an unknown slot does when an item is rolled.
function slotDoNome(nome) {
  const doCatalogo = SLOT_IDS.find((slot) => BASES[slot].some((b) => b.nome === nome));
  return doCatalogo ?? (UNICOS.some((b) => b.nome === nome && b.material) ? 'armor' : 'weapon');
}

// Flags are read for their truth everywhere, so the truth is what is kept.
function soVerdade(registro, campo) {
  if (!Object.hasOwn(registro, campo) || registro[campo] === true) return;
  if (registro[campo]) registro[campo] = true;
  else delete registro[campo];
}

const ehLinha = (l) => ehRegistro(l) && typeof l.k === 'string' && l.k !== '' && l.k !== '__proto__';

function nomeDaLinha(linha, slot) {
  const base = baseStatDe(slot);
  if (linha.base && base?.k === linha.k) return base.nome;
  return AFFIXES.find((a) => a.k === linha.k)?.nome ?? linha.k;
}

/**
 * Keeps the lines that feed a stat and gives each a label, plain flags and a value that reads
 * as a number. A value that does not read shows the stored stat when the line is the only one
 * on its key (else 0): the stat is what the item fought with.
 * @returns {Set<string>} keys whose stat must follow its rewritten lines
 */
function saneiaLinhas(item, guardados) {
  item.linhas = Array.isArray(item.linhas) ? item.linhas.filter(ehLinha) : [];
  const reescritas = new Set();
  for (const linha of item.linhas) {
    if (typeof linha.nome !== 'string') linha.nome = nomeDaLinha(linha, item.slot);
    for (const flag of ['base', 'unico', 'implicito']) soVerdade(linha, flag);
    if (typeof linha.valor === 'number' && legivel(linha.valor)) {
      linha.valor = String(linha.valor);
    } else if (typeof linha.valor !== 'string' || !legivel(Number.parseFloat(linha.valor))) {
      const stat = comoNumero(proprio(guardados, linha.k));
      const sozinha = item.linhas.filter((l) => l.k === linha.k).length === 1;
      const n = sozinha && stat !== undefined ? stat : 0;
      linha.valor = CHAVES_PERCENTUAIS.includes(linha.k) ? textoPercentual(n * 100) : String(n);
      reescritas.add(linha.k);
    }
  }
  return reescritas;
}

/**
 * Stats that are all finite numbers. A key that lines feed takes the sum of its lines when its
 * own number is missing or unreadable, so an item without stats gets them back from what it
 * shows; a readable stat is kept even where it differs from its lines, as the later steps
 * (material, trimming) leave some.
 * @returns {boolean} whether the stats changed
 */
function saneiaStats(item, guardados, reescritas) {
  const stats = {};
  for (const [k, v] of Object.entries(guardados)) {
    const n = comoNumero(v);
    if (n !== undefined) stats[k] = n;
  }
  for (const { k } of item.linhas) {
    if (Object.hasOwn(stats, k) && !reescritas.has(k)) continue;
    stats[k] = item.linhas.filter((l) => l.k === k).reduce((t, l) => t + numeroDaLinha(l), 0);
  }
  const antes = Object.keys(guardados);
  const mudou = guardados !== item.stats || antes.length !== Object.keys(stats).length
    || antes.some((k) => stats[k] !== guardados[k]);
  if (mudou) item.stats = stats;
  return mudou;
}

const NUMEROS_DO_ITEM = ['score', 'valor', 'reqVersao', 'resVersao', 'materialVersion'];

/**
 * Makes every field of a stored item valid on its own, before the repair steps read it: one
 * broken item must not stop a whole character from loading. A valid item is left as it is.
 * Missing numbers are removed here and settled by the steps that own them (a missing version
 * counts as an old one; score and value are worked out again).
 */
function saneiaCampos(item) {
  item.rar = raridadeGuardada(item.rar);
  if (!proprio(SLOTS, item.slot)) item.slot = slotDoNome(item.nome);
  const slot = SLOTS[item.slot];
  if (typeof item.nome !== 'string' || item.nome === '') item.nome = slot.nome;
  if (typeof item.icone !== 'string' || item.icone === '') item.icone = baseDoItem(item)?.icone ?? slot.icone;

  // A list with no class names would bar every class, which no version ever meant.
  if (typeof item.classes === 'string') item.classes = [item.classes];
  else if (Array.isArray(item.classes)) item.classes = item.classes.filter((c) => typeof c === 'string');
  if (!Array.isArray(item.classes) || item.classes.length === 0) delete item.classes;

  if (typeof item.material !== 'string') {
    const doBase = baseDoItem(item)?.material;
    if (doBase) item.material = doBase;
    else delete item.material;
  }
  soVerdade(item, 'unico');

  const guardados = ehRegistro(item.stats) ? item.stats : {};
  const statsMudaram = saneiaStats(item, guardados, saneiaLinhas(item, guardados));
  for (const campo of NUMEROS_DO_ITEM) {
    const n = comoNumero(item[campo]);
    if (n === undefined) delete item[campo];
    else item[campo] = n;
  }
  if (statsMudaram || item.score === undefined) item.score = scoreDoItem(item);

  if (ehRegistro(item.req)) {
    for (const [attr, v] of Object.entries(item.req)) {
      const n = comoNumero(v);
      if (n === undefined) delete item.req[attr];
      else item.req[attr] = n;
    }
  } else delete item.req;

  // Without an id the repair's draws would be shared by every such item; the content gives a
  // stable one, with 0 where the creation time belongs.
  if (typeof item.id === 'number' && Number.isFinite(item.id)) item.id = String(item.id);
  if (typeof item.id !== 'string' || item.id === '') {
    const conteudo = JSON.stringify([item.slot, item.nome, item.rar.id, item.stats, item.linhas]);
    item.id = `it_0_${fnv1a32(conteudo).toString(36)}`;
  }
  normalizaAprimoramento(item);
}

// A stored value that is not a finite number never held the item down.
const valorGuardado = (item) => (Number.isFinite(item.valor) ? item.valor : Infinity);

/**
 * Repairs a stored item in place, so that it follows the current tables; any record with a
 * rarity comes back a valid item. Running it again changes nothing, and it never raises
 * `valor`; draws come from a source seeded by the item's id, so every server repairs an item
 * the same way.
 */
export function normalizaItem(item) {
  if (!item?.rar) return item;
  if (item.nome === 'Pendente de Osso') item.nome = 'Pingente de Osso';
  saneiaCampos(item);

  const daLista = baseDaLista(item);
  if (daLista?.classes) item.classes = [...daLista.classes];
  else if (daLista) delete item.classes;

  if (item.slot === 'backpack' && (item.linhas.length > 0 || Object.keys(item.stats).length > 0)) {
    const guardado = valorGuardado(item);
    item.stats = {};
    item.linhas = [];
    item.score = 0;
    item.valor = Math.min(guardado, valorDaMochila(item));
  }

  // Old Common items carried options without a base line. Lines outside the options (own
  // resistances, the unique protection) do not count: the repair itself gives an own resistance
  // to a piece that has lost its lines, and that must not make it Fine on the next load.
  const legado = item.rar.id === 'Common' && !item.linhas.some((l) => l.base)
    && item.linhas.some((l) => !l.unico);
  const rarId = legado ? 'Fine' : item.rar.id;
  const daTabela = RARITIES.find((r) => r.id === rarId);
  if (daTabela) item.rar = { ...daTabela };

  const material = baseDoItem(item)?.material;
  if (material && item.materialVersion !== 1) {
    applyArmorMaterial(item, material);
    item.score = scoreDoItem(item);
  }

  if (!item.req) {
    item.req = requisitosDe(item, 1);
    item.reqVersao = VERSAO_REQ;
  }
  if (item.reqVersao !== VERSAO_REQ) {
    item.req = comDesconto(item.req);
    item.reqVersao = VERSAO_REQ;
  }

  if (capaPercentuais(item)) item.score = scoreDoItem(item);

  const sorteio = sementeDoId(item.id);
  const doMaterial = material ?? item.material;
  if (poeResistenciaPropria(item, doMaterial, sorteio)) item.score = scoreDoItem(item);

  if (limitItemOptions(item)) {
    item.score = scoreDoItem(item);
    item.valor = Math.min(valorGuardado(item), valorDoItem(item, optionLimit(item.slot)));
    // The trim can free an element that the options held; the item takes its own resistance
    // now, from the same draws, rather than on the next load.
    if (poeResistenciaPropria(item, doMaterial, sorteio)) item.score = scoreDoItem(item);
  }
  if (!Number.isFinite(item.valor)) {
    item.valor = valorDoItem(item, item.linhas.filter((l) => !l.base && !l.unico).length);
  }
  return item;
}
