import { test, after, before } from 'node:test';
import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import { abreNavegador } from '../support/browser.js';
import { serveFolder } from '../support/static-server.js';

const DIST = fileURLToPath(new URL('../../desktop/frontend/dist/', import.meta.url));

let site;
let navegador;
before(async () => {
  site = await serveFolder(DIST);
  navegador = await abreNavegador();
});
after(async () => {
  await navegador?.close();
  await site?.close();
});

test('the page loads its module graph without errors', async () => {
  const pagina = await navegador.contexto.newPage();
  const erros = [];
  pagina.on('pageerror', (e) => erros.push(e.message));
  pagina.on('requestfailed', (r) => erros.push(`${r.url()} ${r.failure()?.errorText}`));
  await pagina.goto(site.url);
  await pagina.waitForSelector('#app[data-pronto="sim"]', { timeout: 10_000 });
  assert.equal(await pagina.title(), 'Vellumhold');
  assert.equal(await pagina.textContent('#app h1'), 'Vellumhold');
  assert.deepEqual(erros, []);
});
