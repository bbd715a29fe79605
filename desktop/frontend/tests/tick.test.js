import { test } from 'node:test';
import assert from 'node:assert/strict';
import { tick } from '../dist/src/game/tick.js';
import { bossDoMapa, FOES } from '../dist/src/game/bestiary.js';
import { comResistencia } from '../dist/src/game/damage.js';
import { goHunt } from '../dist/src/game/expedition.js';
import { resolveAnimDe, setAnim } from '../dist/src/game/hero-clips.js';
import { HUNTS } from '../dist/src/game/hunts.js';
import { CLASS_IDS } from '../dist/src/game/classes.js';
import { createGame } from '../dist/src/game/state.js';
import { peca } from './helpers/pecas.js';
import { poeInimigo } from './helpers/luta.js';
import { semeado } from './helpers/random.js';

const GOBLIN = FOES.find((f) => f.id === 'Goblin');
const indice = (id) => HUNTS.findIndex((h) => h.id === id);

/** A character of `cls` that has just entered hunt `id`. */
function caçando(cls = 'warrior', id = 'rainwood', heroi = {}) {
  const jogo = createGame(cls);
  jogo.hideout.unlocked = 97;
  goHunt(jogo, indice(id));
  Object.assign(jogo.heroi, heroi);
  return jogo;
}

/** Runs `n` ticks, calling `apos` after each with the tick's number; stops when it answers true. */
function roda(jogo, n, random, apos = () => false) {
  const resolve = resolveAnimDe(jogo.heroi.cls);
  for (let i = 1; i <= n; i++) {
    tick(jogo, setAnim, resolve, random);
    if (apos(i)) return i;
  }
  return n;
}

test('the first tick of a hunt brings the centipede, 24 units past the right edge', () => {
  const jogo = caçando();
  roda(jogo, 1, semeado(1));
  assert.deepEqual(jogo.inimigos.map((f) => [f.t.id, f.x, f.id]), [['Centopeia', 564, 1]]);
  assert.equal(jogo.relogio, 0.05);
});

test('a warrior walks to a goblin and its blow lands on the impact frame of the swing', () => {
  for (let semente = 1; semente <= 6; semente++) {
    // "Lamina Cortante" cooling down: every swing is a basic attack.
    const jogo = caçando('warrior', 'rainwood', { hp: 1000, recarga: { lamina: 999 } });
    const goblin = poeInimigo(jogo, GOBLIN, 400, { hp: 1e6, cd: 99, spd: 0 });
    let inicio = 0;
    let impacto = 0;
    let clip = null;
    let fim = 0;
    roda(jogo, 200, semeado(semente), (i) => {
      if (!inicio && jogo.heroi.estado === 'attacking') [inicio, clip] = [i, jogo.heroi.anim];
      if (inicio && !impacto && goblin.hp < 1e6) impacto = i;
      if (impacto && jogo.heroi.estado !== 'attacking') fim = i;
      return fim > 0;
    });
    // The hero stops at the contact distance of 57 (world moved, hero at the anchor).
    assert.ok(Math.abs(goblin.x - jogo.heroi.x - 57) < 1e-9, `stands ${goblin.x - jogo.heroi.x} away`);
    // 'attack1' at 14 fps × tempo 1.04 = 0.728 frames a tick: frame 2 on the 3rd tick after the
    // swing began, the end (6 frames) on the 9th; 'attack2' at 12 fps: frame 1 on the 2nd tick,
    // the end (4) on the 7th.
    const [ate, termina] = clip.role === 'attack1' ? [3, 9] : [2, 7];
    assert.equal(impacto - inicio, ate, `${clip.role}: impact`);
    assert.equal(fim - inicio, termina, `${clip.role}: end of the swing`);
    assert.ok(Math.abs(jogo.heroi.cd - 1 / 1.092) < 0.06, 'then the pause of one attack at 1.092 a second');
  }
});

test("an archer's arrow lands with the packet rolled when it left, whatever the hero became meanwhile", () => {
  const jogo = caçando('archer', 'rainwood', { hp: 1000, recarga: { triplo: 999 } });
  const alvo = poeInimigo(jogo, GOBLIN, 340, { hp: 1e6, cd: 99, spd: 0 });
  roda(jogo, 400, semeado(2), () => jogo.tiros.length > 0 && !jogo.tiros[0].espera);
  const [flecha] = jogo.tiros;
  const pacote = { ...flecha.pacote };
  jogo.heroi.nivel = 80;
  jogo.inv.equipado.weapon = peca('arco', 'weapon', { stats: { dmg: 500 } });
  roda(jogo, 40, semeado(3), () => alvo.hp < 1e6);
  assert.equal(1e6 - alvo.hp, comResistencia(pacote.fisico, 'fisico', alvo.res, 0));
});

test('the next wave comes half a second after the last foe fell', () => {
  const jogo = caçando('warrior', 'rainwood', { hp: 1e5 });
  let fimDaOnda = 0;
  let novaOnda = 0;
  roda(jogo, 4000, semeado(4), (i) => {
    const vivos = jogo.inimigos.filter((f) => !(f.morto > 0)).length;
    if (jogo.killsNoStage === 1 && vivos === 0 && !fimDaOnda) fimDaOnda = i;
    if (fimDaOnda && vivos > 0) novaOnda = i;
    return novaOnda > 0;
  });
  // Ten countdown steps of 0.05 s, the first in the very tick of the kill.
  assert.equal(novaOnda - fimDaOnda, 9);
  assert.ok([2, 3].includes(jogo.inimigos.filter((f) => !(f.morto > 0)).length));
  assert.deepEqual(jogo.inimigos.map((f) => f.x - jogo.inimigos[0].x), [0, 46, 92].slice(0, jogo.inimigos.length));
});

test('late in an eligible hunt the sub-boss comes once; at 33 kills the boss', () => {
  const jogo = caçando('warrior', 'sunscar', { hp: 1e5 });
  jogo.killsNoStage = 24;
  roda(jogo, 1, semeado(5));
  assert.deepEqual(jogo.inimigos.map((f) => [f.t.id, f.boss, f.subBoss]), [['Matriarca Âmbar', true, true]]);
  assert.equal(jogo.log[0].html, '<b class="gold">Matriarca Âmbar</b> emerge das teias — sub-boss');
  jogo.inimigos = [];
  jogo.esperaSpawn = 0;
  roda(jogo, 1, semeado(5));
  assert.ok(jogo.inimigos.every((f) => !f.boss), 'only once per hunt');
  jogo.inimigos = [];
  jogo.esperaSpawn = 0;
  jogo.killsNoStage = 33;
  roda(jogo, 1, semeado(5));
  const [chefe] = jogo.inimigos;
  assert.deepEqual([chefe.t.id, chefe.boss, chefe.subBoss, chefe.hp], ['Ciclope das Dunas', true, false, 750]);
  // Act 2: attack × 1.17 × 4.2 × 0.55.
  assert.ok(Math.abs(chefe.atk - 17 * 1.17 * 4.2 * 0.55) < 1e-9);
  assert.equal(jogo.log[0].html, '<b class="gold">Ciclope das Dunas</b> aparece no ato 2');
});

test('a fallen hero goes home and loses the backpack', () => {
  const jogo = caçando('mage', 'rainwood', { hp: 1 });
  jogo.inv.mochila[2] = peca('perdido', 'ring');
  poeInimigo(jogo, GOBLIN, 170, { cd: 0, atk: 50 });
  roda(jogo, 40, semeado(6), () => jogo.hideout.location === 'home');
  assert.equal(jogo.hideout.location, 'home');
  assert.equal(jogo.inv.mochila[2], null);
  assert.equal(jogo.hunt.mortes, 1);
  assert.equal(jogo.heroi.hp, 135);
});

test('the boss falls: the hunt is completed, the next one opens and, with the automatic chain, begins', () => {
  for (const autoNext of [true, false]) {
    const jogo = caçando('warrior', 'rainwood', { hp: 1e5 });
    jogo.hideout.unlocked = 0;
    jogo.hideout.autoNext = autoNext;
    jogo.killsNoStage = 33;
    poeInimigo(jogo, bossDoMapa('rainwood', 1), 300, { boss: true, hp: 1, cd: 99 });
    roda(jogo, 200, semeado(7), () => jogo.hideout.completed[0] > 0);
    assert.deepEqual([jogo.hideout.completed[0], jogo.hideout.unlocked], [1, 1]);
    if (autoNext) {
      assert.deepEqual([jogo.hideout.location, jogo.hideout.huntIndex, jogo.mapId, jogo.stage], ['dungeon', 1, 'sunscar', 2]);
      roda(jogo, 1, semeado(8));
      assert.equal(jogo.inimigos[0].t.id, 'Centopeia', 'the next hunt starts from its first wave');
    } else {
      assert.equal(jogo.hideout.location, 'home');
    }
  }
});

// Numbers that are not finite anywhere in the record, except the level cap's requirement.
function semNumerosQuebrados(jogo) {
  JSON.stringify(jogo, (k, v) => {
    if (typeof v === 'number' && !Number.isFinite(v) && k !== 'xpProx') throw new Error(`${k} is ${v}`);
    return k === 'foe' ? undefined : v;
  });
}

test('an hour of hunting for every class: no fault, no broken number, every item in one place', () => {
  const hunts = ['rainwood', 'sunscar', 'frostpass', 'templo', 'carvena', 'ashforge-t1'];
  CLASS_IDS.forEach((cls, c) => {
    const jogo = caçando(cls, hunts[c], { nivel: 12 });
    const random = semeado(100 + c);
    let antes = [jogo.heroi.nivel, jogo.heroi.xp, jogo.hunt.ouro];
    roda(jogo, 72000, random, (i) => {
      if (jogo.hideout.location === 'home') goHunt(jogo, indice(hunts[c]));
      if (i % 1000 === 0) {
        semNumerosQuebrados(jogo);
        const ids = [...Object.values(jogo.inv.equipado), ...jogo.inv.mochila].filter(Boolean).map((item) => item.id);
        assert.equal(new Set(ids).size, ids.length, `${cls}: an item in two places`);
        const agora = [jogo.heroi.nivel, jogo.heroi.xp, jogo.hunt.ouro];
        assert.ok(agora[0] > antes[0] || (agora[0] === antes[0] && agora[1] >= antes[1]), `${cls}: experience fell`);
        assert.ok(agora[2] >= antes[2] && Number.isSafeInteger(jogo.inv.ouro), `${cls}: gold`);
        antes = agora;
      }
      return false;
    });
    assert.ok(jogo.hunt.kills > 100, `${cls} killed ${jogo.hunt.kills}`);
  });
});
