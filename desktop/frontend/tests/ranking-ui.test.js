import { test } from 'node:test';
import assert from 'node:assert/strict';
import { linhaDeStatus, linhaDoTopo } from '../dist/src/ui/ranking-ui.js';

test('the top line names the server leader, or nothing without one', () => {
  const topo = { nick: '', cls: 'crossbowman', nivel: 88 };
  assert.equal(linhaDoTopo({ topo }), 'maior nivel: (sem nome) · Crossbowman · Lv 88');
  assert.equal(linhaDoTopo({ linhas: [] }), '');
  assert.equal(linhaDoTopo(null), '');
});

test('the status line: the error first, then loading, then the counts', () => {
  const resposta = { total: 1234, limite: 100 };
  const casos = [
    [{ resposta, carregando: true, erro: 'O placar demorou a responder.' }, { texto: 'O placar demorou a responder.', falha: true }],
    [{ resposta, carregando: true, erro: null }, { texto: 'atualizando…', falha: false }],
    [{ resposta, carregando: false, erro: null }, { texto: '1234 personagens no placar · mostrando ate 100', falha: false }],
    [{ resposta: null, carregando: false, erro: null }, { texto: '', falha: false }],
  ];
  for (const [estado, esperado] of casos) assert.deepEqual(linhaDeStatus(estado), esperado);
});
