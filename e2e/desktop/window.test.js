import { test, after, before } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdir } from 'node:fs/promises';
import { fileURLToPath } from 'node:url';
import { startXvfb, waitForWindow, screenshot } from '../support/xvfb.js';

const BUILD = fileURLToPath(new URL('../../build/', import.meta.url));

let x;
before(async () => {
  x = await startXvfb();
});
after(async () => {
  await x?.close();
});

test('desktop opens its window and draws something', async () => {
  const programa = spawn(`${BUILD}bin/desktop`, [], {
    env: { ...process.env, DISPLAY: x.display, NO_AT_BRIDGE: '1' },
    stdio: ['ignore', 'inherit', 'inherit'],
  });
  const saiu = new Promise((_, falha) =>
    programa.once('exit', (code, sinal) => falha(new Error(`desktop saiu antes da janela (${code ?? sinal})`))),
  );
  try {
    await Promise.race([waitForWindow(x.display, 'Vellumhold'), saiu]);
    await new Promise((ok) => setTimeout(ok, 500)); // let the first frame paint
    await mkdir(`${BUILD}test-output`, { recursive: true });
    const cores = await screenshot(x.display, `${BUILD}test-output/desktop.png`);
    assert.ok(cores > 2, `screenshot has only ${cores} colours`);
  } finally {
    programa.kill();
  }
});
