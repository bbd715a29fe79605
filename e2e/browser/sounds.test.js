import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdir } from 'node:fs/promises';
import { fileURLToPath } from 'node:url';
import { ambienteDeNavegador } from '../support/ambiente.js';
import { entraNoJogo } from '../support/conta.js';
import { mudaPersonagem } from '../support/seed.js';

const amb = ambienteDeNavegador();
const OGRO = '/assets/sounds/boss/ogre.mp3';
const SAIDA = new URL('../../build/test-output/', import.meta.url);

/**
 * A blank page that records every sound source started (by its length in seconds) in
 * `__tocados` and every one stopped in `__parados`. Polls fail while a seed restarts the
 * server; any other console error counts.
 */
async function paginaQueEscuta() {
  const aberta = await amb.novaPagina({
    largura: 1280, altura: 860, abre: false, console: (texto) => !texto.startsWith('Failed to load resource'),
  });
  await aberta.pagina.addInitScript(() => {
    globalThis.__tocados = [];
    globalThis.__parados = 0;
    const { start, stop } = AudioBufferSourceNode.prototype;
    AudioBufferSourceNode.prototype.start = function inicia(...args) {
      globalThis.__tocados.push(this.buffer?.duration ?? null);
      return start.apply(this, args);
    };
    AudioBufferSourceNode.prototype.stop = function para(...args) {
      globalThis.__parados++;
      return stop.apply(this, args);
    };
  });
  return aberta;
}

test('a jewel picked up plays one sound in the client; with the switch off none starts', async () => {
  const USUARIO = 'sonoro';
  const { pagina, problemas, violacoes } = await paginaQueEscuta();
  const sons = await Promise.all([
    pagina.waitForResponse((r) => r.url().endsWith('/assets/sounds/jewel_drop.mp3')),
    (async () => {
      await pagina.goto(amb.harness.url);
      await entraNoJogo(pagina, USUARIO);
    })(),
  ]);
  assert.equal(sons[0].status(), 200, 'the clicks of the login load the sounds');
  // Give the decoding a moment before the jewel arrives.
  await pagina.waitForTimeout(1500);

  let ouro = 0;
  const pegaJoia = async () => {
    ouro += 7;
    await mudaPersonagem(amb.jogo, USUARIO, (jogo) => {
      jogo.joiasColetadas = (jogo.joiasColetadas ?? 0) + 1;
      jogo.inv.ouro = ouro;
    });
    await pagina.waitForFunction((o) => document.querySelector('#hud-ouro').textContent === String(o), ouro);
  };
  await pegaJoia();
  await pagina.waitForFunction(() => globalThis.__tocados.length > 0);
  await pagina.waitForTimeout(500);
  const tocados = await pagina.evaluate(() => globalThis.__tocados);
  assert.equal(tocados.length, 1, `one jewel, one sound: ${tocados}`);
  assert.ok(tocados[0] > 0);

  // What the desktop window's menu does: the flag alone.
  await pagina.evaluate(() => {
    globalThis.__quillaSomLigado = false;
  });
  await pegaJoia();
  await pagina.waitForTimeout(500);
  assert.equal((await pagina.evaluate(() => globalThis.__tocados)).length, 1);

  assert.deepEqual(problemas, []);
  assert.deepEqual(await violacoes(), []);
  await pagina.close();
});

test('the page\'s own sound button: stops what plays, and the choice outlives a reload', async () => {
  const { pagina, problemas } = await paginaQueEscuta();
  // Only a page under /gameplay shows the button; the harness serves the page at its root.
  await pagina.route(/\/gameplay$/, async (rota) => rota.fulfill({ response: await rota.fetch({ url: amb.harness.url }) }));
  const endereco = new URL('/gameplay', amb.harness.url).href;
  await pagina.goto(endereco);
  await entraNoJogo(pagina, 'botoeiro');
  const botao = pagina.locator('#bt-som');
  assert.equal(await botao.isVisible(), true);
  assert.deepEqual(await botao.evaluate((b) => [b.textContent, b.getAttribute('aria-label'), b.getAttribute('aria-pressed')]), [
    'Som ligado', 'Desligar som', 'false',
  ]);

  // The roar, from the page's own sound module, is still playing when the button is pressed.
  await pagina.waitForFunction(async (url) => (await import('/src/ui/sons.js')).tocaSom(url, 0), OGRO, { polling: 200 });
  await botao.click();
  assert.equal(await pagina.evaluate(() => globalThis.__parados), 1);
  assert.equal(await pagina.evaluate(async (url) => (await import('/src/ui/sons.js')).tocaSom(url, 0), OGRO), false);
  assert.equal(await pagina.evaluate(() => localStorage.getItem('vellumhold:som-ligado')), 'false');

  await pagina.reload();
  await pagina.waitForSelector('.cliente');
  assert.deepEqual(await botao.evaluate((b) => [b.textContent, b.getAttribute('aria-label'), b.getAttribute('aria-pressed')]), [
    'Som desligado', 'Ligar som', 'true',
  ]);
  // The first state after the reload opens the character selection over the bar.
  await pagina.waitForSelector('.cliente.selecao-aberta');
  await pagina.keyboard.press('Escape');
  await botao.click();
  assert.equal(await botao.textContent(), 'Som ligado');
  await mkdir(SAIDA, { recursive: true });
  await pagina.screenshot({ path: fileURLToPath(new URL('sound-button.png', SAIDA)), clip: { x: 0, y: 0, width: 1280, height: 160 } });
  assert.deepEqual(problemas, []);
  await pagina.close();
});
