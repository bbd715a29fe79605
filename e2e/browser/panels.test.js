import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdir } from 'node:fs/promises';
import { semeado } from '../../desktop/frontend/dist/src/game/seeded-random.js';
import { itemDe } from '../../desktop/frontend/tests/helpers/pecas.js';
import { ambienteDeNavegador, comandoDe } from '../support/ambiente.js';
import { entraNoJogo } from '../support/conta.js';
import { mudaPersonagem } from '../support/seed.js';

const amb = ambienteDeNavegador();

const SAIDA = new URL('../../build/test-output/', import.meta.url);
const USUARIO = 'paineleiro';

// Chest items of a few rarities, with fixed ids and rolls.
function itensDoBau() {
  const random = semeado(7);
  const rolagem = (slot, rar, id) => itemDe(random, slot, null, rar, { cls: 'mage', id });
  return [
    rolagem('weapon', 'Rare', 'it_bau_0'),
    rolagem('armor', 'Legendary', 'it_bau_1'),
    rolagem('ringL', 'Uncommon', 'it_bau_5'),
  ];
}

/** Runs `acao` and checks that the game command it sends is `action` with `args`. */
async function enviaComando(pagina, acao, action, args) {
  assert.deepEqual(await comandoDe(pagina, action, acao), { action, args });
}

const texto = (pagina, seletor) => pagina.textContent(seletor);
const botaoDaPocao = (pagina, nome) => pagina.locator('#pane-potions').getByRole('button', { name: nome, exact: true });
const contagemDa = (pagina, nome) => botaoDaPocao(pagina, nome).locator('.pc-contagem').textContent();

test('potions, attributes, hideout and analyser against the local server', async () => {
  await mkdir(SAIDA, { recursive: true });
  // Polls fail while a seed restarts the server; any other console error counts.
  const { pagina, problemas, comandos } = await amb.novaPagina({
    largura: 1280, altura: 860, console: (texto) => !texto.startsWith('Failed to load resource'),
  });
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
  await enviaComando(pagina, () => pagina.getByLabel('Ativar auto-heal').uncheck(), 'configPotion', { enabled: false });
  await enviaComando(pagina, () => pagina.selectOption('.pc-auto select', 'greater'), 'configPotion', { minTier: 'greater' });
  await pagina.focus('.pc-auto input[type=range]');
  await enviaComando(pagina, () => pagina.keyboard.press('ArrowLeft'), 'configPotion', { threshold: 0.45 });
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
  await enviaComando(pagina, () => pagina.keyboard.press('3'), 'usePotion', { tier: 'greater' });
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
  await enviaComando(pagina, () => forca.click(), 'attr', { id: 'forca' });
  await janela.getByText('Forca: 11').waitFor();
  await janela.getByRole('button', { name: 'Adicionar ponto em Sorte' }).click();
  await janela.getByText('Sorte: 1', { exact: true }).waitFor();
  await pagina.waitForFunction(() => [...document.querySelectorAll('.attr-mais')].every((b) => b.disabled));
  assert.equal(await texto(pagina, '.attr-pontos'), '0');
  await janela.getByRole('button', { name: 'Fechar' }).click();
  await pagina.waitForFunction(() => !document.querySelector('.cliente').classList.contains('atributos-aberto'));

  // Hideout: an empty backpack cannot be stored; a click withdraws; the menu offers its options.
  const casa = pagina.locator('#hideout-panel');
  const lugarDe = (item) => casa.getByRole('button', { name: new RegExp(`^${item.nome} · `) });
  assert.equal(await casa.getByRole('button', { name: 'Guardar mochila no baú' }).isDisabled(), true);
  assert.equal(await texto(pagina, '.casa-contagem'), 'BAÚ 3/60');
  assert.equal(await casa.getByRole('button', { name: 'Espaço 3 vazio' }).isDisabled(), true);
  await casa.screenshot({ path: new URL('hideout-panel.png', SAIDA).pathname });
  await enviaComando(pagina, () => lugarDe(anel).click(), 'withdraw', { index: 5 });
  await pagina.waitForFunction(() => document.querySelector('.casa-contagem').textContent === 'BAÚ 2/60');
  assert.equal(await casa.getByRole('button', { name: 'Guardar mochila no baú' }).isDisabled(), false);

  await lugarDe(armadura).click({ button: 'right' });
  const menu = pagina.getByRole('menu');
  for (const opcao of ['Inspecionar item', 'Anunciar item', 'Retirar para a mochila']) {
    assert.equal(await menu.getByRole('menuitem', { name: opcao }).count(), 1, opcao);
  }
  await enviaComando(pagina, () => menu.getByRole('menuitem', { name: 'Retirar para a mochila' }).click(), 'withdraw', { index: 1 });
  // From the keyboard the menu opens on the focused place too.
  await lugarDe(espada).focus();
  await pagina.keyboard.press('Shift+F10');
  await menu.getByRole('menuitem', { name: 'Inspecionar item' }).waitFor();
  await pagina.keyboard.press('Escape');
  await menu.waitFor({ state: 'hidden' });

  // Furniture: a choice is sent; the piece standing there swaps places with it.
  const cama = casa.getByLabel('Posição: Cama');
  await enviaComando(pagina, () => cama.selectOption({ value: '1' }), 'furniture', { item: 'bed', position: 1 });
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
  await enviaComando(pagina, () => botaoDaPocao(pagina, 'Pocao de Vida').click(), 'usePotion', { tier: 'normal' });
  await enviaComando(pagina, () => analise.getByRole('button', { name: 'Zerar sessao' }).click(), 'resetHunt', {});

  assert.deepEqual(problemas, []);
  await pagina.close();
});
