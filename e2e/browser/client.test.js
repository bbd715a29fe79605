import { test } from 'node:test';
import assert from 'node:assert/strict';
import { ambienteDeNavegador } from '../support/ambiente.js';
import { cadastra, SENHA } from '../support/conta.js';

const amb = ambienteDeNavegador();
// Console errors count here too: the game screen must not log any.
const PAGINA = { largura: 1280, altura: 860, console: true };

const selecao = (pagina) => pagina.locator('#selecao');
const botaoDaSelecao = (pagina, nome) => selecao(pagina).getByRole('button', { name: nome, exact: true });

test('character selection: one pedestal after registering; create, enter, come back, delete', async () => {
  const { pagina, problemas, violacoes } = await amb.novaPagina(PAGINA);
  await cadastra(pagina, 'selecionador', { nick: 'Primeira' });
  const pedestais = selecao(pagina).locator('.sel-pedestal');
  await pagina.waitForFunction(() => document.querySelectorAll('#selecao .sel-pedestal').length === 5);
  assert.equal(await selecao(pagina).getByText('Vazio', { exact: true }).count(), 4);
  assert.match(await pedestais.first().textContent(), /Primeira/);

  await selecao(pagina).getByText('Vazio', { exact: true }).first().click();
  const criacao = pagina.getByRole('dialog');
  await criacao.getByLabel('Nome do personagem').fill('Segunda');
  await criacao.getByRole('button', { name: /Archer/ }).click();
  await criacao.getByRole('button', { name: 'Criar', exact: true }).click();
  await pagina.waitForFunction(() => document.querySelector('#selecao')?.textContent.includes('Segunda'));

  await botaoDaSelecao(pagina, 'Entrar').click();
  await pagina.waitForFunction(() => !document.querySelector('.cliente').classList.contains('selecao-aberta'));
  await pagina.waitForFunction(() => document.querySelector('#hud-cls').textContent === 'Segunda · ARCHER');

  await pagina.click('#bt-chars');
  await pedestais.filter({ hasText: 'Primeira' }).click();
  await botaoDaSelecao(pagina, 'Entrar').click();
  await pagina.waitForFunction(() => document.querySelector('#hud-cls').textContent === 'Primeira · MAGO');

  await pagina.click('#bt-chars');
  await pedestais.filter({ hasText: 'Segunda' }).click();
  await botaoDaSelecao(pagina, 'Apagar personagem').click();
  const apagar = pagina.getByRole('alertdialog', { name: 'Apagar personagem' });
  const confirma = apagar.getByRole('button', { name: 'Apagar para sempre' });
  await apagar.getByLabel('Digite o nome do personagem para confirmar').fill('segund');
  assert.equal(await confirma.isDisabled(), true);
  await apagar.getByLabel('Digite o nome do personagem para confirmar').fill('  sEGUNDA ');
  await confirma.click();
  await pagina.waitForFunction(
    () => ![...document.querySelectorAll('#selecao .sel-pedestal')].some((p) => p.textContent.includes('Segunda')),
  );
  assert.equal(await selecao(pagina).getByText('Vazio', { exact: true }).count(), 4);
  // The session lives in the shell, not in the page: log out for the next test.
  await botaoDaSelecao(pagina, 'Sair da conta').click();
  await pagina.waitForSelector('.auth-cartao');

  assert.deepEqual(problemas, []);
  assert.deepEqual(await violacoes(), []);
  await pagina.close();
});

test('the game screen: selector by tier, HUD from the state, pause and speed, refusals in red, one loop after logging in again', async () => {
  const { pagina, problemas, comandos, violacoes } = await amb.novaPagina(PAGINA);
  // The cabin's art comes with the map's load, which must run at home too.
  const cabana = pagina.waitForRequest((r) => r.url().endsWith('/player-home-v2.tmj'));
  await cadastra(pagina, 'jogador', { nick: 'Heroina' });
  await botaoDaSelecao(pagina, 'Entrar').click();
  await cabana;

  const opcoes = await pagina.$$eval('#map-select optgroup', (grupos) =>
    grupos.map((g) => ({ rotulo: g.label, n: g.children.length, livres: [...g.children].filter((o) => !o.disabled).length })),
  );
  assert.equal(opcoes.reduce((n, g) => n + g.n, 0), 98);
  assert.equal(opcoes[0].rotulo, 'Tier 1');
  assert.equal(opcoes.reduce((n, g) => n + g.livres, 0), 1, 'only the first hunt is open');
  assert.match(await pagina.locator('#map-select option:disabled').first().textContent(), /^🔒 /);

  assert.equal(await pagina.textContent('#hud-lv'), '1');
  assert.equal(await pagina.textContent('#hud-stage'), '1');
  assert.equal(await pagina.textContent('#hud-ouro'), '0');
  assert.equal(await pagina.textContent('#map-climate'), 'HOME · zona segura');
  // The first state is no change: nothing to celebrate, and the page's own line survives it.
  assert.equal(await pagina.$eval('#map-select', (s) => s.classList.contains('newly-unlocked')), false);
  assert.match(await pagina.textContent('#log'), /Client iniciado\./);
  assert.doesNotMatch(await pagina.textContent('#log'), /Nova hunt/);

  // Screens still to come open no empty cover over the game.
  await pagina.click('#bt-arena');
  assert.equal(await pagina.$eval('.cliente', (c) => c.className), 'cliente');
  // Mounted ones open, and Escape closes them.
  for (const [botao, classe] of [['#bt-attr', 'atributos-aberto'], ['#bt-ranking', 'ranking-aberto'], ['#bt-mercado', 'mercado-aberto']]) {
    await pagina.click(botao);
    await pagina.waitForSelector(`.cliente.${classe}`);
    await pagina.keyboard.press('Escape');
    assert.equal(await pagina.$eval('.cliente', (c) => c.className), 'cliente');
  }

  await pagina.click('#bt-vel');
  await pagina.waitForFunction(() => document.querySelector('#bt-vel').textContent === '1x');
  await pagina.click('#go-hunt');
  await pagina.waitForFunction(() => !document.querySelector('#extract').hidden);
  assert.equal(await pagina.isDisabled('#bt-pausa'), false);
  await pagina.click('#bt-pausa');
  await pagina.waitForFunction(() => document.querySelector('#bt-pausa').textContent === 'Continuar');
  assert.ok(['speed', 'go', 'pause'].every((nome) => comandos.some((c) => c.action === nome)));

  // A refused command: the answer's text in the error colour, seen together, since the next
  // poll's "Progresso salvo" replaces both a quarter of a second later.
  await pagina.keyboard.press('1');
  await pagina.waitForFunction(() => {
    const linha = document.querySelector('#save-status');
    const mostrou = linha.textContent === 'Sem pocoes compradas. Compre no mercador.';
    if (mostrou) globalThis.__corDaRecusa ??= getComputedStyle(linha).color;
    return mostrou;
  }, null, { polling: 'raf' });
  assert.equal(await pagina.evaluate(() => globalThis.__corDaRecusa), 'rgb(209, 70, 111)');

  // Log out and in again: one channel and one frame loop, as before.
  await pagina.click('#bt-sair');
  await pagina.waitForSelector('.auth-cartao');
  await pagina.fill('input[name=usuario]', 'jogador');
  await pagina.fill('input[name=senha]', SENHA);
  await pagina.click('.auth-enviar');
  await pagina.waitForSelector('.cliente.selecao-aberta');
  await botaoDaSelecao(pagina, 'Voltar ao jogo').click();
  const antes = { quadros: await pagina.evaluate(() => globalThis.__quadros), polls: comandos.filter((c) => c.action === 'sync').length };
  await pagina.waitForTimeout(3000);
  const quadros = (await pagina.evaluate(() => globalThis.__quadros)) - antes.quadros;
  const polls = comandos.filter((c) => c.action === 'sync').length - antes.polls;
  // Paused in a hunt the poll runs every 250 ms (slower on a loaded machine); two channels would double it.
  assert.ok(polls >= 3 && polls <= 14, `${polls} polls in 3 s`);
  assert.ok(quadros <= 200, `${quadros} frames asked for in 3 s`);

  await pagina.click('#bt-sair');
  await pagina.waitForSelector('.auth-cartao');

  assert.deepEqual(problemas, []);
  assert.deepEqual(await violacoes(), []);
  await pagina.close();
});
