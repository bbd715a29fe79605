import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pickFoe } from '../dist/src/game/bestiary.js';
import { rolaPacote } from '../dist/src/game/damage.js';
import { golpeNoHeroi } from '../dist/src/game/foe-blows.js';
import { acerta, passoSangramento } from '../dist/src/game/foe-hits.js';
import { passoDebuffs } from '../dist/src/game/hero-afflictions.js';
import { CLASS_IDS } from '../dist/src/game/classes.js';
import { executaSkill } from '../dist/src/game/skill-cast.js';
import { custoDeMana, proximaSkill } from '../dist/src/game/skills.js';
import { passoConjuracoes } from '../dist/src/game/spell-timers.js';
import { stats } from '../dist/src/game/stats.js';
import { inimigoVivo } from '../dist/src/game/state.js';
import { naHunt, poeInimigo } from './helpers/luta.js';
import { semeado } from './helpers/random.js';

// A crude bout that drives every rule of a fight in a fixed order: a blow or a skill every
// second, a foe's strike now and then, and the per-tick afflictions and spells. It is no
// combat tick, only enough to show that a seed replays everything.
function luta(cls, semente) {
  const random = semeado(semente);
  const jogo = naHunt(cls, { nivel: 15, hp: 400 });
  delete jogo.hideout; // the hero gets up again instead of ending the bout
  for (let tick = 1; tick <= 600; tick++) {
    jogo.relogio += 0.05;
    for (const k of Object.keys(jogo.heroi.recarga)) if ((jogo.heroi.recarga[k] -= 0.05) <= 0) delete jogo.heroi.recarga[k];
    const S = { ...stats(jogo), maxHp: 400 };
    if (jogo.inimigos.filter(inimigoVivo).length === 0) {
      jogo.inimigos = [];
      for (let i = 0; i < 3; i++) poeInimigo(jogo, pickFoe('sunscar', random), 200 + 40 * i);
    }
    const alvo = jogo.inimigos.find(inimigoVivo);
    if (tick % 20 === 0 && !(jogo.heroi.morto > 0)) {
      const skill = proximaSkill(jogo.heroi, cls);
      if (skill) {
        jogo.heroi.recarga[skill.id] = skill.cd;
        jogo.heroi.mana = Math.max(0, (Number.isFinite(jogo.heroi.mana) ? jogo.heroi.mana : S.manaMax) - custoDeMana(skill));
        executaSkill(jogo, S, skill, alvo, random);
      } else {
        const { pacote, crit } = rolaPacote(S, alvo, 1, random);
        acerta(jogo, S, alvo, pacote, crit, undefined, random);
      }
    }
    if (tick % 30 === 0 && alvo && inimigoVivo(alvo) && !(jogo.heroi.morto > 0)) golpeNoHeroi(jogo, S, alvo, random);
    if (jogo.heroi.morto > 0 && (jogo.heroi.morto -= 0.05) <= 0) Object.assign(jogo.heroi, { morto: 0, hp: 400 });
    passoSangramento(jogo, S, random);
    passoDebuffs(jogo, S);
    passoConjuracoes(jogo, S, random);
    for (const t of jogo.tiros) if (t.foe && inimigoVivo(t.foe)) acerta(jogo, S, t.foe, t.pacote, t.crit, t.cor ? t : undefined, random);
    jogo.tiros = [];
  }
  return jogo;
}

// Log entries are stamped with the wall clock; everything else must replay exactly.
const semRelogio = (jogo) => JSON.stringify({ ...jogo, log: jogo.log.map((e) => e.html) }, (k, v) => {
  if (typeof v === 'number' && !Number.isFinite(v) && k !== 'xpProx') throw new Error(`${k} is ${v}`);
  return v;
});

test('the same seed replays a bout exactly; another seed does not', () => {
  for (const cls of CLASS_IDS) {
    const a = semRelogio(luta(cls, 7));
    assert.equal(semRelogio(luta(cls, 7)), a, cls);
    assert.notEqual(semRelogio(luta(cls, 8)), a, cls);
    const jogo = JSON.parse(a);
    assert.ok(jogo.hunt.dano > 0 && jogo.hunt.danoRecebido > 0 && jogo.killsNoStage > 3, `${cls} fought`);
  }
});
