import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { createCanvas, loadImage } from '@napi-rs/canvas';
import { ambienteDeNavegador } from '../support/ambiente.js';
import { cadastra } from '../support/conta.js';

const amb = ambienteDeNavegador();
const SAIDA = new URL('../../build/test-output/', import.meta.url);
const SEM_CONEXAO = 'Servidor · sem conexão';
const TEXTO = 'O inventário some quando troco de personagem na hunt.';

/** A real picture file of `largura` × `altura` for the file picker, striped so it does not compress to nothing. */
async function imagem(nome, largura, altura, formato) {
  const tela = createCanvas(largura, altura);
  const g = tela.getContext('2d');
  for (let x = 0; x < largura; x += 40) {
    g.fillStyle = `hsl(${(x / 4) % 360} 55% 45%)`;
    g.fillRect(x, 0, 40, altura);
  }
  const tipo = { png: 'image/png', jpeg: 'image/jpeg', webp: 'image/webp' }[formato];
  return { name: nome, mimeType: tipo, buffer: Buffer.from(await tela.encode(formato, 90)) };
}

/**
 * A status line started in the page on a spare element, polling every `intervalo` ms; the page's
 * status requests are answered by `responde(route)` (the real server when it returns false).
 */
async function linhaDeStatus(pagina, intervalo, responde) {
  await pagina.route('**/api/status', async (route) => {
    if (!(await responde(route))) await route.continue();
  });
  await pagina.evaluate(async (intervalo) => {
    const { createServerStatus } = await import('/src/ui/server-status.js');
    const host = document.createElement('span');
    host.id = 'linha-de-teste';
    document.body.append(host);
    globalThis.__linha = createServerStatus(host, { interval: intervalo });
  }, intervalo);
  const linha = pagina.locator('#linha-de-teste');
  return {
    linha,
    espera: (texto, estado) =>
      pagina.waitForFunction(
        ([texto, estado]) => {
          const e = document.getElementById('linha-de-teste');
          return e.textContent === texto && e.dataset.state === estado;
        },
        [texto, estado],
      ),
  };
}

const json = (route, corpo, status = 200) =>
  route.fulfill({ status, contentType: 'application/json', body: typeof corpo === 'string' ? corpo : JSON.stringify(corpo) });

test('status line: counts only a 2xx with online true and a whole players count, and never overlaps itself', async () => {
  const { pagina, problemas } = await amb.novaPagina();
  await pagina.waitForSelector('.auth-cartao');
  let resposta = null;
  let abertos = 0;
  let maxAbertos = 0;
  const { espera } = await linhaDeStatus(pagina, 30, async (route) => {
    abertos++;
    maxAbertos = Math.max(maxAbertos, abertos);
    // Slower than the interval: a poll that did not wait for the last one would overlap it.
    await new Promise((ok) => setTimeout(ok, 80));
    abertos--;
    if (resposta === null) return false;
    await resposta(route);
    return true;
  });
  await espera('Servidor online · 0 online', 'online');

  const erradas = [
    ['players −1', (r) => json(r, { online: true, players: -1 })],
    ['players 2.5', (r) => json(r, { online: true, players: 2.5 })],
    ['players as text', (r) => json(r, { online: true, players: '3' })],
    ['online as text', (r) => json(r, { online: 'true', players: 3 })],
    ['a good body on a 500', (r) => json(r, { online: true, players: 3 }, 500)],
    ['not JSON', (r) => json(r, '<html>')],
  ];
  for (const [i, [nome, errada]] of erradas.entries()) {
    resposta = errada;
    await espera(SEM_CONEXAO, 'offline').catch((e) => assert.fail(`${nome}: ${e.message}`));
    resposta = (r) => json(r, { online: true, players: i + 1 });
    await espera(`Servidor online · ${i + 1} online`, 'online');
  }
  assert.equal(maxAbertos, 1);
  await pagina.evaluate(() => globalThis.__linha.stop());
  assert.deepEqual(problemas, []);
  await pagina.close();
});

test('status line: a hang past 6 s and going offline read as no connection; after stop nothing changes', async () => {
  const { pagina } = await amb.novaPagina();
  await pagina.waitForSelector('.auth-cartao');
  let modo = 'pendura';
  let pedidos = 0;
  const { linha, espera } = await linhaDeStatus(pagina, 200, async (route) => {
    pedidos++;
    if (modo === 'pendura') {
      await new Promise((ok) => setTimeout(ok, 9000));
      await route.abort().catch(() => {});
      return true;
    }
    return false;
  });
  assert.equal(await linha.getAttribute('data-state'), 'checking');
  assert.equal(await linha.textContent(), 'Servidor · verificando');
  const inicio = Date.now();
  await espera(SEM_CONEXAO, 'offline');
  const esperou = Date.now() - inicio;
  assert.ok(esperou > 5000 && esperou < 8000, `gave up after ${esperou} ms`);

  modo = 'real';
  await espera('Servidor online · 0 online', 'online');
  const contexto = amb.navegador.contexto;
  await contexto.setOffline(true);
  try {
    await espera(SEM_CONEXAO, 'offline');
    const antes = pedidos;
    await pagina.waitForTimeout(600);
    assert.equal(pedidos, antes, 'no request while the page has no network');
  } finally {
    await contexto.setOffline(false);
  }
  await espera('Servidor online · 0 online', 'online');

  // An answer still out when the line stops must not change it.
  modo = 'pendura';
  await pagina.evaluate(() => new Promise((ok) => setTimeout(ok, 300)));
  await pagina.evaluate(() => globalThis.__linha.stop());
  modo = 'real';
  await pagina.waitForTimeout(1000);
  assert.deepEqual([await linha.getAttribute('data-state'), await linha.textContent()], ['online', 'Servidor online · 0 online']);
  await pagina.close();
});

test('bug report: on the login screen, refusing what breaks its limits before anything is sent', async () => {
  const { pagina, problemas, violacoes } = await amb.novaPagina({ largura: 1280, altura: 860 });
  await pagina.waitForSelector('.auth-cartao');
  const enviados = [];
  pagina.on('request', (r) => {
    if (r.url().endsWith('/api/bug-report')) enviados.push(r);
  });
  await pagina.getByRole('button', { name: 'Reportar bug' }).click();
  const dialogo = pagina.getByRole('dialog', { name: 'Reportar bug' });
  await dialogo.waitFor();
  const descricao = dialogo.getByLabel('Descrição');
  const prints = dialogo.getByLabel('Prints (opcional)');
  const situacao = dialogo.getByRole('status');
  const enviar = dialogo.getByRole('button', { name: 'Enviar relato' });
  await pagina.screenshot({ path: new URL('bug-report-login.png', SAIDA).pathname });

  // Too short a description: the page's own validation stops the form.
  await descricao.fill('curto demais');
  await enviar.click();
  assert.equal(await descricao.evaluate((e) => e.validity.tooShort), true);
  assert.equal(await situacao.textContent(), '');

  await descricao.fill(TEXTO);
  const png = await imagem('a.png', 40, 30, 'png');
  const grande = { name: 'enorme.png', mimeType: 'image/png', buffer: Buffer.concat([png.buffer, Buffer.alloc(10_000_001 - png.buffer.length)]) };
  const casos = [
    ['four files', [png, png, png, png], 'Escolha no máximo 3 imagens.'],
    ['a GIF', [png, { name: 'a.gif', mimeType: 'image/gif', buffer: Buffer.from('GIF89a') }], 'Use imagens PNG, JPEG ou WebP de até 10 MB.'],
    ['a file over 10 MB', [grande], 'Use imagens PNG, JPEG ou WebP de até 10 MB.'],
  ];
  for (const [nome, arquivos, texto] of casos) {
    await prints.setInputFiles(arquivos);
    await enviar.click();
    await pagina.waitForFunction(() => !document.querySelector('.bug-dialogo button[type=submit]').disabled);
    assert.equal(await situacao.textContent(), texto, nome);
  }
  assert.equal(enviados.length, 0, 'nothing was sent');
  assert.equal(await descricao.inputValue(), TEXTO, 'a failure leaves the form filled');

  await dialogo.getByRole('button', { name: 'Cancelar' }).click();
  await dialogo.waitFor({ state: 'hidden' });
  assert.deepEqual(problemas, []);
  assert.deepEqual(await violacoes(), []);
  await pagina.close();
});

test('bug report: pictures reduced to 1,280 pixels as JPEG reach the server, server refusals stay in the dialog', async () => {
  const { pagina, problemas, violacoes } = await amb.novaPagina({ largura: 1280, altura: 860 });
  await cadastra(pagina, 'relatora');
  await pagina.getByRole('button', { name: 'Reportar bug' }).click();
  const dialogo = pagina.getByRole('dialog', { name: 'Reportar bug' });
  const situacao = dialogo.getByRole('status');
  const enviar = dialogo.getByRole('button', { name: 'Enviar relato' });
  const arquivos = [
    await imagem('tela.png', 4000, 3000, 'png'),
    await imagem('foto.jpg', 1000, 1600, 'jpeg'),
    await imagem('pequena.webp', 200, 100, 'webp'),
  ];

  // Refusals from the server (or its proxy) stay in the dialog with the form filled.
  const recusas = [
    [{ status: 429, contentType: 'application/json', body: '{"erro":"Muitas tentativas. Espere um pouco e tente de novo."}' }, 'Muitas tentativas. Espere um pouco e tente de novo.'],
    [{ status: 502, contentType: 'text/html', body: '<h1>Bad gateway</h1>' }, 'Não foi possível enviar. Tente novamente.'],
  ];
  for (const [resposta, texto] of recusas) {
    let solta;
    const segura = new Promise((ok) => (solta = ok));
    await pagina.route('**/api/bug-report', async (route) => {
      await segura;
      await route.fulfill(resposta);
    });
    await dialogo.getByLabel('Descrição').fill(TEXTO);
    await dialogo.getByLabel('Prints (opcional)').setInputFiles(arquivos.slice(2));
    await enviar.click();
    await pagina.waitForFunction(() => document.querySelector('.bug-situacao').textContent === 'Enviando relato…');
    assert.equal(await enviar.isDisabled(), true, 'one report at a time');
    solta();
    await pagina.waitForFunction((t) => document.querySelector('.bug-situacao').textContent === t, texto);
    assert.equal(await enviar.isDisabled(), false);
    assert.equal(await dialogo.getByLabel('Descrição').inputValue(), TEXTO);
    await pagina.unroute('**/api/bug-report');
  }

  await dialogo.getByLabel('Prints (opcional)').setInputFiles(arquivos);
  const [pedido] = await Promise.all([pagina.waitForRequest('**/api/bug-report'), enviar.click()]);
  await pagina.waitForFunction(() => document.querySelector('.bug-situacao').textContent.includes('Protocolo:'));
  const id = (await situacao.textContent()).match(/^Relatório recebido\. Obrigado por ajudar! Protocolo: ([0-9a-f-]{36})$/)?.[1];
  assert.ok(id, await situacao.textContent());
  await pagina.screenshot({ path: new URL('bug-report-sent.png', SAIDA).pathname });
  assert.equal(await dialogo.getByLabel('Descrição').inputValue(), '', 'success resets the form');

  const corpo = JSON.parse(pedido.postData());
  assert.equal(corpo.description, TEXTO);
  const enviadas = await Promise.all(corpo.images.map(({ data }) => {
    const bytes = Buffer.from(data, 'base64');
    assert.deepEqual([...bytes.subarray(0, 3)], [0xff, 0xd8, 0xff], 'sent as JPEG');
    assert.ok(data.length <= 400_000);
    return loadImage(bytes);
  }));
  assert.deepEqual(enviadas.map((i) => [i.width, i.height]), [[1280, 960], [800, 1280], [200, 100]]);
  const guardada = await loadImage(await readFile(join(amb.jogo.dados, 'relatorios', id, '1.jpg')));
  assert.deepEqual([guardada.width, guardada.height], [1280, 960]);

  // The game's brand bar carries the status line, against the real server with this one player.
  await dialogo.getByRole('button', { name: 'Cancelar' }).click();
  await pagina.locator('#selecao').getByRole('button', { name: 'Entrar', exact: true }).click();
  await pagina.waitForFunction(() => document.querySelector('#server-status').dataset.state === 'online');
  assert.equal(await pagina.textContent('#server-status'), 'Servidor online · 1 online');
  await pagina.screenshot({ path: new URL('bug-report-game.png', SAIDA).pathname });

  assert.deepEqual(problemas, []);
  assert.deepEqual(await violacoes(), []);
  await pagina.close();
});
