// A foe's blow on the hero: the double blow, the block, the armour and resistances, and the
// insect's poison. When a foe strikes is the combat tick's business.

import { aplicaVeneno, ehInseto } from './afflictions.js';
import { bossDamageMultiplier } from './boss-skills.js';
import { mixDoInimigo } from './bestiary.js';
import { danoRecebido, registraRecebido } from './damage.js';
import { morteDoHeroi } from './hero-wounds.js';
import { pop } from './popups.js';

/**
 * The foe strikes the hero. Draws, in order: the double blow (only for a foe that has one),
 * the block (only with a block chance), the spread of the blow, and the poison stack of an
 * insect. Returns true when the hero fell and the hunt ended.
 */
export function golpeNoHeroi(jogo, S, foe, random = Math.random) {
  const t = foe.t ?? {};
  const heroi = jogo.heroi;
  const hunt = jogo.hunt;
  const chao = jogo.world.chao;
  const duplo = t.golpeDuplo > 0 && random() < t.golpeDuplo;
  const bloqueado = S.blk > 0 && random() < S.blk;
  const r = danoRecebido(foe.atk * (0.85 + random() * 0.3), mixDoInimigo(t), S, t);
  // The double applies after armour, so "x2" is literally twice the blow; block and
  // projectile protection act last.
  const dano = Math.max(1, Math.round(
    r.total * (duplo ? 2 : 1) * (t.projetil ? 1 - S.resProjetil : 1) * (bloqueado ? 0.5 : 1)
      * bossDamageMultiplier(foe, jogo.relogio),
  ));
  heroi.hp -= dano;
  hunt.danoRecebido += dano;
  registraRecebido(hunt, r.partes, dano);

  if (heroi.hp > 0 && ehInseto(t)) {
    const veneno = aplicaVeneno(heroi, foe.atk, random);
    if (veneno !== 'renovou') pop(jogo, heroi.x, chao - 64, `VENENO x${heroi.veneno.pilhas}`, '#8bd14a', true);
  }
  jogo.tremor = duplo ? Math.min(8, jogo.tremor + 4) : Math.min(5, jogo.tremor + 1.4);
  if (duplo) pop(jogo, heroi.x, chao - 52, `-${dano} x2`, '#8ff0ff', true);
  else if (bloqueado) pop(jogo, heroi.x, chao - 52, `-${dano} bloqueio`, '#9fd8ff');
  else pop(jogo, heroi.x, chao - 52, `-${dano}`, '#ff8f8f');
  if (bloqueado) hunt.bloqueios = (hunt.bloqueios ?? 0) + 1;
  if (duplo) hunt.golpesDuplos = (hunt.golpesDuplos ?? 0) + 1;

  if (heroi.hp <= 0 && !(heroi.morto > 0)) return morteDoHeroi(jogo, S);
  return false;
}
