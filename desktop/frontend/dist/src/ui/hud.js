// The HUD over the strip and in the top bar, painted every frame but written to the page only
// when a value changed: text and attributes are compared with what the element holds, widths
// and colours with what was last written.
import { bossSkillPorId, skillElementalDoChefe } from '../game/boss-skills.js';
import { bossDoMapa } from '../game/bestiary.js';
import { classeDe } from '../game/classes.js';
import { numeroBR } from '../game/hunt-analyser.js';
import { poeAtributo, poeTexto } from './dom.js';

const pct = (x) => Math.round(x * 100);

/** The boss line of a hunt (`{id, tier}` of the hunt table): its text and its tooltip. */
export function linhaDoChefe(hunt) {
  const chefe = bossDoMapa(hunt.id, hunt.tier);
  const skill = bossSkillPorId(chefe.bossSkill);
  const elemental = skillElementalDoChefe(chefe.id);
  let texto = `${chefe.id} · Tier ${hunt.tier} · Vida ${chefe.hp} · Pen. armadura ${pct(chefe.armorPen)}% · Ignora ${pct(chefe.armorIgnore)}%`;
  if (elemental) texto += ` · ${elemental.nome}`;
  let titulo = skill
    ? `${skill.nome}: preparação de ${skill.windup}s; +${pct(skill.bonus)}% de dano contra o jogador por ${skill.duration}s. Recarga de ${skill.cooldown}s, sem acumular. Armadura e bloqueio continuam valendo.`
    : '';
  if (elemental) {
    titulo += ` ${elemental.nome}: ${elemental.desc}; preparação de ${elemental.windup}s, recarga de ${elemental.cooldown}s.`;
  }
  return { texto, titulo };
}

/** A bar's width: `valor / maximo` clamped to 0..1, in percent with one decimal. */
export function larguraDaBarra(valor, maximo) {
  const f = maximo > 0 ? valor / maximo : 0;
  const limitado = Number.isFinite(f) ? Math.min(1, Math.max(0, f)) : 0;
  return `${(limitado * 100).toFixed(1)}%`;
}

/** Writes that touch the page only on change. */
export function criaEscritor() {
  const escritos = new WeakMap();
  const ultimo = (e) => {
    let m = escritos.get(e);
    if (!m) escritos.set(e, (m = {}));
    return m;
  };
  return {
    texto: poeTexto,
    atributo: poeAtributo,
    estilo(e, propriedade, valor) {
      const m = ultimo(e);
      if (m[propriedade] === valor) return;
      m[propriedade] = valor;
      e.style[propriedade] = valor;
    },
    oculto(e, oculto) {
      if (e.hidden !== oculto) e.hidden = oculto;
    },
  };
}

/**
 * Paints the HUD of `jogo` with the frame's stats `S` into the elements `els` (`cls`, `lv`,
 * `stage`, `ouro`, `barHp`, `txtHp`, `barraMana`, `barMana`, `txtMana`, `barXp`).
 */
export function criaHud(els) {
  const escreve = criaEscritor();
  let ouroEscrito = null;
  return function pintaHud(jogo, S) {
    const h = jogo.heroi;
    const classe = classeDe(h.cls ?? jogo.cls);
    const nome = classe.nome.toUpperCase();
    escreve.texto(els.cls, jogo.nick ? `${jogo.nick} · ${nome}` : nome);
    escreve.estilo(els.cls, 'color', classe.cor);
    escreve.texto(els.lv, String(h.nivel));
    escreve.texto(els.stage, String(jogo.stage));
    if (jogo.inv.ouro !== ouroEscrito) {
      ouroEscrito = jogo.inv.ouro;
      escreve.texto(els.ouro, numeroBR(ouroEscrito));
    }
    escreve.estilo(els.barHp, 'width', larguraDaBarra(h.hp, S.maxHp));
    escreve.texto(els.txtHp, `${Math.max(0, Math.round(h.hp))} / ${Math.round(S.maxHp)}`);
    escreve.estilo(els.barXp, 'width', larguraDaBarra(h.xp, h.xpProx));
    escreve.oculto(els.barraMana, !S.usaMana);
    if (S.usaMana) {
      const mana = Number.isFinite(h.mana) ? h.mana : S.manaMax;
      escreve.estilo(els.barMana, 'width', larguraDaBarra(mana, S.manaMax));
      escreve.texto(els.txtMana, `${Math.floor(mana)} / ${Math.round(S.manaMax)}`);
    }
  };
}
