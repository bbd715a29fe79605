import { test } from 'node:test';
import assert from 'node:assert/strict';
import { bossDoMapa, pickFoe } from '../dist/src/game/bestiary.js';
import { completeHunt, depositAll, goHunt, returnHome, transferChest } from '../dist/src/game/expedition.js';
import { feriHeroi } from '../dist/src/game/hero-wounds.js';
import { desequipa, equipa } from '../dist/src/game/inventory.js';
import { entregaLoot, mata } from '../dist/src/game/kills.js';
import { rollItem } from '../dist/src/game/item-gen.js';
import { SLOT_IDS } from '../dist/src/game/items.js';
import { buyPotion, POTION_IDS, usePotion } from '../dist/src/game/potions.js';
import { stats } from '../dist/src/game/stats.js';
import { createGame } from '../dist/src/game/state.js';
import { poeInimigo } from './helpers/luta.js';
import { semeado } from './helpers/random.js';

const inteiro = (random, n) => Math.floor(random() * n);

/** Mostly a filled place of `lista`; now and then any index, out of range ones included. */
function algumLugar(lista, random) {
  const cheios = lista.flatMap((item, i) => (item ? [i] : []));
  if (cheios.length === 0 || random() < 0.25) return inteiro(random, lista.length + 3) - 1;
  return cheios[inteiro(random, cheios.length)];
}

// Every move a player or a hunt can make on the items, gold and potions of one character. Each
// answers 'recusa' when the rules refused it; the caller then checks that nothing changed.
const PASSOS = {
  go(jogo, random) {
    try {
      goHunt(jogo, inteiro(random, jogo.hideout.unlocked + 3) - 1);
    } catch {
      return 'recusa';
    }
    return 'ok';
  },
  extract(jogo) {
    returnHome(jogo, 'extract');
  },
  death(jogo) {
    if (jogo.hideout.location === 'dungeon') feriHeroi(jogo, stats(jogo), 1e9, { fisico: 1 });
  },
  kill(jogo, random) {
    if (jogo.hideout.location !== 'dungeon') return;
    const S = { ...stats(jogo), sorte: 0.5 }; // generous luck, so that items drop often
    const boss = random() < 0.1;
    const t = boss ? bossDoMapa(jogo.mapId) : pickFoe(jogo.mapId, random);
    const foe = poeInimigo(jogo, t, 300, { boss });
    mata(jogo, S, foe, random);
  },
  loot(jogo, random) {
    const foe = { x: 200, size: 1 };
    entregaLoot(jogo, foe, rollItem(3, jogo.heroi.cls, null, { random, id: `l${inteiro(random, 1e9)}` }));
  },
  complete(jogo) {
    if (jogo.hideout.location === 'dungeon') completeHunt(jogo);
  },
  deposit(jogo, random) {
    return tenta(() => transferChest(jogo, 'deposit', algumLugar(jogo.inv.mochila, random)));
  },
  depositAll(jogo) {
    return tenta(() => depositAll(jogo));
  },
  withdraw(jogo, random) {
    return tenta(() => transferChest(jogo, 'withdraw', algumLugar(jogo.hideout.chest, random)));
  },
  equip(jogo, random) {
    return equipa(jogo.inv, algumLugar(jogo.inv.mochila, random), jogo.heroi.cls, jogo.heroi.attr).ok ? 'ok' : 'recusa';
  },
  unequip(jogo, random) {
    return desequipa(jogo.inv, SLOT_IDS[inteiro(random, SLOT_IDS.length)]).ok ? 'ok' : 'recusa';
  },
  buyPotion(jogo, random) {
    const r = buyPotion(jogo.potions, POTION_IDS[inteiro(random, 6)], jogo.inv.ouro, inteiro(random, 22));
    if (!r.ok) return 'recusa';
    jogo.inv.ouro -= r.gasto;
    return 'ok';
  },
  usePotion(jogo, random) {
    const r = usePotion(jogo.potions, POTION_IDS[inteiro(random, 6)], jogo.heroi.hp, stats(jogo).maxHp);
    if (r.erro) return 'recusa';
    jogo.heroi.hp = r.novo;
    return 'ok';
  },
  wait(jogo) {
    jogo.potions.cooldown = 0;
    jogo.heroi.hp = Math.max(1, jogo.heroi.hp - 40);
  },
};

function tenta(fn) {
  try {
    fn();
  } catch {
    return 'recusa';
  }
  return 'ok';
}

function confere(jogo, passo) {
  const ids = [...Object.values(jogo.inv.equipado), ...jogo.inv.mochila, ...jogo.hideout.chest]
    .filter(Boolean).map((i) => i.id);
  assert.equal(new Set(ids).size, ids.length, `${passo}: an item in two places`);
  assert.ok(Number.isSafeInteger(jogo.inv.ouro) && jogo.inv.ouro >= 0, `${passo}: gold ${jogo.inv.ouro}`);
  for (const mapa of [jogo.potions.inventory, jogo.potions.purchased]) {
    for (const n of Object.values(mapa)) assert.ok(Number.isSafeInteger(n) && n >= 0, `${passo}: potions ${n}`);
  }
}

// Item ids of everything the character holds; an item leaves only through death (the
// backpack), an automatic sale or a full backpack in the dungeon (left behind).
test('over many seeded sequences, no item is ever in two places and no refusal changes anything', () => {
  const nomes = Object.keys(PASSOS);
  for (let semente = 1; semente <= 40; semente++) {
    const random = semeado(semente);
    const jogo = createGame(['warrior', 'mage', 'archer', 'barbaro', 'shaman', 'crossbowman'][semente % 6]);
    jogo.inv.ouro = 3000;
    jogo.hideout.unlocked = 6;
    jogo.relogio = 1;
    for (let i = 0; i < 300; i++) {
      const nome = nomes[inteiro(random, nomes.length)];
      const antes = structuredClone(jogo);
      jogo.relogio += 1;
      antes.relogio = jogo.relogio;
      if (PASSOS[nome](jogo, random) === 'recusa') assert.deepEqual(jogo, antes, `seed ${semente}, step ${i}: ${nome} refused`);
      confere(jogo, `seed ${semente}, step ${i}: ${nome}`);
    }
  }
});
