import { test } from 'node:test';
import assert from 'node:assert/strict';
import { normalizaItem, rollItem } from '../dist/src/game/item-gen.js';
import { numeroDaLinha, RARITIES, scoreOf, SLOT_IDS } from '../dist/src/game/items.js';
import { limitItemOptions, optionLimit } from '../dist/src/game/item-limits.js';
import { scoreDoItem } from '../dist/src/game/item-value.js';
import { CLASS_IDS } from '../dist/src/game/classes.js';
import { semeado } from './helpers/random.js';

const rar = (id) => ({ ...(RARITIES.find((r) => r.id === id) ?? { id, nome: id, cor: '#000000' }) });
const linha = (k, nome, valor, extra = {}) => ({ nome, valor, k, ...extra });
const defesa = (v) => linha('arm', 'Defesa', String(v), { base: true });

/** A stored item as an older version saved it; stats follow the lines unless given. */
function guardado({ linhas, stats, ...campos }) {
  const somados = {};
  for (const l of linhas) somados[l.k] = (somados[l.k] ?? 0) + numeroDaLinha(l);
  const item = { id: 'it_old_1', icone: 'ring', stats: stats ?? somados, linhas, req: {}, reqVersao: 2, valor: 900, ...campos };
  item.score ??= scoreOf(item.stats);
  return item;
}

const repara = (item) => normalizaItem(structuredClone(item));

/** The repair's promises: a second run changes nothing and `valor` never rises. */
function reparaDuasVezes(item) {
  const uma = repara(item);
  assert.deepEqual(normalizaItem(structuredClone(uma)), uma, 'a second repair changed the item');
  assert.ok(uma.valor <= item.valor || !Number.isFinite(item.valor), 'the repair raised valor');
  return uma;
}

const mostraOQueLuta = (item) => {
  for (const k of new Set(item.linhas.map((l) => l.k))) {
    const soma = item.linhas.filter((l) => l.k === k).reduce((t, l) => t + numeroDaLinha(l), 0);
    assert.ok(Math.abs(soma - item.stats[k]) < 1e-9, `${k}: lines ${soma}, stat ${item.stats[k]}`);
  }
};

test('an old ring keeps its first two options; the third leaves its stat', () => {
  const anel = guardado({
    slot: 'ringL', nome: 'Anel de Cobre', rar: rar('Rare'),
    linhas: [defesa(3), linha('dmg', 'Dano', '20'), linha('hp', 'Vida maxima', '40'), linha('cc', 'Chance critica', '2.0%')],
  });
  const r = reparaDuasVezes(anel);
  assert.deepEqual(r.linhas.map((l) => l.k), ['arm', 'dmg', 'hp']);
  assert.deepEqual(r.stats, { arm: 3, dmg: 20, hp: 40 });
  assert.equal(r.score, 3 * 1.5 + 40 + 16);
  assert.equal(r.valor, Math.round(r.score * 0.9 + 2 * 12));

  const barato = reparaDuasVezes({ ...anel, valor: 30 });
  assert.equal(barato.valor, 30);

  const duasNaMesma = guardado({
    slot: 'ringR', nome: 'Anel Selado', rar: rar('Rare'),
    linhas: [defesa(3), linha('dmg', 'Dano', '20'), linha('hp', 'Vida maxima', '40'), linha('dmg', 'Dano', '12')],
  });
  assert.equal(duasNaMesma.stats.dmg, 32);
  assert.equal(reparaDuasVezes(duasNaMesma).stats.dmg, 20);
});

test('trimming reports whether it removed lines and never takes a stat below zero', () => {
  const item = guardado({
    slot: 'amulet', nome: 'Pingente de Osso', rar: rar('Rare'),
    linhas: [defesa(2), linha('hp', 'Vida maxima', '30'), linha('mana', 'Mana maxima', '10'), linha('hp', 'Vida maxima', '50')],
    stats: { arm: 2, hp: 20, mana: 10 },
  });
  assert.equal(limitItemOptions(item), true);
  assert.deepEqual(item.stats, { arm: 2, hp: 0, mana: 10 });
  assert.equal(limitItemOptions(item), false);
  assert.equal(limitItemOptions({ slot: 'amulet', linhas: null }), false);
});

test('a percentage above the band is cut to its top', () => {
  const luvas = guardado({
    slot: 'gloves', nome: 'Luvas de Couro', icone: 'glove', rar: rar('Rare'), resVersao: 2,
    linhas: [
      defesa(4), linha('cc', 'Chance critica', '8.0%'), linha('hp', 'Vida maxima', '30'),
      linha('resFogo', 'Resistencia a fogo', '2.0%', { unico: true, implicito: true }),
    ],
  });
  const r = reparaDuasVezes(luvas);
  assert.equal(r.stats.cc, 0.025);
  assert.equal(r.linhas[1].valor, '2.5%');
  assert.equal(r.score, scoreDoItem(r));
  assert.ok(r.score < luvas.score);
  assert.equal(r.valor, 900, 'capping keeps the stored value');
});

test('two lines on one key: each line is capped and the trim leaves a stat that matches', () => {
  const luvas = guardado({
    slot: 'gloves', nome: 'Luvas de Couro', icone: 'glove', rar: rar('Rare'), resVersao: 2,
    linhas: [
      defesa(4), linha('cc', 'Chance critica', '4.0%'), linha('as', 'Vel. de ataque', '2.0%'),
      linha('hp', 'Vida maxima', '30'), linha('cc', 'Chance critica', '3.0%'),
      linha('resFogo', 'Resistencia a fogo', '2.0%', { unico: true, implicito: true }),
    ],
  });
  const r = reparaDuasVezes(luvas);
  assert.deepEqual(r.linhas.map((l) => `${l.k} ${l.valor}`), ['arm 4', 'cc 2.5%', 'as 2.0%', 'hp 30', 'resFogo 2.0%']);
  mostraOQueLuta(r);
  assert.ok(Math.abs(r.stats.cc - 0.025) < 1e-12);

  const semCorte = guardado({ ...luvas, rar: rar('Cosmic'), linhas: luvas.linhas.slice(0, 5) });
  const s = reparaDuasVezes(semCorte);
  mostraOQueLuta(s);
  assert.deepEqual(s.linhas.filter((l) => l.k === 'cc').map((l) => l.valor), ['4.0%']);
});

const elmoDosQuatro = guardado({
  id: 'it_lfk2a_x81', slot: 'helmet', nome: 'Elmo de Ferro', icone: 'helmet', rar: rar('Rare'),
  linhas: [
    defesa(5), linha('resFogo', 'Resistencia a fogo', '2.0%'), linha('resGelo', 'Resistencia a gelo', '2.0%'),
    linha('resMagico', 'Resistencia magica', '2.0%'), linha('resVeneno', 'Resistencia a veneno', '2.0%'),
  ],
});

test('options on all four elements: the trim frees one and the same repair gives it back', () => {
  const r = reparaDuasVezes(elmoDosQuatro);
  assert.deepEqual(r.linhas.map((l) => [l.k, Boolean(l.implicito)]), [
    ['arm', false], ['resFogo', false], ['resGelo', false], ['resMagico', false], ['resVeneno', true],
  ]);
  assert.equal(r.resVersao, 2);
  mostraOQueLuta(r);
  assert.equal(r.score, scoreDoItem(r));
});

test('old items get the same own resistances on every server, and only once', () => {
  const random = semeado(9);
  const slots = [['helmet', 'Capuz Sombrio'], ['boots', 'Botas Gastas'], ['armor', 'Gibao de Couro'], ['cape', 'Manto Puido']];
  for (let i = 0; i < 60; i++) {
    const [slot, nome] = slots[i % slots.length];
    const velho = guardado({
      id: `it_${(1e12 + i * 7919).toString(36)}_${Math.floor(random() * 1e6).toString(36)}`,
      slot, nome, icone: slot, rar: rar(RARITIES[i % 11].id),
      linhas: [defesa(6), linha('hp', 'Vida maxima', '25')],
      ...(slot === 'armor' && { material: 'leather', materialVersion: 1 }),
    });
    const a = reparaDuasVezes(velho);
    const b = repara(velho);
    assert.deepEqual(a, b);
    const proprias = a.linhas.filter((l) => l.implicito);
    assert.ok(proprias.length >= 1 && proprias.length <= 2, velho.id);
    if (slot === 'armor') assert.equal(proprias[0].k, 'resGelo');
    assert.equal(new Set(a.linhas.map((l) => l.k)).size, a.linhas.length);
    mostraOQueLuta(a);
  }
});

test('bags lose stray stats and keep the lower value', () => {
  const bolsa = (valor) => guardado({
    slot: 'backpack', nome: 'Mochila Simples', icone: 'bag', rar: rar('Rare'), valor,
    linhas: [linha('gf', 'Ouro extra', '2.0%')],
  });
  const casos = [[100, 100], [500, 130], [undefined, 130], [Infinity, 130]];
  for (const [valor, esperado] of casos) {
    const r = reparaDuasVezes(bolsa(valor));
    assert.deepEqual([r.stats, r.linhas, r.score, r.valor], [{}, [], 0, esperado], String(valor));
    assert.equal(r.rar.id, 'Rare');
  }
  const comum = reparaDuasVezes({ ...bolsa(500), rar: rar('Common') });
  assert.equal(comum.rar.id, 'Common', 'a wiped bag is not a legacy item');
  assert.equal(comum.valor, 60);
});

test('stored items follow the current tables', async (t) => {
  const comum = (campos) => guardado({ slot: 'amulet', nome: 'Talisma Rachado', icone: 'amulet', rar: rar('Common'), ...campos });
  const casos = [
    ['old name', comum({ nome: 'Pendente de Osso', linhas: [defesa(2)] }), (r) => assert.equal(r.nome, 'Pingente de Osso')],
    ['legacy Common with options', comum({ linhas: [linha('hp', 'Vida maxima', '20')] }), (r) => assert.equal(r.rar.id, 'Fine')],
    ['Common with a base line', comum({ linhas: [defesa(2), linha('hp', 'Vida maxima', '20')] }), (r) => assert.equal(r.rar.id, 'Common')],
    ['rarity row refreshed', comum({ linhas: [defesa(2)], rar: { ...rar('Rare'), cor: '#000000', nome: 'x' } }),
      (r) => assert.deepEqual(r.rar, rar('Rare'))],
    ['unknown rarity kept', comum({ linhas: [defesa(2)], rar: { id: 'Mythic', cor: '#123456' } }),
      (r) => assert.deepEqual(r.rar, { id: 'Mythic', cor: '#123456' })],
    ['classes follow the base', comum({ slot: 'armor', nome: 'Cota de Malha', classes: ['barbaro'], linhas: [defesa(9)], materialVersion: 1, material: 'iron' }),
      (r) => assert.deepEqual(r.classes, ['warrior'])],
    ['classes dropped with the base', comum({ classes: ['mage'], linhas: [defesa(2)] }), (r) => assert.equal('classes' in r, false)],
    ['unique keeps its classes', comum({ slot: 'armor', nome: 'Egide do Firmamento', classes: ['mage'], linhas: [defesa(9)], material: 'celeste', materialVersion: 1 }),
      (r) => assert.deepEqual(r.classes, ['mage'])],
    ['no req: stage 1', comum({ slot: 'weapon', nome: 'Montante Sombrio', icone: 'sword', req: undefined, reqVersao: undefined, linhas: [linha('dmg', 'Dano', '12', { base: true })] }),
      (r) => assert.deepEqual([r.req, r.reqVersao], [{ forca: 12 }, 2])],
    ['older formula discounted', comum({ req: { forca: 35, agilidade: 13 }, reqVersao: 1, linhas: [defesa(2)] }),
      (r) => assert.deepEqual([r.req, r.reqVersao], [{ forca: 28 }, 2])],
  ];
  for (const [nome, item, confere] of casos) await t.test(nome, () => confere(reparaDuasVezes(item)));
});

test('an old chest gets its material once and keeps its value', () => {
  const peito = guardado({
    slot: 'armor', nome: 'Placas da Sentinela', icone: 'armor', rar: rar('Legendary'), resVersao: 2, valor: 77,
    linhas: [defesa(10), linha('resFogo', 'Resistencia a fogo', '2.5%', { unico: true, implicito: true })],
  });
  const r = reparaDuasVezes(peito);
  assert.deepEqual([r.material, r.materialVersion, r.icone, r.stats.arm, r.linhas[0].valor], ['metal', 1, 'armor_metal', 17, '17']);
  assert.equal(r.score, scoreDoItem(r));
  assert.equal(r.valor, 77);
});

test('an item without a rarity is left alone', () => {
  const semStats = { nome: 'Anel de Cobre', slot: 'ringL', linhas: [{ nome: 'Defesa', valor: '3', k: 'arm', base: true }] };
  for (const item of [{ nome: 'Pendente de Osso', slot: 'amulet', linhas: [1, 2, 3, 4] }, semStats, null, undefined]) {
    const copia = structuredClone(item);
    assert.equal(normalizaItem(item), item);
    assert.deepEqual(item, copia);
  }
});

const sem = (item, ...campos) => {
  const copia = structuredClone(item);
  for (const campo of campos) delete copia[campo];
  return copia;
};

const ehRegistro = (v) => v !== null && typeof v === 'object' && !Array.isArray(v);

function soNumerosFinitos(valor, onde) {
  if (typeof valor === 'number') assert.ok(Number.isFinite(valor), onde);
  else if (valor !== null && typeof valor === 'object') {
    for (const [k, v] of Object.entries(valor)) soNumerosFinitos(v, `${onde}.${k}`);
  }
}

/** What a freshly rolled item guarantees, as far as a stored item can be held to it. */
function confereValido(item, nome) {
  soNumerosFinitos(item, nome);
  for (const campo of ['id', 'nome', 'icone']) {
    assert.ok(typeof item[campo] === 'string' && item[campo] !== '', `${nome}: ${campo} ${item[campo]}`);
  }
  assert.ok(SLOT_IDS.includes(item.slot), `${nome}: slot ${item.slot}`);
  assert.equal(typeof item.rar.id, 'string', nome);
  if (RARITIES.some((r) => r.id === item.rar.id)) assert.deepEqual(item.rar, rar(item.rar.id), nome);
  assert.ok(ehRegistro(item.stats) && Object.values(item.stats).every((v) => typeof v === 'number'), `${nome}: stats`);
  assert.ok(Array.isArray(item.linhas), nome);
  for (const l of item.linhas) assert.ok(['nome', 'valor', 'k'].every((c) => typeof l[c] === 'string'), `${nome}: ${JSON.stringify(l)}`);
  assert.ok(item.linhas.filter((l) => !l.base && !l.unico).length <= optionLimit(item.slot), `${nome}: options`);
  assert.ok(Number.isFinite(item.score) && Number.isFinite(item.valor), `${nome}: score ${item.score} valor ${item.valor}`);
  assert.ok(ehRegistro(item.req) && item.reqVersao === 2, `${nome}: req`);
  assert.deepEqual(JSON.parse(JSON.stringify(item)), item, `${nome}: the item survives a save as it is`);
}

test('any broken stored item comes back valid, and a second repair changes nothing', async (t) => {
  const anel = guardado({
    id: 'it_quebrado_1', slot: 'ringL', nome: 'Anel de Cobre', rar: rar('Rare'),
    linhas: [defesa(3), linha('hp', 'Vida maxima', '40'), linha('cc', 'Chance critica', '2.0%')],
  });
  const elmo = guardado({
    id: 'it_quebrado_2', slot: 'helmet', nome: 'Elmo de Ferro', icone: 'helmet', rar: rar('Rare'), resVersao: 2,
    linhas: [defesa(5), linha('hp', 'Vida maxima', '30'), linha('resFogo', 'Resistencia a fogo', '2.0%', { unico: true, implicito: true })],
  });
  const peito = guardado({
    id: 'it_quebrado_3', slot: 'armor', nome: 'Placas da Sentinela', icone: 'armor', rar: rar('Legendary'), resVersao: 2,
    linhas: [defesa(10), linha('resFogo', 'Resistencia a fogo', '2.5%', { unico: true, implicito: true })],
  });
  const statsDoAnel = (r) => {
    assert.deepEqual(r.stats, { arm: 3, hp: 40, cc: 0.02 });
    assert.equal(r.score, scoreDoItem(r));
  };
  const valorPelaFormula = (r) => assert.equal(r.valor, Math.round(r.score * 0.9 + 2 * 12));

  const casos = [
    ['no stats', sem(anel, 'stats'), statsDoAnel],
    ['stats null', { ...anel, stats: null }, statsDoAnel],
    ['stats a string', { ...anel, stats: 'arm=3' }, statsDoAnel],
    ['lines above the band and no stats', sem({ ...anel, linhas: [defesa(3), linha('cc', 'Chance critica', '9.0%')] }, 'stats'),
      (r) => assert.deepEqual([r.stats.cc, r.linhas[1].valor], [0.025, '2.5%'])],
    ['lines null', { ...anel, linhas: null }, (r) => assert.deepEqual([r.linhas, r.stats], [[], anel.stats])],
    ['lines that are not lines', { ...anel, linhas: [null, 7, 'Defesa 3', { nome: 'nota' }, { k: 5, valor: '1' }, defesa(3), { k: 'hp', valor: 40 }] },
      (r) => assert.deepEqual(r.linhas, [defesa(3), linha('hp', 'Vida maxima', '40')])],
    ['lines without a readable value show their stat',
      { ...anel, linhas: [defesa(3), { nome: 'Vida maxima', k: 'hp' }, linha('cc', 'Chance critica', 'NaN%')] },
      (r) => assert.deepEqual(r.linhas.map((l) => l.valor), ['3', '40', '2.0%'])],
    ['rarity given by its id', { ...anel, rar: 'Legendary' }, (r) => assert.equal(r.rar.id, 'Legendary')],
    ['rarity without an id ranks as Common', { ...anel, rar: { nome: 'Raro' } },
      (r) => assert.deepEqual([r.rar.id, r.linhas[2].valor], ['Common', '1.0%'])],
    ['rarity that is not a record', { ...anel, rar: 42 }, (r) => assert.equal(r.rar.id, 'Common')],
    ['unknown rarity is kept, stats rebuilt', sem({ ...anel, rar: { id: 'Mythic', cor: '#123456' } }, 'stats'),
      (r) => assert.deepEqual([r.rar, r.stats], [{ id: 'Mythic', cor: '#123456' }, { arm: 3, hp: 40, cc: 0.01 }])],
    ['no slot: found by the name', sem(anel, 'slot'), (r) => assert.equal(r.slot, 'ringL')],
    ['unknown slot: found by the name', { ...elmo, slot: 'cabeca' }, (r) => assert.equal(r.slot, 'helmet')],
    ['unknown slot and name', { ...anel, slot: 'reliquia', nome: 'Coisa Antiga', classes: 'mage' },
      (r) => assert.deepEqual([r.slot, r.classes], ['weapon', ['mage']])],
    ['no id, name or icon', sem(anel, 'id', 'nome', 'icone'),
      (r) => assert.deepEqual([/^it_0_[0-9a-z]+$/.test(r.id), r.nome, r.icone], [true, 'Anel esq.', 'ring'])],
    ['a chest with a material and no stats', sem(peito, 'stats'),
      (r) => assert.deepEqual([r.material, r.stats.arm, r.linhas[0].valor], ['metal', 17, '17'])],
    ['a helmet with resistances and no stats', sem(elmo, 'stats', 'resVersao'), (r) => {
      assert.equal(r.stats.resFogo, 0.02);
      assert.equal(r.resVersao, 2);
    }],
    ['numbers as strings', {
      ...peito, material: 'metal', materialVersion: '1', stats: { arm: '10', resFogo: '0.025' }, score: '40', valor: '300',
      reqVersao: '2', req: { forca: '28' },
    }, (r) => {
      assert.deepEqual([r.stats.arm, r.materialVersion, r.req, r.valor], [10, 1, { forca: 28 }, 300], 'nothing applied twice');
      assert.equal(r.score, scoreDoItem(r));
    }],
    ['a Common piece that lost its lines stays Common', { ...elmo, rar: rar('Common'), linhas: null },
      (r) => assert.deepEqual([r.rar.id, r.linhas.map((l) => Boolean(l.implicito))], ['Common', [true]])],
    ['NaN and overflowing values', { ...anel, stats: { arm: NaN, hp: 1e308, cc: 0.02 }, score: NaN, valor: NaN, req: { forca: NaN, agilidade: 12 }, nivel: NaN },
      (r) => {
        statsDoAnel(r);
        valorPelaFormula(r);
        assert.deepEqual([r.req, 'nivel' in r], [{ agilidade: 12 }, false]);
      }],
    // Priced when trimmed (score 7.5 + 3 × 3), before the freed element returns as its own resistance.
    ['no valor, options over the limit', sem(elmoDosQuatro, 'valor'), (r) => assert.equal(r.valor, Math.round(16.5 * 0.9 + 3 * 12))],
    ['no valor and no score', sem(anel, 'valor', 'score'), valorPelaFormula],
  ];
  for (const [nome, item, confere] of casos) {
    await t.test(nome, () => {
      const r = reparaDuasVezes(item);
      confereValido(r, nome);
      mostraOQueLuta(r);
      confere(r);
    });
  }
});

test('a rolled item with one field broken or removed repairs without a throw or a NaN', () => {
  const random = semeado(4242);
  const lixo = [undefined, null, NaN, Infinity, '', 'x', '12', -1, true, {}, [], [null]];
  const sorteia = (lista) => lista[Math.floor(random() * lista.length)];
  for (let i = 0; i < 600; i++) {
    const item = rollItem(1 + (i % 26), CLASS_IDS[i % CLASS_IDS.length], undefined, { random, id: `it_p_${i}` });
    const alvos = [item, item.rar, item.stats, item.req, item.linhas, ...item.linhas].filter((r) => Object.keys(r).length > 0);
    const alvo = sorteia(alvos);
    const campo = sorteia(Object.keys(alvo));
    const estrago = sorteia(lixo);
    if (estrago === undefined) delete alvo[campo];
    else alvo[campo] = structuredClone(estrago);
    const nome = `${item.id} ${item.slot} ${campo} = ${String(estrago)}`;

    const r = reparaDuasVezes(item);
    if (item.rar) confereValido(r, nome);
    else assert.deepEqual(r, item, nome);
  }
});
