import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { randomUUID } from 'node:crypto';
import { rollItem } from '../../desktop/frontend/dist/src/game/item-gen.js';
import { COMANDOS, INDISPONIVEL } from '../game/commands.js';
import { restaura, paraGuardar, novoJogo } from '../game/save.js';
import { entra, iniciaServidor, mudaSave } from './helpers.js';

let s;
before(async () => {
  s = await iniciaServidor();
});
after(() => s.fecha());

const idDaConta = (usuario) => s.db.prepare('SELECT id FROM contas WHERE chave = ?').get(usuario).id;
test('the state is the wire form of the record with the account summary', async () => {
  const c = await entra(s.url, 'wire', { nick: 'Lira', cls: 'shaman' });
  const r = await c.comando('sync');
  assert.equal(typeof r.revision, 'number');
  assert.equal(r.error, undefined);
  const { state } = r;
  assert.equal(state.cls, 'shaman');
  assert.equal(state.nick, 'Lira');
  assert.equal(state.hideout.location, 'home');
  assert.equal(state.hideout.chest.length, 60);
  assert.equal(state.heroi.xpProx, 26);
  assert.ok('animRole' in state.heroi && !('anim' in state.heroi));
  for (const campo of ['aoLogar', 'aoMudarInventario', 'command', 'recebidoEm', 'feira']) assert.ok(!(campo in state), campo);
  const [p] = state.conta.personagens;
  assert.deepEqual(state.conta, { ativo: p.id, max: 5, personagens: [{ id: p.id, nick: 'Lira', cls: 'shaman', nivel: 1, look: null, ativo: true }] });
});

test('pause, speed and auto-equip flip their fields; each change moves the revision by one', async () => {
  const c = await entra(s.url, 'flips');
  const r0 = await c.comando('sync');
  const passos = [
    ['pause', (st) => st.rodando, true],
    ['pause', (st) => st.rodando, false],
    ['speed', (st) => st.velocidade, 1],
    ['speed', (st) => st.velocidade, 1.1],
    ['autoEquip', (st) => st.autoEquipar, false],
  ];
  let revisao = r0.revision;
  for (const [acao, campo, esperado] of passos) {
    const r = await c.comando(acao);
    assert.equal(campo(r.state), esperado, acao);
    assert.equal(r.revision, ++revisao, acao);
  }
  assert.equal((await c.comando('sync')).revision, revisao, 'a sync changes nothing');
});

test('a repeated requestId answers the same without applying twice', async () => {
  const c = await entra(s.url, 'repete');
  const id = randomUUID();
  const primeira = await c.pede('/api/game', { action: 'speed', args: {}, revision: 0, requestId: id });
  const segunda = await c.pede('/api/game', { action: 'speed', args: {}, revision: 0, requestId: id });
  assert.equal(segunda.texto, primeira.texto);
  assert.equal((await c.comando('sync')).state.velocidade, 1);
  const outraAcao = await c.pede('/api/game', { action: 'pause', args: {}, revision: 0, requestId: id });
  assert.deepEqual([outraAcao.status, outraAcao.corpo], [409, { erro: 'Este pedido já foi usado para outra ação.' }]);
  assert.equal((await c.comando('sync')).state.rodando, false, 'the refused request applied nothing');
  // The same id from another account is that account's own request.
  const outra = await entra(s.url, 'repete2');
  assert.equal((await outra.comando('speed', {}, id)).state.velocidade, 1);
});

test('unknown actions, wrong arguments and rules still to come answer 200 with the state', async (t) => {
  const c = await entra(s.url, 'recusas');
  const casos = [
    ['voar', {}, 'Ação desconhecida.'],
    ['__proto__', {}, 'Ação desconhecida.'],
    ['constructor', {}, 'Ação desconhecida.'],
    ['sync', { x: 1 }, 'Argumentos inválidos para esta ação.'],
    ['attr', { id: 'forca', extra: 1 }, 'Argumentos inválidos para esta ação.'],
    ['attr', { id: 'toString' }, 'Argumentos inválidos para esta ação.'],
    ['equip', { index: '3' }, 'Argumentos inválidos para esta ação.'],
    ['equip', { index: 1e300 }, 'Argumentos inválidos para esta ação.'],
    ['withdraw', { index: 60 }, 'Argumentos inválidos para esta ação.'],
    ['configPotion', { enabled: true, threshold: 0.1 }, 'Argumentos inválidos para esta ação.'],
    ['applyJewel', { tipo: 'blessing', origem: 'mochila', slot: 'weapon' }, 'Argumentos inválidos para esta ação.'],
    ['packJewel', { tipo: 'bless' }, 'Argumentos inválidos para esta ação.'],
    ['charSelect', { id: 1 }, 'Argumentos inválidos para esta ação.'],
    ['marketBuy', { id: 'x1' }, 'Argumentos inválidos para esta ação.'],
    ['marketCancel', { id: 0 }, 'Argumentos inválidos para esta ação.'],
  ];
  for (const [acao, args, erro] of casos) {
    const r = await c.pede('/api/game', { action: acao, args, revision: 0, requestId: randomUUID() });
    assert.equal(r.status, 200, acao);
    assert.equal(r.corpo.error, erro, `${acao} ${JSON.stringify(args)}`);
    assert.equal(r.corpo.state.hideout.location, 'home');
  }
  // Every schema compiles quietly: a strict-mode warning is printed on each start.
  const avisos = [];
  t.mock.method(console, 'warn', (...a) => avisos.push(a.join(' ')));
  for (const acao of Object.keys(COMANDOS)) await c.comando(acao, { nada: 1 });
  assert.deepEqual(avisos, []);
  const depois = [['botConfig', { vender: ['Common', 'Fine'] }], ['look', { dye: 'navy' }]];
  for (const [acao, args] of depois) assert.equal((await c.comando(acao, args)).error, INDISPONIVEL, acao);
  const envelope = await c.pede('/api/game', { action: 'sync', args: [], revision: 0, requestId: 'nao-e-uuid' });
  assert.deepEqual([envelope.status, envelope.corpo], [400, { erro: 'Pedido inválido.' }]);
});

test('inventory, attribute and jewel commands apply their rules and answer their refusals', async () => {
  const c = await entra(s.url, 'mochila', { nick: 'Duda', cls: 'warrior' });
  const recusas = [
    ['attr', { id: 'forca' }, 'Sem pontos disponiveis.'],
    ['equip', { index: 0 }, 'Não há item nessa posição da mochila.'],
    ['unequip', { slot: 'weapon' }, 'Não há item equipado nesse espaço.'],
    ['packJewel', { tipo: 'blessing' }],
    ['unpackJewel', { tipo: 'blessing' }],
    ['applyJewel', { tipo: 'blessing', origem: 'equipado', slot: 'weapon' }],
  ];
  for (const [acao, args, texto] of recusas) {
    const antes = (await c.comando('sync')).state;
    const r = await c.comando(acao, args);
    assert.ok(r.error, acao);
    if (texto) assert.equal(r.error, texto, acao);
    assert.deepEqual(r.state.inv, antes.inv, `${acao} leaves the inventory`);
    assert.deepEqual([r.state.joias, r.state.heroi.attr], [antes.joias, antes.heroi.attr], acao);
  }

  const espada = rollItem(1, 'warrior', 'weapon', { random: () => 0.5, id: 'it-espada' });
  mudaSave(s, 'mochila', (j) => {
    j.heroi.pontos = 1;
    j.inv.mochila[0] = espada;
    j.joias = { darkness: 0, blessing: 11 };
  });
  let r = await c.comando('attr', { id: 'forca' });
  assert.equal(r.error, undefined);
  assert.equal(r.state.heroi.pontos, 0);
  r = await c.comando('equip', { index: 0 });
  assert.equal(r.error, undefined);
  assert.equal(r.state.inv.equipado.weapon.id, 'it-espada');
  assert.equal(r.state.inv.mochila[0], null);
  r = await c.comando('applyJewel', { tipo: 'blessing', origem: 'equipado', slot: 'weapon' });
  assert.equal(r.error, undefined);
  assert.equal(r.state.joias.blessing, 10);
  r = await c.comando('packJewel', { tipo: 'blessing' });
  assert.deepEqual([r.state.joias.blessing, r.state.packsDeJoias.blessing], [0, 1]);
  r = await c.comando('unpackJewel', { tipo: 'blessing' });
  assert.deepEqual([r.state.joias.blessing, r.state.packsDeJoias.blessing], [10, 0]);
  r = await c.comando('unequip', { slot: 'weapon' });
  assert.equal(r.error, undefined);
  assert.equal(r.state.inv.equipado.weapon ?? null, null);
  assert.ok(r.state.inv.mochila.some((i) => i?.id === 'it-espada'), 'the sword is back in the backpack');
});

test('away from home: home-only actions refused, no merchant summary, no switching without extraction', async () => {
  const c = await entra(s.url, 'longe');
  const criado = await c.comando('charCreate', { nick: 'Outro', cls: 'warrior' });
  const { ativo } = criado.state.conta;
  mudaSave(s, 'longe', (j) => {
    j.hideout.location = 'dungeon';
    j.mercado = { ofertas: [] };
  });
  const r = await c.comando('sync');
  assert.equal(r.state.hideout.location, 'dungeon');
  assert.ok(!('mercado' in r.state));
  for (const [acao, args] of [['sell', { index: 0 }], ['packJewel', { tipo: 'blessing' }], ['buyPotion', { tier: 'minor', qtd: 1 }]]) {
    assert.equal((await c.comando(acao, args)).error, 'Isso só pode ser feito em casa.', acao);
  }
  for (const [acao, args] of [['withdraw', { index: 0 }], ['deposit', { index: 0 }], ['depositAll', {}]]) {
    assert.equal((await c.comando(acao, args)).error, 'O baú só pode ser usado em casa.', acao);
  }
  const sem = await c.comando('charSelect', { id: criado.result.id, extract: false });
  assert.equal(sem.error, 'Volte para casa antes de trocar de personagem.');
  assert.equal(sem.state.conta.ativo, ativo);

  mudaSave(s, 'longe', (j) => (j.hideout.location = 'home'));
  assert.deepEqual((await c.comando('sync')).state.mercado, { ofertas: [] });

  // With extraction the hunt ends first, the backpack comes home, and the other character enters.
  mudaSave(s, 'longe', (j) => {
    j.hideout.location = 'dungeon';
    j.inv.mochila[0] = rollItem(1, 'mage', 'ring', { random: () => 0.5, id: 'it_extraido' });
  });
  const com = await c.comando('charSelect', { id: criado.result.id, extract: true });
  assert.equal(com.error, undefined);
  assert.equal(com.state.conta.ativo, criado.result.id);
  const volta = await c.comando('charSelect', { id: ativo, extract: false });
  assert.equal(volta.state.hideout.location, 'home');
  assert.equal(volta.state.inv.mochila[0].id, 'it_extraido');
  assert.match(volta.state.hideout.lastResult, /^Extração concluída\. 1 itens/);
});

test('characters: create up to five, select, delete by nick; the chest stays with the account', async () => {
  const c = await entra(s.url, 'familia', { nick: 'Primeiro' });
  const inicio = await c.comando('sync');
  const primeiro = inicio.state.conta.ativo;

  const recusas = [
    [{ nick: ' x ', cls: 'mage' }, 'Nome do personagem inválido: Minimo de 2 caracteres. Use de 2 a 16 caracteres.'],
    [{ nick: 'Novo', cls: 'hasOwnProperty' }, 'Escolha uma classe.'],
  ];
  for (const [args, erro] of recusas) assert.equal((await c.comando('charCreate', args)).error, erro);

  const ids = [];
  for (const [nick, cls] of [['Segundo', 'archer'], ['  Ter   ceiro ', 'barbaro'], ['Quarto', 'mage'], ['Quinto', 'shaman']]) {
    const r = await c.comando('charCreate', { nick, cls });
    assert.equal(r.error, undefined, nick);
    ids.push(r.result.id);
  }
  const cheio = await c.comando('charCreate', { nick: 'Sexto', cls: 'mage' });
  assert.equal(cheio.error, 'Limite de 5 personagens por conta.');
  assert.deepEqual(cheio.state.conta.personagens.map((p) => p.nick), ['Primeiro', 'Segundo', 'Ter ceiro', 'Quarto', 'Quinto']);
  assert.equal(cheio.state.conta.ativo, primeiro, 'creating does not switch');

  const item = rollItem(3, 'mage');
  const bau = Array(60).fill(null);
  bau[7] = item;
  s.app.turno.esquece(idDaConta('familia'));
  s.db.prepare('UPDATE baus SET itens = ? WHERE conta_id = ?').run(JSON.stringify(bau), idDaConta('familia'));

  const troca = await c.comando('charSelect', { id: ids[1], extract: false });
  assert.equal(troca.error, undefined);
  assert.equal(troca.state.cls, 'barbaro');
  assert.equal(troca.state.nick, 'Ter ceiro');
  assert.equal(troca.state.conta.ativo, ids[1]);
  assert.equal(troca.state.hideout.chest[7].id, item.id);

  const apagar = [
    [{ id: ids[1], nick: 'Ter ceiro' }, 'Esse personagem está em jogo: entre com outro para apagar este.'],
    [{ id: primeiro, nick: 'Primeir' }, 'O nome digitado não confere com o do personagem.'],
    [{ id: primeiro, nick: '   ' }, 'O nome digitado não confere com o do personagem.'],
    [{ id: 999999, nick: 'Primeiro' }, 'Personagem não encontrado.'],
  ];
  for (const [args, erro] of apagar) assert.equal((await c.comando('charDelete', args)).error, erro, JSON.stringify(args));
  const apagado = await c.comando('charDelete', { id: primeiro, nick: ' pRIMEIRO ' });
  assert.equal(apagado.error, undefined);
  assert.deepEqual(apagado.state.conta.personagens.map((p) => p.id), ids);
  assert.equal(apagado.state.hideout.chest[7].id, item.id);
  assert.equal(s.db.prepare('SELECT COUNT(*) AS n FROM personagens WHERE id = ?').get(primeiro).n, 0);

  const estranho = await entra(s.url, 'estranho');
  const alheio = await estranho.comando('charSelect', { id: ids[0], extract: false });
  assert.equal(alheio.error, 'Personagem não encontrado.');
  assert.equal((await estranho.comando('charDelete', { id: ids[0], nick: 'Segundo' })).error, 'Personagem não encontrado.');
});

test('loading repairs stored items, fills missing fields and restores the infinite requirement at the cap', () => {
  const jogo = novoJogo('archer', 'Vela');
  const velho = rollItem(2, 'archer');
  velho.nome = 'Pendente de Osso';
  delete velho.req;
  jogo.inv.mochila[0] = velho;
  jogo.heroi.nivel = 100;
  jogo.heroi.xpProx = Infinity;
  const guardado = JSON.parse(paraGuardar(jogo));
  assert.equal(guardado.heroi.xpProx, null);
  assert.ok(!('chest' in guardado.hideout) && !('nick' in guardado));
  delete guardado.potions;
  delete guardado.heroi.buffs;
  // A hideout of the previous hunt table with the temple (old index 5) open, and a broken analyser.
  Object.assign(guardado.hideout, { huntsVersao: 2, unlocked: 5, completed: [1], furniture: { chest: 2, bed: 2 } });
  guardado.hunt.kills = 'muitos';

  const bau = Array(60).fill(null);
  bau[0] = structuredClone(velho);
  const carregado = restaura(JSON.stringify(guardado), { cls: 'archer', nick: 'Vela', bau });
  assert.equal(carregado.heroi.xpProx, Infinity);
  assert.deepEqual(carregado.potions, novoJogo('archer').potions);
  assert.deepEqual(carregado.heroi.buffs, {});
  assert.deepEqual([carregado.hideout.huntsVersao, carregado.hideout.unlocked, carregado.hunt.kills], [3, 10, 0]);
  assert.deepEqual(carregado.hideout.furniture, { chest: 2, bed: 3, fire: 5 });
  for (const item of [carregado.inv.mochila[0], carregado.hideout.chest[0]]) {
    assert.equal(item.nome, 'Pingente de Osso');
    assert.ok(item.req);
  }
});

test('a save that does not parse is kept aside and reported, never replaced', async () => {
  const c = await entra(s.url, 'quebrado');
  const { ativo } = (await c.comando('sync')).state.conta;
  s.app.turno.esquece(idDaConta('quebrado'));
  s.db.prepare('UPDATE personagens SET save = ? WHERE id = ?').run('{"heroi": ', ativo);
  for (let i = 0; i < 2; i++) {
    const r = await c.pede('/api/game', { action: 'sync', args: {}, revision: 0, requestId: randomUUID() });
    assert.equal(r.status, 409);
    assert.match(r.corpo.erro, /guardado para análise/);
  }
  assert.equal(s.db.prepare('SELECT save FROM personagens WHERE id = ?').get(ativo).save, '{"heroi": ');
  const guardados = s.db.prepare('SELECT save FROM saves_danificados WHERE personagem_id = ?').all(ativo);
  assert.deepEqual(guardados.map((g) => g.save), ['{"heroi": ']);
});
