import { test, afterEach } from 'node:test';
import assert from 'node:assert/strict';
import { chamadaConta, pedeArena, pedeMercado, pedeRanking, FALHA_PROCESSAR } from '../dist/src/engine/api.js';

const fetchOriginal = globalThis.fetch;
afterEach(() => {
  globalThis.fetch = fetchOriginal;
});

const responde = (corpo, status = 200) => async () => new Response(typeof corpo === 'string' ? corpo : JSON.stringify(corpo), { status });
const falha = (nome) => async () => {
  throw new DOMException('x', nome);
};

test('side calls turn every failure into their own text', async () => {
  const chamadas = [
    [pedeRanking, 'Falha ao carregar o placar.', 'O placar demorou a responder.', 'Sem conexão com o placar.'],
    [pedeMercado, 'Falha ao carregar a feira.', 'A feira demorou a responder.', 'Sem conexão com a feira.'],
  ];
  for (const [chamada, falhou, demorou, semConexao] of chamadas) {
    const casos = [
      [responde({ linhas: [] }), { linhas: [] }],
      [responde({ erro: 'Filtro inválido.' }, 400), { erro: 'Filtro inválido.' }],
      [responde({}, 500), { erro: falhou }],
      [responde('<html>', 502), { erro: falhou }],
      [responde('<html>'), { erro: semConexao }],
      [falha('TimeoutError'), { erro: demorou }],
      [falha('NetworkError'), { erro: semConexao }],
    ];
    for (const [f, esperado] of casos) {
      globalThis.fetch = f;
      assert.deepEqual(await chamada({}), esperado, `${chamada.name} ${JSON.stringify(esperado)}`);
    }
  }
});

test('arena failures read as being out of the arena', async () => {
  globalThis.fetch = responde({ situacao: 'fila', naFila: 2, erro: 'Já na fila.' });
  assert.deepEqual(await pedeArena('entrar'), { situacao: 'fila', naFila: 2, erro: 'Já na fila.' });
  globalThis.fetch = responde({}, 503);
  assert.deepEqual(await pedeArena('estado'), { situacao: 'fora', erro: 'Falha na arena.' });
  globalThis.fetch = falha('TimeoutError');
  assert.deepEqual(await pedeArena('estado'), { situacao: 'fora', erro: 'A arena demorou a responder.' });
});

test('account calls hand back the answer whatever its status', async () => {
  let pedido;
  globalThis.fetch = async (url, init) => {
    pedido = { url, init };
    return new Response(JSON.stringify({ erro: 'Senha incorreta.', campo: 'senha' }), { status: 401 });
  };
  assert.deepEqual(await chamadaConta('/api/login', { usuario: 'a', senha: 'b' }), { erro: 'Senha incorreta.', campo: 'senha' });
  assert.equal(pedido.init.method, 'POST');
  assert.equal(pedido.init.headers['Content-Type'], 'application/json');
  await chamadaConta('/api/session');
  assert.equal(pedido.init.method, undefined, 'a plain GET without a body');
  globalThis.fetch = responde('não é json');
  assert.deepEqual(await chamadaConta('/api/session'), { erro: FALHA_PROCESSAR });
});
