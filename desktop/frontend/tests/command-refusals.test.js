// Every refusal of a player command: its text, and a record left deep-equal to before.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createGame } from '../dist/src/game/state.js';
import { desequipa, equipa } from '../dist/src/game/inventory.js';
import { aplicaJoiaNoJogo, desmontaPackNoJogo, empacotaJoiasNoJogo } from '../dist/src/game/jewel-commands.js';
import { gastaPonto } from '../dist/src/game/attribute-points.js';
import { bolsa, peca } from './helpers/pecas.js';

const equip = (index) => (jogo) => equipa(jogo.inv, index, jogo.heroi.cls, jogo.heroi.attr);
const unequip = (slot) => (jogo) => desequipa(jogo.inv, slot);
const joia = (args) => (jogo) => aplicaJoiaNoJogo(jogo, args);
const cheia = (jogo, n) => {
  for (let i = 0; i < n; i++) jogo.inv.mochila[i] = peca(`p${i}`, 'boots');
};
const espada = peca('espada', 'weapon', { stats: { dmg: 10 } });

const CASOS = [
  ['equip: index not an integer', equip(1.5), 'Posição inválida na mochila.'],
  ['equip: negative index', equip(-1), 'Posição inválida na mochila.'],
  ['equip: index past the backpack', equip(32), 'Posição inválida na mochila.'],
  ['equip: index as text', equip('0'), 'Posição inválida na mochila.'],
  ['equip: empty place', equip(4), 'Não há item nessa posição da mochila.'],
  ['equip: another class', equip(0), 'Sua classe não pode usar esse item.', (j) => {
    j.inv.mochila[0] = peca('arco', 'weapon', { classes: ['archer'], req: { agilidade: 40 } });
  }],
  ['equip: requirement', equip(0), 'Requisito não atendido: 14 de Agilidade (voce tem 12).', (j) => {
    j.heroi.attr.agilidade = 12;
    j.inv.mochila[0] = peca('elmo', 'helmet', { req: { agilidade: 14 } });
  }],
  ['equip: requirement before slot', equip(0), 'Requisito não atendido: 30 de Forca (voce tem 10).', (j) => {
    j.inv.mochila[0] = peca('x', 'tiara', { req: { forca: 30 } });
  }],
  ['equip: no slot fits', equip(0), 'Esse item não tem onde ser equipado.', (j) => {
    j.inv.mochila[0] = peca('x', 'tiara');
  }],
  ['equip: smaller bag while carrying too much', equip(12), 'Os itens que você carrega não cabem nessa mochila.', (j) => {
    j.inv.equipado.backpack = bolsa('grande', 'Immortal');
    cheia(j, 12);
    j.inv.mochila[12] = bolsa('pequena', 'Common');
  }],
  ['unequip: empty slot', unequip('helmet'), 'Não há item equipado nesse espaço.'],
  ['unequip: inherited name', unequip('constructor'), 'Não há item equipado nesse espaço.'],
  ['unequip: full backpack', unequip('helmet'), 'A mochila está cheia.', (j) => {
    cheia(j, 8);
    j.inv.equipado.helmet = peca('elmo', 'helmet');
  }],
  ['unequip: a short stored backpack stays short', unequip('helmet'), 'A mochila está cheia.', (j) => {
    cheia(j, 8);
    j.inv.mochila.length = 8;
    j.inv.equipado.helmet = peca('elmo', 'helmet');
  }],
  ['unequip: the bag with 8 carried', unequip('backpack'), 'Sem mochila cabem só 8 itens.', (j) => {
    cheia(j, 8);
    j.inv.equipado.backpack = bolsa('b', 'Common');
  }],
  ['applyJewel: unknown kind', joia({ tipo: 'ruby', origem: 'equipado', slot: 'weapon' }), 'Joia inválida.'],
  ['applyJewel: inherited kind', joia({ tipo: 'toString', origem: 'equipado', slot: 'weapon' }), 'Joia inválida.'],
  ['applyJewel: empty slot', joia({ tipo: 'blessing', origem: 'equipado', slot: 'helmet' }),
    'Escolha um item para aplicar a joia.'],
  ['applyJewel: unknown origin', joia({ tipo: 'blessing', origem: 'bau', index: 0 }),
    'Escolha um item para aplicar a joia.'],
  ['applyJewel: backpack length is not an item', joia({ tipo: 'blessing', origem: 'mochila', index: 'length' }),
    'Escolha um item para aplicar a joia.'],
  ['applyJewel: ring', joia({ tipo: 'blessing', origem: 'mochila', index: 0 }),
    'Esse item não aceita joia: só arma e armadura (elmo, peito, luvas, calça e bota).', (j) => {
      j.inv.mochila[0] = peca('anel', 'ringL', { nivel: 2 });
    }],
  ['applyJewel: +7 without stock', joia({ tipo: 'darkness', origem: 'equipado', slot: 'weapon' }),
    'O item já está no +7, o máximo.', (j) => {
      delete j.joias;
      j.inv.equipado.weapon.nivel = 7;
    }],
  ['applyJewel: Darkness on +3', joia({ tipo: 'darkness', origem: 'equipado', slot: 'weapon' }),
    'A Joia da Escuridão só sobe o item até +3. Use a Joia da Bênção.', (j) => {
      j.inv.equipado.weapon.nivel = 3;
    }],
  ['applyJewel: no stock at all', joia({ tipo: 'blessing', origem: 'equipado', slot: 'weapon' }),
    'Você não tem Joia da Bênção.', (j) => {
      delete j.joias;
    }],
  ['applyJewel: a count that is not a whole number', joia({ tipo: 'blessing', origem: 'equipado', slot: 'weapon' }),
    'Você não tem Joia da Bênção.', (j) => {
      j.joias = { darkness: 4, blessing: 0.5 };
    }],
  ['packJewel: unknown kind', (j) => empacotaJoiasNoJogo(j, 'constructor'), 'Joia inválida.'],
  ['packJewel: 9 loose', (j) => empacotaJoiasNoJogo(j, 'darkness'),
    'Precisa de 10 Joia da Escuridão soltas para fazer um pack.', (j) => {
      j.joias = { darkness: 9, blessing: 30 };
    }],
  ['packJewel: no stock at all', (j) => empacotaJoiasNoJogo(j, 'blessing'),
    'Precisa de 10 Joia da Bênção soltas para fazer um pack.', (j) => {
      delete j.joias;
      delete j.packsDeJoias;
    }],
  ['unpackJewel: unknown kind', (j) => desmontaPackNoJogo(j, '__proto__'), 'Joia inválida.'],
  ['unpackJewel: no packs at all', (j) => desmontaPackNoJogo(j, 'blessing'), 'Você não tem pack de Joia da Bênção.', (j) => {
    delete j.packsDeJoias;
  }],
  ['attr: unknown attribute', (j) => gastaPonto(j.heroi, 'hasOwnProperty'), 'Atributo invalido.'],
  ['attr: no free point', (j) => gastaPonto(j.heroi, 'forca'), 'Sem pontos disponiveis.', (j) => {
    j.heroi.pontos = 0;
  }],
];

test('every refused command answers its text and changes nothing', () => {
  for (const [nome, comando, erro, prepara] of CASOS) {
    const jogo = createGame('mage');
    jogo.heroi.pontos = 2;
    jogo.inv.equipado.weapon = structuredClone(espada);
    jogo.joias = { darkness: 5, blessing: 5 };
    jogo.packsDeJoias = { darkness: 1, blessing: 0 };
    prepara?.(jogo);
    const antes = structuredClone(jogo);
    assert.deepEqual(comando(jogo), { ok: false, erro }, nome);
    assert.deepEqual(jogo, antes, nome);
  }
});
