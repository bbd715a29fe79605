import { test, mock, beforeEach, afterEach } from 'node:test';
import assert from 'node:assert/strict';
import { connectGame } from '../dist/src/engine/connection.js';

const fetchOriginal = globalThis.fetch;
const vazio = () => new Promise((ok) => setImmediate(ok));
async function assenta() {
  for (let i = 0; i < 10; i++) await vazio();
}

/**
 * A stand-in `/api/game`: each request waits until the test answers it, so the test sees
 * exactly what is in flight.
 */
function servidorDeTeste() {
  const pedidos = [];
  globalThis.fetch = (url, init) =>
    new Promise((responde) => {
      pedidos.push({ url, corpo: JSON.parse(init.body), responde });
    });
  return {
    pedidos,
    responde(i, dados, status = 200) {
      const corpo = typeof dados === 'string' ? dados : JSON.stringify(dados);
      pedidos[i].responde(new Response(corpo, { status }));
    },
  };
}

function canal(opcoes) {
  const estados = [];
  const status = [];
  const c = connectGame((s) => estados.push(s), (texto, erro) => status.push([texto, erro]), opcoes);
  return { c, estados, status };
}

beforeEach(() => mock.timers.enable({ apis: ['setTimeout'] }));
afterEach(() => {
  mock.timers.reset();
  globalThis.fetch = fetchOriginal;
});

test('commands go one at a time in issue order, echoing the last revision', async () => {
  const srv = servidorDeTeste();
  const { c, estados, status } = canal();
  const resultados = [c.command('attr', { id: 'forca' }), c.command('charCreate', { nick: 'x', cls: 'mage' }), c.command('pause')];
  await assenta();
  assert.equal(srv.pedidos.length, 1, 'only the first sync is out');

  const respostas = [
    { revision: 4, state: { n: 0 } },
    { revision: 5, state: { n: 1 } },
    { revision: 6, state: { n: 2 }, result: { id: 'c2' } },
    { revision: 6, state: { n: 3 }, error: 'Ação indisponível por enquanto.' },
  ];
  for (let i = 0; i < respostas.length; i++) {
    srv.responde(i, respostas[i]);
    await assenta();
    assert.equal(srv.pedidos.length, Math.min(i + 2, 4), `after answer ${i}`);
  }
  assert.deepEqual(srv.pedidos.map((p) => [p.corpo.action, p.corpo.revision]), [['sync', 0], ['attr', 4], ['charCreate', 5], ['pause', 6]]);
  assert.deepEqual(srv.pedidos[1].corpo.args, { id: 'forca' });
  assert.match(srv.pedidos[0].corpo.requestId, /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
  assert.notEqual(srv.pedidos[0].corpo.requestId, srv.pedidos[1].corpo.requestId);
  assert.deepEqual(await Promise.all(resultados), [{}, { id: 'c2' }, { erro: 'Ação indisponível por enquanto.' }]);
  assert.deepEqual(estados, respostas.map((r) => r.state), 'a refused command still applies its state');
  assert.deepEqual(status.at(-1), ['Ação indisponível por enquanto.', true]);
  assert.deepEqual(status[0], ['Progresso salvo', false]);
  c.stop();
});

test('failures resolve with erro, say "Tente novamente." and never block the next command', async () => {
  const srv = servidorDeTeste();
  const { c, status } = canal();
  // The first sync fails too: its failure is reported like any command's.
  const falhas = [c.command('go', { index: 0 })];
  const semJson = c.command('pause');
  const depois = c.command('speed');
  await assenta();
  srv.responde(0, { erro: 'Sem conexão com o servidor.' }, 502);
  await assenta();
  srv.responde(1, {}, 500);
  await assenta();
  srv.responde(2, '<html>', 502);
  await assenta();
  srv.responde(3, { revision: 1, state: {} });
  const r = await Promise.all([...falhas, semJson, depois]);
  assert.deepEqual(r[0], { erro: 'Falha na conexão.' });
  assert.ok(r[1].erro.length > 0, 'the parser speaks for a body that is not JSON');
  assert.deepEqual(r[2], {});
  assert.deepEqual(status.slice(0, 3).map(([t, e]) => [t.endsWith(' Tente novamente.'), e]), [[true, true], [true, true], [true, true]]);
  assert.deepEqual(status[0], ['Sem conexão com o servidor. Tente novamente.', true]);
  assert.deepEqual(status[1], ['Falha na conexão. Tente novamente.', true]);
  assert.deepEqual(status[3], ['Progresso salvo', false]);
  c.stop();
});

test('polls wait for the previous answer and skip while commands are pending', async () => {
  const srv = servidorDeTeste();
  let ms = 250;
  const { c } = canal({ intervalo: () => ms });
  await assenta();
  srv.responde(0, { revision: 1, state: {} });
  await assenta();
  mock.timers.tick(249);
  await assenta();
  assert.equal(srv.pedidos.length, 1);
  mock.timers.tick(1);
  await assenta();
  assert.equal(srv.pedidos.at(-1).corpo.action, 'sync', 'the poll after 250 ms');

  // The poll's answer is late: no second poll piles up behind it.
  mock.timers.tick(5000);
  await assenta();
  assert.equal(srv.pedidos.length, 2);
  srv.responde(1, { revision: 2, state: {} });
  await assenta();

  // A command is pending when the next poll falls due: no sync is sent, the timer goes on.
  const pendente = c.command('speed');
  await assenta();
  ms = 1000;
  mock.timers.tick(250);
  await assenta();
  assert.deepEqual(srv.pedidos.map((p) => p.corpo.action), ['sync', 'sync', 'speed']);
  srv.responde(2, { revision: 3, state: {} });
  await pendente;
  mock.timers.tick(999);
  await assenta();
  assert.equal(srv.pedidos.length, 3);
  mock.timers.tick(1);
  await assenta();
  assert.equal(srv.pedidos.at(-1).corpo.action, 'sync', 'next poll at the new interval');
  c.stop();
});

test('stop: queued commands are not sent, a late answer is dropped, no more polls', async () => {
  const srv = servidorDeTeste();
  const { c, estados, status } = canal();
  const a = c.command('pause');
  const b = c.command('speed');
  await assenta();
  c.stop();
  srv.responde(0, { revision: 9, state: { tarde: true } });
  assert.deepEqual(await Promise.all([a, b]), [{}, {}]);
  mock.timers.tick(10_000);
  await assenta();
  assert.equal(srv.pedidos.length, 1);
  assert.deepEqual(estados, []);
  assert.deepEqual(status, []);
});
