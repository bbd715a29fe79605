import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { randomUUID } from 'node:crypto';
import { COMANDOS } from '../game/commands.js';
import { itensDe, restaura } from '../game/save.js';
import { entra, iniciaServidor } from './helpers.js';

let s;
before(async () => {
  s = await iniciaServidor();
});
after(() => s.fecha());

// Deterministic, so a failure can be replayed.
function sorteador(semente) {
  let x = semente >>> 0 || 1;
  return () => {
    x ^= x << 13;
    x ^= x >>> 17;
    x ^= x << 5;
    return (x >>> 0) / 2 ** 32;
  };
}

test('thousands of random commands never answer 5xx and leave loadable, consistent saves', async () => {
  const sorte = sorteador(20240611);
  const um = (lista) => lista[Math.floor(sorte() * lista.length)];
  const valores = () => [
    0, -1, 1, 3, 59, 60, 1e308, -1e308, 2 ** 53, 0.05, 0.3, NaN, '', 'x', '0', 'forca', 'weapon', 'minor',
    'equipado', 'mochila', 'gold', 'Common', 'bless', '__proto__', 'constructor', 'toString', true, false, null,
    [], ['Common'], {}, { __proto__: { polui: 1 } }, JSON.parse('{"__proto__": {"polui": 1}}'),
    'ç'.repeat(300), [[[[[[[[[[[]]]]]]]]]]], { a: { b: { c: { d: { e: {} } } } } },
  ];
  const chaves = ['id', 'index', 'slot', 'tipo', 'origem', 'nick', 'cls', 'extract', 'value', 'tier', 'qtd',
    'enabled', 'threshold', 'minTier', 'vender', 'manter', 'item', 'position', 'price', 'currency', 'itemId',
    '__proto__', 'constructor', 'prototype'];
  const acoes = [...Object.keys(COMANDOS), 'voar', '__proto__', 'hasOwnProperty', ''];

  const contas = [await entra(s.url, 'fuzz1'), await entra(s.url, 'fuzz2', { cls: 'barbaro' })];
  const statuses = new Map();
  for (let i = 0; i < 2500; i++) {
    const args = {};
    const n = Math.floor(sorte() * 4);
    for (let k = 0; k < n; k++) args[um(chaves)] = um(valores());
    if (sorte() < 0.3) args.id = um([1, 2, 3, 4, 5, 6, 7]);
    if (sorte() < 0.2) args.nick = um(['Heroi', 'heroi ', 'Novo Nome', 'x']);
    const corpo = sorte() < 0.05
      ? um(['{', '[]', 'null', '{"action":"sync","args":{},"revision":0,"requestId":"' + randomUUID() + '","__proto__":{}}'])
      : { action: um(acoes), args: sorte() < 0.05 ? um(valores()) : args, revision: um([0, 5, -1, 1.5]), requestId: randomUUID() };
    const r = await um(contas).pede('/api/game', corpo);
    statuses.set(r.status, (statuses.get(r.status) ?? 0) + 1);
    assert.ok(r.status < 500, `${r.status} ${JSON.stringify(corpo)} ${r.texto}`);
  }
  assert.ok(statuses.get(200) > 1000, JSON.stringify([...statuses]));
  assert.equal({}.polui, undefined);

  const contasDb = s.db.prepare('SELECT id FROM contas').all();
  for (const { id: contaId } of contasDb) {
    const bau = JSON.parse(s.db.prepare('SELECT itens FROM baus WHERE conta_id = ?').get(contaId).itens);
    const vistos = new Set();
    const personagens = s.db.prepare('SELECT id, nick, cls, save FROM personagens WHERE conta_id = ?').all(contaId);
    assert.ok(personagens.length >= 1 && personagens.length <= 5);
    for (const [i, p] of personagens.entries()) {
      const jogo = restaura(p.save, { cls: p.cls, nick: p.nick, bau });
      assert.ok(Number.isInteger(jogo.inv.ouro) && jogo.inv.ouro >= 0);
      const itens = i === 0 ? itensDe(jogo) : itensDe({ ...jogo, hideout: { chest: [] } });
      for (const item of itens) {
        assert.ok(!vistos.has(item.id), `item ${item.id} in two places`);
        vistos.add(item.id);
      }
    }
  }
});
