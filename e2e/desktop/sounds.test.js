import { test, after, before } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, execFile } from 'node:child_process';
import { cp, mkdtemp, readdir, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { fileURLToPath } from 'node:url';
import { startXvfb, waitForWindow } from '../support/xvfb.js';
import { startKeyring } from '../support/keyring.js';
import { escutaLocal } from '../support/loopback.js';
import { encerra, espera } from '../support/processos.js';

const run = promisify(execFile);
const BUILD = fileURLToPath(new URL('../../build/', import.meta.url));
const FRONT = fileURLToPath(new URL('../../desktop/frontend/dist/', import.meta.url));
const SONDA = fileURLToPath(new URL('./fixtures/sons/', import.meta.url));

let x;
let chaveiro;
before(async () => {
  [x, chaveiro] = await Promise.all([startXvfb({ largura: 1280, altura: 800 }), startKeyring()]);
});
after(async () => {
  await Promise.all([x?.close(), chaveiro?.close()]);
});

/** Stand-in game server that keeps the probe page's reports; `ultimo()` is the latest. */
async function recebeRelatos() {
  const relatos = [];
  const servidor = await escutaLocal((req, res) => {
    let corpo = '';
    req.on('data', (d) => (corpo += d));
    req.on('end', () => {
      if (req.url === '/api/sons') relatos.push(JSON.parse(corpo));
      res.writeHead(200, { 'Content-Type': 'application/json' });
      res.end('{}');
    });
  });
  return { ...servidor, relatos, ultimo: () => relatos.at(-1) };
}

async function contaArquivos(pasta) {
  const entradas = await readdir(pasta, { recursive: true, withFileTypes: true });
  return entradas.filter((e) => e.isFile()).length;
}

test('in the real window every sound decodes after the first click, and the menu switch mutes them', async () => {
  // The content folder replaces the built-in tree: the client's sources and sounds, with a probe
  // page in place of the game's.
  const conteudo = await mkdtemp(path.join(tmpdir(), 'vh-sons-'));
  await cp(path.join(FRONT, 'src'), path.join(conteudo, 'src'), { recursive: true });
  await cp(path.join(FRONT, 'assets/sounds'), path.join(conteudo, 'assets/sounds'), { recursive: true });
  await cp(SONDA, conteudo, { recursive: true });
  const arquivos = await contaArquivos(path.join(FRONT, 'assets/sounds'));

  const jogo = await recebeRelatos();
  const env = { ...chaveiro.env, DISPLAY: x.display, NO_AT_BRIDGE: '1' };
  const programa = spawn(`${BUILD}bin/desktop`, ['--conteudo', conteudo, '--servidor', jogo.origem], {
    env,
    stdio: ['ignore', 'inherit', 'inherit'],
  });
  const xdotool = (...args) => run('xdotool', args, { env });
  try {
    await waitForWindow(x.display, 'Vellumhold');
    await espera(async () => jogo.ultimo() !== undefined, 'primeiro relato da página');
    // No gesture yet: nothing is decoded and nothing plays.
    await new Promise((ok) => setTimeout(ok, 1000));
    assert.deepEqual(jogo.ultimo(), { decodificados: 0, ligado: true, tocou: false, falhas: [] });

    const { stdout: id } = await xdotool('search', '--name', '^Vellumhold$');
    const janela = id.trim().split('\n')[0];
    await xdotool('windowfocus', '--sync', janela);
    await xdotool('mousemove', '--window', janela, '300', '300', 'click', '1');
    await espera(async () => jogo.ultimo().decodificados === arquivos, `${arquivos} sons decodificados`, 20_000);
    assert.deepEqual(jogo.ultimo().falhas, []);
    await espera(async () => jogo.ultimo().tocou === true, 'um som toca depois do clique');

    await xdotool('key', 'ctrl+m');
    await espera(async () => jogo.ultimo().ligado === false, 'o menu desliga o som');
    assert.equal(jogo.ultimo().tocou, false, 'with the menu off no sound starts');
    await xdotool('key', 'ctrl+m');
    await espera(async () => jogo.ultimo().tocou === true, 'o menu religa o som');
  } finally {
    await encerra(programa);
    await jogo.close();
    await rm(conteudo, { recursive: true, force: true });
  }
});
