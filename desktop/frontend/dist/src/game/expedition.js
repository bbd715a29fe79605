// Leaving and entering hunts, and the chest at home. Each of these raises an error whose message
// is the refusal the player reads, and checks everything before it changes anything.

import { normalizeHideout, TAMANHO_DO_BAU } from './hideout.js';
import { HUNTS } from './hunts.js';
import { backpackCapacity, freeIndex, itensCarregados } from './inventory.js';
import { clearCombat } from './state.js';
import { proprio } from './table.js';

const TEXTO_DA_VOLTA = {
  death: (n) => `Você caiu. ${n} itens da mochila foram perdidos. Equipamentos e baú estão seguros.`,
  complete: () => 'Hunt concluída! Você retornou em segurança. Guarde seus itens no baú.',
  extract: (n) => `Extração concluída. ${n} itens chegaram com você. Guarde-os no baú.`,
};

/** Clears the strip and starts hunt `index` (already checked), still or newly in the dungeon. */
function entra(game, index) {
  const hunt = HUNTS[index];
  clearCombat(game);
  game.hideout.location = 'dungeon';
  game.hideout.huntIndex = index;
  game.mapId = hunt.mapa;
  game.stage = hunt.stage;
  game.rodando = true;
}

/** Enters hunt `index` from home. */
export function goHunt(game, index) {
  const casa = game.hideout;
  if (itensCarregados(game.inv) > backpackCapacity(game.inv)) {
    throw new Error('Guarde os itens excedentes no bau antes de sair.');
  }
  if (casa.location !== 'home') throw new Error('Extraia antes de iniciar outra hunt.');
  if (!Number.isInteger(index) || index < 0 || index > casa.unlocked || index >= HUNTS.length) {
    throw new Error('Hunt ainda bloqueada.');
  }
  entra(game, index);
  casa.lastResult = '';
}

/**
 * Brings the character home from the dungeon. Death loses the backpack; equipment and chest
 * stay. Does nothing anywhere else.
 * @param {'extract'|'death'|'complete'} [reason]
 */
export function returnHome(game, reason = 'extract') {
  const casa = game.hideout;
  if (casa?.location !== 'dungeon') return;
  const texto = proprio(TEXTO_DA_VOLTA, reason) ?? TEXTO_DA_VOLTA.extract;
  const n = itensCarregados(game.inv);
  if (reason === 'death') game.inv.mochila.fill(null);
  casa.location = 'home';
  game.rodando = false;
  casa.lastResult = texto(n);
  clearCombat(game);
}

/**
 * The boss fell: the hunt counts as completed and opens the next one. With the automatic next
 * hunt the character goes straight on, back to the first hunt after the last.
 */
export function completeHunt(game) {
  const casa = normalizeHideout(game.hideout);
  const i = casa.huntIndex;
  casa.completed[i] += 1;
  casa.unlocked = Math.max(casa.unlocked, Math.min(HUNTS.length - 1, i + 1));
  if (!casa.autoNext) {
    returnHome(game, 'complete');
    return;
  }
  let proxima = i + 1;
  if (proxima >= HUNTS.length) {
    casa.ciclos += 1;
    proxima = 0;
  }
  entra(game, proxima);
}

/**
 * Moves the item at `index` between the backpack and the chest: 'deposit' into the chest's
 * first empty place, 'withdraw' into the backpack's first free place within its capacity.
 */
export function transferChest(game, direction, index) {
  const casa = game.hideout;
  const inv = game.inv;
  if (casa.location !== 'home') throw new Error('O baú só pode ser usado em casa.');
  if (direction !== 'deposit' && direction !== 'withdraw') throw new Error('Transferência inválida.');
  const origem = direction === 'deposit' ? inv.mochila : casa.chest;
  if (!Number.isInteger(index) || index < 0 || index >= origem.length || !origem[index]) {
    throw new Error('Item não encontrado.');
  }
  if (direction === 'deposit') {
    const lugar = casa.chest.indexOf(null);
    if (lugar < 0 || lugar >= TAMANHO_DO_BAU) throw new Error('Baú cheio.');
    casa.chest[lugar] = origem[index];
  } else {
    // Checked before `freeIndex`, which pads a short backpack: a refusal writes nothing.
    if (itensCarregados(inv) >= backpackCapacity(inv)) throw new Error('Mochila cheia.');
    inv.mochila[freeIndex(inv)] = origem[index];
  }
  origem[index] = null;
}

/**
 * "Guardar mochila no baú": every backpack item, in backpack order, into the chest's empty
 * places; what does not fit stays in the backpack. Returns how many moved.
 */
export function depositAll(game) {
  const casa = game.hideout;
  const { mochila } = game.inv;
  if (casa.location !== 'home') throw new Error('O baú só pode ser usado em casa.');
  if (!mochila.some(Boolean)) throw new Error('Item não encontrado.');
  let movidos = 0;
  let lugar = 0;
  for (let i = 0; i < mochila.length; i++) {
    if (!mochila[i]) continue;
    while (lugar < TAMANHO_DO_BAU && casa.chest[lugar]) lugar++;
    if (lugar >= TAMANHO_DO_BAU) break;
    casa.chest[lugar] = mochila[i];
    mochila[i] = null;
    movidos++;
  }
  if (movidos === 0) throw new Error('Baú cheio.');
  return movidos;
}
