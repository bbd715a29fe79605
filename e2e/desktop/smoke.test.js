import { test, after, before } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdir } from 'node:fs/promises';
import { fileURLToPath } from 'node:url';
import { startXvfb, screenshot } from '../support/xvfb.js';
import { startKeyring, lookupSecret } from '../support/keyring.js';
import { startGameStub, TOKEN } from '../support/game-stub.js';
import { encerra } from '../support/processos.js';

const BUILD = fileURLToPath(new URL('../../build/', import.meta.url));
const FIXTURE = fileURLToPath(new URL('./fixtures/smoke/', import.meta.url));

let x;
let chaveiro;
before(async () => {
  [x, chaveiro] = await Promise.all([startXvfb(), startKeyring()]);
});
after(async () => {
  await Promise.all([x?.close(), chaveiro?.close()]);
});

test('desktop loads a module and goes through the proxy, keeping the session in the keyring', async () => {
  const jogo = await startGameStub();
  const programa = spawn(`${BUILD}bin/desktop`, ['--conteudo', FIXTURE, '--servidor', jogo.origem], {
    env: { ...chaveiro.env, DISPLAY: x.display, NO_AT_BRIDGE: '1' },
    stdio: ['ignore', 'inherit', 'inherit'],
  });
  const saiu = new Promise((_, falha) =>
    programa.once('exit', (code, sinal) => falha(new Error(`desktop saiu cedo (${code ?? sinal})`))),
  );
  try {
    const relato = await Promise.race([
      jogo.relato,
      saiu,
      new Promise((_, falha) => setTimeout(() => falha(new Error('sem relatório em 30 s')), 30_000).unref()),
    ]);
    assert.equal(relato.erro, undefined);
    assert.deepEqual(relato.entrar.corpo, { recebido: { usuario: 'teste' } }, 'POST body reached the server');
    assert.equal(relato.entrar.cookieVisivel, '', 'the session cookie never reaches the page');
    assert.deepEqual(relato.quem.corpo, {
      cookie: `pw_session=${TOKEN}`,
      versao: '0.1.21',
      origem: jogo.origem,
    });

    await new Promise((ok) => setTimeout(ok, 300)); // the text set before the report paints
    await mkdir(`${BUILD}test-output`, { recursive: true });
    const cores = await screenshot(x.display, `${BUILD}test-output/desktop-smoke.png`);
    assert.ok(cores > 2, `screenshot has only ${cores} colours`);

    const guardado = await lookupSecret(chaveiro.env, {
      service: 'Quillanmarch',
      username: `sessao:${jogo.origem.slice('http://'.length)}`,
    });
    assert.equal(guardado, TOKEN);
  } finally {
    await encerra(programa);
    await jogo.close();
  }
});
