// What a browser test file runs against: a game server (the local reference one unless the file
// brings a stand-in), the client's native asset handler in front of it and a browser, started
// before the file's tests and closed after them.
import { after, before } from 'node:test';
import { abreNavegador } from './browser.js';
import { startGameServer } from './game-server.js';
import { startHarness } from './harness.js';

/** @returns {{jogo: object, harness: {url: string}, navegador: {contexto: object}}} filled once the tests start */
export function ambienteDeNavegador(iniciaJogo = startGameServer) {
  const amb = {};
  before(async () => {
    amb.jogo = await iniciaJogo();
    amb.harness = await startHarness(amb.jogo.origem);
    amb.navegador = await abreNavegador();
  });
  after(async () => {
    await amb.navegador?.close();
    await amb.harness?.close();
    await amb.jogo?.close();
  });
  return amb;
}
