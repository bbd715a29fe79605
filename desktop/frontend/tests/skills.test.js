import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  bonusDeBuffs, custoDeMana, liberada, proximaSkill, regeneraMana, SKILLS, skillsDaClasse, temManaPara,
} from '../dist/src/game/skills.js';

const id = (skill) => skill?.id ?? null;

test('the next skill: the latest unlocked one that is off cooldown and paid for', () => {
  const casos = [
    // [class, hero, expected]
    ['mage', { nivel: 10, mana: 25 }, 'firetriple'],
    ['mage', { nivel: 10, mana: 20 }, 'fireball'],
    ['mage', { nivel: 10, mana: 10 }, null],
    ['mage', { nivel: 10, mana: null }, 'firetriple'], // absent mana means full
    ['mage', { nivel: 10, mana: NaN }, 'firetriple'],
    ['mage', { nivel: 9, mana: 30 }, 'fireball'],
    ['mage', { nivel: 10, mana: 30, recarga: { firetriple: 0.05 } }, 'fireball'],
    ['mage', { nivel: 10, mana: 30, recarga: { firetriple: 0, fireball: 3 } }, 'firetriple'],
    ['shaman', { nivel: 15, mana: 19 }, 'wildroots'],
    ['shaman', { nivel: 15, mana: 20 }, 'stormtotem'],
    ['warrior', { nivel: 10, recarga: { escudo: 4 } }, 'lamina'],
    ['warrior', { nivel: 10 }, 'escudo'],
    ['warrior', {}, 'lamina'], // no level means 1
    ['barbaro', { nivel: 10, recarga: { giro: 1, furia: 2 } }, null],
    ['paladino', { nivel: 50 }, null],
    ['constructor', { nivel: 50 }, null],
  ];
  for (const [cls, heroi, esperado] of casos) {
    assert.equal(id(proximaSkill({ recarga: {}, ...heroi }, cls)), esperado, `${cls} ${JSON.stringify(heroi)}`);
  }
  assert.equal(proximaSkill({ nivel: 10 }, 'archer').id, 'perfurante', 'a record without cooldowns');
});

test('a level-10 warrior alternates its skills under their cooldowns', () => {
  // One attack a second; a skill's cooldown starts when the attack that carries it starts.
  const heroi = { nivel: 10, recarga: {} };
  const usadas = [];
  for (let s = 0; s < 14; s++) {
    const skill = proximaSkill(heroi, 'warrior');
    usadas.push(id(skill));
    if (skill) heroi.recarga[skill.id] = skill.cd;
    for (const k of Object.keys(heroi.recarga)) {
      heroi.recarga[k] -= 1;
      if (heroi.recarga[k] <= 0) delete heroi.recarga[k];
    }
  }
  assert.deepEqual(usadas, [
    'escudo', 'lamina', null, null, null, null, null, 'lamina', null, null, null, null, 'escudo', 'lamina',
  ]);
});

test('casters pay in mana and regain 3 % of the maximum plus 1 a second', () => {
  assert.deepEqual(
    ['fireball', 'firetriple', 'healtotem', 'wildroots', 'stormtotem', 'lamina', 'furia'].map((k) =>
      custoDeMana(Object.values(SKILLS).flat().find((s) => s.id === k))),
    [12, 25, 20, 18, 20, 0, 0],
  );
  assert.equal(custoDeMana(null), 0);
  assert.ok(Math.abs(regeneraMana(0, 30, 1) - 1.9) < 1e-12);
  assert.equal(regeneraMana(29.5, 30, 1), 30);
  assert.equal(regeneraMana(-4, 30, 0), 0);
  for (const fora of [undefined, null, NaN, Infinity]) assert.equal(regeneraMana(fora, 42, 0.05), 42);
  assert.equal(temManaPara({ mana: 11.99 }, SKILLS.mage[0]), false);
  assert.equal(temManaPara({ mana: 12 }, SKILLS.mage[0]), true);

  // A level-10 mage with a 30 maximum: 25 for the volley; from the 5 left, 1.9 a second give
  // the fireball's 12 after 3.7 s; from nothing, the next 12 after 6.3 s, when the volley is
  // ready again but unpaid.
  const heroi = { nivel: 10, mana: 30, recarga: {} };
  const eventos = [];
  for (let t = 0; t < 12; t += 0.05) {
    const skill = proximaSkill(heroi, 'mage');
    if (skill) {
      heroi.recarga[skill.id] = skill.cd;
      heroi.mana -= custoDeMana(skill);
      eventos.push([skill.id, Math.round(t * 100) / 100]);
    }
    heroi.mana = regeneraMana(heroi.mana, 30, 0.05);
    for (const k of Object.keys(heroi.recarga)) if ((heroi.recarga[k] -= 0.05) <= 1e-9) delete heroi.recarga[k];
  }
  assert.deepEqual(eventos, [['firetriple', 0], ['fireball', 3.7], ['fireball', 10]]);
});

test('skills by class, unlock levels and the buff bonuses', () => {
  assert.deepEqual(skillsDaClasse('shaman').map((s) => s.id), ['healtotem', 'wildroots', 'stormtotem']);
  assert.deepEqual(skillsDaClasse('__proto__'), []);
  assert.equal(liberada(SKILLS.warrior[1], 9), false);
  assert.equal(liberada(SKILLS.warrior[1], 10), true);
  assert.equal(liberada(SKILLS.warrior[0], undefined), true);
  assert.deepEqual(bonusDeBuffs({ buffs: { furia: 2, lamina: 3, toString: 1 } }), { dano: 0.04, roubo: 0.04 });
  assert.deepEqual(bonusDeBuffs({ buffs: { furia: 0 } }), { dano: 0, roubo: 0 });
});
