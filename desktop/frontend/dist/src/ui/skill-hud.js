// The skill bar on the combat strip: the basic attack and the class's skills, each with its
// cooldown sweeping round. States arrive four times a second, so between two of them the
// cooldowns keep falling by the game time elapsed; every write to the page is skipped when the
// slot already shows it.
import { makeCanvas } from '../art/canvas.js';
import { drawIcon } from '../art/item-icons.js';
import { reducedMotion } from '../art/scenery.js';
import { skillIcon } from '../art/skill-icons.js';
import { classeDe } from '../game/classes.js';
import { emCasa } from '../game/hideout.js';
import { custoDeMana, liberada, skillsDaClasse } from '../game/skills.js';
import { el } from './dom.js';
import { bindSkillDetails } from './skill-details.js';

/** Most game time a frame may add to the last state's cooldowns. */
const EXTRA_MAX = 0.35;
/** A cooldown that grows by more than this since the last frame was just used: the slot pulses. */
const SALTO = 0.5;
const PULSO_MS = 350;
const LADO = 96;

const ARMA_DA_CLASSE = { warrior: 'sword', archer: 'bow', crossbowman: 'crossbow', barbaro: 'axe', mage: 'staff', shaman: 'staff' };
const TECLAS = ['A', '1', '2', '3'];
const MARCAS = [['pronto', 'sk-pronto'], ['bloqueada', 'sk-bloqueada'], ['semMana', 'sk-sem-mana']];

/**
 * Game seconds since the last state arrived, for a running hunt only: min(0.35 s, elapsed) at
 * the game's speed; 0 otherwise.
 * @param {{rodando?: boolean, recebidoEm?: number, velocidade?: number}} jogo
 * @param {number} agoraMs the page's monotonic time, on the clock of `recebidoEm`
 */
export function tempoExtra(jogo, agoraMs) {
  if (jogo.rodando !== true || emCasa(jogo) || !Number.isFinite(jogo.recebidoEm)) return 0;
  return Math.min(EXTRA_MAX, Math.max(0, (agoraMs - jogo.recebidoEm) / 1000)) * (jogo.velocidade ?? 1);
}

/**
 * What one slot shows: seconds left, the share of a turn the sweep covers, whether it is ready,
 * locked or short of mana, and its text ("Lv" and the level while locked, the seconds left
 * rounded up while cooling down).
 * @param {object|null} skill null for the basic attack
 * @param {{cd?: number, nivel?: number, mana?: number, recarga?: Object<string, number>}} heroi
 * @param {{as: number}} S
 * @param {number} extra game seconds since the last state
 */
export function estadoDoSlot(skill, heroi, S, extra) {
  if (!skill) {
    const restante = Math.max(0, (heroi.cd ?? 0) - extra);
    return { restante, giro: Math.min(1, restante * S.as), pronto: restante === 0, bloqueada: false, semMana: false, texto: '' };
  }
  const bloqueada = !liberada(skill, heroi.nivel);
  const restante = bloqueada ? 0 : Math.max(0, (heroi.recarga?.[skill.id] ?? 0) - extra);
  const semMana = !bloqueada && Number.isFinite(heroi.mana) && heroi.mana < custoDeMana(skill);
  let texto = '';
  if (bloqueada) texto = `Lv${skill.nivel}`;
  else if (restante > 0) texto = String(Math.ceil(restante));
  return {
    restante,
    giro: bloqueada ? 0 : Math.min(1, restante / skill.cd),
    pronto: !bloqueada && !semMana && restante === 0,
    bloqueada,
    semMana,
    texto,
  };
}

/** The slot was just used: its time left jumped up by more than half a second. */
export const pulsa = (antes, agora) => antes !== undefined && agora - antes > SALTO;

function dicaDo(skill, classe) {
  if (!skill) return `Ataque basico\n${classe.nome}: sai sozinho no ritmo da velocidade de ataque.`;
  const mana = custoDeMana(skill);
  return `${skill.nome} (nivel ${skill.nivel})\nRecarga: ${skill.cd}s - automatica${mana > 0 ? `\nMana: ${mana}` : ''}\n${skill.desc}`;
}

function iconeDo(skill, cls) {
  const { canvas, ctx } = makeCanvas(LADO, LADO);
  if (skill) {
    ctx.imageSmoothingEnabled = true;
    ctx.drawImage(skillIcon(skill), 0, 0);
  } else {
    drawIcon(ctx, ARMA_DA_CLASSE[cls] ?? 'sword', 0, 0, LADO);
  }
  canvas.className = skill ? 'sk-icone' : 'sk-icone sk-pixel';
  return canvas;
}

/**
 * The skill bar in `host`.
 * @param {HTMLElement} host
 * @param {object} jogo the page's game record
 * @param {{stats: () => {as: number}}} opcoes `stats` gives the frame's stats
 * @returns {{desenha: () => void, monta: () => void}} `desenha` runs every frame
 */
export function createSkillHud(host, jogo, { stats }) {
  let slots = [];
  let montadaPara = null;

  function monta() {
    const cls = jogo.heroi?.cls ?? jogo.cls;
    const classe = classeDe(cls);
    montadaPara = cls;
    slots = [null, ...skillsDaClasse(cls)].map((skill, i) => {
      const giro = el('div', { class: 'sk-giro' });
      const texto = el('span', { class: 'sk-texto' });
      const e = el('div', { class: 'sk-slot', title: dicaDo(skill, classe) }, [
        iconeDo(skill, cls), giro, el('span', { class: 'sk-tecla', texto: TECLAS[i] ?? '' }), texto,
      ]);
      e.style.setProperty('--cor', skill?.cor ?? classe.cor);
      bindSkillDetails(e, () => ({ skill, nivel: jogo.heroi?.nivel ?? 1, classe: cls, basic: !skill }));
      return { skill, e, giro, texto, visto: {}, restante: undefined };
    });
    host.replaceChildren(...slots.map((s) => s.e));
  }

  function desenha() {
    if ((jogo.heroi?.cls ?? jogo.cls) !== montadaPara) monta();
    const S = stats();
    const extra = tempoExtra(jogo, performance.now());
    const heroi = jogo.heroi ?? {};
    for (const slot of slots) {
      const agora = estadoDoSlot(slot.skill, heroi, S, extra);
      if (pulsa(slot.restante, agora.restante) && !reducedMotion(jogo)) {
        slot.e.animate([{ transform: 'scale(1.18)', filter: 'brightness(1.6)' }, { transform: 'none', filter: 'none' }], PULSO_MS);
      }
      slot.restante = agora.restante;
      const v = slot.visto;
      for (const [campo, classe] of MARCAS) {
        if (v[campo] !== agora[campo]) slot.e.classList.toggle(classe, (v[campo] = agora[campo]));
      }
      if (v.texto !== agora.texto) slot.texto.textContent = v.texto = agora.texto;
      const giro = agora.giro.toFixed(3);
      if (v.giro !== giro) slot.giro.style.setProperty('--giro', (v.giro = giro));
    }
  }

  return { desenha, monta };
}
