import { test, after, before } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { fileURLToPath } from 'node:url';
import { startXvfb } from '../support/xvfb.js';

const run = promisify(execFile);
const SONDA = fileURLToPath(new URL('../../build/tests/shell_probe', import.meta.url));

let x;
before(async () => {
  x = await startXvfb();
});
after(async () => {
  await x?.close();
});

test('the web view serves what the game relies on through the asset handler', async () => {
  const { stdout } = await run(SONDA, [], {
    // A bus address that leads nowhere, so nothing autolaunches a session bus on the display.
    env: { ...process.env, DISPLAY: x.display, NO_AT_BRIDGE: '1', DBUS_SESSION_BUS_ADDRESS: 'unix:path=/nonexistent' },
    timeout: 60_000,
  });
  const achados = JSON.parse(stdout.trim().split('\n').at(-1));
  assert.equal(achados.modulo, 42, 'module graph loads under the policy');
  assert.equal(achados.inline, false, 'inline scripts are refused');
  assert.equal(achados.eval, false, 'eval is refused');
  assert.equal(achados.externo, false, 'foreign connect-src is refused');
  assert.equal(achados.uuid, true, 'secure context');
  assert.equal(achados.eco, true, 'a 100 kB POST body arrives whole');
  assert.deepEqual(achados.cortado, [200, 'erro', 200, 'erro'], "a cut answer fails the page's read of its body");
  assert.equal(achados.grande, 210_000, 'a long answer arrives whole');
  assert.deepEqual(achados.cabeca, [200, 'text/javascript', ''], 'HEAD gets the headers only');
  // Six requests of 600 ms each: together they take about one, in series six.
  assert.ok(achados.paralelo < 2400, `six slow requests took ${achados.paralelo} ms`);
  assert.deepEqual(achados.eventos, ['1', '2', '3'], 'each event arrives while the stream is open');
});
