import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdir, mkdtemp, readFile, readdir, rm, symlink, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { cliente, entra, iniciaServidor } from './helpers.js';

// The smallest shape the check looks for: start-of-image marker, some bytes, end-of-image.
const JPEG = Buffer.from([0xff, 0xd8, 0xff, 0xe0, 0x00, 0x10, 0x4a, 0x46, 0x49, 0x46, 0xff, 0xd9]).toString('base64');
const PNG = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 0]).toString('base64');
const TEXTO = 'O botão de vender não responde depois da hunt.';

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

test('a bug report stores its text and its pictures and answers its reference', async () => {
  const c = await entra(s.url, 'relator');
  const r = await c.pede('/api/bug-report', { description: TEXTO, images: [{ data: JPEG }, { data: JPEG }] });
  assert.equal(r.status, 200);
  assert.equal(typeof r.corpo.message, 'string');
  const linha = s.db.prepare('SELECT conta_id, descricao, imagens FROM relatorios WHERE id = ?').get(r.corpo.id);
  assert.deepEqual({ ...linha, conta_id: typeof linha.conta_id }, { conta_id: 'number', descricao: TEXTO, imagens: 2 });
  const pasta = join(s.pasta, 'relatorios', r.corpo.id);
  assert.deepEqual((await readdir(pasta)).sort(), ['1.jpg', '2.jpg']);
  assert.equal((await readFile(join(pasta, '1.jpg'))).toString('base64'), JPEG);

  const anonimo = await cliente(s.url).pede('/api/bug-report', { description: TEXTO });
  assert.equal(anonimo.status, 200, 'the login screen can report too');
});

test('a bug report is refused when its text or pictures are out of bounds or not JPEG', async () => {
  const c = cliente(s.url);
  const forma = 'Descreva o problema com 20 a 4000 caracteres e envie no máximo 3 imagens JPEG.';
  const casos = [
    [{ description: 'curto demais' }, forma],
    [{ description: 'x'.repeat(4001) }, forma],
    [{ description: TEXTO, images: Array(4).fill({ data: JPEG }) }, forma],
    [{ description: TEXTO, images: [{ data: 'A'.repeat(400_004) }] }, forma],
    [{ description: TEXTO, images: [{ data: 'data:image/jpeg;base64,' + JPEG }] }, forma],
    [{ description: TEXTO, images: [{ data: JPEG, nome: 'x' }] }, forma],
    [{ description: TEXTO, images: [{ data: JPEG }, { data: PNG }] }, 'A imagem 2 não é um JPEG válido.'],
    [{ description: TEXTO, images: [{ data: JPEG.slice(0, -1) }] }, 'A imagem 1 não é um JPEG válido.'],
  ];
  for (const [corpo, erro] of casos) {
    const r = await c.pede('/api/bug-report', corpo);
    assert.deepEqual([r.status, r.corpo], [400, { erro }], JSON.stringify(corpo).slice(0, 80));
  }
  const r = await c.pede('/api/bug-report', { description: 'x'.repeat(4000), images: Array(3).fill({ data: 'A'.repeat(399_996) + 'AA==' }) });
  assert.equal(r.status, 400, 'the largest allowed body gets through to the picture check');
  assert.equal(r.corpo.erro, 'A imagem 1 não é um JPEG válido.');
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
