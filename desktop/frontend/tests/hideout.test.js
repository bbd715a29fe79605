import { test } from 'node:test';
import assert from 'node:assert/strict';
import { completeHunt, depositAll, goHunt, returnHome, transferChest } from '../dist/src/game/expedition.js';
import { createHideout, normalizeHideout } from '../dist/src/game/hideout.js';
import { HUNTS, HUNTS_V2 } from '../dist/src/game/hunts.js';
import { createGame } from '../dist/src/game/state.js';
import { bolsa, peca } from './helpers/pecas.js';

const indice = (id) => HUNTS.findIndex((h) => h.id === id);
/** `fn` refuses with `texto` and leaves the record as it was. */
function recusa(jogo, fn, texto) {
  const antes = structuredClone(jogo);
  assert.throws(fn, { message: texto });
  assert.deepEqual(jogo, antes, texto);
}

test('the previous hunt table: base hunts to tier 6, then the endgame maps at tier 6', () => {
  assert.equal(HUNTS_V2.length, 33);
  assert.deepEqual(HUNTS_V2.slice(0, 8).map((h) => h.id), [
    'rainwood', 'sunscar', 'frostpass', 'rainwood-t2', 'sunscar-t2', 'templo', 'frostpass-t2', 'carvena',
  ]);
  assert.deepEqual(HUNTS_V2.slice(28).map((h) => `${h.id}/${h.stage}`), [
    'ashforge/14', 'sporemire/15', 'saltcrypt/16', 'prismdeep/17', 'eclipsecitadel/18',
  ]);
  assert.ok(HUNTS_V2.every((h) => HUNTS.some((n) => n.id === h.id && n.stage === h.stage)));
});

test('older saves are converted to the current indices', () => {
  const v2 = (campos) => normalizeHideout({ huntsVersao: 2, ...campos });
  // Old index 5 is the temple: its new index is 10, the largest among old 0..5.
  assert.equal(v2({ unlocked: 5 }).unlocked, 10);
  const convertida = v2({ unlocked: 2, completed: [3, 0, 0, 0, 0, 1], huntIndex: 28 });
  assert.deepEqual([convertida.completed[0], convertida.completed[10], convertida.huntIndex], [3, 1, indice('ashforge')]);
  assert.equal(convertida.unlocked, 11, 'raised past the completed temple: old 6, frostpass-t2, is new 11');
  assert.equal(v2({ huntIndex: 99 }).huntIndex, 0);

  const legado = (campos) => normalizeHideout({ ...campos });
  assert.equal(legado({ completed: [1, 0, 0] }).unlocked, 1, 'the forest done opens the dunes');
  const cinco = legado({ huntsVersao: 1, unlocked: 3, completed: [2, 1, 1, 0, 4], huntIndex: 4 });
  assert.deepEqual(
    [cinco.unlocked, cinco.huntIndex, cinco.completed[0], cinco.completed[1], cinco.completed[2], cinco.completed[12]],
    [13, 12, 2, 1, 1, 4],
    'the caverns done: the old unlock becomes the caverns (new 12), and their completion opens 13',
  );
  assert.equal(legado({ huntIndex: 7 }).huntIndex, 0);
  for (const guardada of [v2({ unlocked: 5, completed: [1, 1] }), cinco, normalizeHideout(createHideout())]) {
    assert.deepEqual(normalizeHideout(structuredClone(guardada)), guardada, 'a second pass changes nothing');
  }
});

test('a stored hideout becomes valid field by field', () => {
  const casa = normalizeHideout({
    huntsVersao: 3, location: 'lua', huntIndex: 1.5, unlocked: 'x', autoNext: 'sim', completed: [1, -2, 'a', 2.7],
    chest: [peca('a', 'ring'), 'lixo', null], furniture: { chest: 3, bed: 3, fire: 9 }, lastResult: 7, ciclos: -1,
  });
  assert.deepEqual(
    [casa.location, casa.huntIndex, casa.autoNext, casa.lastResult, casa.ciclos],
    ['home', 0, true, 'Sua casa está segura. Prepare a mochila e escolha uma hunt.', 0],
  );
  assert.deepEqual(casa.completed.slice(0, 5), [1, 0, 0, 2, 0]);
  assert.equal(casa.completed.length, HUNTS.length);
  assert.equal(casa.unlocked, 4, 'derived from the completed index 3');
  assert.equal(casa.chest.length, 60);
  assert.deepEqual(casa.chest.slice(0, 3).map((i) => i?.id ?? null), ['a', null, null]);
  assert.deepEqual(casa.furniture, { chest: 3, bed: 0, fire: 5 }, 'the bed finds its default taken and moves to the first free place');
  assert.equal(normalizeHideout(undefined), undefined);

  const completou40 = normalizeHideout({ huntsVersao: 3, unlocked: 2, completed: Object.assign(new Array(98).fill(0), { 40: 1 }) });
  assert.equal(completou40.unlocked, 41);
  const cheia = normalizeHideout({ huntsVersao: 3, chest: Array.from({ length: 63 }, (_, i) => peca(`c${i}`, 'ring')) });
  assert.equal(cheia.chest.length, 63, 'items beyond 60 places are kept');
  assert.equal(normalizeHideout({ huntsVersao: 3, completed: new Array(98).fill(1) }).unlocked, 97);
});

function emCasa(cls = 'warrior') {
  const jogo = createGame(cls);
  jogo.hideout.unlocked = 4;
  return jogo;
}

test('entering a hunt: its refusals in order, then a clean strip in the dungeon', () => {
  const jogo = emCasa();
  // 9 items for the 8 places of a hero without a bag outranks every other refusal.
  for (let i = 0; i < 9; i++) jogo.inv.mochila[i] = peca(`m${i}`, 'ring');
  jogo.hideout.location = 'dungeon';
  recusa(jogo, () => goHunt(jogo, 99), 'Guarde os itens excedentes no bau antes de sair.');
  jogo.inv.mochila[8] = null;
  recusa(jogo, () => goHunt(jogo, 99), 'Extraia antes de iniciar outra hunt.');
  jogo.hideout.location = 'home';
  for (const i of [5, -1, 1.5, '2', null, 98]) recusa(jogo, () => goHunt(jogo, i), 'Hunt ainda bloqueada.');

  jogo.inimigos.push({ id: 1 });
  goHunt(jogo, 4);
  assert.deepEqual(
    [jogo.hideout.location, jogo.hideout.huntIndex, jogo.mapId, jogo.stage, jogo.rodando, jogo.hideout.lastResult, jogo.inimigos],
    ['dungeon', 4, 'sporemire', 5, true, '', []],
  );
});

test('coming home: death loses the backpack, extraction and completion keep it', () => {
  const casos = [
    ['death', 'Você caiu. 2 itens da mochila foram perdidos. Equipamentos e baú estão seguros.', 0],
    ['extract', 'Extração concluída. 2 itens chegaram com você. Guarde-os no baú.', 2],
    ['complete', 'Hunt concluída! Você retornou em segurança. Guarde seus itens no baú.', 2],
  ];
  for (const [motivo, texto, ficam] of casos) {
    const jogo = emCasa();
    goHunt(jogo, 1);
    jogo.inv.mochila[0] = peca('a', 'ring');
    jogo.inv.mochila[7] = peca('b', 'ring');
    jogo.inv.equipado.weapon = peca('arma', 'weapon');
    returnHome(jogo, motivo);
    assert.deepEqual([jogo.hideout.location, jogo.rodando, jogo.hideout.lastResult], ['home', false, texto], motivo);
    assert.equal(jogo.inv.mochila.filter(Boolean).length, ficam, motivo);
    assert.equal(jogo.inv.equipado.weapon.id, 'arma');
  }
  const jogo = emCasa();
  const antes = structuredClone(jogo);
  returnHome(jogo, 'death');
  assert.deepEqual(jogo, antes, 'nothing happens at home');
});

test('completing hunts unlocks the next; the automatic chain runs to the last hunt and starts over', () => {
  const jogo = emCasa();
  jogo.hideout.autoNext = false;
  jogo.hideout.unlocked = 2;
  goHunt(jogo, 2);
  completeHunt(jogo);
  assert.deepEqual([jogo.hideout.completed[2], jogo.hideout.unlocked, jogo.hideout.location], [1, 3, 'home']);
  assert.equal(HUNTS[3].id, 'ashforge-t1', 'frostpass opens the first endgame hunt, not the forest at tier 2');

  jogo.hideout.autoNext = true;
  goHunt(jogo, 0);
  jogo.hideout.lastResult = 'fica';
  for (let i = 0; i < HUNTS.length; i++) {
    assert.equal(jogo.hideout.huntIndex, i);
    completeHunt(jogo);
  }
  assert.deepEqual(
    [jogo.hideout.unlocked, jogo.hideout.ciclos, jogo.hideout.huntIndex, jogo.hideout.location, jogo.rodando],
    [97, 1, 0, 'dungeon', true],
  );
  assert.deepEqual([jogo.mapId, jogo.stage, jogo.hideout.lastResult], ['rainwood', 1, 'fica']);
  assert.ok(jogo.hideout.completed.every((n, i) => n === (i === 2 ? 2 : 1)));
});

test('the chest at home: deposit to its first empty place, withdraw within the backpack capacity', () => {
  const jogo = emCasa();
  const { mochila } = jogo.inv;
  const bau = jogo.hideout.chest;
  mochila[3] = peca('anel', 'ring');
  bau[0] = peca('velho', 'ring');
  transferChest(jogo, 'deposit', 3);
  assert.deepEqual([mochila[3], bau[1].id], [null, 'anel']);
  transferChest(jogo, 'withdraw', 0);
  assert.deepEqual([mochila[0].id, bau[0]], ['velho', null]);

  recusa(jogo, () => transferChest(jogo, 'swap', 0), 'Transferência inválida.');
  for (const i of [5, -1, 0.5, 'x', 60]) recusa(jogo, () => transferChest(jogo, 'withdraw', i), 'Item não encontrado.');
  for (let i = 0; i < 8; i++) mochila[i] = peca(`m${i}`, 'ring');
  recusa(jogo, () => transferChest(jogo, 'withdraw', 1), 'Mochila cheia.');
  jogo.inv.equipado.backpack = bolsa('bolsa', 'Immortal');
  for (let i = 0; i < 60; i++) bau[i] = peca(`b${i}`, 'ring');
  recusa(jogo, () => transferChest(jogo, 'deposit', 0), 'Baú cheio.');
  jogo.hideout.location = 'dungeon';
  recusa(jogo, () => transferChest(jogo, 'deposit', 0), 'O baú só pode ser usado em casa.');
});

test('"Guardar mochila no baú" fills the empty places in order and keeps what does not fit', () => {
  const jogo = emCasa();
  const { mochila } = jogo.inv;
  const bau = jogo.hideout.chest;
  recusa(jogo, () => depositAll(jogo), 'Item não encontrado.');
  for (let i = 0; i < 58; i++) bau[i] = peca(`b${i}`, 'ring');
  mochila[1] = peca('x', 'ring');
  mochila[4] = peca('y', 'ring');
  mochila[6] = peca('z', 'ring');
  assert.equal(depositAll(jogo), 2);
  assert.deepEqual([bau[58].id, bau[59].id, mochila[1], mochila[4], mochila[6].id], ['x', 'y', null, null, 'z']);
  recusa(jogo, () => depositAll(jogo), 'Baú cheio.');
  jogo.hideout.location = 'dungeon';
  recusa(jogo, () => depositAll(jogo), 'O baú só pode ser usado em casa.');
});
