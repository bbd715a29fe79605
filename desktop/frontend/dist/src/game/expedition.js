// Leaving and entering hunts: the moves between the hideout and the dungeon.

import { itensCarregados } from './inventory.js';
import { clearCombat } from './state.js';
import { proprio } from './table.js';

const TEXTO_DA_VOLTA = {
  death: (n) => `Você caiu. ${n} itens da mochila foram perdidos. Equipamentos e baú estão seguros.`,
  complete: () => 'Hunt concluída! Você retornou em segurança. Guarde seus itens no baú.',
  extract: (n) => `Extração concluída. ${n} itens chegaram com você. Guarde-os no baú.`,
};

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
