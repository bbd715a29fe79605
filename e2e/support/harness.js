// The client's native asset handler (content, proxy, session store) on loopback, so pages in
// Chromium reach the game server through the same C++ code as in the window.
import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';
import { encerra } from './processos.js';

const HARNESS = fileURLToPath(new URL('../../build/bin/desktop-harness', import.meta.url));

/** Resolves to `{ url, close() }` once the harness listens; `args` adds --conteudo or --pins. */
export function startHarness(servidor, args = []) {
  const processo = spawn(HARNESS, ['--escuta', '127.0.0.1:0', '--servidor', servidor, ...args], {
    // A bus address that leads nowhere: the session then lives in memory, never in a real keyring.
    env: { ...process.env, DBUS_SESSION_BUS_ADDRESS: 'unix:path=/nonexistent' },
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  return new Promise((ok, falha) => {
    processo.once('error', falha);
    processo.once('exit', (code) => falha(new Error(`desktop-harness saiu (${code})`)));
    createInterface({ input: processo.stdout }).once('line', (url) => {
      processo.removeAllListeners('exit');
      ok({
        url,
        close: () => encerra(processo),
      });
    });
  });
}
