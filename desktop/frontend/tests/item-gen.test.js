import { test } from 'node:test';
import assert from 'node:assert/strict';
import { normalizaItem, rollItem, rollRarity } from '../dist/src/game/item-gen.js';
import { CHAVES_PERCENTUAIS, EGIDE, numeroDaLinha, RARITIES, SLOT_IDS } from '../dist/src/game/items.js';
import { faixaPercentual, optionLimit } from '../dist/src/game/item-limits.js';
import { scoreDoItem } from '../dist/src/game/item-value.js';
import { requisitosDe } from '../dist/src/game/requirements.js';
import { CLASS_IDS } from '../dist/src/game/classes.js';
import { roteiro, semeado } from './helpers/random.js';

const banda = (min, max = min) => ({ min, max });

test('rarity draws go from the ceiling down, relative to the band floor', () => {
  const casos = [
    // [band, luck, draws, expected]
    [banda('Uncommon'), 0, [], 'Uncommon'],
    [banda('Rare', 'Fine'), 0, [], 'Rare'],
    [banda('Rare', 'Mythic'), 0, [], 'Rare'],
    [banda('Common', 'Fine'), 1.5, [0.9999], 'Fine'],
    [banda('Common', 'Fine'), 0, [0.3999], 'Fine'],
    [banda('Common', 'Fine'), 0, [0.4], 'Common'],
    [banda('Divine', 'Cosmic'), 0, [0.1999], 'Cosmic'],
    [banda('Divine', 'Cosmic'), 0, [0.2], 'Divine'],
    [banda('Legendary', 'Beyond'), 0, [0.0466], 'Beyond'],
    [banda('Legendary', 'Beyond'), 0, [0.05, 0.13], 'Arcana'],
    [banda('Legendary', 'Beyond'), 0, [0.05, 0.14, 0.37], 'Immortal'],
    [banda('Legendary', 'Beyond'), 0, [0.05, 0.14, 0.38], 'Legendary'],
    [banda('constructor', 'Fine'), 0, [0.5], 'Common'],
    [undefined, 0, [0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.44], 'Uncommon'],
    [undefined, 0, new Array(10).fill(0.99), 'Common'],
  ];
  for (const [faixa, sorte, draws, esperado] of casos) {
    const random = roteiro(draws);
    assert.equal(rollRarity(faixa, sorte, random).id, esperado, JSON.stringify([faixa, sorte, draws]));
    assert.equal(random.restantes(), 0);
  }
});

test('an item is rolled from its draws in a fixed order; the id is not one of them', () => {
  const draws = [
    0.1, // slot: helmet
    0.5, // base among the warrior's helmets: "Capuz Sombrio"
    0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.1, // rarity, Cosmic down to Rare
    0.3, // first own resistance: resGelo
    0.2, 0.9, // second one happens: resVeneno
    0.5, // base "Defesa": 8 × 0.6 × 1.624 → 8
    0, 0.5, // option hp: 42 × 1.624 → 68
    0.99, 0.95, // option resMagico: 2.45 → 2.5
    0.3, 0.5, // option cd: 2.0
    0, 0.999, // own resistances: 1.5 and 2.499 → 2.5
  ];
  const esperado = {
    id: 'it_x_y',
    nome: 'Capuz Sombrio',
    icone: 'helmet',
    slot: 'helmet',
    rar: { ...RARITIES[3] },
    stats: { arm: 8, hp: 68, resMagico: 0.025, cd: 0.02, resGelo: 0.015, resVeneno: 0.025 },
    linhas: [
      { nome: 'Defesa', valor: '8', k: 'arm', base: true },
      { nome: 'Vida maxima', valor: '68', k: 'hp' },
      { nome: 'Resistencia magica', valor: '2.5%', k: 'resMagico' },
      { nome: 'Dano critico', valor: '2.0%', k: 'cd' },
      { nome: 'Resistencia a gelo', valor: '1.5%', k: 'resGelo', unico: true, implicito: true },
      { nome: 'Resistencia a veneno', valor: '2.5%', k: 'resVeneno', unico: true, implicito: true },
    ],
    resVersao: 2,
    score: 50.75,
    valor: 82,
    req: { agilidade: 12 },
    reqVersao: 2,
  };
  const random = roteiro(draws);
  const item = rollItem(1, 'warrior', undefined, { random, id: 'it_x_y' });
  assert.equal(random.restantes(), 0);
  assert.equal(Math.abs(item.score - 50.75) < 1e-9, true);
  assert.deepEqual({ ...item, score: 50.75 }, esperado);
  assert.deepEqual(Object.keys(item), Object.keys(esperado));

  const semId = rollItem(1, 'warrior', undefined, { random: roteiro(draws) });
  assert.match(semId.id, /^it_[0-9a-z]+_[0-9a-z]{1,5}$/);
  assert.deepEqual({ ...semId, id: 'it_x_y' }, item);
});

test('the unique chest takes the material element without a draw and its fixed line', () => {
  const random = roteiro([0.5, 0.95, 0.5, 0, 0, 0, 0, 0, 0, 0.5]);
  const item = rollItem(12, 'mage', 'armor', { base: EGIDE, faixa: banda('Divine', 'Cosmic'), random });
  assert.equal(random.restantes(), 0);
  assert.deepEqual(
    [item.nome, item.icone, item.slot, item.rar.id, item.material, item.materialVersion, item.unico, item.classes],
    ['Egide do Firmamento', 'armor_celeste', 'armor', 'Divine', 'celeste', 1, true, undefined],
  );
  assert.deepEqual(item.linhas.filter((l) => l.unico).map((l) => [l.k, l.valor]), [['resMagico', '5.0%'], ['resProjetil', '30%']]);
  assert.equal(item.stats.resProjetil, 0.3);
  assert.deepEqual(item.req, requisitosDe(item, 12));
  assert.ok(item.req.forca > 10);
});

// Every property that a rolled item must have, over many seeds, slots, classes, bands and stages.
function verificaItemRolado(item, stage) {
  const nome = `${item.id} ${item.nome} ${item.rar.id}`;
  const [baixo, alto] = faixaPercentual(item.rar);
  const base = item.linhas.filter((l) => l.base);
  const opcoes = item.linhas.filter((l) => !l.base && !l.unico);
  const proprias = item.linhas.filter((l) => l.implicito);

  assert.equal(base.length, item.slot === 'backpack' ? 0 : 1, nome);
  assert.ok(opcoes.length <= Math.min(item.rar.afixos, optionLimit(item.slot)), nome);
  assert.ok(opcoes.every((l) => l.k !== base[0]?.k && !proprias.some((p) => p.k === l.k)), nome);
  for (const l of [...opcoes, ...proprias]) {
    if (!CHAVES_PERCENTUAIS.includes(l.k)) continue;
    const pct = numeroDaLinha(l) * 100;
    assert.ok(pct >= baixo - 1e-9 && pct <= alto + 1e-9, `${nome}: ${l.k} ${l.valor}`);
    assert.match(l.valor, /^\d+\.\d%$/);
  }
  // What is shown is what fights: one line per stat, with the stat's number.
  const chaves = item.linhas.map((l) => l.k);
  assert.deepEqual([...new Set(chaves)].sort(), Object.keys(item.stats).sort(), nome);
  assert.equal(chaves.length, new Set(chaves).size, nome);
  for (const l of item.linhas) assert.ok(Math.abs(numeroDaLinha(l) - item.stats[l.k]) < 1e-9, `${nome}: ${l.k}`);

  assert.equal(item.score, scoreDoItem(item), nome);
  assert.deepEqual(item.req, requisitosDe(item, stage), nome);
  assert.deepEqual(JSON.parse(JSON.stringify(item)), item, nome);

  const reparado = normalizaItem(structuredClone(item));
  assert.deepEqual(reparado, item, `${nome}: repair changed a fresh item`);
}

test('rolled items are valid by their own repair, for many seeds', () => {
  const bandas = [undefined, banda('Common', 'Fine'), banda('Rare', 'Immortal'), banda('Divine', 'Cosmic')];
  for (let semente = 1; semente <= 600; semente++) {
    const random = semeado(semente);
    const stage = 1 + (semente % 26);
    const cls = CLASS_IDS[semente % CLASS_IDS.length];
    const slot = semente % 3 === 0 ? SLOT_IDS[semente % SLOT_IDS.length] : undefined;
    const item = rollItem(stage, cls, slot, { random, faixa: bandas[semente % 4], sorte: (semente % 5) / 10 });
    verificaItemRolado(item, stage);
  }
});

test('rolled pieces follow their slot rules', () => {
  const random = semeado(77);
  for (let i = 0; i < 200; i++) {
    const arma = rollItem(3, 'archer', 'weapon', { random });
    assert.ok(!arma.linhas.some((l) => l.k === 'dmg' && !l.base), 'weapon with a Dano option');
    const metal = rollItem(3, 'warrior', 'armor', { random, base: { nome: 'Peitoral Runico', icone: 'armor_metal', material: 'metal' } });
    const proprias = metal.linhas.filter((l) => l.implicito);
    assert.equal(proprias[0].nome, 'Resistencia a fogo');
    assert.ok(!metal.linhas.some((l) => !l.unico && (l.k === 'resFogo' || l.k === 'arm' && !l.base)));
    const cosmico = rollItem(3, 'mage', 'helmet', { random, faixa: banda('Cosmic') });
    const ks = cosmico.linhas.filter((l) => l.implicito).map((l) => l.k);
    assert.equal(ks.length, 2);
    assert.notEqual(ks[0], ks[1]);
    const bolsa = rollItem(3, 'mage', 'backpack', { random });
    assert.deepEqual([bolsa.stats, bolsa.linhas, bolsa.score, bolsa.valor % 5], [{}, [], 0, 0]);
  }
});

test('a Common helmet has a second own resistance one time in ten', () => {
  const random = semeado(2024);
  let segundas = 0;
  const n = 4000;
  for (let i = 0; i < n; i++) {
    const elmo = rollItem(1, 'warrior', 'helmet', { random, faixa: banda('Common') });
    if (elmo.linhas.filter((l) => l.implicito).length === 2) segundas++;
  }
  assert.ok(Math.abs(segundas / n - 0.1) < 0.015, `${segundas} of ${n}`);
});

test('a Common sword at stage 1 has only its base line', () => {
  const random = semeado(5);
  for (let i = 0; i < 100; i++) {
    const espada = rollItem(1, 'warrior', 'weapon', {
      random, faixa: banda('Common'), base: { nome: 'Espada Curta', icone: 'sword', classes: ['warrior', 'barbaro'] },
    });
    assert.equal(espada.linhas.length, 1);
    const dano = espada.stats.dmg;
    assert.ok(dano >= 9 && dano <= 16, String(dano));
    assert.deepEqual([espada.score, espada.valor], [2 * dano, Math.round(2 * dano * 0.9)]);
  }
});
