import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdir } from 'node:fs/promises';
import { fileURLToPath } from 'node:url';
import { ambienteDeNavegador, comandoDe } from '../support/ambiente.js';
import { entraNoJogo } from '../support/conta.js';
import { encheDeItens } from '../support/itens.js';
import { mudaPersonagem } from '../support/seed.js';
import { gearScore } from '../../desktop/frontend/dist/src/game/equipment-stats.js';
import { normalizaItem } from '../../desktop/frontend/dist/src/game/item-gen.js';
import { semeado } from '../../desktop/frontend/dist/src/game/seeded-random.js';
import { itemDe } from '../../desktop/frontend/tests/helpers/pecas.js';
import { linhaDeTotais } from '../../desktop/frontend/dist/src/ui/inventory-ui.js';

const amb = ambienteDeNavegador();
const SAIDA = fileURLToPath(new URL('../../build/test-output/', import.meta.url));
const MARCACAO = '<img src=x onerror=alert(1)>';

const cela = (pagina, onde) =>
  pagina.locator(typeof onde === 'number' ? `#pane-inv [data-index="${onde}"]` : `#pane-inv [data-slot="${onde}"]`);
const joia = (pagina, tipo) => pagina.locator(`#pane-inv [data-joia="${tipo}"]`);
const menu = (pagina) => pagina.locator('.menu-item');
const opcao = (pagina, rotulo) => menu(pagina).getByRole('menuitem', { name: rotulo });

const temClasse = (pagina, seletor, classe) =>
  pagina.$eval(`#pane-inv ${seletor}`, (e, c) => e.classList.contains(c), classe);
const esperaClasse = (pagina, seletor, classe, sim = true) =>
  pagina.waitForFunction(
    ([s, c, v]) => document.querySelector(`#pane-inv ${s}`)?.classList.contains(c) === v,
    [seletor, classe, sim],
  );

test('the equipment tab: sheet on hover, clicks, menus, jewels, keyboard and the listing window', async (t) => {
  const { pagina, problemas, comandos } = await amb.novaPagina({ largura: 1200, altura: 800 });
  await entraNoJogo(pagina, 'armeiro', { classe: 'Warrior' });

  const random = semeado(2024);
  let esperado;
  await mudaPersonagem(amb.jogo, 'armeiro', (jogo) => {
    const { equipado, mochila } = jogo.inv;
    equipado.weapon = itemDe(random, 'weapon', 'Espada Curta', 'Rare', { req: { forca: 30 } });
    equipado.armor = itemDe(random, 'armor', 'Gibao de Couro', 'Rare', { req: {} });
    equipado.helmet = itemDe(random, 'helmet', 'Elmo de Ferro', 'Legendary', { req: {}, nivel: 7 });
    equipado.backpack = itemDe(random, 'backpack', 'Mochila Simples', 'Common');
    equipado.ringL = itemDe(random, 'ringL', 'Anel de Cobre', 'Rare');
    mochila[0] = itemDe(random, 'boots', 'Botas Gastas', 'Uncommon', { nome: MARCACAO, req: {} });
    mochila[1] = itemDe(random, 'helmet', 'Capuz Sombrio', 'Rare', { req: {}, nivel: 3 });
    mochila[2] = itemDe(random, 'gloves', 'Luvas de Couro', 'Uncommon', { req: {} });
    mochila[3] = itemDe(random, 'legs', 'Calcas de Couro', 'Fine', { req: {} });
    mochila[4] = itemDe(random, 'ringR', 'Anel Selado', 'Legendary');
    mochila[5] = itemDe(random, 'weapon', 'Montante Sombrio', 'Immortal', { req: { forca: 50 } });
    mochila[6] = itemDe(random, 'cape', 'Capa do Ermo', 'Rare', { req: {} });
    mochila[14] = itemDe(random, 'amulet', 'Pingente de Osso', 'Arcana');
    jogo.joias = { darkness: 12, blessing: 1 };
    jogo.packsDeJoias = { darkness: 1, blessing: 0 };
    jogo.inv.ouro = 5000;
    // The server repairs stored items on load; the expected figures are those of the repaired ones.
    for (const item of [...Object.values(equipado), ...mochila]) if (item) normalizaItem(item);
    esperado = { gs: String(gearScore(jogo.inv)), totais: linhaDeTotais(jogo.inv, jogo.heroi.attr), ids: mochila.map((i) => i?.id) };
  });
  await pagina.waitForSelector('#pane-inv [data-slot="weapon"].cheia');

  await t.test('the tab shows the record: header, states, hidden and surplus places', async () => {
    assert.equal(await pagina.textContent('#pane-inv .inv-gs'), esperado.gs);
    assert.equal(await pagina.textContent('#pane-inv .inv-totais'), esperado.totais);
    assert.match(esperado.totais, /^ATQ \d+ \(\+20%\) · DEF \d+ · VIDA \d+$/);
    assert.equal(await temClasse(pagina, '[data-slot="weapon"]', 'inativa'), true, 'sword without its Forca');
    assert.equal(await temClasse(pagina, '[data-slot="helmet"]', 'brilha'), true);
    assert.equal(await temClasse(pagina, '[data-index="5"]', 'falta-req'), true);
    assert.equal(await temClasse(pagina, '[data-index="1"]', 'falta-req'), false);
    assert.equal(await pagina.getAttribute('[data-slot="armor"]', 'title'), 'Armadura');
    assert.equal(await pagina.textContent('#pane-inv .inv-titulo'), 'Mochila · Shift + clique guarda - 8/12 espacos');
    // A 12-place bag: places 12 to 31 hidden, except one that still holds an item.
    const escondidas = await pagina.$$eval('#pane-inv .inv-mochila .celula', (cs) => cs.filter((c) => c.hidden).map((c) => Number(c.dataset.index)));
    assert.deepEqual(escondidas, [12, 13, ...Array.from({ length: 17 }, (_, i) => 15 + i)]);
    assert.equal(await temClasse(pagina, '[data-index="14"]', 'sobra'), true);
    assert.equal(
      await joia(pagina, 'darkness').getAttribute('title'),
      'Joia da Escuridão ×12 · 1 pack(s) de 10\nSobe o item até +3. Arraste até uma arma ou peça de armadura (só em casa).\nBotão direito: empacotar ou desmontar pack.',
    );
  });

  await t.test('a name made of markup stays text', async () => {
    assert.equal(await cela(pagina, 0).getAttribute('aria-label'), MARCACAO);
    await cela(pagina, 0).hover();
    await pagina.waitForSelector('.dica:not([hidden])');
    assert.equal(await pagina.textContent('.dica .ficha-nome'), MARCACAO);
    assert.equal(await pagina.$$eval('img[src="x"]', (imgs) => imgs.length), 0);
  });

  await t.test('hovering a filled cell shows the sheet beside the pointer; leaving hides it', async () => {
    const caixa = await cela(pagina, 1).boundingBox();
    await pagina.mouse.move(caixa.x + 10, caixa.y + 12);
    await pagina.waitForFunction(() => document.querySelector('.dica .ficha-nome')?.textContent === 'Capuz Sombrio +3');
    const dica = await pagina.locator('.dica').boundingBox();
    assert.deepEqual([Math.round(dica.x), Math.round(dica.y)], [Math.round(caixa.x + 24), Math.round(caixa.y + 26)]);
    assert.equal(await pagina.textContent('.dica .dica-nota'), 'clique equipa · botão direito: opções');
    assert.match(await pagina.textContent('.dica'), /Aprimorado \+3\/7 · base \+12% · opções \+3%/);
    assert.equal(await pagina.locator('.dica canvas.ficha-arte').getAttribute('width'), '64');

    await cela(pagina, 'weapon').hover();
    await pagina.waitForFunction(() => document.querySelector('.dica .ficha-nome')?.textContent === 'Espada Curta');
    assert.equal(await pagina.textContent('.dica .dica-nota'), 'clique desequipa · botão direito: opções');
    assert.match(await pagina.textContent('.dica .ficha-falta'), /^Falta 30 de Forca \(voce tem 10\)$/);
    await pagina.mouse.move(5, 5);
    await pagina.waitForSelector('.dica', { state: 'hidden' });
    // An empty cell shows nothing.
    await cela(pagina, 8).hover();
    await pagina.waitForTimeout(100);
    assert.equal(await pagina.isHidden('.dica'), true);
  });

  await t.test('a click equips, redrawing only the two cells that changed; polls redraw nothing', async () => {
    const pinturas = () =>
      pagina.$$eval('#pane-inv .celula', (cs) => Object.fromEntries(cs.map((c) => [c.dataset.slot ?? c.dataset.joia ?? c.dataset.index, c.firstChild.toDataURL()])));
    // Nothing changes while the game only polls: not one mutation in the tab.
    await pagina.evaluate(() => {
      globalThis.__mutacoes = 0;
      new MutationObserver((ms) => {
        globalThis.__mutacoes += ms.length;
      }).observe(document.querySelector('#pane-inv'), { subtree: true, childList: true, attributes: true, characterData: true });
    });
    const syncs = comandos.length;
    await pagina.waitForTimeout(2500);
    assert.ok(comandos.length > syncs, 'the page kept polling');
    assert.equal(await pagina.evaluate(() => globalThis.__mutacoes), 0);

    const antes = await pinturas();
    const cmd = await comandoDe(pagina, 'equip', () => cela(pagina, 2).click());
    assert.deepEqual(cmd, { action: 'equip', args: { index: 2 } });
    await esperaClasse(pagina, '[data-slot="gloves"]', 'cheia');
    const depois = await pinturas();
    const mudaram = Object.keys(antes).filter((k) => antes[k] !== depois[k]);
    assert.deepEqual(mudaram.sort(), ['2', 'gloves']);
    assert.equal(await temClasse(pagina, '[data-index="2"]', 'cheia'), false);
    assert.equal(await pagina.textContent('#pane-inv .inv-titulo'), 'Mochila · Shift + clique guarda - 7/12 espacos');
  });

  await t.test('Shift + click deposits in the chest', async () => {
    const cmd = await comandoDe(pagina, 'deposit', () => cela(pagina, 3).click({ modifiers: ['Shift'] }));
    assert.deepEqual(cmd, { action: 'deposit', args: { index: 3 } });
    await esperaClasse(pagina, '[data-index="3"]', 'cheia', false);
  });

  await t.test('right-click menus: one at a time, options and refusals', async () => {
    // A ring takes no jewel: no jewel options.
    await cela(pagina, 4).click({ button: 'right' });
    await pagina.waitForSelector('.menu-item');
    assert.equal(await pagina.textContent('.menu-titulo'), 'Anel Selado');
    assert.equal(await menu(pagina).getByText(/Aplicar/).count(), 0);

    // A second menu closes the first (the cell is left of the open menu, which starts at the pointer).
    await cela(pagina, 1).click({ button: 'right' });
    assert.equal(await menu(pagina).count(), 1);
    assert.equal(await pagina.textContent('.menu-titulo'), 'Capuz Sombrio');
    const rotulos = await menu(pagina).locator('.menu-rotulo').allTextContents();
    assert.deepEqual(rotulos.slice(0, 2), ['Inspecionar item', 'Anunciar item']);
    assert.match(rotulos[2], /^Vender ao mercador · [\d.,kMB]+$/);
    assert.deepEqual(rotulos.slice(3), ['Guardar no baú', 'Aplicar Joia da Escuridão (12) · até +3', 'Aplicar Joia da Bênção (1) · até +7']);
    const escuridao = opcao(pagina, /Escuridão/);
    assert.equal(await escuridao.isDisabled(), true);
    assert.equal(await escuridao.locator('.menu-motivo').textContent(), 'A Joia da Escuridão só sobe o item até +3. Use a Joia da Bênção.');
    assert.equal(await pagina.evaluate(() => document.activeElement.querySelector('.menu-rotulo').textContent), 'Inspecionar item');

    // A press outside closes it; a right-click on an empty cell opens nothing.
    await pagina.mouse.click(5, 5);
    assert.equal(await menu(pagina).count(), 0);
    await cela(pagina, 9).click({ button: 'right' });
    assert.equal(await menu(pagina).count(), 0);
  });

  await t.test('each menu action sends its command', async () => {
    const pelaOpcao = async (onde, rotulo, nome) => {
      await cela(pagina, onde).click({ button: 'right' });
      return comandoDe(pagina, nome, () => opcao(pagina, rotulo).click());
    };
    assert.deepEqual(await pelaOpcao(14, /^Vender ao mercador/, 'sell'), { action: 'sell', args: { index: 14 } });
    await esperaClasse(pagina, '[data-index="14"]', 'cheia', false);

    assert.deepEqual(await pelaOpcao(1, /^Aplicar Joia da Bênção/, 'applyJewel'), {
      action: 'applyJewel', args: { tipo: 'blessing', origem: 'mochila', index: 1 },
    });
    await pagina.waitForFunction(() => document.querySelector('#pane-inv [data-joia="blessing"]').title.startsWith('Joia da Bênção ×0'));

    assert.deepEqual(await pelaOpcao(6, 'Guardar no baú', 'deposit'), { action: 'deposit', args: { index: 6 } });
    assert.deepEqual(await pelaOpcao('ringL', 'Desequipar', 'unequip'), { action: 'unequip', args: { slot: 'ringL' } });
    await esperaClasse(pagina, '[data-slot="ringL"]', 'cheia', false);

    await joia(pagina, 'darkness').click({ button: 'right' });
    assert.equal(await pagina.textContent('.menu-titulo'), 'Joia da Escuridão ×12');
    assert.deepEqual(await comandoDe(pagina, 'packJewel', () => opcao(pagina, 'Empacotar 10 em 1 pack').click()), {
      action: 'packJewel', args: { tipo: 'darkness' },
    });
    await pagina.waitForFunction(() => document.querySelector('#pane-inv [data-joia="darkness"]').title.startsWith('Joia da Escuridão ×2 · 2 pack(s)'));
    await joia(pagina, 'darkness').click({ button: 'right' });
    const empacotar = opcao(pagina, 'Empacotar 10 em 1 pack');
    assert.equal(await empacotar.isDisabled(), true);
    assert.equal(await empacotar.locator('.menu-motivo').textContent(), 'precisa de 10 soltas');
    assert.deepEqual(await comandoDe(pagina, 'unpackJewel', () => opcao(pagina, 'Desmontar pack (2) em 10 soltas').click()), {
      action: 'unpackJewel', args: { tipo: 'darkness' },
    });
    await pagina.waitForFunction(() => document.querySelector('#pane-inv [data-joia="darkness"]').title.startsWith('Joia da Escuridão ×12 · 1 pack(s)'));

    // Inspecting sends nothing and opens the window over everything.
    await cela(pagina, 'helmet').click({ button: 'right' });
    const enviados = comandos.filter((c) => c.action !== 'sync').length;
    await opcao(pagina, 'Inspecionar item').click();
    const janela = pagina.getByRole('dialog', { name: 'Inspecionar item' });
    await janela.waitFor();
    assert.match(await janela.locator('.ficha-nome').textContent(), /^Elmo de Ferro \+7$/);
    assert.equal(await janela.locator('canvas.ficha-arte').getAttribute('width'), '96');
    assert.match(await janela.locator('.precos').textContent(), /^Referência da feira[\d.,kMB]+ ouroMercador NPCpaga [\d.,kMB]+ ouro$/);
    await pagina.keyboard.press('Escape');
    await janela.waitFor({ state: 'detached' });
    assert.equal(comandos.filter((c) => c.action !== 'sync').length, enviados);
  });

  await t.test('dragging a jewel onto an item applies it; refused cells are marked; none without loose jewels', async () => {
    const cmd = await comandoDe(pagina, 'applyJewel', () => joia(pagina, 'darkness').dragTo(cela(pagina, 'weapon')));
    assert.deepEqual(cmd, { action: 'applyJewel', args: { tipo: 'darkness', origem: 'equipado', slot: 'weapon' } });
    await pagina.waitForFunction(() => document.querySelector('#pane-inv [data-joia="darkness"]').title.startsWith('Joia da Escuridão ×11'));

    const marcas = await pagina.evaluate(() => {
      const dt = new DataTransfer();
      const dispara = (alvo, tipo) => {
        const ev = new DragEvent(tipo, { bubbles: true, cancelable: true, dataTransfer: dt });
        alvo.dispatchEvent(ev);
        return ev.defaultPrevented;
      };
      const celula = (s) => document.querySelector(`#pane-inv ${s}`);
      const marca = (c) => ['alvo-joia', 'joia-recusada'].filter((m) => c.classList.contains(m)).join();
      dispara(celula('[data-joia="darkness"]'), 'dragstart');
      const aceita = dispara(celula('[data-slot="gloves"]'), 'dragover');
      const recusa = dispara(celula('[data-index="1"]'), 'dragover');
      dispara(celula('[data-index="4"]'), 'dragover');
      const r = {
        texto: dt.getData('text/plain'),
        aceita, recusa,
        luvas: marca(celula('[data-slot="gloves"]')), capuz: marca(celula('[data-index="1"]')), anel: marca(celula('[data-index="4"]')),
      };
      dispara(celula('[data-joia="darkness"]'), 'dragend');
      r.depois = [...document.querySelectorAll('#pane-inv .alvo-joia, #pane-inv .joia-recusada')].length;
      r.semSoltas = dispara(celula('[data-joia="blessing"]'), 'dragstart');
      return r;
    });
    assert.deepEqual(marcas, {
      texto: 'Joia da Escuridão', aceita: true, recusa: false, luvas: 'alvo-joia', capuz: 'joia-recusada', anel: '', depois: 0, semSoltas: true,
    });
  });

  await t.test('Shift+F10 opens the menu under the focused cell; arrows move; Escape gives the focus back', async () => {
    await cela(pagina, 1).focus();
    await pagina.keyboard.press('Shift+F10');
    await pagina.waitForSelector('.menu-item');
    const c = await cela(pagina, 1).boundingBox();
    const m = await menu(pagina).boundingBox();
    // At the cell's centre and bottom edge, pulled left only as far as the window's edge asks.
    const x = Math.min(c.x + c.width / 2, 1200 - m.width - 4);
    assert.ok(Math.abs(m.x - x) <= 1 && Math.abs(m.y - (c.y + c.height)) <= 1, JSON.stringify({ c, m }));
    const focado = () => pagina.evaluate(() => document.activeElement.querySelector('.menu-rotulo')?.textContent ?? document.activeElement.dataset.index);
    assert.equal(await focado(), 'Inspecionar item');
    // Disabled options are skipped, and the focus wraps around.
    await pagina.keyboard.press('ArrowUp');
    assert.equal(await focado(), 'Guardar no baú');
    await pagina.keyboard.press('ArrowDown');
    assert.equal(await focado(), 'Inspecionar item');
    await pagina.keyboard.press('ArrowDown');
    assert.equal(await focado(), 'Anunciar item');
    await pagina.keyboard.press('Escape');
    assert.equal(await menu(pagina).count(), 0);
    assert.equal(await focado(), '1');
  });

  await t.test('the listing window: suggested price, price checks and the server refusal', async () => {
    await cela(pagina, 0).click({ button: 'right' });
    await opcao(pagina, 'Anunciar item').click();
    const janela = pagina.getByRole('dialog', { name: 'Anunciar item' });
    await janela.waitFor();
    assert.equal(await janela.locator('.anuncio-nome').textContent(), MARCACAO);
    assert.equal(await janela.locator('.anuncio-sub').textContent(), 'Botas · Incomum · da mochila');
    const campo = janela.locator('input[name=preco]');
    const sugerido = await campo.inputValue();
    assert.match(sugerido, /^\d+$/);
    assert.deepEqual(
      await campo.evaluate((c) => [document.activeElement === c, c.selectionStart, c.selectionEnd]),
      [true, 0, sugerido.length],
    );
    const figuras = await janela.locator('.precos .preco-linha').allTextContents();
    assert.equal(figuras.length, 6);
    assert.match(figuras[1], /^Você recebe[\d.,kMB]+ ouro$/);
    assert.equal(figuras[4], 'Fica à venda por48 h');
    assert.equal(figuras[5], 'Seus anúncios0/10');

    const anunciar = janela.getByRole('button', { name: 'Anunciar', exact: true });
    const erro = janela.locator('.anuncio-erro');
    await campo.fill('0');
    assert.equal(await anunciar.isDisabled(), true);
    assert.equal(await erro.textContent(), 'Preço entre 1 e 100.00M.');
    assert.equal(await janela.locator('.precos .preco-linha').first().textContent(), 'Referência—');
    await campo.fill('');
    assert.equal(await erro.textContent(), '');
    assert.equal(await anunciar.isDisabled(), true);
    await janela.getByRole('button', { name: 'Sugerido' }).click();
    assert.equal(await campo.inputValue(), sugerido);
    assert.equal(await anunciar.isDisabled(), false);
    // The focus stays inside the window, both ways round.
    await janela.getByRole('button', { name: 'Fechar' }).focus();
    await pagina.keyboard.press('Shift+Tab');
    assert.equal(await pagina.evaluate(() => document.activeElement.textContent), 'Anunciar');
    await pagina.keyboard.press('Tab');
    assert.equal(await pagina.evaluate(() => document.activeElement.textContent), 'Fechar');

    // The boots leave that place on the server while the window stays open.
    await mudaPersonagem(amb.jogo, 'armeiro', (jogo) => {
      jogo.inv.mochila[7] = jogo.inv.mochila[0];
      jogo.inv.mochila[0] = null;
    });
    const cmd = await comandoDe(pagina, 'marketList', () => anunciar.click());
    assert.deepEqual(cmd, {
      action: 'marketList', args: { origem: 'mochila', index: 0, itemId: esperado.ids[0], price: Number(sugerido), currency: 'gold' },
    });
    await pagina.waitForFunction(() => document.querySelector('.anuncio-erro')?.textContent === 'Item não encontrado.');
    assert.equal(await anunciar.textContent(), 'Anunciar');
    // The Inspect window opens on top and closes back to the listing.
    await janela.getByRole('button', { name: 'Inspecionar' }).click();
    await pagina.getByRole('dialog', { name: 'Inspecionar item' }).waitFor();
    // A click on the backdrop closes the window on top only.
    await pagina.mouse.click(5, 5);
    assert.equal(await pagina.getByRole('dialog').count(), 1);
    assert.equal(await pagina.evaluate(() => document.activeElement.textContent), 'Inspecionar');
    await janela.getByRole('button', { name: 'Fechar' }).click();
    assert.equal(await pagina.locator('.janela-fundo').count(), 0);
  });

  await t.test('in a dungeon the backpack is at risk and the jewels wait for home', async () => {
    await pagina.click('#go-hunt');
    await pagina.waitForFunction(() => document.querySelector('#pane-inv .inv-titulo').textContent.startsWith('Mochila · perdida ao morrer'));
    await cela(pagina, 'gloves').click({ button: 'right' });
    const jewels = menu(pagina).getByRole('menuitem', { name: /Aplicar/ });
    assert.equal(await jewels.count(), 2);
    for (const o of await jewels.all()) {
      assert.equal(await o.isDisabled(), true);
      assert.equal(await o.locator('.menu-motivo').textContent(), 'só em casa');
    }
    await pagina.keyboard.press('Escape');
    await pagina.click('#extract');
    await pagina.waitForFunction(() => document.querySelector('#pane-inv .inv-titulo').textContent.startsWith('Mochila · Shift'));
  });

  assert.deepEqual(problemas, []);
  await pagina.evaluate(() => globalThis.PALEWORK_AUTH.sair());
  await pagina.close();
});

test('a full backpack, as the player sees it', async () => {
  const { pagina, problemas } = await amb.novaPagina({ largura: 1200, altura: 800 });
  await entraNoJogo(pagina, 'colecionador', { classe: 'Warrior' });
  await mudaPersonagem(amb.jogo, 'colecionador', (jogo) => encheDeItens(jogo));

  await pagina.waitForFunction(() => document.querySelector('#pane-inv .inv-titulo').textContent.endsWith('32/32 espacos'));
  assert.equal(await pagina.locator('#pane-inv .inv-mochila .celula.cheia').count(), 32);
  await mkdir(SAIDA, { recursive: true });
  await pagina.locator('.col-lado').screenshot({ path: `${SAIDA}inventory-tab.png` });
  await cela(pagina, 'weapon').hover();
  await pagina.waitForSelector('.dica:not([hidden])');
  await pagina.screenshot({ path: `${SAIDA}inventory-tooltip.png` });
  await cela(pagina, 10).click({ button: 'right' });
  await pagina.screenshot({ path: `${SAIDA}inventory-menu.png` });
  await pagina.keyboard.press('Escape');
  await cela(pagina, 10).click({ button: 'right' });
  await opcao(pagina, 'Anunciar item').click();
  await pagina.getByRole('dialog', { name: 'Anunciar item' }).waitFor();
  await pagina.screenshot({ path: `${SAIDA}inventory-listing.png` });
  assert.deepEqual(problemas, []);
  await pagina.close();
});
