import { test, after, before } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, execFile } from 'node:child_process';
import { mkdir, readFile, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { promisify } from 'node:util';
import { fileURLToPath } from 'node:url';
import { startXvfb } from '../support/xvfb.js';
import { startKeyring } from '../support/keyring.js';
import { startGameStub } from '../support/game-stub.js';
import { encerra, espera } from '../support/processos.js';

const run = promisify(execFile);
const BUILD = fileURLToPath(new URL('../../build/', import.meta.url));
const FIXTURE = fileURLToPath(new URL('./fixtures/smoke/', import.meta.url));

let x;
let chaveiro;
before(async () => {
  [x, chaveiro] = await Promise.all([startXvfb({ largura: 1920, altura: 1080 }), startKeyring()]);
});
after(async () => {
  await Promise.all([x?.close(), chaveiro?.close()]);
});

test('the window opens at the stored size and the menu keys change and save the settings', async () => {
  const arquivo = path.join(chaveiro.env.XDG_CONFIG_HOME, 'Vellumhold', 'config.json');
  await mkdir(path.dirname(arquivo), { recursive: true });
  await writeFile(arquivo, JSON.stringify({ largura: 1600, altura: 900, telaCheia: false, som: true }));
  const lido = async () => JSON.parse(await readFile(arquivo, 'utf8'));

  const jogo = await startGameStub();
  const env = { ...chaveiro.env, DISPLAY: x.display, NO_AT_BRIDGE: '1' };
  const programa = spawn(`${BUILD}bin/desktop`, ['--conteudo', FIXTURE, '--servidor', jogo.origem], {
    env,
    stdio: ['ignore', 'inherit', 'inherit'],
  });
  const xdotool = (...args) => run('xdotool', args, { env });
  try {
    await jogo.relato;
    assert.equal(await jogo.som(0), true, 'the page learns the sound flag when it loads');

    const { stdout: id } = await xdotool('search', '--name', '^Vellumhold$');
    const janela = id.trim().split('\n')[0];
    const { stdout: geometria } = await xdotool('getwindowgeometry', janela);
    assert.match(geometria, /Geometry: 1600x900/);

    await xdotool('windowfocus', '--sync', janela);
    await xdotool('key', 'ctrl+m');
    assert.equal(await jogo.som(1), false, 'Ctrl+M turns sound off in the page');
    await espera(async () => (await lido()).som === false, 'som false no arquivo');

    await xdotool('key', 'F11');
    await espera(async () => (await lido()).telaCheia === true, 'telaCheia no arquivo');
    assert.equal(
      await readFile(arquivo, 'utf8'),
      '{\n  "largura": 1600,\n  "altura": 900,\n  "telaCheia": true,\n  "som": false\n}',
    );
  } finally {
    await encerra(programa);
    await jogo.close();
  }
});
