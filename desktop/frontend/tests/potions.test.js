import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  addPotion, buyPotion, calculaCura, checkAutoHeal, COMPRA_MAX, configAutoHeal, createPotionState, DEFAULT_AUTO_HEAL,
  normalizaAutoHeal, normalizaPocoes, POCOES_DA_LOJA, POTION_COOLDOWN, POTION_IDS, POTION_TYPES, potionCount,
  removePotion, tickPotions, tipoPocao, totalPotions, usePotion,
} from '../dist/src/game/potions.js';

// A potion state holding `held` and having paid for `paid`, plus any other fields.
const pocoes = (held = {}, paid = held, extra = {}) => ({
  ...createPotionState(), inventory: { ...held }, purchased: { ...paid }, ...extra,
});

// Runs `fazer` and checks that it left the state exactly as it was.
const semMudar = (potions, fazer, nome) => {
  const antes = structuredClone(potions);
  const r = fazer(potions);
  assert.deepEqual(potions, antes, `${nome}: the state is unchanged`);
  return r;
};

test('the kinds: table order, all sold, own keys only', () => {
  assert.deepEqual(POTION_IDS, ['minor', 'normal', 'greater', 'superior', 'divine', 'elixir']);
  assert.deepEqual(POCOES_DA_LOJA, POTION_IDS);
  assert.deepEqual(POTION_TYPES.divine, {
    id: 'divine', nome: 'Pocao Divina', cor: '#ffd257', cura: 0, curaPct: 0.7, valor: 950, loja: true,
  });
  assert.ok(Object.isFrozen(POTION_TYPES.minor) && Object.isFrozen(POTION_IDS) && Object.isFrozen(DEFAULT_AUTO_HEAL));
  assert.equal(tipoPocao('elixir').nome, 'Elixir Primordial');
  for (const t of ['constructor', '__proto__', 'toString', ['minor'], undefined, 'Minor']) {
    assert.equal(tipoPocao(t), null, String(t));
  }
  const novo = createPotionState();
  novo.autoHeal.threshold = 0.5;
  assert.equal(createPotionState().autoHeal.threshold, 0.1, 'each state owns its settings');
});

test('heal of a kind: fixed life plus a rounded part of the maximum', () => {
  const casos = [
    ['superior', 1000, 400], ['elixir', 837, 837], ['minor', 10, 50], ['greater', 5000, 250],
    ['divine', 5, 4], ['superior', 1001, 400],
    ['constructor', 1000, 0], ['mega', 1000, 0],
    ['minor', NaN, 50], ['superior', NaN, 0], ['elixir', -100, 0], ['divine', Infinity, 0],
  ];
  for (const [tipo, max, cura] of casos) assert.equal(calculaCura(tipo, max), cura, `${tipo} at ${max}`);
});

test('usable counts are the smaller of held and paid, broken counts are none', () => {
  const p = pocoes({ minor: 5, normal: 4, greater: 2, superior: -1, divine: 2.5, elixir: '3' },
    { minor: 3, normal: 'x', greater: 9, superior: 4, divine: 2, elixir: 3, constructor: 7 });
  const esperado = { minor: 3, normal: 0, greater: 2, superior: 0, divine: 0, elixir: 0 };
  for (const id of POTION_IDS) assert.equal(potionCount(p, id), esperado[id], id);
  assert.equal(totalPotions(p), 5);
  assert.equal(potionCount(p, 'constructor'), 0);
  assert.equal(potionCount(pocoes({ minor: Number.MAX_SAFE_INTEGER + 2 }), 'minor'), 0);
  assert.equal(potionCount(pocoes({ minor: 4 }, {}), 'minor'), 0, 'stock of an old save without a purchase');
  assert.equal(totalPotions({ cooldown: 0 }), 0, 'an old record without maps');
  assert.equal(totalPotions(null), 0);
});

test('adding touches only the held stock; removing takes from both and drops kinds at 0', () => {
  const p = pocoes({ minor: 5 }, { minor: 3 });
  assert.equal(addPotion(p, 'normal', 2), true);
  assert.equal(addPotion(p, 'normal'), true);
  assert.deepEqual([p.inventory, p.purchased], [{ minor: 5, normal: 3 }, { minor: 3 }]);
  assert.equal(removePotion(p, 'minor', 2), true);
  assert.deepEqual([p.inventory, p.purchased], [{ minor: 3, normal: 3 }, { minor: 1 }]);
  assert.equal(removePotion(p, 'minor'), true);
  assert.deepEqual([p.inventory, p.purchased], [{ minor: 2, normal: 3 }, {}]);

  const velho = { cooldown: 0 };
  assert.equal(addPotion(velho, 'minor', 1), true, 'a record without a stock map gets one');
  assert.deepEqual(velho.inventory, { minor: 1 });
  const quebrado = pocoes({ minor: -4 });
  assert.equal(addPotion(quebrado, 'minor', 2), true);
  assert.equal(quebrado.inventory.minor, 2, 'a broken count held nothing');
});

test('refused adds and removes change nothing', () => {
  const casos = [
    ['add unknown kind', (p) => addPotion(p, 'constructor', 1)],
    ['add zero', (p) => addPotion(p, 'minor', 0)],
    ['add a fraction', (p) => addPotion(p, 'minor', 2.5)],
    ['add a string', (p) => addPotion(p, 'minor', '2')],
    ['add negative', (p) => addPotion(p, 'minor', -1)],
    ['add NaN', (p) => addPotion(p, 'minor', NaN)],
    ['add past a safe integer', (p) => addPotion(p, 'greater', Number.MAX_SAFE_INTEGER)],
    ['remove more than usable', (p) => removePotion(p, 'minor', 4)],
    ['remove unpaid stock', (p) => removePotion(p, 'normal', 1)],
    ['remove a fraction', (p) => removePotion(p, 'minor', 0.5)],
    ['remove zero', (p) => removePotion(p, 'minor', 0)],
    ['remove unknown kind', (p) => removePotion(p, '__proto__', 1)],
  ];
  for (const [nome, fazer] of casos) {
    const p = pocoes({ minor: 5, normal: 2, greater: 10 }, { minor: 3, greater: 10 });
    assert.equal(semMudar(p, fazer, nome), false, nome);
  }
  assert.equal(addPotion(null, 'minor', 1), false);
  const velho = { cooldown: 0 };
  assert.equal(semMudar(velho, (p) => addPotion(p, 'minor', 0), 'no map is made for a refusal'), false);
});

test('drinking heals up to the maximum, spends one paid potion and starts the cooldown', () => {
  const p = pocoes({ minor: 5, superior: 1 }, { minor: 3, superior: 1 });
  assert.deepEqual(usePotion(p, 'minor', 5, 10), { curado: 5, novo: 10 });
  assert.deepEqual([p.inventory.minor, p.purchased.minor, p.cooldown], [4, 2, POTION_COOLDOWN]);
  assert.deepEqual(p.stats, { used: 1, healed: 5, autoTriggers: 0 });
  p.cooldown = 0;
  assert.deepEqual(usePotion(p, 'superior', 100, 1000), { curado: 400, novo: 500 });
  assert.deepEqual([p.inventory, p.purchased], [{ minor: 4 }, { minor: 2 }]);
  assert.deepEqual(p.stats, { used: 2, healed: 405, autoTriggers: 0 });

  const velho = { inventory: { minor: 1 }, purchased: { minor: 1 } };
  const max = 14.827720687223822;
  assert.deepEqual(usePotion(velho, 'minor', 5.488577662957344, max), { curado: max - 5.488577662957344, novo: max },
    'a heal that covers the missing life lands on the maximum itself');
  assert.equal(velho.stats.used, 1, 'an old record without statistics gets them');
  assert.equal(velho.cooldown, POTION_COOLDOWN);
});

test('drinking checks life, cooldown, full life and stock in that order and changes nothing when it refuses', () => {
  const VIDA = 'Vida invalida.';
  const COOLDOWN = 'Aguarde o cooldown.';
  const CHEIA = 'Vida cheia.';
  const SEM = 'Sem pocoes compradas. Compre no mercador.';
  const emCooldown = { cooldown: 2 };
  const casos = [
    ['life NaN before everything', emCooldown, ['mega', NaN, 10], VIDA],
    ['life 0', {}, ['minor', 0, 10], VIDA],
    ['negative maximum', {}, ['minor', 5, -10], VIDA],
    ['infinite maximum', {}, ['minor', 5, Infinity], VIDA],
    ['life as text', {}, ['minor', '5', 10], VIDA],
    ['cooldown before full life and stock', emCooldown, ['mega', 10, 10], COOLDOWN],
    ['full life before stock', {}, ['mega', 10, 10], CHEIA],
    ['above the maximum', {}, ['minor', 12, 10], CHEIA],
    ['unknown kind', {}, ['mega', 5, 10], SEM],
    ['inherited name', {}, ['constructor', 5, 10], SEM],
    ['held but unpaid', {}, ['normal', 5, 10], SEM],
    ['paid but not held', {}, ['divine', 5, 10], SEM],
    ['an old record without maps', { inventory: undefined, purchased: undefined }, ['minor', 5, 10], SEM],
  ];
  for (const [nome, extra, [tipo, hp, max], erro] of casos) {
    const p = pocoes({ minor: 5, normal: 2 }, { minor: 3, divine: 4 }, extra);
    const r = semMudar(p, (q) => usePotion(q, tipo, hp, max), nome);
    assert.deepEqual(r, { curado: 0, erro }, nome);
  }
  const velho = { cooldown: 0 };
  assert.equal(semMudar(velho, (p) => usePotion(p, 'minor', 5, 10), 'bare record').erro, SEM);
});

test('the cooldown runs down to 0 and bad steps or stored values do no harm', () => {
  const p = pocoes({}, {}, { cooldown: POTION_COOLDOWN });
  tickPotions(p, 1);
  assert.equal(p.cooldown, 2.5);
  for (const dt of [NaN, -5, undefined, '1']) {
    tickPotions(p, dt);
    assert.equal(p.cooldown, 2.5, `step ${dt}`);
  }
  tickPotions(p, 10);
  assert.equal(p.cooldown, 0);
  for (const guardado of [undefined, NaN, '3', -1, Infinity]) {
    const q = { cooldown: guardado };
    tickPotions(q, 0.05);
    assert.equal(q.cooldown, 0, `stored ${guardado}`);
  }
  assert.doesNotThrow(() => tickPotions(null, 1));
});

test('the automatic heal picks the smallest potion that covers the missing life, else the largest', () => {
  // [name, held and paid, settings, life, maximum, expected kind or null]
  const todas = { minor: 1, normal: 1, greater: 1 };
  const casos = [
    ['missing 100: Normal covers it', todas, { threshold: 0.9 }, 100, 200, 'normal'],
    ['missing 400: Greater, the largest', todas, { threshold: 0.9 }, 100, 500, 'greater'],
    ['missing 40: Minor, not the Elixir', { minor: 1, elixir: 1 }, { threshold: 0.9 }, 60, 100, 'minor'],
    ['missing 60: only the Elixir covers it', { minor: 1, elixir: 1 }, { threshold: 0.9 }, 40, 100, 'elixir'],
    ['none covers, equal heals: the earlier kind', { greater: 1, superior: 1 }, { threshold: 0.9 }, 325, 625, 'greater'],
    ['both cover, equal heals: the earlier kind', { greater: 1, superior: 1 }, { threshold: 0.9 }, 425, 625, 'greater'],
    ['missing 200: Greater, not the larger Divine', { normal: 1, greater: 1, divine: 1 }, { threshold: 0.9 }, 800, 1000, 'greater'],
    ['minTier Greater with only Minor', { minor: 3 }, { minTier: 'greater' }, 10, 1000, null],
    ['minTier Greater skips Minor', { minor: 3, divine: 1 }, { minTier: 'greater' }, 10, 1000, 'divine'],
    ['an unknown minTier admits every kind', { minor: 1 }, { minTier: 'constructor' }, 10, 1000, 'minor'],
    ['switched off', todas, { enabled: false }, 10, 1000, null],
    ['life at the threshold', todas, { threshold: 0.5 }, 500, 1000, null],
    ['life just below the threshold', todas, { threshold: 0.5 }, 499, 1000, 'greater'],
    ['a broken threshold counts 10 %', todas, { threshold: 2 }, 150, 1000, null],
    ['no usable stock', {}, {}, 10, 1000, null],
    ['a potion that would heal nothing is not drunk', { superior: 1 }, {}, 0.05, 1, null],
    ['dead or broken life', todas, {}, 0, 1000, null],
  ];
  for (const [nome, stock, cfg, hp, max, esperado] of casos) {
    const p = pocoes(stock, stock, { autoHeal: { ...DEFAULT_AUTO_HEAL, ...cfg } });
    if (esperado === null) {
      assert.equal(semMudar(p, (q) => checkAutoHeal(q, hp, max), nome), null, nome);
      continue;
    }
    const cura = Math.min(calculaCura(esperado, max), max - hp);
    assert.deepEqual(checkAutoHeal(p, hp, max), { tipo: esperado, curado: cura, novo: hp + cura }, nome);
    assert.deepEqual([potionCount(p, esperado), p.cooldown], [stock[esperado] - 1, POTION_COOLDOWN], nome);
    assert.deepEqual(p.stats, { used: 1, healed: cura, autoTriggers: 1 }, nome);
  }
});

test('the automatic heal waits for the cooldown and works on a record without settings', () => {
  const p = pocoes({ minor: 2 }, { minor: 2 }, { cooldown: 0.05 });
  assert.equal(semMudar(p, (q) => checkAutoHeal(q, 5, 100), 'cooldown running'), null);
  tickPotions(p, 0.05);
  assert.equal(checkAutoHeal(p, 5, 100).tipo, 'minor');
  assert.equal(checkAutoHeal(p, 5, 100), null, 'its own drink started the cooldown');

  const velho = { inventory: { normal: 1 }, purchased: { normal: 1 } };
  assert.deepEqual(checkAutoHeal(velho, 5, 100), { tipo: 'normal', curado: 95, novo: 100 }, 'the defaults apply');
});

test('buying checks kind, quantity and gold in that order and changes nothing when it refuses', () => {
  const TIPO = 'Tipo invalido.';
  const QTD = 'Quantidade invalida.';
  const OURO = 'Ouro insuficiente.';
  const casos = [
    ['unknown kind before the rest', ['mega', 0, 99], TIPO],
    ['inherited name', ['__proto__', 1000, 1], TIPO],
    ['no kind', [undefined, 1000, 1], TIPO],
    ['21 potions', ['minor', 1e6, COMPRA_MAX + 1], QTD],
    ['0 potions', ['minor', 1e6, 0], QTD],
    ['2.5 potions', ['minor', 1e6, 2.5], QTD],
    ['quantity as text', ['minor', 1e6, '2'], QTD],
    ['quantity before gold', ['minor', 0, -1], QTD],
    ['one coin short', ['normal', 129, 2], OURO],
    ['gold as text', ['minor', '1000', 1], OURO],
    ['gold NaN', ['minor', NaN, 1], OURO],
    ['no gold', ['minor', undefined, 1], OURO],
    ['past a safe integer', ['greater', 1e6, 1], QTD],
  ];
  for (const [nome, [tipo, ouro, qtd], erro] of casos) {
    const p = pocoes({ minor: 1, greater: Number.MAX_SAFE_INTEGER }, { minor: 1 });
    const r = semMudar(p, (q) => buyPotion(q, tipo, ouro, qtd), nome);
    assert.deepEqual(r, { ok: false, erro }, nome);
  }
});

test('buying pays for the potions and makes them usable', () => {
  const p = pocoes({ minor: 5, normal: 2 }, { normal: -3 });
  assert.deepEqual(buyPotion(p, 'normal', 195, 3), { ok: true, gasto: 195, qtd: 3 });
  assert.deepEqual(buyPotion(p, 'minor', 25), { ok: true, gasto: 25, qtd: 1 });
  assert.deepEqual([p.inventory, p.purchased], [{ minor: 6, normal: 5 }, { normal: 3, minor: 1 }],
    'a broken balance counts 0; old unpaid stock stays unusable');
  assert.equal(totalPotions(p), 4);
  assert.deepEqual(buyPotion(p, 'elixir', 50000, COMPRA_MAX), { ok: true, gasto: 50000, qtd: 20 });

  for (const velho of [{ cooldown: 0 }, { inventory: 'minor', purchased: [5] }]) {
    assert.equal(buyPotion(velho, 'minor', 100, 2).ok, true, 'a record whose maps are missing or broken');
    assert.deepEqual([velho.inventory, velho.purchased], [{ minor: 2 }, { minor: 2 }]);
  }
});

test('loaded settings keep every valid choice and default each broken field', () => {
  const casos = [
    [undefined, DEFAULT_AUTO_HEAL],
    ['on', DEFAULT_AUTO_HEAL],
    [{ enabled: false, threshold: 0.333, minTier: 'divine' }, { enabled: false, threshold: 0.33, minTier: 'divine' }],
    [{ enabled: 'no', threshold: 0.95, minTier: 'constructor' }, DEFAULT_AUTO_HEAL],
    [{ threshold: 0.05 }, { ...DEFAULT_AUTO_HEAL, threshold: 0.05 }],
    [{ threshold: 0.9 }, { ...DEFAULT_AUTO_HEAL, threshold: 0.9 }],
    [{ threshold: 0.049 }, DEFAULT_AUTO_HEAL],
    [{ threshold: NaN, minTier: ['greater'] }, DEFAULT_AUTO_HEAL],
    [{ threshold: '0.5', enabled: 0 }, DEFAULT_AUTO_HEAL],
  ];
  for (const [cfg, esperado] of casos) assert.deepEqual(normalizaAutoHeal(cfg), esperado, JSON.stringify(cfg));
  assert.notEqual(normalizaAutoHeal(undefined), DEFAULT_AUTO_HEAL);
});

test('changing settings is all or nothing and never touches the stock', () => {
  const p = pocoes({ minor: 2 }, { minor: 2 }, { autoHeal: { enabled: false, threshold: 0.2, minTier: 'greater' } });
  const r = configAutoHeal(p, { threshold: 0.3 });
  assert.deepEqual(r, { ok: true, autoHeal: { enabled: false, threshold: 0.3, minTier: 'greater' } });
  assert.deepEqual(p.autoHeal, r.autoHeal);
  assert.notEqual(r.autoHeal, p.autoHeal, 'a copy is returned');
  assert.deepEqual(configAutoHeal(p, { enabled: true, minTier: 'minor', threshold: 0.456, outro: 1 }).autoHeal,
    { enabled: true, threshold: 0.46, minTier: 'minor' });
  assert.deepEqual([p.inventory, p.purchased], [{ minor: 2 }, { minor: 2 }]);

  const recusas = [
    ['threshold above the range', { threshold: 0.95 }],
    ['threshold below the range', { threshold: 0.04 }],
    ['empty patch', {}],
    ['only unknown fields', { outro: true }],
    ['only an absent field', { enabled: undefined }],
    ['one bad field spoils the rest', { enabled: false, minTier: 'mega' }],
    ['enabled as text', { enabled: 'false' }],
    ['inherited kind', { minTier: 'constructor' }],
    ['threshold as text', { threshold: '0.3' }],
    ['fields only on the prototype', JSON.parse('{"__proto__": {"enabled": false}}')],
    ['no patch', null],
    ['a list', [true]],
  ];
  for (const [nome, patch] of recusas) {
    assert.deepEqual(semMudar(p, (q) => configAutoHeal(q, patch), nome), { ok: false }, nome);
  }

  const quebrado = { autoHeal: { enabled: 'x', threshold: 2, minTier: 'divine' } };
  assert.deepEqual(configAutoHeal(quebrado, { enabled: false }).autoHeal, { enabled: false, threshold: 0.1, minTier: 'divine' },
    'broken stored fields are repaired, valid ones kept');
  const semNada = {};
  assert.deepEqual(configAutoHeal(semNada, { minTier: 'elixir' }).autoHeal, { ...DEFAULT_AUTO_HEAL, minTier: 'elixir' });
});

test('a loaded potion state is rebuilt field by field', () => {
  for (const guardado of [undefined, null, 'pocoes', 7, [1, 2]]) {
    assert.deepEqual(normalizaPocoes(guardado), createPotionState(), String(guardado));
  }
  const bom = pocoes({ minor: 4, elixir: 1 }, { minor: 2, divine: 3 }, {
    cooldown: 1.25, autoHeal: { enabled: false, threshold: 0.35, minTier: 'normal' },
    stats: { used: 9, healed: 812.5, autoTriggers: 4 },
  });
  const limpo = normalizaPocoes(bom);
  assert.deepEqual(limpo, bom, 'a sound record keeps everything');
  assert.ok(limpo.inventory !== bom.inventory && limpo.autoHeal !== bom.autoHeal && limpo.stats !== bom.stats);

  const salvo = JSON.parse(`{
    "inventory": { "minor": "3", "normal": -2, "greater": 2.5, "superior": 0, "divine": 1e300, "elixir": 2,
                   "__proto__": { "minor": 9 }, "constructor": 5, "mega": 4 },
    "purchased": { "minor": 3, "elixir": null, "__proto__": 1 },
    "cooldown": "2",
    "autoHeal": { "enabled": "yes", "threshold": 0.5, "minTier": "__proto__" },
    "stats": { "used": -1, "healed": "40", "autoTriggers": 3 }
  }`);
  const antes = structuredClone(salvo);
  const r = normalizaPocoes(salvo);
  assert.deepEqual(r, {
    inventory: { elixir: 2 }, purchased: { minor: 3 }, cooldown: 0,
    autoHeal: { enabled: true, threshold: 0.5, minTier: 'minor' },
    stats: { used: 0, healed: 0, autoTriggers: 3 },
  });
  assert.equal(Object.getPrototypeOf(r.inventory), Object.prototype);
  assert.deepEqual(salvo, antes, 'the stored record is not changed');

  const campos = [
    ['missing fields', {}, createPotionState()],
    ['maps that are not maps', { inventory: [3], purchased: 'minor', stats: 5 }, createPotionState()],
    ['NaN and infinities', { cooldown: NaN, stats: { used: NaN, healed: Infinity, autoTriggers: -Infinity } }, createPotionState()],
    ['a negative cooldown', { cooldown: -3 }, createPotionState()],
  ];
  for (const [nome, guardado, esperado] of campos) assert.deepEqual(normalizaPocoes(guardado), esperado, nome);
});
