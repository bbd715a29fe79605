// The kill step: every foe that dies in a hunt passes through here exactly once, and pays its
// experience, gold, jewel and loot. Loot reaches the backpack during an expedition; elsewhere
// (the preview pages) it goes through the automatic loot rules.

import { autoLoot } from './auto-loot.js';
import { dropPolicy, EGIDE_DROP, egidePodeCair, faixaDoDrop, rollsDrop } from './drops.js';
import { rollSpiderLoot } from './encounters.js';
import { completeHunt } from './expedition.js';
import { ouroDoAbate, RATES } from './gold.js';
import { registraKill, registraLoot } from './hunt-analyser.js';
import { tierAtual } from './hunts.js';
import { addToBackpack } from './inventory.js';
import { novoIdDeItem, rollItem } from './item-gen.js';
import { EGIDE, rankDe, RARITIES } from './items.js';
import { JOIAS, normalizaEstoqueDeJoias, rolaJoia } from './jewels.js';
import { noNivelMaximo, NIVEL_MAX, PONTOS_POR_NIVEL, xpParaNivel } from './levels.js';
import { colorido, escapa } from './markup.js';
import { burst, pop } from './popups.js';
import { logar } from './state.js';
import { stats } from './stats.js';

/** Experience grows by 14 % per act. */
const XP_POR_ATO = 1.14;
/** A rarity this scarce or scarcer is a rare find when it is equipped. */
const PESO_RARO = 0.03;

const raridadeDe = (item) => RARITIES[rankDe(item.rar)];

function sobeNiveis(jogo) {
  const h = jogo.heroi;
  if (noNivelMaximo(h)) {
    h.xp = 0;
    h.xpProx = Infinity;
    return;
  }
  while (h.xp >= h.xpProx && h.nivel < NIVEL_MAX) {
    h.xp -= h.xpProx;
    h.nivel += 1;
    h.pontos += PONTOS_POR_NIVEL;
    h.xpProx = xpParaNivel(h.nivel);
    h.hp = stats(jogo).maxHp;
    h.flash = 1;
    pop(jogo, h.x, jogo.world.chao - 56, 'LEVEL UP', '#ffd257', true);
    logar(jogo, `<b class="gold">Level ${h.nivel}</b> <span class="dim">+${PONTOS_POR_NIVEL} ponto</span>`);
    if (h.nivel >= NIVEL_MAX) {
      h.xp = 0;
      h.xpProx = Infinity;
      logar(jogo, '<b class="gold">Nivel maximo</b>');
    }
  }
}

function caiJoia(jogo, foe, tier, random) {
  const id = rolaJoia(tier, foe.boss && !foe.subBoss, random);
  if (!id) return;
  const joia = JOIAS[id];
  jogo.joias = normalizaEstoqueDeJoias(jogo.joias);
  jogo.joias[id] += 1;
  jogo.joiasColetadas = (Number.isSafeInteger(jogo.joiasColetadas) ? jogo.joiasColetadas : 0) + 1;
  pop(jogo, foe.x, jogo.world.chao - 72 * foe.size, joia.curto.toUpperCase(), joia.cor, true);
  logar(jogo, `${colorido(joia.nome, joia.cor, true)} <span class="dim">caiu!</span>`);
}

/**
 * Puts one dropped item where it belongs: a chest marker where the foe fell, then the backpack
 * during an expedition (left behind when it is full) or the automatic loot rules elsewhere.
 * @returns {'guardou'|'descartou'|'equipou'|'trocou'|'vendeu'}
 */
export function entregaLoot(jogo, foe, item) {
  const chao = jogo.world.chao;
  jogo.baus.push({ x: foe.x, y: chao - 8, vida: 1.1 });
  registraLoot(jogo.hunt, item);
  const rar = raridadeDe(item);
  let acao;
  if (jogo.hideout?.location === 'dungeon') {
    acao = addToBackpack(jogo.inv, item) ? 'guardou' : 'descartou';
  } else {
    const resultado = autoLoot(jogo.inv, item, jogo.autoEquipar, jogo.heroi.cls, jogo.heroi.attr);
    acao = resultado.acao;
    if (acao === 'trocou' || acao === 'vendeu') {
      const vendido = resultado.vendido ?? item;
      jogo.hunt.ouroVendas += vendido.valor;
      logar(jogo, `<span class="dim">${escapa(vendido.nome)} vendido &middot; +${vendido.valor} ouro</span>`);
    }
  }
  if (acao === 'equipou') {
    jogo.hunt.equipados += 1;
    logar(jogo, `${colorido(item.nome, rar.cor, true)} equipado`);
    if (rar.peso < PESO_RARO) {
      jogo.tremor = 6;
      pop(jogo, foe.x, chao - 64, rar.nome.toUpperCase(), rar.cor, true);
    }
  } else if (acao === 'guardou') {
    logar(jogo, `${colorido(item.nome, rar.cor)} <span class="dim">na mochila</span>`);
  } else if (acao === 'descartou') {
    logar(jogo, '<span class="dim">Mochila cheia: item deixado na dungeon. Extraia para guardar o loot.</span>');
  }
  if (typeof jogo.aoMudarInventario === 'function') jogo.aoMudarInventario();
  return acao;
}

// Item ids take their time from the simulation clock, so a hunt replayed from a seed makes the
// same items down to their ids.
const instante = (jogo) => Math.round(jogo.relogio * 1000);
const idDoItem = (jogo, random) => novoIdDeItem(instante(jogo), random);

function caiItem(jogo, S, foe, tier, random) {
  const cls = jogo.heroi.cls;
  if (foe.subBoss) {
    const anel = rollSpiderLoot(jogo.stage, cls, tier, S.sorte, random, instante(jogo));
    if (anel) entregaLoot(jogo, foe, anel);
    return;
  }
  const politica = dropPolicy(tier, foe.boss);
  if (rollsDrop({ chance: politica.chance + S.sorte }, random)) {
    const faixa = faixaDoDrop(politica, random);
    entregaLoot(jogo, foe, rollItem(jogo.stage, cls, null, { faixa, sorte: S.sorte, random, id: idDoItem(jogo, random) }));
  }
  if (foe.boss && egidePodeCair(tier) && rollsDrop(EGIDE_DROP, random)) {
    const egide = rollItem(jogo.stage, cls, 'armor', {
      base: EGIDE, faixa: EGIDE_DROP.faixa, sorte: S.sorte, random, id: idDoItem(jogo, random),
    });
    logar(jogo, `${colorido(egide.nome, raridadeDe(egide).cor, true)} <span class="dim">caiu do chefe!</span>`);
    entregaLoot(jogo, foe, egide);
  }
}

/**
 * A foe's life reached 0: it starts dying and pays out. The boss (not the sub-boss) completes
 * the hunt; without a hideout (the preview pages) the act advances instead.
 */
export function mata(jogo, S, foe, random = Math.random) {
  const t = foe.t ?? {};
  const h = jogo.heroi;
  const tier = tierAtual(jogo);
  const chefe = foe.boss && !foe.subBoss;
  foe.morto = 0.45;
  jogo.killsNoStage += 1;

  const xp = (t.xp ?? 0) * XP_POR_ATO ** (jogo.stage - 1) * RATES.xp;
  const ouro = t.ouro === 0 ? 0 : ouroDoAbate(tier, { chefe, gf: S.gf, random });
  h.xp += xp;
  jogo.inv.ouro += ouro;
  registraKill(jogo.hunt, t.id, xp, ouro);
  burst(jogo, foe.x, jogo.world.chao - 20 * foe.size, 12, '#4a3550', random);
  sobeNiveis(jogo);

  caiJoia(jogo, foe, tier, random);
  caiItem(jogo, S, foe, tier, random);

  if (!chefe) return;
  if (jogo.hideout) {
    completeHunt(jogo);
    return;
  }
  jogo.stage += 1;
  jogo.killsNoStage = 0;
  logar(jogo, `<b class="steel">Ato avanca</b> &rarr; stage ${jogo.stage}`);
}
