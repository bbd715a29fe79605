import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdir, mkdtemp, rm, symlink, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { cliente, iniciaServidor } from './helpers.js';

let s;
let release;
let fora;
before(async () => {
  release = await mkdtemp(join(tmpdir(), 'vh-release-'));
  fora = await mkdtemp(join(tmpdir(), 'vh-fora-'));
  await mkdir(join(release, '0.1.21'));
  await writeFile(join(release, 'manifest.json'), '{"versao":"0.1.21"}');
  await writeFile(join(release, '0.1.21', 'desktop'), 'binario');
  await writeFile(join(release, '.oculto'), 'x');
  await writeFile(join(fora, 'segredo.txt'), 'segredo');
  await symlink(join(fora, 'segredo.txt'), join(release, 'atalho'));
  s = await iniciaServidor({ release });
});
after(async () => {
  await s.fecha();
  await rm(release, { recursive: true, force: true });
  await rm(fora, { recursive: true, force: true });
});

test('release files: served from the folder, everything else 404', async () => {
  const c = cliente(s.url);
  const manifesto = await fetch(`${s.url}/client/linux-amd64/manifest.json`);
  assert.equal(manifesto.status, 200);
  assert.equal(await manifesto.text(), '{"versao":"0.1.21"}');
  assert.equal((await c.pede('/client/linux-amd64/0.1.21/desktop')).texto, 'binario');
  for (const caminho of ['', '0.1.21', '0.1.21/', 'nada', '.oculto', 'atalho', '../vh-fora/segredo.txt',
    '%2e%2e/%2e%2e/etc/passwd', '0.1.21/..%2f..%2fmanifest.json', 'manifest.json%00', '..%5cmanifest.json']) {
    const r = await c.pede(`/client/linux-amd64/${caminho}`);
    assert.equal(r.status, 404, caminho);
    assert.ok(!r.texto.includes('segredo'));
  }
});
