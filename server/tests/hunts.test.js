import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { TICK } from '../../desktop/frontend/dist/src/game/state.js';
import { AUSENCIA_MAX_MS } from '../game/advance.js';
import { entra, iniciaServidor, mudaSave } from './helpers.js';

// The server's wall clock, moved by hand.
let relogio = Date.UTC(2026, 11, 16, 12);
let s;
before(async () => {
  s = await iniciaServidor({ agora: () => relogio });
});
after(() => s.fecha());

const segundos = (n) => {
  relogio += n * 1000;
};
const idDaConta = (usuario) => s.db.prepare('SELECT id FROM contas WHERE chave = ?').get(usuario).id;
/** Makes the account's hero one that outlives a long absence on the first hunt. */
function fortalece(usuario) {
  mudaSave(s, usuario, (jogo) => {
    Object.assign(jogo.heroi, { nivel: 40, hp: 1e6 });
    // A level gained refills life to the maximum, so the maximum must be high too.
    jogo.heroi.attr.vitalidade = 1e6;
  });
}
/** Ticks owed for `ms` of real time at the default speed (1.1), with no fraction carried. */
const ticksEm = (ms) => Math.floor((ms * 1100) / 50_000);

test('a hunt runs between requests by the real time since the last one, and pause stops it', async () => {
  const c = await entra(s.url, 'caca', { cls: 'warrior' });
  fortalece('caca');
  const foi = await c.comando('go', { index: 0 });
  assert.equal(foi.error, undefined);
  assert.deepEqual([foi.state.hideout.location, foi.state.rodando, foi.state.relogio], ['dungeon', true, 0]);
  assert.ok(!('simulacao' in foi.state), 'the random state and the carried time stay on the server');

  segundos(40);
  const r = await c.comando('sync');
  assert.ok(Math.abs(r.state.relogio - ticksEm(40_000) * TICK) < 1e-6, String(r.state.relogio));
  assert.ok(r.state.hunt.kills > 0 && r.state.heroi.xp + r.state.heroi.nivel > 1);
  assert.ok(r.revision > foi.revision);
  for (const linha of r.state.log) assert.ok(linha.t > relogio - 40_000 && linha.t <= relogio, JSON.stringify(linha));

  const pausa = await c.comando('pause');
  segundos(60);
  const parado = await c.comando('sync');
  assert.equal(parado.state.relogio, pausa.state.relogio);
  assert.equal(parado.revision, pausa.revision, 'nothing moved, nothing new');
  await c.comando('pause');
  segundos(1);
  assert.ok(Math.abs((await c.comando('sync')).state.relogio - pausa.state.relogio - 22 * TICK) < 1e-6);

  const casa = await c.comando('extract');
  segundos(30);
  assert.equal((await c.comando('sync')).state.relogio, casa.state.relogio, 'no ticks at home');
});

test('an absence is caught up in the background, at most 12 hours, and summed up in the log', async () => {
  const c = await entra(s.url, 'ausente', { cls: 'warrior' });
  fortalece('ausente');
  await c.comando('go', { index: 0 });
  segundos(2 * 3600 + 14 * 60 + 5);
  const r = await c.comando('sync');
  const linha = r.state.log.find((l) => l.html.includes('Enquanto você esteve fora'));
  assert.match(
    linha.html,
    /^<span class="dim">Enquanto você esteve fora \(2h 14min\): \d{1,3}(\.\d{3})* abates, \+\d{1,3}(\.\d{3})* ouro, \+\d{1,3}(\.\d{3})* XP\.<\/span>$/,
  );
  assert.equal(linha.t, relogio);
  const abates = Number(linha.html.match(/\(2h 14min\): ([\d.]+) abates/)[1].replaceAll('.', ''));
  assert.equal(abates, r.state.hunt.kills);

  // A character paused before a long absence runs nothing through it.
  const d = await entra(s.url, 'longe12', { cls: 'warrior' });
  await d.comando('pause');
  await d.comando('go', { index: 0 });
  await d.comando('pause');
  segundos(20 * 3600);
  await d.comando('pause');
  const depois = (await d.comando('sync')).state;
  assert.equal(depois.relogio, 0, 'paused through the whole absence');
});

test('twelve hours is the most an absence counts', async () => {
  const { ticksDevidos, preparaSimulacao } = await import('../game/advance.js');
  const { createGame } = await import('../../desktop/frontend/dist/src/game/state.js');
  const jogo = preparaSimulacao({ ...createGame('warrior'), rodando: true }, 0);
  jogo.hideout.location = 'dungeon';
  const h12 = AUSENCIA_MAX_MS;
  assert.equal(ticksDevidos(jogo, h12), ticksEm(h12));
  assert.equal(ticksDevidos(jogo, 3 * h12), ticksEm(h12));
  assert.equal(ticksDevidos(jogo, -5000), 0, 'a clock that went back owes nothing');
});

test('one request after T and many requests spread over T give the same state', async () => {
  const um = await entra(s.url, 'umpedido', { cls: 'archer' });
  const varios = await entra(s.url, 'variospedidos', { cls: 'archer' });
  fortalece('umpedido');
  await um.comando('go', { index: 0 });
  await varios.comando('sync');
  // The same save, seed included, for both accounts.
  const [a, b] = ['umpedido', 'variospedidos'].map(idDaConta);
  s.app.turno.esquece(b);
  s.db.prepare(`UPDATE personagens SET save = (SELECT save FROM personagens WHERE conta_id = ?) WHERE conta_id = ?`).run(a, b);

  const fim = relogio + 200_000;
  let passo = 7;
  while (relogio < fim) {
    relogio = Math.min(fim, relogio + (passo = (passo * 7919) % 4001) + 1);
    await varios.comando('sync');
  }
  const unico = (await um.comando('sync')).state;
  const espalhado = (await varios.comando('sync')).state;
  // The one request also sums up the absence; the many requests had none to sum up.
  const semConta = ({ conta: _conta, nick: _nick, log, ...resto }) => ({
    ...resto,
    log: log.filter((l) => !l.html.includes('Enquanto você esteve fora')),
  });
  assert.ok(unico.hunt.kills > 20 && unico.hideout.location === 'dungeon');
  assert.equal(unico.log.length - semConta(unico).log.length, 1);
  assert.deepEqual(semConta(espalhado), semConta(unico));

  // A restart reloads the last save and advances it: the state in memory is reached again.
  s.app.turno.esquece(b);
  assert.deepEqual(semConta((await varios.comando('sync')).state), semConta(unico));
});

test('hunt, potion, chest and furniture commands apply their rules', async () => {
  const c = await entra(s.url, 'comandos', { cls: 'mage' });
  const recusas = [
    ['go', { index: 5 }, 'Hunt ainda bloqueada.'],
    ['usePotion', { tier: 'minor' }, 'Sem pocoes compradas. Compre no mercador.'],
    ['buyPotion', { tier: 'minor', qtd: 10 }, 'Ouro insuficiente.'],
    ['buyPotion', { tier: 'nada', qtd: 1 }, 'Tipo invalido.'],
    ['configPotion', { minTier: 'nada' }, 'Configuração inválida.'],
    ['deposit', { index: 0 }, 'Item não encontrado.'],
    ['depositAll', {}, 'Item não encontrado.'],
    ['withdraw', { index: 0 }, 'Item não encontrado.'],
  ];
  for (const [acao, args, erro] of recusas) assert.equal((await c.comando(acao, args)).error, erro, acao);

  const moveis = await c.comando('furniture', { item: 'bed', position: 5 });
  assert.deepEqual(moveis.state.hideout.furniture, { chest: 1, bed: 5, fire: 3 });
  const config = await c.comando('configPotion', { threshold: 0.25 });
  assert.equal(config.state.potions.autoHeal.threshold, 0.25);
  assert.equal((await c.comando('autoNext', { value: false })).state.hideout.autoNext, false);

  fortalece('comandos');
  await c.comando('go', { index: 0 });
  segundos(30);
  const antes = await c.comando('sync');
  assert.equal((await c.comando('buyPotion', { tier: 'minor', qtd: 1 })).error, 'Isso só pode ser feito em casa.');
  const zerado = await c.comando('resetHunt');
  assert.equal(zerado.state.hunt.kills, 0);
  assert.equal(zerado.state.hunt.inicio, relogio);
  assert.ok(antes.state.hunt.kills > 0);
});

test('a potion drunk heals the hero, and its cooldown runs down at home too', async () => {
  const c = await entra(s.url, 'bebedor', { cls: 'warrior' });
  mudaSave(s, 'bebedor', (jogo) => {
    jogo.inv.ouro = 1000;
    jogo.heroi.hp = 10;
  });
  await c.comando('buyPotion', { tier: 'minor', qtd: 5 });
  const bebeu = await c.comando('usePotion', { tier: 'minor' });
  assert.equal(bebeu.error, undefined);
  assert.ok(bebeu.state.heroi.hp > 10, `life after the drink: ${bebeu.state.heroi.hp}`);
  assert.equal(bebeu.state.potions.cooldown, 3.5);
  assert.equal((await c.comando('usePotion', { tier: 'minor' })).error, 'Aguarde o cooldown.');
  segundos(1);
  const meio = await c.comando('sync');
  assert.ok(Math.abs(meio.state.potions.cooldown - (3.5 - 1.1)) < 1e-9, String(meio.state.potions.cooldown));
  assert.ok(meio.revision > bebeu.revision, 'a cooldown that ran is news');
  segundos(3);
  const pronto = await c.comando('sync');
  assert.equal(pronto.state.potions.cooldown, 0);
  segundos(5);
  assert.equal((await c.comando('sync')).revision, pronto.revision, 'nothing moved, nothing new');
});
