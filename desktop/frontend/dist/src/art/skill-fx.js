// The hero's skill effects on the combat strip and in the arena. A frame is a pure function of
// the clock and the records (no particle keeps state), so states arriving four times a second
// still give smooth motion and the same instant always draws the same picture.
import { createCasterFx } from './caster-fx.js';
import { LADOS } from './fx-primitives.js';
import { reducedMotion } from './scenery.js';
import { atordoados, auraAtras, auraFrente, chamuscado, chuva, explosao, furia, giro } from './skill-fx-area.js';
import { acerto, carga, impacto, lanca } from './skill-fx-blows.js';
import { ondas, projeteis } from './skill-fx-flight.js';
import { cenaDe, efeitoVivo, maoDe } from './skill-fx-scene.js';

// Back-layer effects: what lies on the ground or passes behind the hero.
const NO_CHAO = Object.freeze({
  explosao: chamuscado,
  giro: (cena, efeito) => giro(cena, efeito, LADOS.atras),
});
// Front-layer effects by beat: what happens at the hero comes first, the hits last.
const NO_HEROI = Object.freeze({
  carga,
  lanca,
  chuva,
  furia,
  giro: (cena, efeito) => giro(cena, efeito, LADOS.frente),
});
const NO_ALVO = Object.freeze({ acerto, impacto, explosao });

/** Draws each live effect of `tabela`'s kinds in list order, each in its own drawing state. */
function cadaVivo(cena, tabela) {
  const { ctx } = cena;
  for (const efeito of cena.jogo.fx ?? []) {
    const pinta = Object.hasOwn(tabela, efeito.tipo) ? tabela[efeito.tipo] : null;
    if (!pinta || !efeitoVivo(efeito, cena.agora)) continue;
    ctx.save();
    pinta(cena, efeito);
    ctx.restore();
  }
}

/** The skill painter of `jogo`: `atras` under the hero, `frente` over the scene light. */
export function createSkillFx(ctx, jogo) {
  const reduzido = () => reducedMotion(jogo);
  const caster = createCasterFx(ctx, jogo, reduzido);
  return {
    /** Under the hero: the fury's glow, scorch marks and the back half of spins. */
    atras(agora, corpo) {
      caster.back(agora);
      const cena = cenaDe(ctx, jogo, agora, corpo, reduzido());
      ctx.save();
      auraAtras(cena);
      ctx.restore();
      cadaVivo(cena, NO_CHAO);
    },
    /** Over the scene light: the beats at the hero, the shots, the waves, the hits, fury and stuns. */
    frente(agora, corpo) {
      const cena = cenaDe(ctx, jogo, agora, corpo, reduzido());
      cadaVivo(cena, NO_HEROI);
      projeteis(cena, maoDe(cena, 'triplo'));
      ondas(cena);
      cadaVivo(cena, NO_ALVO);
      ctx.save();
      auraFrente(cena);
      atordoados(cena);
      ctx.restore();
      caster.front(agora);
    },
  };
}
