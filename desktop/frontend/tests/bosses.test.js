import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  bossDamageMultiplier, bossSkill, danoDaSkillElemental, lancaSkillElemental, prepareBossSkill, preparaSkillElemental,
  skillElementalDe,
} from '../dist/src/game/boss-skills.js';
import { bossDoMapa, resDoInimigo } from '../dist/src/game/bestiary.js';
import { encounterWave, rollSpiderLoot, spiderEligible, spiderSubBoss } from '../dist/src/game/encounters.js';
import { HUNTS } from '../dist/src/game/hunts.js';
import { stats } from '../dist/src/game/stats.js';
import { naHunt, poeInimigo } from './helpers/luta.js';
import { roteiro, roteiroEntaoSemente, semeado } from './helpers/random.js';

const chefe = (mapa, campos = {}) => ({ boss: true, subBoss: false, cd: 0, t: bossDoMapa(mapa, 6), ...campos });

test("a boss's own skill: the strike it was about to make becomes a cast, then 5 s of extra damage", () => {
  const f = chefe('eclipsecitadel');
  assert.equal(bossSkill(f).nome, 'Coroa do eclipse');
  assert.equal(prepareBossSkill(f, 10, true), true, 'in contact with its strike ready: the cast starts');
  assert.equal(prepareBossSkill(f, 11.45, true), true, 'it stands for the 1.5-s wind-up');
  assert.equal(prepareBossSkill(f, 11.5, true), false);
  assert.deepEqual([f.bossBuffUntil, f.bossReadyAt, f.bossImpact, f.sonsSkills], [16.5, 21.5, true, { eclipse: 1 }]);
  assert.equal(bossDamageMultiplier(f, 12), 1.22);
  assert.equal(bossDamageMultiplier(f, 16.5), 1);
  assert.equal(prepareBossSkill(f, 21.45, true), false, 'cooling down');
  f.cd = 0.4;
  assert.equal(prepareBossSkill(f, 21.5, true), false, 'waits for its strike to come round');
  f.cd = 0;
  assert.equal(prepareBossSkill(f, 21.55, true), true);

  assert.equal(prepareBossSkill({ boss: false, cd: 0, t: { bossSkill: 'eclipse' } }, 10, true), false);
  assert.equal(bossDamageMultiplier({ boss: false, bossBuffUntil: 99, t: { bossSkill: 'eclipse' } }, 10), 1);
  const longe = chefe('sunscar');
  assert.equal(prepareBossSkill(longe, 10, false), false);
  assert.equal(longe.bossReadyAt, undefined, 'walking in costs nothing');
});

test('a boss stunned mid-cast loses the cast and waits its whole cooldown', () => {
  const f = chefe('carvena');
  prepareBossSkill(f, 10, true);
  assert.equal(prepareBossSkill(f, 10.5, true, true), false);
  assert.deepEqual([f.bossCast, f.bossReadyAt, f.bossImpact], [null, 22.5, undefined]);
  assert.equal(prepareBossSkill(f, 22.45, true), false);
  assert.equal(prepareBossSkill(f, 22.5, true), true);
});

test("the Great Yeti's \"Nevasca\": first 6 s after it is seen, never during its own skill, then every 12 s", () => {
  const f = chefe('frostpass');
  assert.equal(skillElementalDe(f).nome, 'Nevasca');
  assert.equal(preparaSkillElemental(f, 10, false), null);
  assert.equal(f.elementalReadyAt, 16);
  f.bossCast = { ini: 15.9, until: 17 };
  assert.equal(preparaSkillElemental(f, 16, true), null, 'its own skill is being prepared');
  f.bossCast = null;
  assert.equal(preparaSkillElemental(f, 16.05, true), 'inicio');
  assert.equal(preparaSkillElemental(f, 17.2, true), 'lancando');
  assert.equal(preparaSkillElemental(f, 17.25, true).id, 'nevasca');
  assert.deepEqual([f.castElemental, f.elementalReadyAt, f.sonsSkills], [null, 29.25, { nevasca: 1 }]);

  preparaSkillElemental(f, 29.25, true);
  assert.equal(preparaSkillElemental(f, 29.5, true, true), null, 'a stun abandons it');
  assert.deepEqual([f.castElemental, f.elementalReadyAt], [null, 35.5]);

  assert.equal(skillElementalDe({ ...f, subBoss: true }), null, 'never for the sub-boss');
  assert.equal(skillElementalDe(chefe('ashforge')), null);
  assert.equal(preparaSkillElemental(chefe('ashforge'), 10, true), null);
});

test('elemental spells: pure damage of their type; "Raio Arcano" ignores armour, and none can be blocked', () => {
  const base = { arm: 80, reducaoExtra: 0, resFogo: 0, resGelo: 0.5, resMagico: 0, resVeneno: 0 };
  const raio = skillElementalDe(chefe('templo'));
  const contra80 = danoDaSkillElemental(raio, 50, base, {});
  assert.deepEqual(contra80, danoDaSkillElemental(raio, 50, { ...base, arm: 0 }, {}));
  assert.equal(contra80.total, 80, '50 × 1.6');
  // "Nevasca": 50 × 1.4 = 70 through half the armour (40 of 80: a half) and 50 % ice resistance.
  const nevasca = skillElementalDe(chefe('frostpass'));
  assert.equal(danoDaSkillElemental(nevasca, 50, base, {}).total, 18);
  assert.equal(danoDaSkillElemental(nevasca, 50, base, {}, 1.1).total, 19);
  assert.deepEqual(Object.keys(danoDaSkillElemental(nevasca, 50, base, {}).partes), ['gelo']);
});

test('a landing spell hits, slows or burns the hero, and may fell it', () => {
  const jogo = naHunt('warrior', { hp: 1000 });
  const S = { ...stats(jogo), maxHp: 1000, blk: 0.5 };
  const yeti = poeInimigo(jogo, bossDoMapa('frostpass', 1), 250, { boss: true, atk: 40 });
  // No draw at all: the spell ignores block.
  assert.equal(lancaSkillElemental(jogo, S, yeti, skillElementalDe(yeti)), false);
  assert.deepEqual(jogo.heroi.lento, { restante: 4, as: 0.25 });
  const [marca] = jogo.fx;
  assert.deepEqual([marca.tipo, marca.skill, marca.sourceId, marca.x, marca.y, marca.dur], ['boss-impact', 'nevasca', yeti.id, 151, 148, 0.65]);
  const dano = 1000 - jogo.heroi.hp;
  assert.deepEqual([jogo.pops[0].texto, jogo.pops[0].grande, jogo.tremor], [`-${dano} Nevasca`, true, 3]);
  assert.equal(jogo.hunt.recebidoPorTipo.gelo, dano);

  const ciclope = poeInimigo(jogo, bossDoMapa('sunscar', 1), 260, { boss: true, atk: 40 });
  lancaSkillElemental(jogo, S, ciclope, skillElementalDe(ciclope));
  assert.deepEqual(jogo.heroi.queima, { restante: 4, dps: 10, acum: 0 });

  jogo.heroi.hp = 5;
  assert.equal(lancaSkillElemental(jogo, S, ciclope, skillElementalDe(ciclope)), true);
  assert.equal(jogo.hideout.location, 'home');
});

test('the amber spider: the map boss resized, half as strong at tier 1 and twice at tier 2', () => {
  const casos = [['sunscar', 1, 0.5], ['carvena', 2, 2], ['carvena-t3', 3, 1], ['frostpass', 1, 0.5]];
  for (const [mapa, tier, forca] of casos) {
    const b = bossDoMapa(mapa, tier);
    const a = spiderSubBoss(mapa, tier);
    assert.deepEqual([a.hp, a.atk], [b.hp * forca, b.atk * forca], mapa);
    assert.deepEqual(
      [a.id, a.sprite, a.bossSkill, a.size, a.r, a.spd, a.xp, a.ouro, a.golpeDuplo, a.danoMix, a.arm],
      ['Matriarca Âmbar', 'spider-queen', 'teia', 1.8, 70, 26, Math.round(b.xp * 0.5), 0, undefined, b.danoMix, b.arm],
    );
    assert.equal(a.cadence, b.cadence ?? 1.5);
    assert.deepEqual(resDoInimigo(a), { ...b.res, gelo: -0.1, magico: 0.2 });
  }
  assert.equal(bossSkill({ boss: true, subBoss: true, t: spiderSubBoss('sunscar', 1) }).nome, 'Laço de seda');
});

test('the sub-boss appears in the last two regular hunts of each tier', () => {
  const elegiveis = HUNTS.map((h, i) => {
    const jogo = naHunt();
    Object.assign(jogo, { mapId: h.mapa });
    jogo.hideout.huntIndex = i;
    return spiderEligible(jogo) ? h.id : null;
  }).filter(Boolean);
  const esperado = ['sunscar', 'frostpass'];
  for (let tier = 2; tier <= 10; tier++) esperado.push(`frostpass-t${tier}`, tier === 2 ? 'carvena' : `carvena-t${tier}`);
  assert.deepEqual(elegiveis, esperado);
});

test('the spider drops a ring 8 % of the time, either hand, in the boss band of the tier', () => {
  assert.equal(rollSpiderLoot(5, 'warrior', 2, 0.5, roteiro([0.08])), null, 'one draw, and Luck does not help');
  const anel = rollSpiderLoot(5, 'warrior', 2, 0, roteiroEntaoSemente([0.07, 0.6], 2));
  assert.deepEqual([anel.slot, anel.rar.id], ['ringR', 'Uncommon']);
  assert.equal(rollSpiderLoot(5, 'warrior', 1, 0, roteiroEntaoSemente([0, 0.4], 2)).slot, 'ringL');
  let aneis = 0;
  const random = semeado(14);
  for (let i = 0; i < 20000; i++) if (rollSpiderLoot(3, 'archer', 1, 0, random)) aneis++;
  assert.ok(Math.abs(aneis / 20000 - 0.08) < 0.006, `${aneis} rings`);
});

test('waves never jump a centipede slot, so it is the 1st, 12th and 23rd kill, and stop at the boss', () => {
  const casos = [
    // [kills, requested, count, centipede]
    [0, 3, 1, true], [1, 3, 3, false], [9, 3, 2, false], [10, 3, 1, false], [11, 3, 1, true], [12, 2, 2, false],
    [22, 3, 1, true], [30, 3, 3, false], [32, 3, 1, false], [33, 3, 0, false], [40, 3, 0, false],
  ];
  for (const [kills, pedido, count, centipede] of casos) {
    assert.deepEqual(encounterWave(kills, pedido, 33), { count, centipede }, `kills ${kills}`);
  }
  // Whole hunts of waves of 2 or 3: the centipede always takes kills 1, 12 and 23.
  for (let s = 1; s <= 20; s++) {
    const random = semeado(s);
    const abates = [];
    while (abates.length < 33) {
      const onda = encounterWave(abates.length, 2 + Math.floor(random() * 2), 33);
      for (let i = 0; i < onda.count; i++) abates.push(onda.centipede);
    }
    assert.deepEqual(abates.flatMap((c, i) => (c ? [i + 1] : [])), [1, 12, 23]);
  }
});
