// The right-click options of the equipment tab: for a worn item, a backpack item and a jewel
// cell. Each option says why it is disabled; the actions are the panel's.
import { makeCanvas } from '../art/canvas.js';
import { JOIA_ART, joiaIcon } from '../art/jewel-art.js';
import { aceitaJoia } from '../game/enhancement.js';
import { emCasa } from '../game/hideout.js';
import { abrevia } from '../game/hunt-analyser.js';
import { JOIA_IDS, JOIAS, normalizaEstoqueDeJoias, PACK_DE_JOIAS, podeAplicar } from '../game/jewels.js';
import { aceitaNoNPC, precoNPC } from '../game/market/pricing.js';

export const SO_EM_CASA = 'só em casa';

/**
 * What the options do: `manda(acao, args)` sends a command, `inspeciona(item)` and
 * `anuncia(lugar)` open the item windows.
 * @typedef {{manda: (acao: string, args: object) => void, inspeciona: (item: object) => void,
 *   anuncia: (lugar: {origem: string, index: number}) => void}} AcoesDoMenu
 */

// The jewel canvases are shared and cached, so each menu draws on a copy of its own.
function iconeDaJoia(tipo, apagada) {
  const { canvas, ctx } = makeCanvas(JOIA_ART, JOIA_ART);
  ctx.drawImage(joiaIcon(tipo, apagada), 0, 0);
  canvas.className = 'menu-icone';
  return canvas;
}

const bloqueio = (motivo) => (motivo ? { desabilitado: true, motivo } : {});

/** Loose jewels and packs of each kind, with anything missing or invalid as 0. */
export function estoqueDoJogo(jogo) {
  return { soltas: normalizaEstoqueDeJoias(jogo.joias), packs: normalizaEstoqueDeJoias(jogo.packsDeJoias) };
}

/** One "Aplicar" option per jewel kind, for an item that takes jewels; none otherwise. */
export function opcoesDeJoia(jogo, alvo, item, manda) {
  if (!aceitaJoia(item)) return [];
  const { soltas } = estoqueDoJogo(jogo);
  return JOIA_IDS.map((tipo) => {
    const joia = JOIAS[tipo];
    const pode = podeAplicar(soltas, item, tipo);
    const motivo = !emCasa(jogo) ? SO_EM_CASA : pode.ok ? '' : pode.erro;
    return {
      rotulo: `Aplicar ${joia.nome} (${soltas[tipo]}) · até +${joia.ate}`,
      icone: iconeDaJoia(tipo, !!motivo),
      acao: () => manda('applyJewel', { tipo, ...alvo }),
      ...bloqueio(motivo),
    };
  });
}

/** @param {AcoesDoMenu} acoes */
export function opcoesDoEquipado(jogo, slot, { manda, inspeciona }) {
  const item = jogo.inv.equipado[slot];
  return [
    { rotulo: 'Inspecionar item', acao: () => inspeciona(item) },
    { rotulo: 'Desequipar', acao: () => manda('unequip', { slot }) },
    ...opcoesDeJoia(jogo, { origem: 'equipado', slot }, item, manda),
  ];
}

/** @param {AcoesDoMenu} acoes */
export function opcoesDaMochila(jogo, index, { manda, inspeciona, anuncia }) {
  const item = jogo.inv.mochila[index];
  const fora = emCasa(jogo) ? '' : SO_EM_CASA;
  const aceita = aceitaNoNPC(item);
  const lugar = { origem: 'mochila', index };
  return [
    { rotulo: 'Inspecionar item', acao: () => inspeciona(item) },
    { rotulo: 'Anunciar item', acao: () => anuncia(lugar), ...bloqueio(fora) },
    {
      rotulo: aceita ? `Vender ao mercador · ${abrevia(precoNPC(item))}` : 'Vender ao mercador',
      acao: () => manda('sell', { index }),
      perigo: true,
      ...bloqueio(fora || (aceita ? '' : 'item inválido para venda')),
    },
    { rotulo: 'Guardar no baú', acao: () => manda('deposit', { index }), ...bloqueio(fora) },
    ...opcoesDeJoia(jogo, lugar, item, manda),
  ];
}

/** Packing ten loose jewels into one pack and opening a pack again. */
export function opcoesDaJoia(jogo, tipo, manda) {
  const { soltas, packs } = estoqueDoJogo(jogo);
  const semSoltas = soltas[tipo] < PACK_DE_JOIAS ? `precisa de ${PACK_DE_JOIAS} soltas` : '';
  const semPack = packs[tipo] < 1 ? 'sem pack' : '';
  return [
    {
      rotulo: `Empacotar ${PACK_DE_JOIAS} em 1 pack`,
      icone: iconeDaJoia(tipo, !!semSoltas),
      acao: () => manda('packJewel', { tipo }),
      ...bloqueio(semSoltas),
    },
    {
      rotulo: `Desmontar pack (${packs[tipo]}) em ${PACK_DE_JOIAS} soltas`,
      icone: iconeDaJoia(tipo, !!semPack),
      acao: () => manda('unpackJewel', { tipo }),
      ...bloqueio(semPack),
    },
  ];
}
