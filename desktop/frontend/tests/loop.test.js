import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createLoop } from '../dist/src/engine/loop.js';

/** A hand-driven clock, frame source, document and interval timer. */
function plataformaDeTeste() {
  const p = {
    t: 1000,
    parede: 5_000_000,
    quadros: [],
    intervalos: new Map(),
    documento: Object.assign(new EventTarget(), { hidden: false }),
    agora: () => p.t,
    relogio: () => p.parede,
    pedeQuadro: (f) => p.quadros.push(f),
    setInterval: (f) => {
      const id = p.intervalos.size + 1;
      p.intervalos.set(id, f);
      return id;
    },
    clearInterval: (id) => p.intervalos.delete(id),
    passa(segundos) {
      p.t += segundos * 1000;
      p.parede += segundos * 1000;
    },
    mostra(visivel) {
      p.documento.hidden = !visivel;
      p.documento.dispatchEvent(new Event('visibilitychange'));
    },
  };
  return p;
}

function loop(p, { rodando = true, velocidade = 1, tick = 0.05 } = {}) {
  const registro = { ticks: 0, renders: [] };
  const l = createLoop(
    {
      tickDuracao: tick,
      aoTick: () => registro.ticks++,
      aoRender: (dt) => registro.renders.push(dt),
      estaRodando: () => rodando,
      velocidade: () => velocidade,
    },
    p,
  );
  return { l, registro };
}

test('catch-up is capped at 120 s and 2400 ticks, without drift', () => {
  const casos = [
    // [seconds away, speed, ticks, ticks on an immediate second advance]
    [600, 1, 2400, 0], // ten minutes hidden without the hidden timer
    [120, 1, 2400, 0],
    [120, 1.1, 2400, 0], // 2640 owed, the last 240 dropped
    [1, 1, 20, 0],
    [0.07, 1, 1, 0],
    [-5, 1, 0, 0], // a clock that went back owes nothing
  ];
  for (const [fora, velocidade, esperado, depois] of casos) {
    const p = plataformaDeTeste();
    const { l } = loop(p, { velocidade });
    p.passa(fora);
    assert.equal(l.advance(), esperado, `${fora} s at ${velocidade}`);
    assert.equal(l.advance(), depois, `${fora} s at ${velocidade}, nothing owed`);
  }
});

test('the remainder of a tick carries over; sincroniza and a stopped simulation consume time', () => {
  const p = plataformaDeTeste();
  let rodando = true;
  const registro = { ticks: 0 };
  const l = createLoop(
    { tickDuracao: 0.05, aoTick: () => registro.ticks++, aoRender: () => {}, estaRodando: () => rodando, velocidade: () => 1 },
    p,
  );
  p.passa(0.03);
  assert.equal(l.advance(), 0);
  p.passa(0.03);
  assert.equal(l.advance(), 1, '0.06 s owed');
  p.passa(10);
  l.sincroniza();
  assert.equal(l.advance(), 0, 'after sincroniza nothing is owed');
  rodando = false;
  p.passa(10);
  assert.equal(l.advance(), 0);
  rodando = true;
  assert.equal(l.advance(), 0, 'the paused time was consumed');
});

test('frames: dt clamped to 0..0.25 s, hidden pages advance by the slow timer, parar stops all', () => {
  const p = plataformaDeTeste();
  const { l, registro } = loop(p);
  p.quadros.shift()(1100); // 100 ms after start
  p.quadros.shift()(900); // a stamp from before the previous frame
  p.quadros.shift()(5000); // a long stall
  assert.deepEqual(registro.renders, [0.1, 0, 0.25]);

  p.mostra(false);
  assert.equal(l.afkDesde, p.parede);
  const [relogioOculto] = p.intervalos.values();
  const antes = registro.ticks;
  p.passa(1);
  relogioOculto();
  assert.equal(registro.ticks - antes, 20, 'one second of ticks while hidden');
  p.passa(0.5);
  p.mostra(true);
  assert.equal(registro.ticks - antes, 30, 'the rest on becoming visible');
  assert.equal(l.afkDesde, null);

  l.parar();
  assert.equal(p.intervalos.size, 0);
  const renders = registro.renders.length;
  p.quadros.shift()(6000);
  assert.equal(registro.renders.length, renders, 'the frame already asked for does nothing');
  assert.equal(p.quadros.length, 0);
});
