import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readdir, readFile, stat } from 'node:fs/promises';
import { join } from 'node:path';
import { createCanvas, loadImage } from '@napi-rs/canvas';
import { criaServidor } from '../app.js';
import { cliente, entra, iniciaServidor } from './helpers.js';

const TEXTO = 'O botão de vender não responde depois da hunt.';

/** A real picture of `largura` × `altura`, striped so that it does not compress to nothing. */
async function imagem(largura, altura, formato = 'jpeg') {
  const tela = createCanvas(largura, altura);
  const g = tela.getContext('2d');
  for (let x = 0; x < largura; x += 4) {
    g.fillStyle = `hsl(${(x * 7) % 360} 60% 50%)`;
    g.fillRect(x, 0, 4, altura);
  }
  return Buffer.from(await tela.encode(formato, 80)).toString('base64');
}

let s;
let JPEG;
before(async () => {
  // The refusal table alone sends more than one address may in an hour.
  s = await iniciaServidor({ relatorios: { max: 1000 } });
  JPEG = await imagem(64, 48);
});
after(() => s.fecha());

const pastaDe = (srv, id) => join(srv.pasta, 'relatorios', id);

test('a bug report stores its text and its pictures as decodable JPEGs and answers its reference', async () => {
  const c = await entra(s.url, 'relator');
  const r = await c.pede('/api/bug-report', { description: TEXTO, images: [{ data: JPEG }, { data: await imagem(30, 20) }] });
  assert.equal(r.status, 200);
  assert.equal(r.corpo.message, 'Relatório recebido. Obrigado por ajudar!');
  const linha = s.db.prepare('SELECT conta_id, descricao, imagens FROM relatorios WHERE id = ?').get(r.corpo.id);
  assert.deepEqual({ ...linha, conta_id: typeof linha.conta_id }, { conta_id: 'number', descricao: TEXTO, imagens: 2 });
  const pasta = pastaDe(s, r.corpo.id);
  assert.deepEqual((await readdir(pasta)).sort(), ['1.jpg', '2.jpg']);
  const guardadas = await Promise.all(['1.jpg', '2.jpg'].map(async (f) => loadImage(await readFile(join(pasta, f)))));
  assert.deepEqual(guardadas.map((i) => [i.width, i.height]), [[64, 48], [30, 20]]);

  // Junk where the picture data should be decodes to something; only the pixels are kept.
  const bytes = Buffer.from(JPEG, 'base64');
  const junk = Buffer.alloc(600, 'VELLUMHOLD-');
  const comJunk = Buffer.concat([bytes.subarray(0, bytes.indexOf(Buffer.from([0xff, 0xda])) + 14), junk, Buffer.from([0xff, 0xd9])]);
  const j = await c.pede('/api/bug-report', { description: TEXTO, images: [{ data: comJunk.toString('base64') }] });
  assert.equal(j.status, 200);
  const guardada = await readFile(join(pastaDe(s, j.corpo.id), '1.jpg'));
  assert.equal(guardada.includes('VELLUMHOLD-'), false);
  assert.equal((await loadImage(guardada)).width, 64);

  const anonimo = await cliente(s.url).pede('/api/bug-report', { description: TEXTO });
  assert.equal(anonimo.status, 200, 'the login screen can report too');
});

test('a bug report is refused when its text or pictures are out of bounds or not a JPEG that decodes', async () => {
  const c = cliente(s.url);
  const forma = 'Descreva o problema com 20 a 4000 caracteres e envie no máximo 3 imagens JPEG.';
  const naoJpeg = (n) => `A imagem ${n} não é um JPEG válido.`;
  const bytes = Buffer.from(JPEG, 'base64');
  // Start and end markers around junk: what a check of the first and last bytes let through.
  const inicioDaVarredura = bytes.indexOf(Buffer.from([0xff, 0xda]));
  const semPixels = Buffer.concat([bytes.subarray(0, inicioDaVarredura), Buffer.from([0xff, 0xd9])]);
  const marcasEmVolta = Buffer.concat([Buffer.from([0xff, 0xd8, 0xff, 0xe0, 0x00, 0x10]), Buffer.alloc(300, 0x41), Buffer.from([0xff, 0xd9])]);
  const casos = [
    ['short text', { description: 'curto demais' }, forma],
    ['long text', { description: 'x'.repeat(4001) }, forma],
    ['four pictures', { description: TEXTO, images: Array(4).fill({ data: JPEG }) }, forma],
    ['picture text too long', { description: TEXTO, images: [{ data: 'A'.repeat(400_004) }] }, forma],
    ['data URL prefix', { description: TEXTO, images: [{ data: 'data:image/jpeg;base64,' + JPEG }] }, forma],
    ['extra field', { description: TEXTO, images: [{ data: JPEG, nome: 'x' }] }, forma],
    ['markers around junk', { description: TEXTO, images: [{ data: marcasEmVolta.toString('base64') }] }, naoJpeg(1)],
    ['a frame header and no picture data', { description: TEXTO, images: [{ data: semPixels.toString('base64') }] }, naoJpeg(1)],
    ['real PNG', { description: TEXTO, images: [{ data: JPEG }, { data: await imagem(20, 20, 'png') }] }, naoJpeg(2)],
    ['cut inside the header', { description: TEXTO, images: [{ data: bytes.subarray(0, 120).toString('base64') }] }, naoJpeg(1)],
    ['broken base64 padding', { description: TEXTO, images: [{ data: JPEG.slice(0, -1) }] }, naoJpeg(1)],
    ['wider than the client sends', { description: TEXTO, images: [{ data: await imagem(1281, 10) }] }, naoJpeg(1)],
  ];
  for (const [nome, corpo, erro] of casos) {
    const r = await c.pede('/api/bug-report', corpo);
    assert.deepEqual([r.status, r.corpo], [400, { erro }], nome);
  }
  const r = await c.pede('/api/bug-report', { description: 'x'.repeat(4000), images: Array(3).fill({ data: 'A'.repeat(399_996) + 'AA==' }) });
  assert.equal(r.status, 400, 'the largest allowed body gets through to the picture check');
  assert.equal(r.corpo.erro, naoJpeg(1));
});

test('each address may send only so many reports in the window, refused ones included', async () => {
  const srv = await iniciaServidor({ relatorios: { max: 3 } });
  try {
    const c = cliente(srv.url);
    const status = [];
    for (const description of [TEXTO, 'curto', TEXTO, TEXTO]) status.push((await c.pede('/api/bug-report', { description })).status);
    assert.deepEqual(status, [200, 400, 200, 429]);
    const r = await c.pede('/api/bug-report', { description: TEXTO });
    assert.deepEqual([r.status, r.corpo], [429, { erro: 'Muitas tentativas. Espere um pouco e tente de novo.' }]);
  } finally {
    await srv.fecha();
  }
});

/** Measures what one stored picture of `JPEG` costs on disk. */
async function bytesDeUmaImagem() {
  const r = await cliente(s.url).pede('/api/bug-report', { description: TEXTO, images: [{ data: JPEG }] });
  return (await stat(join(pastaDe(s, r.corpo.id), '1.jpg'))).size;
}

test('when the pictures folder is full the oldest pictures go first and the text stays', async () => {
  // Room for two and a half pictures.
  const srv = await iniciaServidor({ relatorios: { cotaBytes: Math.floor((await bytesDeUmaImagem()) * 2.5) } });
  try {
    const c = cliente(srv.url);
    const ids = [];
    for (let i = 0; i < 4; i++) ids.push((await c.pede('/api/bug-report', { description: TEXTO, images: [{ data: JPEG }] })).corpo.id);
    assert.deepEqual((await readdir(join(srv.pasta, 'relatorios'))).sort(), ids.slice(2).sort());
    assert.equal(srv.db.prepare('SELECT COUNT(*) AS n FROM relatorios').get().n, 4);

    const grande = await c.pede('/api/bug-report', { description: TEXTO, images: [{ data: JPEG }, { data: JPEG }, { data: JPEG }] });
    assert.deepEqual([grande.status, grande.corpo.erro], [507, 'Imagens grandes demais para guardar. Envie o relato sem imagens.']);
    assert.equal((await readdir(join(srv.pasta, 'relatorios'))).length, 2, 'a refused report takes nothing away');
  } finally {
    await srv.fecha();
  }
});

test('a restarted server counts the pictures already in the folder against the quota', async () => {
  const cotaBytes = Math.floor((await bytesDeUmaImagem()) * 2.5);
  const srv = await iniciaServidor({ relatorios: { cotaBytes } });
  const ids = [];
  const envia = async (url) => (await cliente(url).pede('/api/bug-report', { description: TEXTO, images: [{ data: JPEG }] })).corpo.id;
  try {
    ids.push(await envia(srv.url), await envia(srv.url));
    await srv.app.close();
    const outra = await criaServidor({ db: srv.db, dados: srv.pasta, relatorios: { cotaBytes } });
    await outra.listen({ host: '127.0.0.1', port: 0 });
    try {
      ids.push(await envia(`http://127.0.0.1:${outra.server.address().port}`));
    } finally {
      await outra.close();
    }
    assert.deepEqual((await readdir(join(srv.pasta, 'relatorios'))).sort(), ids.slice(1).sort());
  } finally {
    await srv.fecha();
  }
});
