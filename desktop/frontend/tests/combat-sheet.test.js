import { test } from 'node:test';
import assert from 'node:assert/strict';
import './helpers/node-canvas.js';
import { perfilBoss } from '../dist/src/game/bestiary.js';
import {
  assinaturaDaFicha, contagem, fichaCabe, fichaDeCombate, linhaDeOrigem, porcento, resumoOfensivo,
} from '../dist/src/game/combat-summary.js';
import { danoRecebido } from '../dist/src/game/damage.js';
import { SKILLS } from '../dist/src/game/skills.js';
import { createGame } from '../dist/src/game/state.js';
import { stats } from '../dist/src/game/stats.js';
import { conteudoDosDetalhes, posicaoDoPainel } from '../dist/src/ui/skill-details.js';
import { estadoDoSlot, pulsa, tempoExtra } from '../dist/src/ui/skill-hud.js';
import { peca } from './helpers/pecas.js';

const perto = (atual, esperado, nome) => assert.ok(Math.abs(atual - esperado) < 1e-9, `${nome}: ${atual} ≠ ${esperado}`);

function heroi(cls, { nivel = 1, attr = {}, itens = {}, buffs = {}, mapId = 'rainwood' } = {}) {
  const jogo = createGame(cls);
  Object.assign(jogo.heroi, { nivel, buffs });
  Object.assign(jogo.heroi.attr, attr);
  Object.assign(jogo.inv.equipado, itens);
  jogo.mapId = mapId;
  return jogo;
}

const secao = (ficha, titulo) => ficha.secoes.find((s) => s.titulo === titulo);
const blocos = (ficha) => ficha.secoes.flatMap((s) => s.blocos);
const linhaDe = (ficha, rotulo) => blocos(ficha).find((b) => b.tipo === 'linha' && b.rotulo === rotulo);
const textos = (ficha) => blocos(ficha).map((b) => b.texto ?? b.rotulo);

test('number formats and the origin line', () => {
  assert.deepEqual([porcento(0.123), porcento(0.12345, 2), porcento(0, 1)], ['12%', '12.35%', '0.0%']);
  assert.deepEqual([contagem(19.5), contagem(9999.4), contagem(10000), contagem(12345)], ['20', '9999', '10.0k', '12.3k']);
  const origem = linhaDeOrigem([
    ['classe', 0, contagem, true],
    ['atributos', 1e-10, contagem],
    ['mana', -3, contagem],
    ['itens', 12.4, contagem],
  ]);
  assert.equal(origem, 'classe 0 + mana -3 + itens 12', 'a forced zero stays, a residue is left out');
});

test('the sheet fits only in a window of 1776 or more at full zoom', () => {
  assert.deepEqual([fichaCabe(1700, 1), fichaCabe(1775, 1), fichaCabe(1776, 1), fichaCabe(1920, 0.99)], [false, false, true, false]);
});

test('resumoOfensivo: the class type takes the base, items add fire and earth, the critical share rides on all', () => {
  const S = (extra) => ({ dmg: 10, fogo: 2, terra: 3, cc: 0.2, cd: 0.5, as: 2, tipoDano: 'fisico', ...extra });
  const casos = [
    ['fisico', { fisico: 10, magico: 0, fogo: 2, terra: 3 }],
    ['magico', { fisico: 0, magico: 10, fogo: 2, terra: 3 }],
    ['fogo', { fisico: 0, magico: 0, fogo: 12, terra: 3 }],
    ['terra', { fisico: 0, magico: 0, fogo: 2, terra: 13 }],
  ];
  for (const [tipo, golpe] of casos) {
    const r = resumoOfensivo(S({ tipoDano: tipo }));
    const soma = 15 * 1.01;
    for (const id of Object.keys(golpe)) perto(r.partes[id], golpe[id] * 1.01 * 2, `${tipo} ${id}`);
    perto(r.partes.critico, soma * 0.2 * 0.5 * 2, `${tipo} critico`);
    perto(r.dps, (soma + soma * 0.1) * 2, `${tipo} dps`);
  }
});

test('each hero: the sheet shows the numbers of stats, every line with its source', () => {
  const casos = [
    ['level-1 warrior', heroi('warrior')],
    ['mage with mana and crit items', heroi('mage', {
      nivel: 12, attr: { energia: 30, sorte: 10 },
      itens: { ringL: peca('anel', 'ringL', { stats: { mana: 20, cc: 0.05, cd: 0.3, fogo: 4 } }) },
    })],
    ['barbarian in Fury with a bleed axe', heroi('barbaro', {
      nivel: 5, buffs: { furia: 3 },
      itens: { weapon: peca('machado', 'weapon', { stats: { dmg: 8, sang: 0.2, ls: 0.03, gf: 0.1 } }) },
    })],
    ['archer whose gain multiplies its items', heroi('archer', {
      itens: { weapon: peca('arco', 'weapon', { stats: { dmg: 10, as: 0.1, armorPen: 0.1, pen: 0.05 } }) },
    })],
  ];
  for (const [nome, jogo] of casos) {
    const S = stats(jogo);
    const ficha = fichaDeCombate(jogo, S);
    const esperado = {
      'Dano base': contagem(S.dmg), 'Chance crítica': porcento(S.cc, 2), 'Dano crítico': `+${porcento(S.cd)}`,
      'Vel. de ataque': `${S.as.toFixed(2)}/s`, Vida: contagem(S.maxHp), Armadura: contagem(S.arm),
    };
    for (const [rotulo, valor] of Object.entries(esperado)) assert.equal(linhaDe(ficha, rotulo)?.valor, valor, `${nome}: ${rotulo}`);
    assert.equal(blocos(ficha).find((b) => b.tipo === 'destaque').valor, contagem(resumoOfensivo(S).dps), `${nome}: DPS`);
    for (const s of ['Ataque', 'Defesa', 'Outras opções dos itens', 'Atributo Sorte']) {
      for (const b of secao(ficha, s)?.blocos ?? []) {
        if (b.tipo === 'linha') assert.ok(b.origem.length > 0, `${nome}: ${b.rotulo} names its source`);
      }
    }
  }

  const [guerreiro, mago, barbaro, arqueiro] = casos.map(([, jogo]) => fichaDeCombate(jogo, stats(jogo)));
  assert.equal(guerreiro.classe, 'Warrior · LV 1');
  assert.equal(linhaDe(guerreiro, 'Dano base').origem, 'classe 14 + atributos 6');
  assert.ok(!textos(guerreiro).includes('Opções de ataque'));
  assert.ok(textos(guerreiro).includes('Nenhum item equipado tem opção de ataque.'));
  assert.equal(linhaDe(guerreiro, 'Mana máxima'), undefined, 'no mana line for a class without mana');

  assert.equal(linhaDe(mago, 'Dano base').origem, 'classe 46 + mana 18', 'a caster: mana in place of Strength');
  assert.equal(linhaDe(mago, 'Mana máxima').origem, 'Energia 70 + itens 20 · cada ponto = 0.2 de dano · regenera 3% + 1/s');
  assert.equal(linhaDe(mago, 'Chance crítica').origem, 'classe 0.00% + Sorte 0.50% + itens 5.00% · teto 30%');
  assert.equal(linhaDe(mago, 'Dano de fogo').valor, '4');
  assert.equal(linhaDe(mago, 'Crítico e chance de item').valor, '+0.50%');

  assert.match(linhaDe(barbaro, 'Dano base').origem, / · × Fúria \+4%$/);
  assert.equal(linhaDe(barbaro, 'Roubo de vida').origem, 'itens 3.0% + Fúria 4.0%');
  assert.equal(linhaDe(barbaro, 'Chance de sangrar').valor, '70.0%');
  assert.equal(linhaDe(barbaro, 'Chance de sangrar').origem,
    'classe 50.0% + itens 20.0% · 5s, 1–20/s, não acumula, corta 50% da cura');
  assert.equal(linhaDe(barbaro, 'Ouro extra').valor, '+10.0%');

  assert.equal(linhaDe(arqueiro, 'Dano base').origem, 'classe 11 + atributos 6 + itens 13', 'the archer gain reaches the items part');
  assert.equal(linhaDe(arqueiro, 'Pen. de armadura').origem, 'itens 13.0% · teto 75%');
  assert.equal(linhaDe(arqueiro, 'Vel. de ataque').origem, 'classe 1.25/s × (1 + atributos 4% + itens 13%)');
});

test('a slowed hero: the attack speed turns ice blue and names the slow', () => {
  const jogo = heroi('warrior');
  jogo.heroi.lento = { restante: 2, as: 0.25 };
  const v = linhaDe(fichaDeCombate(jogo, stats(jogo)), 'Vel. de ataque');
  assert.equal(v.cor, '#a8e6ff');
  assert.match(v.origem, / · lentidão −25%$/);
});

test('resistances: items of 0.70 and Reliability 0.10 fill the fire bar and mark it at the ceiling', () => {
  const jogo = heroi('warrior', {
    attr: { confiabilidade: 80 },
    itens: { armor: peca('couraca', 'armor', { stats: { resFogo: 0.7, resGelo: 0.3 } }) },
  });
  const barras = secao(fichaDeCombate(jogo, stats(jogo)), 'Defesa').blocos.filter((b) => b.tipo === 'medidor');
  const fogo = barras.find((b) => b.rotulo === 'Fogo');
  assert.equal(fogo.fracao, 1);
  assert.equal(fogo.texto, '75.0% · itens 70.0% + conf 10.00% · no teto');
  const gelo = barras.find((b) => b.rotulo === 'Gelo');
  assert.equal(gelo.texto, '40.0% · itens 30.0% + conf 10.00%');
  perto(gelo.fracao, 0.4 / 0.75, 'ice bar');
  assert.equal(barras.find((b) => b.rotulo === 'Veneno').texto, '10.0% · itens 0.0% + conf 10.00%', 'items are always named');
});

test('against the Great Yeti: physical and ice halves, and the tip names the type that lets more through', () => {
  const casos = [
    ['bare warrior', heroi('warrior', { mapId: 'frostpass' })],
    ['warrior in ice gear', heroi('warrior', { mapId: 'frostpass', itens: { armor: peca('pele', 'armor', { stats: { resGelo: 0.75 } }) } })],
  ];
  const dicas = [];
  for (const [nome, jogo] of casos) {
    const S = stats(jogo);
    const ficha = fichaDeCombate(jogo, S);
    const chefe = secao(ficha, 'Chefe · Great Yeti');
    assert.ok(chefe, nome);
    const mix = chefe.blocos.find((b) => b.tipo === 'barra').partes.map((p) => p.legenda);
    assert.deepEqual(mix, ['Físico 50%', 'Gelo 50%'], nome);
    assert.ok(textos(ficha).includes('Golpe do Great Yeti (tier 1) · quanto você corta'), nome);
    // What a blow of 50 of each type really does, through the rules the combat uses.
    const passa = (tipo) => danoRecebido(50, { [tipo]: 1 }, S, perfilBoss(1)).total;
    const pior = passa('gelo') > passa('fisico') ? 'Gelo' : 'Físico';
    const dica = chefe.blocos.at(-1).partes;
    assert.equal(dica[1].texto, pior, nome);
    assert.equal(linhaDe(ficha, 'De cada 100 de golpe entram').valor, (passa('fisico') + passa('gelo')).toFixed(1), nome);
    dicas.push(dica.map((p) => p.texto).join(''));
  }
  assert.deepEqual(dicas, ['Mais passa: Gelo · reforce Resistência a gelo', 'Mais passa: Físico · reforce Armadura']);
  assert.equal(secao(fichaDeCombate(casos[0][1], stats(casos[0][1])), 'Chefe · Great Yeti').blocos[0].partes[0].texto, 'Nevasca');
});

test('inactive items: the alert names them and the signature follows them', () => {
  const pesada = peca('espada', 'weapon', { nome: 'Montante <b>Sombrio</b>', req: { forca: 40 }, stats: { dmg: 30 } });
  const elmo = peca('elmo', 'helmet', { nome: 'Elmo', req: { agilidade: 30 }, stats: { arm: 5 } });
  const jogo = heroi('warrior', { itens: { weapon: pesada } });
  const antes = assinaturaDaFicha(jogo, stats(jogo));
  let ficha = fichaDeCombate(jogo, stats(jogo));
  assert.equal(ficha.alerta, '1 item equipado sem requisito: as opções não contam (Montante <b>Sombrio</b>).');
  assert.equal(linhaDe(ficha, 'Dano base').origem, 'classe 14 + atributos 6', 'the inactive sword adds nothing');

  jogo.inv.equipado.helmet = elmo; // listed in slot order: the helmet comes first
  ficha = fichaDeCombate(jogo, stats(jogo));
  assert.equal(ficha.alerta, '2 itens equipados sem requisito: as opções não contam (Elmo, Montante <b>Sombrio</b>).');
  assert.notEqual(assinaturaDaFicha(jogo, stats(jogo)), antes);

  delete jogo.inv.equipado.helmet;
  assert.equal(assinaturaDaFicha(jogo, stats(jogo)), antes, 'nothing shown changed');
  jogo.hunt.recebidoPorTipo = { fisico: 0.3 };
  assert.equal(assinaturaDaFicha(jogo, stats(jogo)), antes, 'damage taken counts rounded');
  jogo.hunt.recebidoPorTipo = { fisico: 12, veneno: 3 };
  assert.notEqual(assinaturaDaFicha(jogo, stats(jogo)), antes);
  const levado = secao(fichaDeCombate(jogo, stats(jogo)), 'Dano levado na sessão');
  assert.deepEqual(levado.blocos[0].partes.map((p) => p.legenda), ['Físico 80%', 'Veneno 20%']);
  assert.equal(levado.blocos[1].valor, '15');
});

test('skill slots: locked until the level, short of mana, cooling down between states', () => {
  const [totem, raizes, tempestade] = SKILLS.shaman;
  const [bola] = SKILLS.mage;
  const S = { as: 1.25 };
  const casos = [
    ['shaman level 14: third slot locked', tempestade, { nivel: 14, mana: 0 }, 0,
      { bloqueada: true, semMana: false, pronto: false, texto: 'Lv15', giro: 0, restante: 0 }],
    ['shaman level 15: third slot unlocked', tempestade, { nivel: 15, recarga: {} }, 0,
      { bloqueada: false, semMana: false, pronto: true, texto: '' }],
    ['short of mana', bola, { nivel: 1, mana: 11.9 }, 0, { semMana: true, pronto: false, texto: '' }],
    ['mana unknown counts as enough', bola, { nivel: 1, mana: null }, 0, { semMana: false, pronto: true }],
    ['cooling down, minus the time since the state', raizes, { nivel: 10, recarga: { wildroots: 5.2 } }, 0.3,
      { restante: 4.9, giro: 0.49, texto: '5', pronto: false }],
    ['the extra time never goes below zero', totem, { nivel: 1, recarga: { healtotem: 0.2 } }, 0.3,
      { restante: 0, giro: 0, texto: '', pronto: true }],
    ['basic attack recovering', null, { cd: 0.5 }, 0.2, { restante: 0.3, giro: 0.375, pronto: false, texto: '' }],
    ['basic attack ready', null, { cd: 0 }, 0, { restante: 0, pronto: true }],
  ];
  for (const [nome, skill, h, extra, esperado] of casos) {
    const e = estadoDoSlot(skill, h, S, extra);
    for (const [k, v] of Object.entries(esperado)) {
      if (typeof v === 'number') perto(e[k], v, `${nome} ${k}`);
      else assert.equal(e[k], v, `${nome} ${k}`);
    }
  }
});

test('extra time runs only in a running hunt, capped, at game speed; a jump of over 0.5 s pulses', () => {
  const jogo = { rodando: true, hideout: { location: 'dungeon' }, recebidoEm: 1000, velocidade: 1.1 };
  perto(tempoExtra(jogo, 1200), 0.22, 'elapsed at speed');
  perto(tempoExtra(jogo, 5000), 0.385, 'capped at 0.35 s of page time');
  assert.equal(tempoExtra({ ...jogo, rodando: false }, 1200), 0, 'paused');
  assert.equal(tempoExtra({ ...jogo, hideout: { location: 'home' } }, 1200), 0, 'at home');

  // A new state resets the extra time (a small climb); a skill used between states jumps to its full cooldown.
  assert.deepEqual([pulsa(undefined, 6), pulsa(4.9, 5.285), pulsa(0, 6), pulsa(1, 1.6)], [false, false, true, true]);
});

test('details panel: basic attack and skills, placed above the slot inside the window', () => {
  assert.deepEqual(conteudoDosDetalhes({ skill: null, nivel: 3, classe: 'barbaro', basic: true }), {
    nome: 'Ataque básico', cor: '#c46a35', categoria: 'Barbaro · Ataque básico', campos: [['Ativação', 'Automática']],
    descricao: 'Ataca automaticamente no ritmo da velocidade de ataque. A arma e os atributos da classe determinam o dano.',
    rodape: 'Usada automaticamente durante o combate',
  });
  const totem = conteudoDosDetalhes({ skill: SKILLS.shaman[2], nivel: 12, classe: 'shaman', basic: false });
  assert.equal(totem.categoria, 'Shaman · Habilidade automática');
  assert.deepEqual(totem.campos, [['Recarga', '16 s'], ['Nível necessário', '15'], ['Mana', '20'], ['Duração', '6 s']]);
  assert.equal(totem.rodape, 'Bloqueada · disponível no nível 15');
  assert.deepEqual(conteudoDosDetalhes({ skill: SKILLS.warrior[0], nivel: 1, classe: 'warrior' }).campos,
    [['Recarga', '6 s'], ['Nível necessário', '1']], 'no mana, no duration');

  const janela = { largura: 1000, altura: 700 };
  assert.deepEqual(posicaoDoPainel({ top: 600, right: 900 }, { largura: 280, altura: 200 }, janela), { x: 620, y: 394 });
  assert.deepEqual(posicaoDoPainel({ top: 100, right: 100 }, { largura: 280, altura: 200 }, janela), { x: 8, y: 8 });
  assert.deepEqual(posicaoDoPainel({ top: 600, right: 1200 }, { largura: 280, altura: 200 }, janela), { x: 712, y: 394 });
});
