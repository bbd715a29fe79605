import { test } from 'node:test';
import assert from 'node:assert/strict';
import { ambienteDeNavegador } from '../support/ambiente.js';

const amb = ambienteDeNavegador();

test('the strip fits the world to its canvas, keeps only the last map chosen and fills outside the world', async () => {
  const pagina = await amb.navegador.contexto.newPage();
  const problemas = [];
  pagina.on('pageerror', (e) => problemas.push(e.message));
  await pagina.goto(amb.harness.url);
  await pagina.waitForSelector('.auth-cartao, .cliente');
  const r = await pagina.evaluate(async () => {
    const { createStrip } = await import('/src/ui/strip.js');
    const { createGame } = await import('/src/game/state.js');
    const registro = createGame('warrior');
    const canvas = document.createElement('canvas');
    document.body.append(canvas);
    const faixa = createStrip(canvas, registro);
    const mede = (w, h, dpr) => {
      Object.assign(canvas.style, { width: `${w}px`, height: `${h}px`, display: 'block' });
      Object.defineProperty(globalThis, 'devicePixelRatio', { value: dpr, configurable: true });
      faixa.ajusta();
      return [faixa.zoom, canvas.width, canvas.height];
    };
    const medidas = [mede(1080, 294, 1), mede(500, 150, 1), mede(810, 294, 2), mede(810, 294, 3)];
    const primeira = faixa.selectMap('rainwood');
    const segunda = faixa.selectMap('sunscar');
    const selecoes = await Promise.all([primeira, segunda]);
    mede(1080, 294, 1);
    registro.hideout.location = 'dungeon';
    faixa.render(null, false, 0);
    const px = (x, y) => [...canvas.getContext('2d').getImageData(x, y, 1, 1).data];
    return { medidas, selecoes, fora: px(40, 150), dentro: px(540, 60) };
  });
  assert.deepEqual(r.medidas, [[1.5, 1080, 294], [1, 500, 150], [1.5, 1620, 588], [1.5, 1620, 588]]);
  assert.deepEqual(r.selecoes, [false, true], 'only the last selection becomes the map shown');
  assert.deepEqual(r.fora, [11, 8, 13, 255], 'outside the world: the dark fill');
  assert.notDeepEqual(r.dentro, [11, 8, 13, 255], 'inside: the dune backdrop');
  assert.deepEqual(problemas, []);
  await pagina.close();
});
