// A private X display for tests that open real windows, and screenshots of it.
import { spawn, execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { encerra, espera } from './processos.js';

const run = promisify(execFile);

/** Starts Xvfb on a free display number; resolves to `{ display, close() }`. */
export function startXvfb({ largura = 1280, altura = 800 } = {}) {
  return new Promise((resolve, reject) => {
    // -displayfd makes Xvfb pick a free display and write its number to fd 3.
    const xvfb = spawn(
      'Xvfb',
      ['-displayfd', '3', '-screen', '0', `${largura}x${altura}x24`, '-nolisten', 'tcp'],
      { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] },
    );
    let saida = '';
    let erros = '';
    xvfb.stderr.on('data', (d) => (erros += d));
    xvfb.on('error', reject);
    xvfb.on('exit', (code) => reject(new Error(`Xvfb saiu (${code}): ${erros.trim()}`)));
    xvfb.stdio[3].on('data', async (d) => {
      saida += d;
      if (!saida.includes('\n')) return;
      const display = `:${saida.trim()}`;
      const close = () => {
        xvfb.removeAllListeners('exit');
        return encerra(xvfb);
      };
      try {
        await waitForClients(display);
        resolve({ display, close });
      } catch (e) {
        await close();
        reject(e);
      }
    });
  });
}

// The display number can arrive before the socket takes clients; wait until one gets in.
function waitForClients(display) {
  const entra = () => run('xwininfo', ['-root'], { env: { ...process.env, DISPLAY: display } }).then(() => true, () => false);
  return espera(entra, `Xvfb ${display} aceitar clientes`);
}

/**
 * Polls until a top-level window with this exact title exists on the display. The first WebKit
 * window of a run can take many seconds on a loaded two-core machine.
 */
export function waitForWindow(display, titulo, timeoutMs = 30_000) {
  const existe = async () => {
    const { stdout } = await run('xwininfo', ['-root', '-tree'], { env: { ...process.env, DISPLAY: display } });
    return stdout.includes(`"${titulo}"`);
  };
  return espera(existe, `janela "${titulo}"`, timeoutMs);
}

/** Saves the whole screen as PNG and returns how many distinct colours it holds. */
export async function screenshot(display, arquivo) {
  // Absolute paths: ImageMagick's own tools, not whatever else is called `convert` on PATH.
  await run('/usr/bin/import', ['-window', 'root', arquivo], { env: { ...process.env, DISPLAY: display } });
  const { stdout } = await run('/usr/bin/convert', [arquivo, '-format', '%k', 'info:']);
  return Number(stdout.trim());
}
