// What a browser test file or a review tool runs against: a game server (the local reference one
// unless the caller brings a stand-in), the client's native asset handler in front of it and a
// browser; for a test file, started before its tests and closed after them.
import { after, before } from 'node:test';
import { abreNavegador } from './browser.js';
import { startGameServer } from './game-server.js';
import { startHarness } from './harness.js';

/**
 * Starts the game server, the harness on it and a browser; `close()` ends whichever of them
 * started, so a failure half-way leaves nothing running.
 * @returns {Promise<{jogo: object, harness: {url: string}, navegador: {contexto: object}, close: () => Promise<void>}>}
 */
export async function abreAmbiente(iniciaJogo = startGameServer) {
  const amb = {
    async close() {
      await amb.navegador?.close();
      await amb.harness?.close();
      await amb.jogo?.close();
    },
  };
  try {
    amb.jogo = await iniciaJogo();
    amb.harness = await startHarness(amb.jogo.origem);
    amb.navegador = await abreNavegador();
  } catch (e) {
    await amb.close();
    throw e;
  }
  return amb;
}

/**
 * The environment of a test file, filled once its tests start, with `novaPagina` to open pages
 * of the client in it.
 * @returns {{jogo: object, harness: {url: string}, navegador: {contexto: object}, novaPagina: (opcoes?: object) => ReturnType<typeof novaPagina>}}
 */
export function ambienteDeNavegador(iniciaJogo = startGameServer) {
  const amb = { novaPagina: (opcoes) => novaPagina(amb, opcoes) };
  before(async () => {
    Object.assign(amb, await abreAmbiente(iniciaJogo));
  });
  after(() => amb.close?.());
  return amb;
}

/**
 * A new page of the client that records from its first byte: script errors and dialogs (and,
 * as `console` says, console errors) in `problemas`, the game commands sent as `{action, args}`
 * in `comandos`, policy violations (read by `violacoes()`) and, in `globalThis.__quadros`, every
 * animation frame asked for, so that a second frame loop left running would show.
 * @param {{harness: {url: string}, navegador: {contexto: object}}} amb
 * @param {object} [opcoes]
 * @param {number} [opcoes.largura] the viewport's width, with `altura`; the browser's own otherwise
 * @param {number} [opcoes.altura]
 * @param {boolean | ((texto: string) => boolean)} [opcoes.console] console errors that count: none,
 *   every one (true) or those the function accepts
 * @param {boolean} [opcoes.abre] false leaves the page blank, for listeners to add before the caller opens the client
 */
export async function novaPagina(amb, { largura, altura, console: conta = false, abre = true } = {}) {
  const pagina = await amb.navegador.contexto.newPage();
  if (largura) await pagina.setViewportSize({ width: largura, height: altura });
  const problemas = [];
  const comandos = [];
  pagina.on('pageerror', (e) => problemas.push(e.message));
  pagina.on('dialog', (d) => {
    problemas.push(`dialog: ${d.message()}`);
    d.dismiss();
  });
  if (conta) {
    pagina.on('console', (m) => {
      if (m.type() === 'error' && (conta === true || conta(m.text()))) problemas.push(m.text());
    });
  }
  pagina.on('request', (r) => {
    if (!r.url().endsWith('/api/game')) return;
    const { action, args } = JSON.parse(r.postData());
    comandos.push({ action, args });
  });
  await pagina.addInitScript(() => {
    globalThis.document.addEventListener('securitypolicyviolation', (e) => {
      globalThis.__violacoes = [...(globalThis.__violacoes ?? []), `${e.violatedDirective} ${e.blockedURI}`];
    });
    const pede = globalThis.requestAnimationFrame.bind(globalThis);
    globalThis.__quadros = 0;
    globalThis.requestAnimationFrame = (f) => {
      globalThis.__quadros++;
      return pede(f);
    };
  });
  if (abre) await pagina.goto(amb.harness.url);
  return { pagina, problemas, comandos, violacoes: () => pagina.evaluate(() => globalThis.__violacoes ?? []) };
}

/** Runs `acao` and answers, as `{action, args}`, the first game command named `nome` that it sends. */
export async function comandoDe(pagina, nome, acao) {
  const [pedido] = await Promise.all([
    pagina.waitForRequest((r) => r.url().endsWith('/api/game') && JSON.parse(r.postData()).action === nome),
    acao(),
  ]);
  const { action, args } = JSON.parse(pedido.postData());
  return { action, args };
}
