// Rolling new items, and the repair that keeps stored items in line with the current rules.
// The order of the draws in `rollItem` is part of the rules: a seeded source must give the
// same item everywhere.

import {
  afixoCabeEm, AFFIXES, BASES, baseDaLista, baseDoItem, baseStatDe, ELEMENTOS, RARITIES, SLOT_IDS,
  SLOTS_COM_RESISTENCIA, indiceDaRaridade, textoPercentual, VERSAO_RESISTENCIAS,
} from './items.js';
import {
  capaPercentuais, chanceDaSegundaResistencia, faixaPercentual, limitItemOptions, optionLimit,
} from './item-limits.js';
import { applyArmorMaterial, RESISTENCIA_DO_MATERIAL } from './materials.js';
import { scoreDoItem, valorDaMochila, valorDoItem } from './item-value.js';
import { comDesconto, requisitosDe, VERSAO_REQ } from './requirements.js';
import { sementeDoId } from './seeded-random.js';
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

/**
 * Repairs a stored item in place, so that it follows the current tables. Running it again
 * changes nothing, and it never raises `valor`; draws come from a source seeded by the item's
 * id, so every server repairs an item the same way.
 */
export function normalizaItem(item) {
  if (!item?.rar) return item;
  if (item.nome === 'Pendente de Osso') item.nome = 'Pingente de Osso';

  const daLista = baseDaLista(item);
  if (daLista?.classes) item.classes = [...daLista.classes];
  else if (daLista) delete item.classes;

  const temLinhas = () => Array.isArray(item.linhas) && item.linhas.length > 0;
  if (item.slot === 'backpack' && (temLinhas() || Object.keys(item.stats ?? {}).length > 0)) {
    const guardado = Number.isFinite(item.valor) ? item.valor : Infinity;
    item.stats = {};
    item.linhas = [];
    item.score = 0;
    item.valor = Math.min(guardado, valorDaMochila(item));
  }

  const legado = item.rar.id === 'Common' && temLinhas() && !item.linhas.some((l) => l.base);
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
    item.valor = Math.min(item.valor, valorDoItem(item, optionLimit(item.slot)));
    // The trim can free an element that the options held; the item takes its own resistance
    // now, from the same draws, rather than on the next load.
    if (poeResistenciaPropria(item, doMaterial, sorteio)) item.score = scoreDoItem(item);
  }
  return item;
}
