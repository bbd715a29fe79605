import { test } from 'node:test';
import assert from 'node:assert/strict';
import { stats } from '../dist/src/game/stats.js';
import { CHAVES_DO_TOTAL, gearScore, totalStats } from '../dist/src/game/equipment-stats.js';
import { derivados } from '../dist/src/game/attributes.js';
import { gastaPonto, pontosDevidos } from '../dist/src/game/attribute-points.js';
import { linhasPainel } from '../dist/src/game/attribute-lines.js';
import { createGame } from '../dist/src/game/state.js';
import { peca } from './helpers/pecas.js';

const perto = (atual, esperado, nome) => assert.ok(Math.abs(atual - esperado) < 1e-9, `${nome}: ${atual} ≠ ${esperado}`);
const confere = (S, esperado, nome = '') => {
  for (const [k, v] of Object.entries(esperado)) {
    if (typeof v === 'number') perto(S[k], v, `${nome} ${k}`);
    else assert.deepEqual(S[k], v, `${nome} ${k}`);
  }
};

// Level 1, starting attributes: Strength 10 gives 5.5 damage (casters take 30 mana × 0.2 = 6
// instead), Agility 10 gives 2.5 armour and the 4 % attack speed, Vitality 10 gives 40 life.
test('a new hero of each class', () => {
  const casos = {
    mage: { dmg: 13 + 6, arm: 2 + 2.5, maxHp: 95 + 40, as: 0.9 * 1.04, manaMax: 30, usaMana: true, tipoDano: 'magico' },
    shaman: { dmg: 12 + 6, arm: 3 + 2.5, maxHp: 110 + 40, as: 0.85 * 1.04, usaMana: true, tipoDano: 'terra' },
    warrior: { dmg: 19.5, arm: 8.5, maxHp: 170, as: 1.092, reducaoExtra: 0.12, ranged: false, range: 46 },
    archer: { dmg: 11 + 5.5, arm: 3 + 2.5, maxHp: 95 + 40, as: 1.25 * 1.04, ganhoDeItens: 1.3, speed: 140 },
    crossbowman: { dmg: 21 + 5.5, arm: 5 + 2.5, maxHp: 105 + 40, as: 0.72 * 1.04, armorPen: 0.15 },
    barbaro: {
      dmg: 19 + 5.5, arm: 4 + 2.5, maxHp: 115 + 40, as: 0.8 * 1.04, sangramento: { chance: 0.5, frac: 0.35, duracao: 5 },
    },
  };
  for (const [cls, esperado] of Object.entries(casos)) {
    const S = stats(createGame(cls));
    confere(S, { ritmo: 1.04, cc: 0, cd: 0, skill: 1.2, ...esperado }, cls);
    assert.equal(S.usaMana, esperado.usaMana ?? false, cls);
  }
  const mago = createGame('mage');
  mago.heroi.attr.forca = 60;
  assert.equal(stats(mago).dmg, 19, 'Strength adds nothing to a caster');
  assert.equal(createGame('warrior').heroi.hp, 130, 'a new hero starts below the maximum');
});

test('an equipped hero, worked out by hand', () => {
  const jogo = createGame('archer');
  Object.assign(jogo.heroi, {
    nivel: 11, attr: { forca: 10, agilidade: 30, vitalidade: 20, energia: 10, sorte: 9, confiabilidade: 10 },
  });
  const eq = jogo.inv.equipado;
  eq.weapon = peca('arco', 'weapon', { nivel: 2, req: { agilidade: 25 }, stats: { dmg: 20, cc: 0.02, as: 0.05 } });
  eq.armor = peca('gibao', 'armor', { material: 'leather', req: { agilidade: 12 }, stats: { arm: 10, hp: 30, resGelo: 0.02 },
    unicos: ['resGelo'] });
  eq.helmet = peca('elmo', 'helmet', { req: { forca: 20 }, stats: { arm: 5, blk: 0.03 } });
  eq.ringL = peca('anel', 'ringL', { semBase: true, stats: { arm: 2, resVeneno: 0.04, fogo: 10 } });
  // Worn totals: the bow at +2 gives dmg 20 + max(2, round(1.6)) = 22, cc 0.0204, as 0.051; the
  // helmet's Forca 20 is not met, so it gives nothing; the leather chest adds dmgBonus 0.2.
  // Archer gain 1.3 on the offence: dmg 28.6, cc 0.02652, as 0.0663, fogo 13; arm 12, hp 30 as is.
  // Attributes: dmg 5.5, arm 7.5, as 0.04 + 20 × 0.01 = 0.24, cc 20 × 0.0005 + Luck 9 → 0.0025,
  // hp 80, Reliability 10 → cut 10/250 = 0.04 and resistances + 5 × 0.0025 = 0.0125.
  // Class at level 11 (n = 10): dmg 11 + 28, arm 3 + 6, hp 95 + 100.
  const S = stats(jogo);
  confere(S, {
    dmg: (11 + 28 + 28.6 + 5.5) * 1.2,
    arm: 3 + 6 + 12 + 7.5,
    maxHp: 95 + 100 + 30 + 80,
    cc: 0.02652 + 0.01 + 0.0025,
    as: 1.25 * (1 + 0.0663 + 0.24),
    ritmo: 1 + 0.0663 + 0.24,
    fogo: 13 * 1.2,
    resGelo: 0.02 + 0.0125,
    resVeneno: 0.04 + 0.0125,
    resFogo: 0.0125,
    resMagico: 0.0125,
    blk: 0,
    reducaoExtra: 0.04,
    sorte: 0.0025,
  });
  confere(S.critSources, { base: 0, agilidade: 0.01, sorte: 0.0025, itens: 0.02652 }, 'critSources');
  confere(S.fontes, { material: 0.2, lento: 0 }, 'fontes');
  confere(S.fontes.classe, { dmg: 39, arm: 9, hp: 195 }, 'fontes.classe');
  perto(S.fontes.itens.dmg, 28.6, 'fontes.itens');
});

test('caps, buffs, slows and the traits', () => {
  const com = (cls, mexe) => {
    const jogo = createGame(cls);
    mexe(jogo);
    return stats(jogo);
  };
  const item = (stats) => (jogo) => {
    jogo.inv.equipado.amulet = peca('x', 'amulet', { semBase: true, stats });
  };
  confere(com('warrior', item({ cc: 0.5, cd: 0.4, blk: 0.9, pen: 2, armorIgnore: 0.8, resProjetil: 0.9 })),
    { cc: 0.3, cd: 0.4, blk: 0.5, pen: 0.75, armorIgnore: 0.5, resProjetil: 0.6 }, 'caps');
  confere(com('crossbowman', item({ armorPen: 0.7 })), { armorPen: 0.75 }, 'crossbow');
  confere(com('warrior', item({ resFogo: 0.9 })), { resFogo: 0.75 }, 'resistance');
  confere(com('archer', item({ resProjetil: 0.2, hp: 20, dmg: 10 })),
    { resProjetil: 0.2, maxHp: 135 + 20, dmg: 16.5 + 13 }, 'the archer gain misses defence');
  confere(com('mage', item({ mana: 20 })), { manaMax: 50, mana: 30, dmg: 13 + 10 }, 'item mana feeds caster damage');
  confere(com('warrior', item({ ms: 0.1, gf: 0.2, ls: 0.03 })), { speed: 132 * 1.1, gf: 0.2, ls: 0.03 }, 'plain items');

  const furia = (restante) => (jogo) => {
    jogo.heroi.buffs = { furia: restante, lamina: 3, constructor: 4 };
  };
  confere(com('barbaro', furia(2)), { dmg: 24.5 * 1.04, ls: 0.04 }, 'Furia');
  confere(com('barbaro', furia(0)), { dmg: 24.5, ls: 0 }, 'Furia over');

  const lento = (as) => (jogo) => {
    jogo.heroi.lento = { restante: 2, as };
  };
  confere(com('warrior', lento(0.25)), { as: 1.092 * 0.75, ritmo: 1.04 * 0.75 }, 'Nevasca');
  confere(com('warrior', lento(0.6)), { as: 1.05 * 1.04 * 0.4, ritmo: 0.5 }, 'tempo stops at 0.5, speed does not');
  confere(com('warrior', (j) => { j.heroi.lento = { restante: 0, as: 0.6 }; }), { as: 1.092 }, 'slow over');
  confere(com('warrior', item({ as: 3 })), { as: 1.05 * 4.04, ritmo: 3 }, 'tempo stops at 3, speed does not');
});

test('the attribute part of the stats', () => {
  const casos = [
    [{}, { dmg: 5.5, arm: 2.5, as: 0.04, cc: 0, hp: 40, mana: 30, skill: 1.2, sorte: 0, reducao: 0, resElemental: 0 }],
    [{ agilidade: 30 }, { as: 0.24, cc: 0.01, arm: 7.5 }],
    [{ agilidade: 4 }, { as: 0.04, cc: 0, arm: 1 }],
    [{ sorte: 5 }, { sorte: 0.0025, cc: 0.0025 }],
    [{ sorte: 9 }, { sorte: 0.0025 }],
    [{ sorte: 10 }, { sorte: 0.005 }],
    [{ sorte: -7 }, { sorte: 0 }],
    [{ confiabilidade: 100 }, { reducao: 100 / 340, resElemental: 0.125 }],
    [{ confiabilidade: 3 }, { resElemental: 0.0025 }],
  ];
  for (const [attr, esperado] of casos) confere(derivados(attr), esperado, JSON.stringify(attr));
  const jogo = createGame('warrior');
  jogo.heroi.attr.confiabilidade = 2;
  confere(stats(jogo), { resFogo: 0.0025, resGelo: 0.0025, resMagico: 0.0025, resVeneno: 0.0025 }, 'poison too');
});

test('points owed, and spending one', () => {
  assert.equal(pontosDevidos(1, { forca: 40 }), 0);
  assert.equal(pontosDevidos(0, {}), 0);
  assert.equal(pontosDevidos(10, { forca: 12, agilidade: 11, sorte: 1, energia: 4 }), 5);
  assert.equal(pontosDevidos(10, { mistério: 3 }), 6, 'a key without a starting value counts from 0');
  const heroi = createGame().heroi;
  heroi.pontos = 2;
  delete heroi.attr.sorte;
  assert.deepEqual(gastaPonto(heroi, 'sorte'), { ok: true, id: 'sorte', valor: 1, pontos: 1 });
  assert.deepEqual(gastaPonto(heroi, 'forca'), { ok: true, id: 'forca', valor: 11, pontos: 0 });
});

test('the attribute panel lines', () => {
  const attr = { forca: 10, agilidade: 30, vitalidade: 10, energia: 15, sorte: 12, confiabilidade: 7 };
  const S = { dmg: 20, arm: 12.5, as: 1.2345, ritmo: 1.25, hp: 99.6, maxHp: 170.4 };
  assert.deepEqual(linhasPainel(attr, S), {
    forca: ['Dano(taxa): 18~22'],
    agilidade: ['Defesa(taxa): 13', 'Chance critica da Agilidade: +1.00%', 'Velocidade de ataque: 1.23/s (+25%)'],
    vitalidade: ['HP: 100 / 170'],
    energia: ['Mana: 40 / 40', 'Dano da Skill: 130%'],
    sorte: ['Chance critica: +0.50%', 'Chance de item: +0.50%'],
    confiabilidade: ['Reducao de dano: 3%', 'Resistencias: +0.75%'],
  });
  const lento = linhasPainel(attr, { ...S, ritmo: 0.78 }).agilidade[2];
  assert.equal(lento, 'Velocidade de ataque: 1.23/s (-22%)');
  assert.equal(linhasPainel(attr, { ...S, ritmo: 0.999 }).agilidade[2], 'Velocidade de ataque: 1.23/s (+0%)');
});

test('equipment totals skip what the hero cannot use; the gear score counts it', () => {
  const inv = createGame().inv;
  inv.equipado.weapon = peca('espada', 'weapon', { req: { forca: 30 }, stats: { dmg: 50 } });
  inv.equipado.armor = peca('tunica', 'armor', { material: 'cloth', stats: { arm: 1, hp: 20, outra: 5 } });
  inv.equipado.legs = peca('placas', 'legs', { material: 'cloth', stats: { arm: 6 } });
  const total = totalStats(inv, { forca: 10 });
  assert.equal(Object.keys(total).length, 23);
  assert.deepEqual([total.dmg, total.arm, total.hp, total.dmgBonus, total.outra], [0, 7, 20, 0.4, undefined]);
  assert.equal(totalStats(inv).dmg, 50);
  // 50 × 2 + 7 × 1.5 + 20 × 0.4 + 0.4 × 100 = 158.5
  assert.equal(gearScore(inv), 159);
  inv.equipado.armor.req = { forca: 11 };
  const umDeCada = Object.fromEntries(CHAVES_DO_TOTAL.map((k, i) => [k, i + 1]));
  const anel = createGame().inv;
  anel.equipado.ringL = peca('todas', 'ringL', { semBase: true, stats: umDeCada });
  assert.deepEqual(totalStats(anel, {}), umDeCada, 'every key lands on itself');
  assert.deepEqual([totalStats(inv, {}).dmgBonus, totalStats(inv, {}).hp], [0, 0], 'its material goes with it');
});
