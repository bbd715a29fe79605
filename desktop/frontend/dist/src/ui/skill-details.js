// The details panel of a skill slot, shared by the combat strip's bar and the arena. Skills fire
// on their own, so a slot is not a trigger: pressing it only explains what it does. One panel
// exists at a time and closing it hands the focus back to the slot that opened it.
import { skillIcon } from '../art/skill-icons.js';
import { classeDe } from '../game/classes.js';
import { custoDeMana } from '../game/skills.js';
import { el } from './dom.js';

const MARGEM = 8;
const VAO = 6;
const ICONE = 64;
const COR_PADRAO = '#cbb47e';
const DESCRICAO_DO_BASICO = 'Ataca automaticamente no ritmo da velocidade de ataque. A arma e os atributos da classe determinam o dano.';

/**
 * @typedef {object} DetalhesDoSlot
 * @property {object|null} skill the skill record; null for the basic attack
 * @property {number} nivel the hero's level
 * @property {string} classe the class id
 * @property {boolean} basic the slot is the basic attack
 */

/**
 * What the panel says about a slot: its name, colour, category, fields, description and footer.
 * @param {DetalhesDoSlot} d
 */
export function conteudoDosDetalhes({ skill, nivel, classe, basic }) {
  const C = classeDe(classe);
  if (basic || !skill) {
    return {
      nome: 'Ataque básico', cor: C.cor, categoria: `${C.nome} · Ataque básico`,
      campos: [['Ativação', 'Automática']], descricao: DESCRICAO_DO_BASICO,
      rodape: 'Usada automaticamente durante o combate',
    };
  }
  const mana = custoDeMana(skill);
  const campos = [['Recarga', `${skill.cd} s`], ['Nível necessário', String(skill.nivel)]];
  if (mana > 0) campos.push(['Mana', String(mana)]);
  if (skill.duracao) campos.push(['Duração', `${skill.duracao} s`]);
  return {
    nome: skill.nome, cor: skill.cor ?? COR_PADRAO, categoria: `${C.nome} · Habilidade automática`,
    campos, descricao: skill.desc,
    rodape: (nivel ?? 1) < skill.nivel ? `Bloqueada · disponível no nível ${skill.nivel}` : 'Usada automaticamente durante o combate',
  };
}

/**
 * Top-left corner of the panel: above the slot, right edges aligned, kept 8 px inside the window.
 * @param {{top: number, right: number}} slot the slot's window rectangle
 * @param {{largura: number, altura: number}} caixa the panel's size
 * @param {{largura: number, altura: number}} janela
 */
export function posicaoDoPainel(slot, caixa, janela) {
  const dentro = (v, tamanho, total) => Math.max(MARGEM, Math.min(v, total - MARGEM - tamanho));
  return {
    x: dentro(slot.right - caixa.largura, caixa.largura, janela.largura),
    y: dentro(slot.top - VAO - caixa.altura, caixa.altura, janela.altura),
  };
}

let aberto = null;

/** Closes the open details panel, if any, and gives the focus back to its slot. */
export function fechaDetalhes() {
  if (!aberto) return;
  const { painel, slot, limpa } = aberto;
  aberto = null;
  limpa();
  painel.remove();
  slot.focus();
}

// The slot's own picture for the basic attack (the class's weapon), the skill's icon otherwise.
function icone(element, skill) {
  const canvas = el('canvas', { class: 'sd-icone', width: ICONE, height: ICONE });
  const ctx = canvas.getContext('2d');
  const fonte = skill ? skillIcon(skill) : element.querySelector('canvas');
  if (fonte) {
    ctx.imageSmoothingEnabled = Boolean(skill);
    ctx.drawImage(fonte, 0, 0, ICONE, ICONE);
  }
  return canvas;
}

function abre(element, detalhes) {
  fechaDetalhes();
  const c = conteudoDosDetalhes(detalhes);
  const titulo = el('h3', { class: 'sd-titulo', texto: c.nome, id: 'sd-titulo' });
  titulo.style.color = c.cor;
  const fechar = el('button', { type: 'button', class: 'sd-fechar', texto: '×', 'aria-label': 'Fechar descrição' });
  const painel = el('div', { class: 'skill-detalhes', role: 'dialog', 'aria-labelledby': 'sd-titulo', tabIndex: -1 }, [
    el('div', { class: 'sd-cabeca' }, [
      icone(element, detalhes.basic ? null : detalhes.skill),
      el('div', { class: 'sd-nomes' }, [el('div', { class: 'sd-categoria', texto: c.categoria }), titulo]),
      fechar,
    ]),
    el('dl', { class: 'sd-campos' }, c.campos.flatMap(([k, v]) => [el('dt', { texto: k }), el('dd', { texto: v })])),
    el('p', { class: 'sd-descricao', texto: c.descricao }),
    el('div', { class: 'sd-rodape', texto: c.rodape }),
  ]);
  document.body.append(painel);
  const r = element.getBoundingClientRect();
  const { x, y } = posicaoDoPainel(
    r,
    { largura: painel.offsetWidth, altura: painel.offsetHeight },
    { largura: innerWidth, altura: innerHeight },
  );
  painel.style.left = `${x}px`;
  painel.style.top = `${y}px`;

  // Escape is caught before the client's own handler, so it closes this panel and not a screen.
  const naTecla = (e) => {
    if (e.key !== 'Escape') return;
    e.stopPropagation();
    e.preventDefault();
    fechaDetalhes();
  };
  const naPressao = (e) => {
    if (!painel.contains(e.target) && !element.contains(e.target)) fechaDetalhes();
  };
  fechar.addEventListener('click', fechaDetalhes);
  document.addEventListener('keydown', naTecla, true);
  document.addEventListener('pointerdown', naPressao, true);
  aberto = {
    painel,
    slot: element,
    limpa: () => {
      document.removeEventListener('keydown', naTecla, true);
      document.removeEventListener('pointerdown', naPressao, true);
    },
  };
  painel.focus();
}

/**
 * Makes `element` a button that opens the details panel on click, right click, Enter or Space.
 * @param {HTMLElement} element
 * @param {() => DetalhesDoSlot} getDetails read when the panel opens, so it shows the hero's level then
 */
export function bindSkillDetails(element, getDetails) {
  element.tabIndex = 0;
  element.setAttribute('role', 'button');
  element.setAttribute('aria-haspopup', 'dialog');
  element.setAttribute('aria-label', `${conteudoDosDetalhes(getDetails()).nome}: ver descrição`);
  const aoPedir = (e) => {
    e.preventDefault();
    abre(element, getDetails());
  };
  element.addEventListener('click', aoPedir);
  element.addEventListener('contextmenu', aoPedir);
  element.addEventListener('keydown', (e) => {
    if (e.key === 'Enter' || e.key === ' ') aoPedir(e);
  });
}
