// A character that carries a little of everything (worn pieces, a full backpack, a chest,
// jewels, bought potions, free points), to look at the panels as a player who has played a while.
import { gravaNivel } from '../../desktop/frontend/dist/src/game/enhancement.js';
import { RARITIES, SLOT_IDS } from '../../desktop/frontend/dist/src/game/items.js';
import { semeado } from '../../desktop/frontend/dist/src/game/seeded-random.js';
import { itemDe } from '../../desktop/frontend/tests/helpers/pecas.js';

/** Fills the game record `jogo` with worn pieces, 32 backpack items, chest items, jewels, potions and points. */
export function encheDeItens(jogo, semente = 77) {
  const random = semeado(semente);
  const { equipado, mochila } = jogo.inv;
  for (const slot of SLOT_IDS) {
    if (slot === 'offhand' || slot === 'ammo') continue;
    const rar = RARITIES[(SLOT_IDS.indexOf(slot) * 3) % 8].id;
    equipado[slot] = itemDe(random, slot, null, slot === 'backpack' ? 'Immortal' : rar, { req: {} });
  }
  gravaNivel(equipado.weapon, 7);
  gravaNivel(equipado.armor, 4);
  equipado.boots.req = { agilidade: 40 };
  for (let i = 0; i < 32; i++) {
    const slot = SLOT_IDS[i % SLOT_IDS.length];
    mochila[i] = itemDe(random, slot, null, RARITIES[i % RARITIES.length].id, i % 7 === 3 ? { req: { forca: 60 } } : { req: {} });
    if (i % 9 === 2) gravaNivel(mochila[i], 1 + (i % 7));
  }
  for (let i = 0; i < 14; i++) {
    jogo.hideout.chest[i * 3] = itemDe(random, SLOT_IDS[(i * 5) % SLOT_IDS.length], null, RARITIES[(i * 2) % RARITIES.length].id);
  }
  jogo.joias = { darkness: 23, blessing: 4 };
  jogo.packsDeJoias = { darkness: 2, blessing: 0 };
  jogo.potions.inventory = { minor: 8, normal: 5, greater: 3, superior: 1 };
  jogo.potions.purchased = { ...jogo.potions.inventory };
  jogo.heroi.pontos = 3;
  jogo.inv.ouro = 123_456;
}
