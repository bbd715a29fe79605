// The real launcher under Xvfb: updates an empty folder from a stand-in release server, and on
// "Jogar" starts the downloaded client with the chosen origin, then closes.
import { test, after, before } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, execFile } from 'node:child_process';
import { mkdir, mkdtemp, readFile, rm, writeFile, access } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { fileURLToPath } from 'node:url';
import { startXvfb, waitForWindow, screenshot } from '../support/xvfb.js';
import { escutaLocal } from '../support/loopback.js';
import { encerra, espera } from '../support/processos.js';

const run = promisify(execFile);
// The build whose programs are tested; its development key signs the test release.
const BUILD = fileURLToPath(new URL('../../build/', import.meta.url));
const LAUNCHER = path.join(BUILD, 'bin/launcher');
const RELEASE = path.join(BUILD, 'bin/release');
const CHAVE = path.join(BUILD, 'release-chave/release.pem');
const SAIDA = fileURLToPath(new URL('../../build/test-output/', import.meta.url));

// A client that notes its working folder and arguments beside itself.
const CLIENTE = '#!/bin/sh\n{ pwd; for a in "$@"; do echo "$a"; done; } > "$0.args"\n';

let x;
let raiz;
let servidor;
let origem;
const pedidos = [];
before(async () => {
  raiz = await mkdtemp(path.join(tmpdir(), 'vh-launcher-'));
  const release = path.join(raiz, 'release');
  await mkdir(path.join(release, 'dados'), { recursive: true });
  await writeFile(path.join(release, 'Vellumhold'), CLIENTE);
  await writeFile(path.join(release, 'dados/mapa.json'), JSON.stringify({ mapa: 'x'.repeat(300_000) }));
  await run(RELEASE, ['--chave', CHAVE, '--versao', '9.9.9', release]);

  servidor = await escutaLocal(async (req, res) => {
    const prefixo = '/client/linux-amd64/';
    pedidos.push(req.url);
    const nome = decodeURIComponent(req.url.slice(prefixo.length));
    if (!req.url.startsWith(prefixo) || nome.includes('..')) return res.writeHead(404).end();
    try {
      res.end(await readFile(path.join(release, nome)));
    } catch {
      res.writeHead(404).end();
    }
  });
  origem = servidor.origem;
  x = await startXvfb();
});
after(async () => {
  await x?.close();
  await servidor?.close();
  if (raiz) await rm(raiz, { recursive: true, force: true });
});

const existe = (arquivo) => access(arquivo).then(() => true, () => false);

test('launcher updates an empty folder, starts the client with its origin on Jogar, then quits', async () => {
  const pasta = path.join(raiz, 'pasta');
  await mkdir(pasta);
  const env = {
    ...process.env,
    DISPLAY: x.display,
    NO_AT_BRIDGE: '1',
    DBUS_SESSION_BUS_ADDRESS: 'unix:path=/nonexistent',
  };
  delete env.QUILLA_SERVIDOR;
  const launcher = spawn(LAUNCHER, ['--servidor', origem, '--pasta', pasta], { env, stdio: ['ignore', 'ignore', 'pipe'] });
  let log = '';
  launcher.stderr.on('data', (d) => (log += d));
  const saiu = new Promise((ok) => launcher.once('exit', (code) => ok(code)));
  // A launcher that dies before its window would otherwise show up only as a time-out.
  const morreuAntes = saiu.then((code) => Promise.reject(new Error(`o launcher saiu (${code}) antes da janela`)));
  morreuAntes.catch(() => {});
  try {
    await Promise.race([waitForWindow(x.display, 'Vellumhold'), morreuAntes]).catch((e) => {
      throw new Error(`${e.message}\n${log}`);
    });
    await espera(() => existe(path.join(pasta, 'versao.txt')), 'versao.txt', 20_000);
    assert.equal(await readFile(path.join(pasta, 'versao.txt'), 'utf8'), '9.9.9\n');
    assert.ok(pedidos.includes('/client/linux-amd64/manifest.json'));

    const xdotool = (...args) => run('xdotool', args, { env });
    const { stdout: id } = await xdotool('search', '--name', '^Vellumhold$');
    const janela = id.trim().split('\n')[0];
    const { stdout: geometria } = await xdotool('getwindowgeometry', janela);
    assert.match(geometria, /Geometry: 760x580/);
    // The page drew the logo and the finished bar before the player acts.
    await new Promise((ok) => setTimeout(ok, 800));
    await mkdir(SAIDA, { recursive: true });
    const cores = await screenshot(x.display, path.join(SAIDA, 'launcher.png'));
    assert.ok(cores > 50, `only ${cores} colours on screen`);

    // "Jogar" has the keyboard focus once the update is done.
    await xdotool('windowfocus', '--sync', janela);
    await xdotool('key', 'Return');
    const argumentos = path.join(pasta, 'Vellumhold.args');
    await espera(() => existe(argumentos), 'the client start');
    await new Promise((ok) => setTimeout(ok, 200));
    assert.equal(await readFile(argumentos, 'utf8'), `${pasta}\n--servidor\n${origem}\n`);
    const codigo = await Promise.race([saiu, new Promise((ok) => setTimeout(() => ok('still open'), 8000).unref())]);
    assert.equal(codigo, 0, log);
    // None of the launcher's own log lines (WebKit may warn about the missing session bus).
    assert.doesNotMatch(log, /^\d{4}\/\d{2}\/\d{2} \d{2}:\d{2}:\d{2} /m);
  } finally {
    await encerra(launcher);
  }
});
