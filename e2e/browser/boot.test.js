import { test } from 'node:test';
import assert from 'node:assert/strict';
import { ambienteDeNavegador } from '../support/ambiente.js';
import { escutaLocal } from '../support/loopback.js';

// A stand-in game server answering the one call this test makes.
const amb = ambienteDeNavegador(() =>
  escutaLocal((req, res) => {
    res.writeHead(req.url === '/api/status' ? 200 : 404, { 'Content-Type': 'application/json' });
    res.end(JSON.stringify({ online: true, versao: req.headers['x-client-version'] }));
  }),
);

test('the built-in page boots under its policy, on its own fonts, and reaches the game server through the proxy', async () => {
  const { pagina, problemas } = await amb.novaPagina({ abre: false });
  const foraDaCasa = [];
  pagina.on('requestfailed', (r) => problemas.push(`${r.url()} ${r.failure()?.errorText}`));
  pagina.on('request', (r) => {
    if (!r.url().startsWith(amb.harness.url)) foraDaCasa.push(r.url());
  });
  const documento = await pagina.goto(amb.harness.url);
  assert.match(documento.headers()['content-security-policy'], /^default-src 'self'; script-src 'self';/);
  assert.equal(documento.headers()['x-content-type-options'], 'nosniff');

  // No remembered session at this stand-in server: the login screen.
  await pagina.waitForSelector('.auth-cartao', { timeout: 10_000 });
  assert.equal(await pagina.title(), 'Vellumhold');
  const fontes = await pagina.evaluate(async () => {
    await document.fonts.ready;
    return ['700 26px Silkscreen', '15px "IBM Plex Sans"'].map((f) => document.fonts.check(f));
  });
  assert.deepEqual(fontes, [true, true]);
  assert.deepEqual(foraDaCasa, [], 'no request leaves the machine');
  const status = await pagina.evaluate(() => fetch('/api/status').then((r) => r.json()));
  assert.deepEqual(status, { online: true, versao: '0.1.21' });
  assert.deepEqual(problemas, []);
});
