import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdir } from 'node:fs/promises';
import { ambienteDeNavegador } from '../support/ambiente.js';
import { entraNoJogo } from '../support/conta.js';
import { mudaPersonagem } from '../support/seed.js';

const amb = ambienteDeNavegador();

const SAIDA = new URL('../../build/test-output/', import.meta.url);
const USUARIO = 'totemico';

const slot = (pagina, nome) => pagina.getByRole('button', { name: `${nome}: ver descrição`, exact: true });

test('combat sheet beside a wide window, skill bar during a fight, details panel', async () => {
  await mkdir(SAIDA, { recursive: true });
  // Polls fail while a seed restarts the server; any other console error counts.
  const { pagina, problemas } = await amb.novaPagina({
    largura: 1700, altura: 1000, console: (texto) => !texto.startsWith('Failed to load resource'),
  });
  await entraNoJogo(pagina, USUARIO, { classe: 'Shaman' });
  // Level 12 unlocks the roots but not the storm totem; with 18 mana the roots can be paid once
  // and the healing totem (20) never.
  await mudaPersonagem(amb.jogo, USUARIO, (jogo) => {
    jogo.heroi.nivel = 12;
    jogo.heroi.attr.energia = 4;
  });
  await pagina.waitForFunction(() => document.querySelector('#hud-lv').textContent === '12');

  // The sheet needs 1776 pixels of window; a resize alone brings it in.
  const ficha = pagina.locator('.ficha-combate');
  assert.equal(await ficha.isHidden(), true, 'hidden at 1700');
  await pagina.setViewportSize({ width: 1776, height: 1000 });
  await ficha.waitFor({ state: 'visible' });
  assert.equal(await ficha.locator('.fc-classe').textContent(), 'Shaman · LV 12');
  assert.match(await ficha.textContent(), /Mana máxima18Energia 18 · cada ponto = 0\.2 de dano/);
  const caixa = await ficha.boundingBox();
  const cliente = await pagina.locator('.cliente').boundingBox();
  assert.ok(caixa.x >= 8 && caixa.x + caixa.width <= cliente.x - 19, `left of the client with its gap: ${JSON.stringify(caixa)}`);
  // While another character is being chosen the sheet of this one steps aside.
  await pagina.click('#bt-chars');
  await ficha.waitFor({ state: 'hidden' });
  await pagina.getByRole('button', { name: 'Voltar ao jogo' }).click();
  await ficha.waitFor({ state: 'visible' });

  // At level 12 the third slot waits for level 15.
  assert.deepEqual(await pagina.$$eval('.sk-tecla', (t) => t.map((e) => e.textContent)), ['A', '1', '2', '3']);
  assert.equal(await slot(pagina, 'Totem de Raio').locator('.sk-texto').textContent(), 'Lv15');
  assert.equal(await slot(pagina, 'Totem de Raio').getAttribute('class'), 'sk-slot sk-bloqueada');

  await pagina.click('#go-hunt');
  // The roots fire once in range: their cooldown runs and the mana is gone.
  const raizes = slot(pagina, 'Raizes Silvestres');
  await pagina.waitForFunction(() => document.querySelectorAll('.sk-slot')[2].querySelector('.sk-texto').textContent !== '',
    null, { timeout: 30_000 });
  await pagina.waitForSelector('.sk-slot.sk-sem-mana');
  assert.match(await slot(pagina, 'Totem Vital').getAttribute('class'), /sk-sem-mana/, 'the healing totem costs more than the mana there is');

  // Over one second of frames the sweep falls many times, more often than states arrive.
  const giros = await raizes.evaluate((e) => new Promise((resolve) => {
    const vistos = [];
    const fim = performance.now() + 1000;
    const passo = () => {
      vistos.push(Number(e.querySelector('.sk-giro').style.getPropertyValue('--giro')));
      if (performance.now() < fim) requestAnimationFrame(passo);
      else resolve(vistos);
    };
    requestAnimationFrame(passo);
  }));
  const distintos = [...new Set(giros)];
  assert.ok(distintos.length > 8, `the sweep moves between states (${distintos.length} values)`);
  assert.ok(giros.at(-1) < giros[0], `the sweep falls: ${giros[0]} → ${giros.at(-1)}`);
  const segundos = Number(await raizes.locator('.sk-texto').textContent());
  assert.ok(segundos >= 1 && segundos <= 10, `whole seconds left: ${segundos}`);

  await pagina.locator('.skill-bar').screenshot({ path: new URL('skill-hud.png', SAIDA).pathname });
  await ficha.screenshot({ path: new URL('combat-sheet.png', SAIDA).pathname });
  await pagina.screenshot({ path: new URL('combat-sheet-page.png', SAIDA).pathname });

  // Details: a click opens, Escape closes and gives the focus back.
  const detalhes = pagina.getByRole('dialog');
  const totem = slot(pagina, 'Totem de Raio');
  await totem.click();
  await detalhes.waitFor();
  assert.equal(await detalhes.locator('.sd-titulo').textContent(), 'Totem de Raio');
  assert.equal(await detalhes.locator('.sd-rodape').textContent(), 'Bloqueada · disponível no nível 15');
  const painel = await detalhes.boundingBox();
  const doSlot = await totem.boundingBox();
  assert.ok(painel.y + painel.height <= doSlot.y, 'above the slot');
  assert.ok(Math.abs(painel.x + painel.width - (doSlot.x + doSlot.width)) < 1, 'right-aligned with the slot');
  await pagina.screenshot({ path: new URL('skill-details.png', SAIDA).pathname });
  await pagina.keyboard.press('Escape');
  await detalhes.waitFor({ state: 'detached' });
  assert.equal(await totem.evaluate((e) => document.activeElement === e), true, 'focus back on the slot');

  // Enter on the focused basic slot; a second panel replaces the first; "×" closes.
  const basico = slot(pagina, 'Ataque básico');
  await basico.focus();
  await pagina.keyboard.press('Enter');
  await detalhes.waitFor();
  assert.equal(await detalhes.locator('.sd-categoria').textContent(), 'Shaman · Ataque básico');
  await raizes.click({ button: 'right' });
  assert.equal(await pagina.locator('.skill-detalhes').count(), 1, 'one panel at a time');
  assert.equal(await detalhes.locator('.sd-titulo').textContent(), 'Raizes Silvestres');
  await detalhes.getByRole('button', { name: 'Fechar descrição' }).click();
  await detalhes.waitFor({ state: 'detached' });
  assert.equal(await raizes.evaluate((e) => document.activeElement === e), true);

  // Narrow again: the sheet goes away.
  await pagina.setViewportSize({ width: 1700, height: 1000 });
  await ficha.waitFor({ state: 'hidden' });

  // Logging out from the keyboard, with no press to close it, takes an open panel away too.
  await raizes.click();
  await detalhes.waitFor();
  await pagina.getByRole('button', { name: 'Sair', exact: true }).focus();
  await pagina.keyboard.press('Enter');
  await pagina.waitForSelector('.auth-cartao');
  assert.equal(await pagina.locator('.skill-detalhes').count(), 0);

  assert.deepEqual(problemas, []);
  await pagina.close();
});
