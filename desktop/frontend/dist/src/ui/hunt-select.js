// The hunt selector: one group per tier, in the order the tiers first appear in the hunt table.
// It is rebuilt only when the unlocks change, since a rebuild would close a selector the player
// is holding open.
import { HUNTS } from '../game/hunts.js';
import { el } from './dom.js';

/** Option groups of the hunt table with `unlocked` open: `{tier, hunts: [{index, rotulo, bloqueada}]}`. */
export function gruposDeHunts(unlocked) {
  const grupos = new Map();
  HUNTS.forEach((hunt, index) => {
    if (!grupos.has(hunt.tier)) grupos.set(hunt.tier, { tier: hunt.tier, hunts: [] });
    const bloqueada = index > unlocked;
    const nome = `${hunt.name} · T${hunt.tier}`;
    grupos.get(hunt.tier).hunts.push({ index, bloqueada, rotulo: bloqueada ? `🔒 ${nome}` : nome });
  });
  return [...grupos.values()];
}

/** @param {HTMLSelectElement} select */
export function createHuntSelect(select) {
  let desenhado = null;
  return {
    /** Rebuilds the options when `unlocked` changed; keeps the selection if it is still a hunt. */
    atualiza(unlocked) {
      if (unlocked === desenhado) return false;
      desenhado = unlocked;
      const antes = select.value;
      select.replaceChildren(
        ...gruposDeHunts(unlocked).map((g) =>
          el(
            'optgroup',
            { label: `Tier ${g.tier}` },
            g.hunts.map((h) => el('option', { value: String(h.index), texto: h.rotulo, disabled: h.bloqueada })),
          ),
        ),
      );
      if (antes !== '' && HUNTS[Number(antes)]) select.value = antes;
      return true;
    },
    get indice() {
      return Number(select.value);
    },
    set indice(i) {
      select.value = String(i);
    },
  };
}
