// The playable classes: base numbers, growth per level and the one trait (`tracos`) that makes
// each answer differently to the same item.

import { congela, proprio } from './table.js';

const classe = (id, nome, papel, cor, base, porNivel, resto) => ({
  id, nome, papel, cor,
  base: { dmg: base[0], arm: base[1], as: base[2], hp: base[3], cc: 0, cd: 0 },
  porNivel: { dmg: porNivel[0], arm: porNivel[1], hp: porNivel[2], cc: 0 },
  ...resto,
});

export const CLASSES = congela({
  mage: classe('mage', 'Mago', 'Fogo e queimadura', '#ff983e', [13, 2, 0.9, 95], [3, 0.5, 10], {
    range: 235, speed: 128, ranged: true, hitFrac: 0.6, tipoDano: 'magico',
    tracos: { conjurador: true },
    desc: 'Conjura a distancia. Bola de Fogo e Salva de Fogo incendeiam os inimigos por 2 segundos.',
    lookPadrao: { dye: 'navy', metal: 'gold', cape: true, crest: false },
  }),
  shaman: classe('shaman', 'Shaman', 'Totens e natureza', '#87d979', [12, 3, 0.85, 110], [2.8, 0.65, 12], {
    range: 205, speed: 126, ranged: true, hitFrac: 0.6, tipoDano: 'terra',
    tracos: { conjurador: true },
    desc: 'Ataques basicos tem 3% de chance de veneno. Invoca totem curativo, raizes em area e totem de raio com sementes explosivas.',
    lookPadrao: { dye: 'forest', metal: 'copper', cape: true, crest: false },
  }),
  warrior: classe('warrior', 'Warrior', 'Linha de frente', '#d1466f', [14, 6, 1.05, 130], [3.4, 1.1, 15], {
    range: 46, speed: 132, ranged: false, hitFrac: 0.45, tipoDano: 'fisico',
    tracos: { reducaoExtra: 0.12 },
    desc: 'Fecha a distancia e bate de perto. Aguenta dano e nao depende de posicionamento.',
    lookPadrao: { dye: 'navy', metal: 'steel', cape: true, crest: true },
  }),
  archer: classe('archer', 'Archer', 'Dano a distancia', '#5d9a60', [11, 3, 1.25, 95], [2.8, 0.6, 10], {
    range: 205, speed: 140, ranged: true, hitFrac: 0.7, tipoDano: 'fisico',
    tracos: { ganhoDeItens: 1.3 },
    desc: 'Para longe e atira. Critico alto e cadencia rapida, mas cai depressa se algo encostar.',
    lookPadrao: { dye: 'crimson', metal: 'iron', cape: true, crest: true },
  }),
  crossbowman: classe('crossbowman', 'Crossbowman', 'Disparo perfurante', '#779caf', [21, 5, 0.72, 105], [3.6, 0.7, 11], {
    range: 225, speed: 122, ranged: true, hitFrac: 0.67, tipoDano: 'fisico',
    tracos: { armorPen: 0.15 },
    desc: 'Besteiro de longo alcance. Virotes pesados, recarga lenta e 15% de penetracao de armadura.',
    lookPadrao: { dye: 'navy', metal: 'iron', cape: true, crest: true },
  }),
  barbaro: classe('barbaro', 'Barbaro', 'Sangramento', '#c46a35', [19, 4, 0.8, 115], [4.2, 0.8, 13], {
    range: 52, speed: 126, ranged: false, hitFrac: 0.55, tipoDano: 'fisico',
    tracos: { sangramento: { chance: 0.5, frac: 0.35, duracao: 5 } },
    desc: 'Machado pesado e golpe lento que abre feridas. O dano continua depois do golpe, entao vale manter a pressao no mesmo alvo.',
    lookPadrao: { dye: 'ash', metal: 'iron', cape: false, crest: true },
  }),
});

export const CLASS_IDS = congela(Object.keys(CLASSES));

/** The class row of an id; unknown ids play as the warrior. */
export function classeDe(id) {
  return proprio(CLASSES, id) ?? CLASSES.warrior;
}
