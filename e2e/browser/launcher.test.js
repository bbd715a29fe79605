// The launcher screen in Chromium: the page served as the launcher serves it (same files, same
// policy), with a stand-in for the shell's bridge.
import { test, after, before } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { fileURLToPath } from 'node:url';
import { abreNavegador } from '../support/browser.js';
import { escutaLocal } from '../support/loopback.js';

const UI = new URL('../../launcher/ui/', import.meta.url);
const PONTE = new URL('./fixtures/launcher-ponte.js', import.meta.url);
const POLITICA =
  "default-src 'self'; script-src 'self'; style-src 'self'; img-src 'self'; media-src 'self'; " +
  "connect-src 'self'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";
const TIPOS = { html: 'text/html', js: 'text/javascript', css: 'text/css', png: 'image/png', mp3: 'audio/mpeg' };
const MIB = 1048576;

let servidor;
let origem;
let navegador;
before(async () => {
  servidor = await escutaLocal(async (req, res) => {
    // Chromium asks for an icon on its own; the launcher's web view does not.
    if (req.url === '/favicon.ico') return res.writeHead(204).end();
    const caminho = req.url === '/' ? 'index.html' : req.url.slice(1);
    const arquivo = caminho === '__shell/bridge.js' ? PONTE : new URL(caminho, UI);
    try {
      const corpo = await readFile(fileURLToPath(arquivo));
      const tipo = TIPOS[caminho.split('.').pop()] ?? 'application/octet-stream';
      res.writeHead(200, { 'Content-Type': tipo, 'Content-Security-Policy': POLITICA });
      res.end(corpo);
    } catch {
      res.writeHead(404).end();
    }
  });
  origem = servidor.origem;
  navegador = await abreNavegador();
});
after(async () => {
  await navegador?.close();
  await servidor?.close();
});

async function abre({ reducedMotion = 'no-preference', semSom = false } = {}) {
  const pagina = await navegador.contexto.newPage();
  const erros = [];
  pagina.on('pageerror', (e) => erros.push(e.message));
  pagina.on('console', (m) => m.type() === 'error' && erros.push(m.text()));
  // A sound that never arrives: the click must still go through within the cap.
  if (semSom) await pagina.route('**/jogar.mp3', () => {});
  await pagina.emulateMedia({ reducedMotion });
  await pagina.goto(`${origem}/`);
  await pagina.waitForFunction(() => window.__emitidos.length > 0);
  return { pagina, erros };
}

const progresso = (pagina, p) => pagina.evaluate((x) => window.__entrega('progresso', x), p);

// What the player sees, read from the page.
const tela = (pagina) =>
  pagina.evaluate(() => {
    const $ = (id) => document.getElementById(id);
    return {
      fase: document.body.dataset.fase,
      texto: $('texto').textContent,
      cor: getComputedStyle($('texto')).color,
      largura: $('enche').style.width,
      valor: $('barra').getAttribute('aria-valuenow'),
      indeterminada: $('barra').classList.contains('indeterminada'),
      animacao: getComputedStyle($('enche')).animationName,
      detalhe: $('detalhe').textContent,
      jogar: !$('jogar').hidden,
      tentar: !$('tentar').hidden,
      foco: document.activeElement?.id ?? null,
    };
  });

const emitidos = (pagina) => pagina.evaluate(() => window.__emitidos.map((e) => e.nome));

test('the page starts checking, asks for an update once and shows the brand picture', async () => {
  const { pagina, erros } = await abre();
  const t = await tela(pagina);
  assert.equal(t.fase, 'verificando');
  assert.equal(t.texto, 'Procurando atualizações…');
  assert.equal(t.jogar || t.tentar, false);
  assert.deepEqual(await emitidos(pagina), ['pronto']);
  const logo = await pagina.evaluate(() => {
    const img = document.querySelector('img');
    return { alt: img.alt, largura: img.naturalWidth, altura: img.naturalHeight, visivel: img.clientWidth };
  });
  assert.equal(logo.alt, 'Vellumhold · PvE & PvP Medieval Adventure');
  assert.deepEqual([logo.largura, logo.altura], [1697, 927]);
  assert.equal(logo.visivel, await pagina.evaluate(() => document.body.clientWidth));
  assert.deepEqual(erros, []);
  await pagina.close();
});

test('progress messages drive the bar, the detail and the buttons', async () => {
  const { pagina, erros } = await abre();
  const casos = [
    {
      p: { fase: 'baixando', texto: 'Baixando versão 2.0…', feito: 5 * MIB, total: 10 * MIB },
      espera: { largura: '50%', valor: '50', indeterminada: false, detalhe: '5,0 de 10,0 MB', jogar: false, tentar: false },
    },
    {
      p: { fase: 'baixando', texto: 'Baixando versão 2.0…', feito: 12.9 * MIB, total: 12.3 * MIB },
      espera: { largura: '100%', valor: '100', detalhe: '12,9 de 12,3 MB' },
    },
    {
      p: { fase: 'verificando', texto: 'Procurando atualizações…', feito: 0, total: 0 },
      espera: { indeterminada: true, animacao: 'desliza', valor: null, detalhe: '', jogar: false, tentar: false },
    },
    {
      p: { fase: 'pronto', texto: 'Tudo pronto · versão 2.0', feito: 0, total: 0 },
      espera: { largura: '100%', valor: '100', indeterminada: false, detalhe: '', jogar: true, tentar: false, foco: 'jogar', cor: 'rgb(191, 232, 160)' },
    },
    {
      p: { fase: 'offline', texto: 'Atualização indisponível; usando o cliente instalado.', feito: 0, total: 0 },
      espera: { largura: '100%', jogar: true, tentar: false, foco: 'jogar' },
    },
    {
      p: { fase: 'erro', texto: 'Não foi possível conectar ao servidor. Verifique sua internet e tente de novo.', feito: 0, total: 0 },
      espera: { largura: '0%', valor: '0', indeterminada: false, animacao: 'none', jogar: false, tentar: true, cor: 'rgb(255, 143, 122)' },
    },
  ];
  for (const { p, espera } of casos) {
    await progresso(pagina, p);
    const t = await tela(pagina);
    assert.equal(t.fase, p.fase);
    assert.equal(t.texto, p.texto);
    for (const [chave, valor] of Object.entries(espera)) assert.equal(t[chave], valor, `${p.fase} ${p.feito}: ${chave}`);
  }
  assert.deepEqual(erros, []);
  await pagina.close();
});

test('with reduced motion the indeterminate bar stands still, full and faded', async () => {
  const { pagina } = await abre({ reducedMotion: 'reduce' });
  await progresso(pagina, { fase: 'verificando', texto: 'Procurando atualizações…', feito: 0, total: 0 });
  const estilo = await pagina.evaluate(() => {
    const e = getComputedStyle(document.getElementById('enche'));
    return { animacao: e.animationName, opacidade: e.opacity, largura: e.width, barra: getComputedStyle(document.getElementById('barra')).width };
  });
  assert.equal(estilo.animacao, 'none');
  assert.equal(estilo.opacidade, '0.5');
  assert.equal(estilo.largura, estilo.barra);
  await pagina.close();
});

for (const semSom of [false, true]) {
  test(`a click on Jogar sends "jogar" once, ${semSom ? 'at the 1.2 s cap when the sound never comes' : 'after the click sound'}`, async () => {
    const { pagina, erros } = await abre({ semSom });
    // Let the sound load, as it would while the update runs.
    await pagina.waitForTimeout(300);
    await progresso(pagina, { fase: 'pronto', texto: 'Tudo pronto · versão 2.0', feito: 0, total: 0 });
    // The click's own time on the page: the driver's latency under load is not the launcher's.
    await pagina.evaluate(() =>
      document.getElementById('jogar').addEventListener('click', () => (window.__clicadoEm ??= performance.now()), { capture: true }));
    await pagina.click('#jogar');
    assert.deepEqual(
      await pagina.evaluate(() => [document.getElementById('jogar').textContent, document.getElementById('jogar').disabled]),
      ['Abrindo…', true],
    );
    await pagina.click('#jogar', { force: true });
    await pagina.waitForFunction(() => window.__emitidos.some((e) => e.nome === 'jogar'), null, { timeout: 3000 });
    const espera = await pagina.evaluate(() => window.__emitidos.find((e) => e.nome === 'jogar').em - window.__clicadoEm);
    assert.ok(espera <= 1400, `jogar after ${espera} ms`);
    if (semSom) assert.ok(espera >= 1150, `the cap fired early: ${espera} ms`);
    await pagina.waitForTimeout(1400);
    assert.deepEqual(await emitidos(pagina), ['pronto', 'jogar']);

    // The program could not start the game: the button comes back.
    await progresso(pagina, { fase: 'erro', texto: 'Não foi possível abrir o jogo. Tente de novo.', feito: 0, total: 0 });
    assert.deepEqual(
      await pagina.evaluate(() => [document.getElementById('jogar').textContent, document.getElementById('jogar').disabled]),
      ['Jogar', false],
    );
    assert.deepEqual(erros, []);
    await pagina.close();
  });
}

test('the retry button hides itself and asks for another update', async () => {
  const { pagina } = await abre();
  await progresso(pagina, { fase: 'erro', texto: 'x', feito: 0, total: 0 });
  await pagina.click('#tentar');
  assert.equal((await tela(pagina)).tentar, false);
  assert.deepEqual(await emitidos(pagina), ['pronto', 'pronto']);
  await pagina.close();
});
