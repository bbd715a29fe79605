import { test } from 'node:test';
import assert from 'node:assert/strict';
import { ambienteDeNavegador } from '../support/ambiente.js';
import { escutaLocal } from '../support/loopback.js';

// No remembered session: the boot ends at the login screen once the art is in.
const amb = ambienteDeNavegador(() =>
  escutaLocal((req, res) => {
    const corpo = { '/api/session': { conta: null }, '/api/status': { online: true } }[req.url];
    res.writeHead(corpo ? 200 : 404, { 'Content-Type': 'application/json' });
    res.end(JSON.stringify(corpo ?? {}));
  }),
);

test('an atlas that fails at boot offers the retry, and the retry reaches the login screen', async () => {
  const { pagina } = await amb.novaPagina({ abre: false });
  let falhas = 1;
  await pagina.route('**/assets/items/equipment-2.png', (rota) =>
    falhas-- > 0 ? rota.fulfill({ status: 500, body: '' }) : rota.continue(),
  );
  await pagina.goto(amb.harness.url);
  const tentar = pagina.getByRole('button', { name: 'Tentar novamente' });
  await tentar.waitFor({ timeout: 10_000 });
  assert.match(await pagina.locator('#app').textContent(), /^Nao foi possivel carregar os personagens\. /);
  assert.equal(await pagina.evaluate(() => typeof globalThis.PALEWORK_AUTH?.sair), 'function');

  await tentar.click();
  await pagina.waitForSelector('.auth .auth-cartao', { timeout: 10_000 });
  assert.equal(falhas, -1, 'the retry asked for the atlas again');
});
