import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  atendeRequisitos, comDesconto, faltaRequisito, nomeAtributo, requisitosDe, textoFalta,
} from '../dist/src/game/requirements.js';
import { BASES, RARITIES } from '../dist/src/game/items.js';

const rar = (id) => RARITIES.find((r) => r.id === id) ?? { id };
const peca = (slot, nome, rarId = 'Common', extra = {}) => ({
  slot, nome, rar: rar(rarId), ...BASES[slot]?.find((b) => b.nome === nome), ...extra,
});

test('requirements grow with base weight, stage and rarity', () => {
  const casos = [
    [peca('weapon', 'Arco Curto'), 1, {}],
    [peca('weapon', 'Arco de Teixo'), 1, {}],
    [peca('weapon', 'Montante Sombrio'), 1, { forca: 12 }],
    [peca('weapon', 'Montante Sombrio', 'Legendary'), 10, { forca: 29, agilidade: 19 }],
    [peca('weapon', 'Arco de Teixo', 'Rare'), 5, { agilidade: 20, forca: 13 }],
    [peca('weapon', 'Cajado de Brasa', 'Cosmic'), 20, { energia: 47 }],
    [peca('armor', 'Couraca do Baluarte'), 1, { forca: 11 }],
    [peca('offhand', 'Cranio Troféu', 'Rare'), 3, { forca: 15 }],
    [peca('offhand', 'Foco de Ambar', 'Legendary'), 1, { forca: 13 }],
    [peca('weapon', 'Cajado de Brasa', 'Mythic'), 30, { energia: 42 }],
  ];
  for (const [it, stage, req] of casos) {
    const obtido = requisitosDe(it, stage);
    assert.deepEqual(obtido, req, `${it.nome} ${it.rar.id} stage ${stage}`);
    assert.deepEqual(Object.keys(obtido), Object.keys(req), `${it.nome}: print order`);
  }
});

test('a missing, zero or negative stage counts as stage 1', () => {
  const it = peca('weapon', 'Montante Sombrio', 'Rare');
  const um = requisitosDe(it, 1);
  for (const stage of [undefined, 0, null, -3]) assert.deepEqual(requisitosDe(it, stage), um, String(stage));
});

test('pieces without a profile ask nothing at any stage and rarity', () => {
  const pecas = [
    peca('armor', 'Tunica da Ruptura'), peca('ringL', 'Anel Selado'), peca('backpack', 'Mochila Simples'),
    peca('ammo', 'Virotes'), peca('cape', 'Manto de Peles'), peca('armor', 'Sem Nome', 'Rare', { material: 'vidro' }),
    peca('weapon', 'Cetro', 'Rare', { icone: 'constructor' }),
  ];
  for (const it of pecas) {
    for (const [id, stage] of [['Common', 1], ['Cosmic', 40]]) {
      assert.deepEqual(requisitosDe({ ...it, rar: rar(id) }, stage), {}, `${it.nome} ${id}`);
    }
  }
});

test('armour pieces are weighed by name, accents and case ignored, heavy words first', () => {
  const perfil = (slot, nome) => Object.keys(requisitosDe({ slot, nome, rar: rar('Cosmic') }, 20));
  const casos = [
    ['helmet', 'Elmo de Ferro', ['forca']],
    ['gloves', 'Bracadeiras de Osso', ['forca']],
    ['boots', 'Botas de Vigilia', ['forca']],
    ['gloves', 'Luvas de Armacao', ['forca']],
    ['helmet', 'Capuz Sombrio', ['agilidade']],
    ['helmet', 'Coroa Rachada', ['agilidade']],
    ['legs', 'Kilt de Peles', ['agilidade']],
    ['boots', 'Envoltorios de Pele', ['agilidade']],
    ['helmet', 'Elmo do Besteiro', ['forca', 'agilidade']],
    ['helmet', 'ELMO DE AÇO', ['forca']],
    ['legs', 'Grevas de Couro', ['forca']],
    ['boots', 'Botas Gástas', ['agilidade']],
  ];
  for (const [slot, nome, attrs] of casos) assert.deepEqual(perfil(slot, nome), attrs, nome);
  assert.deepEqual(requisitosDe({ slot: 'helmet', nome: 'Elmo do Besteiro', rar: rar('Common') }, 1), {});
  assert.deepEqual(requisitosDe({ slot: 'helmet', nome: 'Elmo de Ferro', rar: rar('Rare') }, 4), { forca: 15 });
});

test('an older stored requirement is discounted once', () => {
  assert.deepEqual(comDesconto({ forca: 35, agilidade: 13, energia: 14 }), { forca: 28, energia: 11 });
  assert.deepEqual(comDesconto(undefined), {});
});

test('checking a hero against a requirement', () => {
  const arco = { req: { agilidade: 14, forca: 11 } };
  const casos = [
    [{}, undefined, []],
    [{ req: {} }, { forca: 1 }, []],
    [{ req: { energia: 10 } }, { forca: 10 }, []],
    [{ req: { energia: 11 } }, { forca: 10 }, [{ attr: 'energia', precisa: 11, tem: 10 }]],
    [arco, undefined, [{ attr: 'agilidade', precisa: 14, tem: 10 }, { attr: 'forca', precisa: 11, tem: 10 }]],
    [arco, { agilidade: 12, forca: 11 }, [{ attr: 'agilidade', precisa: 14, tem: 12 }]],
    [arco, { agilidade: 14, forca: 30 }, []],
  ];
  for (const [it, attr, falta] of casos) {
    assert.deepEqual(faltaRequisito(it, attr), falta, JSON.stringify([it, attr]));
    assert.equal(atendeRequisitos(it, attr), falta.length === 0);
  }
  assert.equal(textoFalta(faltaRequisito(arco, { agilidade: 12 })), '14 de Agilidade (voce tem 12) e 11 de Forca (voce tem 10)');
  assert.deepEqual(['forca', 'energia', 'sorte', 'constructor'].map(nomeAtributo), ['Forca', 'Energia', 'sorte', 'constructor']);
});
