import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdir } from 'node:fs/promises';
import { fileURLToPath } from 'node:url';
import { ambienteDeNavegador } from '../support/ambiente.js';
import { cadastra, entraNoJogo } from '../support/conta.js';
import { mudaPersonagem } from '../support/seed.js';
import { semeado } from '../../desktop/frontend/dist/src/game/seeded-random.js';
import { itemDe } from '../../desktop/frontend/tests/helpers/pecas.js';

const amb = ambienteDeNavegador();
const SAIDA = fileURLToPath(new URL('../../build/test-output/', import.meta.url));
const MARCACAO = '<img src=x onerror=alert(1)>';

const tela = (pagina) => pagina.locator('#mercado');
const aba = (pagina, nome) => tela(pagina).getByRole('tab', { name: nome });
const status = (pagina) => tela(pagina).locator('.mc-status');
const linhas = (pagina) =>
  pagina.$$eval('#mercado .mc-anuncio', (ls) =>
    ls.map((l) => `${l.querySelector('.mc-nome').textContent} | ${l.querySelector('.mc-quem').textContent.split(' · ')[0]} | ${l.querySelector('.mc-preco b').textContent}`));
const ouro = (pagina) => pagina.textContent('#mercado .mc-ouro');

/** Runs `acao` and waits for the market answer it causes and for the list drawn from it. */
async function comFeira(pagina, acao) {
  const antes = await pagina.$eval('#mercado .mc-lista', (l) => l.dataset.versao ?? '');
  const resposta = pagina.waitForResponse((r) => r.url().endsWith('/api/market'));
  await acao();
  const filtro = JSON.parse((await resposta).request().postData()).filtro;
  await pagina.waitForFunction((v) => document.querySelector('#mercado .mc-lista').dataset.versao !== v, antes);
  return filtro;
}

/** Lists the item at backpack place `index` through the picker and the List window. */
async function anunciaPeloBotao(pagina, nome, preco) {
  await tela(pagina).getByRole('button', { name: 'Anunciar item', exact: true }).click();
  await pagina.getByRole('dialog', { name: 'Anunciar item · escolha o item' }).getByRole('button', { name: nome }).first().click();
  const janela = pagina.getByRole('dialog', { name: 'Anunciar item', exact: true });
  await janela.locator('input[name=preco]').fill(String(preco));
  await comFeira(pagina, () => janela.getByRole('button', { name: 'Anunciar', exact: true }).click());
}

test('the market screen: a listing from another account bought, filters, own listings, selling and potions', async (t) => {
  await mkdir(SAIDA, { recursive: true });
  const { pagina, problemas, comandos } = await amb.novaPagina({ largura: 1200, altura: 800 });
  const random = semeado(909);

  // The seller lists two items and leaves; the buyer then has the market to itself.
  await entraNoJogo(pagina, 'feirante', { nick: 'Feirante' });
  await mudaPersonagem(amb.jogo, 'feirante', (jogo) => {
    jogo.inv.mochila[0] = itemDe(random, 'weapon', 'Espada Curta', 'Rare', { nome: 'Espada do Feirante', req: {} });
    jogo.inv.mochila[1] = itemDe(random, 'boots', 'Botas Gastas', 'Uncommon', { nome: MARCACAO, req: {} });
    jogo.inv.ouro = 5000;
  });
  await pagina.waitForFunction(() => document.querySelector('#hud-ouro').textContent === '5.000');
  await comFeira(pagina, () => pagina.click('#bt-mercado'));
  assert.equal(await tela(pagina).locator('.mc-vazio').textContent(), 'Nenhum item à venda agora. Seja o primeiro: clique em "Anunciar item".');
  await anunciaPeloBotao(pagina, 'Espada do Feirante · Raro', 300);
  assert.equal(await status(pagina).textContent(), 'Espada do Feirante anunciado por 300 ouro.');
  await anunciaPeloBotao(pagina, `${MARCACAO} · Incomum`, 50_000);
  assert.deepEqual(await linhas(pagina), [
    `${MARCACAO} | seu anúncio | 50.0k`,
    'Espada do Feirante | seu anúncio | 300',
  ]);
  assert.equal(await aba(pagina, /^Anúncios de itens/).textContent(), 'Anúncios de itens 2/10');
  assert.equal(await tela(pagina).locator('.mc-contador').textContent(), 'Seus anúncios 2/10');

  await cadastra(pagina, 'freguesa', { nick: 'Freguesa' });
  await pagina.locator('#selecao').getByRole('button', { name: 'Entrar', exact: true }).click();
  await pagina.waitForFunction(() => !document.querySelector('.cliente').classList.contains('selecao-aberta'));
  await mudaPersonagem(amb.jogo, 'freguesa', (jogo) => {
    jogo.inv.mochila[0] = itemDe(random, 'helmet', 'Elmo de Ferro', 'Fine', { nome: 'Elmo da Freguesa', req: {} });
    jogo.inv.mochila[1] = itemDe(random, 'gloves', 'Luvas de Couro', 'Uncommon', { nome: 'Luvas Velhas', req: {} });
    jogo.inv.mochila[2] = itemDe(random, 'legs', 'Calcas de Couro', 'Common', { nome: 'Calcas Rotas', req: {} });
    jogo.inv.mochila[3] = itemDe(random, 'cape', 'Capa do Ermo', 'Rare', { nome: 'Capa Gasta', req: {} });
    jogo.inv.ouro = 1200;
  });
  await pagina.waitForFunction(() => document.querySelector('#hud-ouro').textContent === '1.200');

  await t.test('the merchant tab: lots follow the gold, a purchase raises the count', async () => {
    await comFeira(pagina, () => pagina.click('#bt-mercado'));
    await aba(pagina, 'Mercador').click();
    const superior = tela(pagina).locator('.mc-pocao', { hasText: 'Pocao Superior' });
    assert.equal(await superior.locator('.mc-pocao-efeito').textContent(), 'Cura 40% da vida maxima');
    assert.equal(await superior.locator('.mc-pocao-preco').textContent(), '380 ouro cada');
    const [um, cinco, dez] = await superior.locator('.mc-lote').all();
    assert.deepEqual(await Promise.all([um, cinco, dez].map((b) => b.textContent())), ['x1 · 380', 'x5 · 1.900', 'x10 · 3.800']);
    assert.deepEqual(await Promise.all([um, cinco, dez].map((b) => b.isDisabled())), [false, true, true]);
    assert.equal(await tela(pagina).locator('.mc-pocao', { hasText: 'Pocao Menor' }).locator('.mc-pocao-efeito').textContent(), 'Cura 50 HP');
    await pagina.screenshot({ path: `${SAIDA}market-mercador.png` });

    await um.click();
    await pagina.waitForFunction(() => document.querySelector('#mercado .mc-ouro').textContent === '820');
    await superior.getByText('voce tem 1').waitFor();
    assert.equal(await um.isDisabled(), false);
    assert.equal(await tela(pagina).locator('.mc-erro').textContent(), '');
    assert.deepEqual(comandos.filter((c) => c.action === 'buyPotion').map((c) => c.args), [{ tier: 'superior', qtd: 1 }]);
  });

  await t.test('the listings tab: names as text, the gold gate, filters sent and shown', async () => {
    await comFeira(pagina, () => aba(pagina, 'Anúncios de itens').click());
    assert.deepEqual(await linhas(pagina), [
      `${MARCACAO} | Feirante | 50.0k`,
      'Espada do Feirante | Feirante | 300',
    ]);
    assert.equal(await tela(pagina).locator('img').count(), 0, "another player's item name is text");
    const caro = tela(pagina).locator('.mc-anuncio', { hasText: MARCACAO }).getByRole('button', { name: 'Comprar' });
    assert.equal(await caro.isDisabled(), true);
    assert.equal(await caro.getAttribute('title'), 'Ouro insuficiente');
    assert.match(await tela(pagina).locator('.mc-anuncio .mc-restante').first().textContent(), /^4[78] h \d+ min$/);
    await pagina.screenshot({ path: `${SAIDA}market-anuncios.png` });

    // The row's menu and its Inspect window carry the listing.
    await tela(pagina).locator('.mc-anuncio', { hasText: MARCACAO }).click({ button: 'right', position: { x: 200, y: 10 } });
    const menu = pagina.locator('.menu-item');
    assert.equal(await menu.locator('.menu-titulo').textContent(), MARCACAO);
    const comprarPeloMenu = menu.getByRole('menuitem', { name: /^Comprar por 50\.0k ouro/ });
    assert.equal(await comprarPeloMenu.isDisabled(), true);
    assert.equal(await comprarPeloMenu.locator('.menu-motivo').textContent(), 'ouro insuficiente');
    await pagina.keyboard.press('Escape');
    await tela(pagina).locator('.mc-anuncio', { hasText: 'Espada do Feirante' }).dblclick({ position: { x: 200, y: 10 } });
    const inspecao = pagina.getByRole('dialog', { name: 'Inspecionar item' });
    assert.match(await inspecao.locator('.precos').textContent(), /VendedorFeirante.*Preço pedido300 ouro · .*Vence em4[78] h/);
    await inspecao.getByRole('button', { name: 'Fechar' }).click();
    assert.equal(await pagina.$eval('.cliente', (c) => c.classList.contains('mercado-aberto')), true, 'Escape in a menu or window leaves the screen open');

    const busca = tela(pagina).getByLabel('Buscar item');
    const filtro = await comFeira(pagina, () => busca.pressSequentially('  espada', { delay: 30 }));
    assert.deepEqual(filtro, { busca: 'espada', slot: '', raridade: '', ordem: 'recentes', meus: false });
    assert.deepEqual((await linhas(pagina)).map((l) => l.split(' | ')[0]), ['Espada do Feirante']);
    await comFeira(pagina, () => busca.fill(''));

    assert.equal((await comFeira(pagina, () => tela(pagina).getByLabel('Slot').selectOption('boots'))).slot, 'boots');
    assert.deepEqual((await linhas(pagina)).map((l) => l.split(' | ')[0]), [MARCACAO]);
    await comFeira(pagina, () => tela(pagina).getByLabel('Slot').selectOption(''));
    assert.equal((await comFeira(pagina, () => tela(pagina).getByLabel('Raridade').selectOption('Rare'))).raridade, 'Rare');
    assert.deepEqual((await linhas(pagina)).map((l) => l.split(' | ')[0]), ['Espada do Feirante']);
    await comFeira(pagina, () => tela(pagina).getByLabel('Raridade').selectOption(''));
    assert.equal((await comFeira(pagina, () => tela(pagina).getByLabel('Ordem').selectOption('preco'))).ordem, 'preco');
    assert.deepEqual((await linhas(pagina)).map((l) => l.split(' | ')[0]), ['Espada do Feirante', MARCACAO]);

    // The answer to the older filter comes back last and is dropped: the newer one stays drawn.
    let primeiro = true;
    await pagina.route('**/api/market', async (rota) => {
      const atrasa = primeiro;
      primeiro = false;
      if (atrasa) await new Promise((r) => setTimeout(r, 800));
      await rota.continue();
    });
    const atrasada = pagina.waitForResponse((r) => r.url().endsWith('/api/market') && JSON.parse(r.request().postData()).filtro.slot === 'boots');
    await tela(pagina).getByLabel('Slot').selectOption('boots');
    await comFeira(pagina, () => tela(pagina).getByLabel('Slot').selectOption('weapon'));
    await atrasada;
    await pagina.evaluate(() => new Promise((r) => setTimeout(r, 100)));
    assert.deepEqual((await linhas(pagina)).map((l) => l.split(' | ')[0]), ['Espada do Feirante']);
    await pagina.unroute('**/api/market');
    await comFeira(pagina, () => tela(pagina).getByLabel('Slot').selectOption(''));

    assert.equal((await comFeira(pagina, () => tela(pagina).getByLabel('só os meus').check())).meus, true);
    assert.equal(await tela(pagina).locator('.mc-vazio').textContent(), 'Nenhum anúncio com esse filtro.');
    await comFeira(pagina, () => tela(pagina).getByLabel('só os meus').uncheck());
  });

  await t.test('buying: one request for two clicks, the item in the backpack, the gold taken', async () => {
    const linha = tela(pagina).locator('.mc-anuncio', { hasText: 'Espada do Feirante' });
    const antes = comandos.length;
    await comFeira(pagina, () =>
      linha.getByRole('button', { name: 'Comprar' }).evaluate((b) => {
        b.click();
        b.click();
      }));
    assert.deepEqual(comandos.slice(antes).filter((c) => c.action === 'marketBuy').length, 1);
    assert.equal(await status(pagina).textContent(), 'Espada do Feirante comprado por 300 ouro. Está na sua mochila.');
    assert.equal(await ouro(pagina), '520');
    assert.deepEqual((await linhas(pagina)).map((l) => l.split(' | ')[0]), [MARCACAO]);
    await aba(pagina, 'Vender').click();
    assert.equal(await tela(pagina).getByRole('button', { name: 'Espada do Feirante · Raro' }).count(), 1);
  });

  await t.test('own listing: listed from the sell tab, shown as own, withdrawn back to the backpack', async () => {
    await tela(pagina).getByRole('button', { name: 'Capa Gasta · Raro' }).click();
    await tela(pagina).getByRole('button', { name: 'Anunciar item…' }).click();
    const janela = pagina.getByRole('dialog', { name: 'Anunciar item', exact: true });
    await janela.locator('input[name=preco]').fill('777');
    await janela.getByRole('button', { name: 'Anunciar', exact: true }).click();
    await status(pagina).getByText('Capa Gasta anunciado por 777 ouro.').waitFor();
    // The listed place is empty now, and the pick went with it.
    await tela(pagina).getByText('Selecione um item da mochila (ou clique com o botão direito nele).').waitFor();

    await comFeira(pagina, () => aba(pagina, /^Anúncios de itens/).click());
    assert.equal(await aba(pagina, /^Anúncios de itens/).textContent(), 'Anúncios de itens 1/10');
    const minha = tela(pagina).locator('.mc-anuncio.mc-meu');
    assert.equal(await minha.locator('.mc-vendedor').textContent(), 'seu anúncio');
    await comFeira(pagina, () => minha.getByRole('button', { name: 'Retirar' }).click());
    assert.equal(await status(pagina).textContent(), 'Capa Gasta saiu da feira e voltou para você.');
    assert.equal(await tela(pagina).locator('.mc-anuncio.mc-meu').count(), 0);
    assert.equal(await aba(pagina, /^Anúncios de itens/).textContent(), 'Anúncios de itens');
  });

  await t.test('the sell tab: the detail of a pick, a sale clears it, then everything to the merchant', async () => {
    await aba(pagina, 'Vender').click();
    const dica = tela(pagina).getByText('Selecione um item da mochila (ou clique com o botão direito nele).');
    await tela(pagina).getByRole('button', { name: 'Elmo da Freguesa · Refinado' }).click();
    const detalhe = tela(pagina).locator('.mc-detalhe');
    assert.equal(await detalhe.locator('.ficha-nome').textContent(), 'Elmo da Freguesa');
    assert.match(await detalhe.textContent(), /Instantâneo, sem taxa, sem espera\..*Referência \d+ ouro\. Sugerido \d+ \(você recebe \d+\)\./);
    await pagina.screenshot({ path: `${SAIDA}market-vender.png` });

    const vender = detalhe.getByRole('button', { name: /^Vender por \d+$/ });
    // 520 less the deposit of the listing withdrawn before.
    assert.equal(await ouro(pagina), '512');
    const preco = Number((await vender.textContent()).replace('Vender por ', ''));
    await vender.click();
    await dica.waitFor();
    assert.equal(await tela(pagina).getByRole('button', { name: 'Espaço 1 vazio' }).count(), 1);
    assert.equal(await ouro(pagina), String(512 + preco));

    await tela(pagina).getByRole('button', { name: 'Vender tudo ao mercador' }).click();
    await pagina.waitForFunction(() => document.querySelectorAll('#mercado .mc-grade .celula.cheia').length === 0);
    assert.equal(comandos.filter((c) => c.action === 'sellAll').length, 1);
    assert.notEqual(await tela(pagina).locator('.mc-resumo dd').first().textContent(), '0');

    await pagina.keyboard.press('Escape');
    await pagina.waitForFunction(() => !document.querySelector('.cliente').classList.contains('mercado-aberto'));
    assert.equal(await pagina.getAttribute('#bt-mercado', 'aria-pressed'), 'false');
    assert.deepEqual(problemas, []);
  });
});
