// The class skills: the level that unlocks each, its cooldown, its multiplier of the basic blow
// and the fields of its kind.

import { congela, proprio } from './table.js';

/** Damage per point of maximum mana, in place of Strength, for the casters. */
export const MANA_PARA_DANO = 0.2;
/** Mana regained per second: 3 % of the maximum plus 1. */
export const MANA_REGEN_PCT = 0.03;
export const MANA_REGEN_FIXA = 1;
/** Mana each caster skill costs; every other skill is free. */
export const CUSTO_DE_MANA = congela({ fireball: 12, firetriple: 25, healtotem: 20, wildroots: 18, stormtotem: 20 });

const skill = (id, nome, nivel, cd, cor, tipo, mult, resto, desc) => ({
  id, nome, nivel, cd, cor, tipo, ...(mult !== null && { mult }), ...resto, desc,
});

export const SKILLS = congela({
  mage: [
    skill('fireball', 'Bola de Fogo', 1, 6, '#ff983e', 'fireballs', 1.7, { bolas: 1, queimadura: 2, multQueimadura: 0.12 },
      'Lanca uma bola de fogo: 170% de dano de fogo. Ao acertar, queima por 2 s (12% do dano base por segundo, sem acumular).'),
    skill('firetriple', 'Salva de Fogo', 10, 10, '#ff6538', 'fireballs', 0.85, { bolas: 3, queimadura: 2, multQueimadura: 0.12 },
      'Conjura 3 bolas de fogo em sequencia, distribuindo entre os alvos (85% cada). Acertos queimam por 2 s; a queimadura renova sem acumular.'),
  ],
  shaman: [
    skill('healtotem', 'Totem Vital', 1, 14, '#91e8a0', 'totem', null, { duracao: 6, curaMin: 10, curaMax: 20, raio: 180 },
      'Planta um totem no chao por 6 s: cura 10 a 20 HP por segundo enquanto voce estiver a ate 180 px. Nao ultrapassa a vida maxima.'),
    skill('wildroots', 'Raizes Silvestres', 10, 10, '#b5df78', 'roots', 0.25, { duracao: 5, alcance: 300, intervalo: 0.5 },
      'Raizes brotam pelo chao por 5 s. Inimigos sobre elas recebem 25% de dano de terra a cada 0,5 s; sair do terreno evita o dano.'),
    skill('stormtotem', 'Totem de Raio', 15, 16, '#86dce8', 'seedtotem', 0.25,
      { duracao: 6, intervalo: 2, lancamentos: 3, alcance: 320, raio: 55, voo: 0.65 },
      'Planta um totem de raio por 6 s. Lanca 3 sementes em arco; cada explosao causa pouco dano (25% de dano de terra) em uma pequena area. Sair da area antes do impacto evita o dano.'),
  ],
  warrior: [
    skill('lamina', 'Lamina Cortante', 1, 6, '#8fd3ff', 'onda', 1.6, { visual: 'lamina', alcance: 260, velocidade: 420 },
      'Solta uma lamina de energia para frente que corta todos os inimigos na linha (160% de dano).'),
    skill('escudo', 'Golpe de Escudo', 10, 12, '#ffd257', 'atordoa', 2.2, { atordoa: 1.5 },
      'Pancada com o escudo: 220% de dano e o alvo fica atordoado por 1,5 s, sem andar nem atacar.'),
  ],
  archer: [
    skill('triplo', 'Tiro Triplo', 1, 5, '#9fe870', 'multi', 0.9, { flechas: 3 },
      'Dispara 3 flechas de uma vez, cada uma em um alvo diferente (90% de dano cada).'),
    skill('perfurante', 'Flecha Perfurante', 10, 10, '#c7a5ff', 'onda', 2.0,
      { visual: 'flecha', alcance: 300, velocidade: 620, ignoraArmadura: 0.3 },
      'Uma flecha que atravessa a fila inteira: 200% de dano e ignora mais 30% da armadura.'),
  ],
  crossbowman: [
    skill('chuva', 'Chuva de Virotes', 1, 9, '#7fd6ff', 'chuva', 0.7, { ondas: 3, raio: 62, atraso: 0.55, intervalo: 0.2 },
      'Atira 3 virotes para o alto que caem como uma catarata: 3 ondas de 70% em todos na area.'),
    skill('explosivo', 'Virote Explosivo', 10, 12, '#ff9a3c', 'explode', 1.8, { raio: 55, multArea: 1.0 },
      'Virote com carga de fogo: 180% no alvo e a explosao acerta quem estiver em volta (100%).'),
  ],
  barbaro: [
    skill('furia', 'Furia', 1, 14, '#ff4a4a', 'buff', null, { duracao: 5, bonusDano: 0.04, bonusRoubo: 0.04 },
      'Fica envolto em vermelho por 5 s: +4% de dano e +4% de roubo de vida.'),
    skill('giro', 'Giro Sangrento', 10, 10, '#e0263a', 'giro', 1.5, { raio: 70 },
      'Gira o machado em volta: 150% de dano em todos por perto, e abre ferida: 5 s de sangramento (1 a 20 por segundo, não acumula) que corta 50% da cura.'),
  ],
});

// Buffs are looked up by id on every stats call, so they get their own map once.
const BUFFS = new Map(
  Object.values(SKILLS).flat().filter((s) => s.tipo === 'buff').map((s) => [s.id, s]),
);

/** Damage and life-steal bonuses of the hero's buffs that still have time left. */
export function bonusDeBuffs(heroi) {
  let dano = 0;
  let roubo = 0;
  for (const id in heroi.buffs) {
    const buff = BUFFS.get(id);
    if (buff && heroi.buffs[id] > 0) {
      dano += buff.bonusDano;
      roubo += buff.bonusRoubo;
    }
  }
  return { dano, roubo };
}

const NENHUMA = congela([]);

/** The skills of a class; none for an unknown class. */
export function skillsDaClasse(cls) {
  return proprio(SKILLS, cls) ?? NENHUMA;
}

/** The hero's level (1 if absent) unlocks the skill. */
export function liberada(skill, nivel) {
  return (nivel ?? 1) >= skill.nivel;
}

export function custoDeMana(skill) {
  return proprio(CUSTO_DE_MANA, skill?.id) ?? 0;
}

/** Mana after `dt` seconds of regeneration; a missing or broken value means full. */
export function regeneraMana(atual, max, dt) {
  if (!Number.isFinite(atual)) return max;
  return Math.min(max, Math.max(0, atual + (max * MANA_REGEN_PCT + MANA_REGEN_FIXA) * dt));
}

/** A mana value that is absent or not finite counts as full. */
export function temManaPara(heroi, skill) {
  return !Number.isFinite(heroi.mana) || heroi.mana >= custoDeMana(skill);
}

/**
 * The skill the next attack carries: of the unlocked skills with no cooldown left that the
 * hero can pay for, the one unlocked last; null when none is ready.
 */
export function proximaSkill(heroi, cls) {
  const lista = skillsDaClasse(cls);
  let melhor = null;
  for (let i = 0; i < lista.length; i++) {
    const skill = lista[i];
    if (!liberada(skill, heroi.nivel) || heroi.recarga?.[skill.id] > 0 || !temManaPara(heroi, skill)) continue;
    if (!melhor || skill.nivel > melhor.nivel) melhor = skill;
  }
  return melhor;
}
