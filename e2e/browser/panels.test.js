import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdir } from 'node:fs/promises';
import { rollItem } from '../../desktop/frontend/dist/src/game/item-gen.js';
import { ambienteDeNavegador } from '../support/ambiente.js';
import { entraNoJogo } from '../support/conta.js';
import { mudaPersonagem } from '../support/seed.js';

const amb = ambienteDeNavegador();

const SAIDA = new URL('../../build/test-output/', import.meta.url);
const USUARIO = 'paineleiro';

/** A page that records script and console errors and the bodies of the game commands sent (polls left out). */
async function novaPagina() {
  const pagina = await amb.navegador.contexto.newPage();
  await pagina.setViewportSize({ width: 1280, height: 860 });
  const problemas = [];
  const comandos = [];
  pagina.on('pageerror', (e) => problemas.push(e.message));
  // Polls fail while a seed restarts the server; any other console error counts.
  pagina.on('console', (m) => {
    if (m.type() === 'error' && !m.text().startsWith('Failed to load resource')) problemas.push(m.text());
  });
  pagina.on('request', (r) => {
    if (!r.url().endsWith('/api/game')) return;
    const { action, args } = JSON.parse(r.postData());
    if (action !== 'sync') comandos.push({ action, args });
  });
  await pagina.goto(amb.harness.url);
  return { pagina, problemas, comandos };
}


// Chest items of a few rarities, with fixed ids and rolls.
function itensDoBau() {
  let s = 7;
  const random = () => ((s = (s * 16807) % 2147483647) / 2147483647);
  const rolagem = (slot, rar, id) => rollItem(3, 'mage', slot, { faixa: { min: rar, max: rar }, random, id });
  return [
    rolagem('weapon', 'Rare', 'it_bau_0'),
    rolagem('armor', 'Legendary', 'it_bau_1'),
    rolagem('ringL', 'Uncommon', 'it_bau_5'),
  ];
}

/** Waits until the latest command body equals `esperado`, then forgets the commands seen. */
async function esperaComando(pagina, comandos, esperado) {
  const alvo = JSON.stringify(esperado);
  for (let i = 0; i < 100; i++) {
    if (comandos.some((c) => JSON.stringify(c) === alvo)) {
      comandos.length = 0;
      return;
    }
    await pagina.waitForTimeout(50);
  }
  assert.fail(`no command ${alvo}; sent: ${JSON.stringify(comandos)}`);
}

const texto = (pagina, seletor) => pagina.textContent(seletor);
const botaoDaPocao = (pagina, nome) => pagina.locator('#pane-potions').getByRole('button', { name: nome, exact: true });
const contagemDa = (pagina, nome) => botaoDaPocao(pagina, nome).locator('.pc-contagem').textContent();

test('potions, attributes, hideout and analyser against the local server', async () => {
  await mkdir(SAIDA, { recursive: true });
  const { pagina, problemas, comandos } = await novaPagina();
  await entraNoJogo(pagina, USUARIO, { nick: 'Alquimista' });
  const [espada, armadura, anel] = itensDoBau();
  await mudaPersonagem(amb.jogo, USUARIO, (jogo) => {
    // Bought Minor, Normal and Greater; old Superior stock without a purchase record.
    jogo.potions.inventory = { minor: 2, normal: 3, greater: 4, superior: 3 };
    jogo.potions.purchased = { minor: 2, normal: 3, greater: 4 };
    jogo.potions.autoHeal = { enabled: true, threshold: 0.6, minTier: 'minor' };
    jogo.heroi.nivel = 3;
    jogo.heroi.pontos = 2;
    jogo.heroi.hp = 100;
    jogo.hideout.chest[0] = espada;
    jogo.hideout.chest[1] = armadura;
    jogo.hideout.chest[5] = anel;
  });

  // Potions tab: usable counts, the unpaid stock unusable, the saved settings.
  await pagina.getByRole('tab', { name: 'Pocoes' }).click();
  await pagina.waitForFunction(() => document.querySelector('.pc-total').textContent === '9');
  assert.equal(await contagemDa(pagina, 'Pocao Grande'), '4');
  assert.equal(await contagemDa(pagina, 'Pocao Superior'), '0');
  assert.equal(await botaoDaPocao(pagina, 'Pocao Superior').isDisabled(), true);
  assert.equal(await pagina.$eval('.pc-auto input[type=range]', (s) => s.value), '50', 'the slider stops at its end');
  assert.equal(await texto(pagina, '.pc-limiar'), '60%', 'the saved threshold beside it');
  await pagina.locator('#pane-potions').screenshot({ path: new URL('potions-tab.png', SAIDA).pathname });

  // Settings: each control sends its own field.
  await pagina.getByLabel('Ativar auto-heal').uncheck();
  await esperaComando(pagina, comandos, { action: 'configPotion', args: { enabled: false } });
  await pagina.selectOption('.pc-auto select', 'greater');
  await esperaComando(pagina, comandos, { action: 'configPotion', args: { minTier: 'greater' } });
  await pagina.focus('.pc-auto input[type=range]');
  await pagina.keyboard.press('ArrowLeft');
  await esperaComando(pagina, comandos, { action: 'configPotion', args: { threshold: 0.45 } });
  // Mid-drag (moved, not released) while a state with other potion numbers and settings arrives.
  await pagina.$eval('.pc-auto input[type=range]', (s) => {
    s.value = '20';
    s.dispatchEvent(new Event('input'));
  });
  await mudaPersonagem(amb.jogo, USUARIO, (jogo) => {
    jogo.potions.stats.used = 7;
    jogo.potions.autoHeal.threshold = 0.3;
  });
  await pagina.waitForFunction(() => document.querySelector('.pc-stat:nth-child(2) b').textContent === '7');
  assert.equal(await pagina.$eval('.pc-auto input[type=range]', (s) => s.value), '20');
  assert.equal(await texto(pagina, '.pc-limiar'), '20%');
  assert.equal(await pagina.$eval('.pc-auto select', (s) => s.value), 'greater');
  assert.equal(await pagina.getByLabel('Ativar auto-heal').isChecked(), false);

  // Key 3: nothing while typing in a text field, the third kind otherwise; then all six wait
  // out the shared cooldown, which runs only in a hunt.
  await pagina.evaluate(() => document.querySelector('.cliente').append(Object.assign(document.createElement('input'), { id: 'campo' })));
  await pagina.focus('#campo');
  await pagina.keyboard.press('3');
  assert.equal(await pagina.inputValue('#campo'), '3');
  await pagina.waitForTimeout(500);
  assert.deepEqual(comandos.filter((c) => c.action === 'usePotion'), []);
  await pagina.evaluate(() => document.querySelector('#campo').remove());
  await pagina.keyboard.press('3');
  await esperaComando(pagina, comandos, { action: 'usePotion', args: { tier: 'greater' } });
  await pagina.waitForFunction(() => document.querySelector('[aria-label="Pocao Grande"] .pc-contagem').textContent === '3');
  assert.equal(await pagina.$$eval('.pc-botao', (bs) => bs.every((b) => b.disabled)), true);
  assert.equal(await texto(pagina, '.pc-cd-texto'), '3.5s');

  // Attributes: a point spent shows after the answer; at 0 points every "+" is disabled.
  await pagina.click('#bt-attr');
  const janela = pagina.getByRole('dialog', { name: 'Atributos' });
  await janela.waitFor();
  await pagina.waitForFunction(() => document.querySelector('.attr-pontos').textContent === '2');
  await janela.screenshot({ path: new URL('attribute-panel.png', SAIDA).pathname });
  const forca = janela.getByRole('button', { name: 'Adicionar ponto em Forca' });
  assert.equal(await forca.getAttribute('title'), 'Aumenta o dano dos golpes.');
  await forca.click();
  await esperaComando(pagina, comandos, { action: 'attr', args: { id: 'forca' } });
  await janela.getByText('Forca: 11').waitFor();
  await janela.getByRole('button', { name: 'Adicionar ponto em Sorte' }).click();
  await janela.getByText('Sorte: 1', { exact: true }).waitFor();
  await pagina.waitForFunction(() => [...document.querySelectorAll('.attr-mais')].every((b) => b.disabled));
  assert.equal(await texto(pagina, '.attr-pontos'), '0');
  await janela.getByRole('button', { name: 'Fechar' }).click();
  await pagina.waitForFunction(() => !document.querySelector('.cliente').classList.contains('atributos-aberto'));

  // Hideout: an empty backpack cannot be stored; a click withdraws; the menu offers its options.
  const casa = pagina.locator('#hideout-panel');
  assert.equal(await casa.getByRole('button', { name: 'Guardar mochila no baú' }).isDisabled(), true);
  assert.equal(await texto(pagina, '.casa-contagem'), 'BAÚ 3/60');
  assert.equal(await casa.getByRole('button', { name: 'Espaço 3 vazio' }).isDisabled(), true);
  await casa.screenshot({ path: new URL('hideout-panel.png', SAIDA).pathname });
  await casa.getByRole('button', { name: new RegExp(`^${anel.nome} · `) }).click();
  await esperaComando(pagina, comandos, { action: 'withdraw', args: { index: 5 } });
  await pagina.waitForFunction(() => document.querySelector('.casa-contagem').textContent === 'BAÚ 2/60');
  assert.equal(await casa.getByRole('button', { name: 'Guardar mochila no baú' }).isDisabled(), false);

  await casa.getByRole('button', { name: new RegExp(`^${armadura.nome} · `) }).click({ button: 'right' });
  const menu = pagina.getByRole('menu');
  for (const opcao of ['Inspecionar item', 'Anunciar item', 'Retirar para a mochila']) {
    assert.equal(await menu.getByRole('menuitem', { name: opcao }).count(), 1, opcao);
  }
  await menu.getByRole('menuitem', { name: 'Retirar para a mochila' }).click();
  await esperaComando(pagina, comandos, { action: 'withdraw', args: { index: 1 } });
  // From the keyboard the menu opens on the focused place too.
  await casa.getByRole('button', { name: new RegExp(`^${espada.nome} · `) }).focus();
  await pagina.keyboard.press('Shift+F10');
  await menu.getByRole('menuitem', { name: 'Inspecionar item' }).waitFor();
  await pagina.keyboard.press('Escape');
  await menu.waitFor({ state: 'hidden' });

  // Furniture: a choice is sent; the piece standing there swaps places with it.
  const cama = casa.getByLabel('Posição: Cama');
  await cama.selectOption({ value: '1' });
  await esperaComando(pagina, comandos, { action: 'furniture', args: { item: 'bed', position: 1 } });
  await pagina.waitForFunction(() => document.querySelector('[aria-label="Posição: Baú"]').value === '3');
  // While the player holds the selector, a state with another place does not move it.
  await cama.focus();
  await cama.evaluate((s) => {
    s.value = '4';
  });
  await mudaPersonagem(amb.jogo, USUARIO, (jogo) => {
    jogo.hideout.furniture = { chest: 3, bed: 0, fire: 5 };
    jogo.hideout.lastResult = 'Casa arrumada.';
  });
  await pagina.waitForFunction(() => document.querySelector('.casa-resultado').textContent === 'Casa arrumada.');
  assert.equal(await cama.inputValue(), '4');
  await pagina.locator('.casa-titulo').click();
  assert.equal(await cama.inputValue(), '0', 'the stored place once the focus left');

  // "Pausar ambiente" is the page's own switch.
  const ambiente = casa.getByRole('button', { name: 'Pausar ambiente' });
  await ambiente.click();
  assert.equal(await casa.getByRole('button', { name: 'Retomar ambiente' }).getAttribute('aria-pressed'), 'true');

  // The analyser replaces the hideout during a hunt.
  await pagina.click('#go-hunt');
  await pagina.waitForFunction(() => document.querySelector('#hideout-panel').hidden && !document.querySelector('.painel-analise').hidden);
  const analise = pagina.locator('#pane-hunt');
  const rotulos = await analise.locator('.an-rotulo').allTextContents();
  assert.deepEqual(rotulos, ['Experiencia', 'Ouro', 'Abates', 'Baus', 'Dano dado', 'Dano levado', 'Cura', 'Mortes']);
  await pagina.waitForFunction(() => document.querySelector('.an-tempo').textContent !== '0:00', null, { timeout: 10_000 });
  // A few kills: the foes list fills and the kill rate is per hour.
  await pagina.waitForFunction(() => Number(document.querySelectorAll('.an-valor')[2].textContent) >= 2, null, { timeout: 30_000 });
  assert.doesNotMatch(await analise.locator('.an-lista').nth(1).textContent(), /nenhum abate ainda/);
  assert.match(await analise.locator('.an-taxa').nth(2).textContent(), /^[1-9][\d.]*k?\/h$/);
  await analise.screenshot({ path: new URL('analyser.png', SAIDA).pathname });
  // In the hunt the cooldown runs down and a button drinks its kind.
  await pagina.waitForFunction(() => document.querySelector('.pc-cd-texto').textContent === 'Pronto', null, { timeout: 10_000 });
  await botaoDaPocao(pagina, 'Pocao de Vida').click();
  await esperaComando(pagina, comandos, { action: 'usePotion', args: { tier: 'normal' } });
  await analise.getByRole('button', { name: 'Zerar sessao' }).click();
  await esperaComando(pagina, comandos, { action: 'resetHunt', args: {} });

  assert.deepEqual(problemas, []);
  await pagina.close();
});
