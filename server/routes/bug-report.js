// Bug reports from players: the text goes to the database, the screenshots to files beside it.
// Anyone may report, the login screen included, so each address has a rate limit and the
// pictures folder a size quota: when a new report does not fit, the oldest pictures go first
// (their text stays), so reporting keeps working without anyone tending the folder.
import { randomUUID } from 'node:crypto';
import { mkdir, readdir, rm, stat, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { createCanvas, Image } from '@napi-rs/canvas';
import { COOKIE_SESSAO } from '../sessions.js';

// Three pictures of 400,000 base64 characters plus the text, as the desktop proxy allows.
const LIMITE_CORPO = 1_300_000;
const FORMA_INVALIDA = 'Descreva o problema com 20 a 4000 caracteres e envie no máximo 3 imagens JPEG.';
// The client reduces every picture to this longer side; a larger one did not come from it, and
// refusing it before decoding bounds the memory a picture can cost.
const LADO_MAXIMO = 1280;
const QUALIDADE_GUARDADA = 85;

/** Reports per address and window, and the bytes the pictures folder may hold. */
export const LIMITES_PADRAO = { max: 10, janelaMs: 3_600_000, cotaBytes: 200_000_000 };

const esquema = {
  type: 'object',
  required: ['description'],
  additionalProperties: false,
  properties: {
    description: { type: 'string', minLength: 20, maxLength: 4000 },
    images: {
      type: 'array',
      maxItems: 3,
      items: {
        type: 'object',
        required: ['data'],
        additionalProperties: false,
        properties: { data: { type: 'string', minLength: 4, maxLength: 400_000, pattern: '^[A-Za-z0-9+/]+={0,2}$' } },
      },
    },
  },
};

/**
 * Width and height from the frame header of a baseline or progressive JPEG, or null when the
 * bytes do not start like one. Read before decoding, so a huge frame is never allocated.
 * @param {Buffer} bytes
 */
export function dimensoesJpeg(bytes) {
  if (bytes.length < 4 || bytes[0] !== 0xff || bytes[1] !== 0xd8) return null;
  let i = 2;
  while (i + 9 < bytes.length) {
    if (bytes[i] !== 0xff) return null;
    const marca = bytes[i + 1];
    if (marca === 0xff) {
      i++;
      continue;
    }
    if (marca === 0xc0 || marca === 0xc1 || marca === 0xc2) {
      return { altura: bytes.readUInt16BE(i + 5), largura: bytes.readUInt16BE(i + 7) };
    }
    if (marca === 0xd9 || marca === 0xda) return null;
    i += 2 + bytes.readUInt16BE(i + 2);
  }
  return null;
}

const carrega = (bytes) =>
  new Promise((ok, falha) => {
    const imagem = new Image();
    imagem.onload = () => ok(imagem);
    imagem.onerror = () => falha(new Error('imagem ilegível'));
    imagem.src = bytes;
  });

/**
 * Decodes the picture and encodes its pixels again, so what is stored is always a picture this
 * server drew, whatever else the sent bytes carried; null when `data` is not a JPEG that decodes
 * to at most 1,280 pixels a side.
 * @param {string} data standard base64
 * @returns {Promise<Buffer | null>}
 */
export async function jpegDe(data) {
  if (data.length % 4 !== 0) return null;
  const bytes = Buffer.from(data, 'base64');
  const lados = dimensoesJpeg(bytes);
  if (!lados || lados.largura < 1 || lados.altura < 1) return null;
  if (lados.largura > LADO_MAXIMO || lados.altura > LADO_MAXIMO) return null;
  let imagem;
  try {
    imagem = await carrega(bytes);
  } catch {
    return null;
  }
  if (imagem.width !== lados.largura || imagem.height !== lados.altura) return null;
  const tela = createCanvas(imagem.width, imagem.height);
  tela.getContext('2d').drawImage(imagem, 0, 0);
  return Buffer.from(await tela.encode('jpeg', QUALIDADE_GUARDADA));
}

/** The report folders already on disk with their bytes, oldest first. */
async function pastasGuardadas(raiz) {
  let nomes;
  try {
    nomes = await readdir(raiz);
  } catch (e) {
    if (e.code === 'ENOENT') return [];
    throw e;
  }
  const pastas = await Promise.all(
    nomes.map(async (nome) => {
      const pasta = join(raiz, nome);
      const info = await stat(pasta);
      if (!info.isDirectory()) return null;
      const tamanhos = await Promise.all((await readdir(pasta)).map(async (f) => (await stat(join(pasta, f))).size));
      return { pasta, bytes: tamanhos.reduce((a, b) => a + b, 0), em: info.mtimeMs };
    }),
  );
  return pastas.filter(Boolean).sort((a, b) => a.em - b.em);
}

export async function rotaDeRelatorio(app, { dados, limites = {} }) {
  const { max, janelaMs, cotaBytes } = { ...LIMITES_PADRAO, ...limites };
  const raiz = join(dados, 'relatorios');
  const insere = app.db.prepare(
    'INSERT INTO relatorios (id, conta_id, descricao, imagens, criado_em) VALUES (?, ?, ?, ?, ?)',
  );
  const guardadas = await pastasGuardadas(raiz);
  let ocupado = guardadas.reduce((n, g) => n + g.bytes, 0);

  /** Makes room for `bytes` by taking the oldest folders off the books; their paths, to delete. */
  function abreEspaco(bytes) {
    const saem = [];
    while (ocupado + bytes > cotaBytes && guardadas.length > 0) {
      const velha = guardadas.shift();
      ocupado -= velha.bytes;
      saem.push(velha.pasta);
    }
    return saem;
  }

  app.post(
    '/api/bug-report',
    {
      bodyLimit: LIMITE_CORPO,
      attachValidation: true,
      schema: { body: esquema },
      config: { rateLimit: { max, timeWindow: janelaMs } },
    },
    async (request, reply) => {
      if (request.validationError) return reply.code(400).send({ erro: FORMA_INVALIDA });
      const imagens = [];
      for (const [i, { data }] of (request.body.images ?? []).entries()) {
        const jpeg = await jpegDe(data);
        if (!jpeg) return reply.code(400).send({ erro: `A imagem ${i + 1} não é um JPEG válido.` });
        imagens.push(jpeg);
      }

      const id = randomUUID();
      if (imagens.length > 0) {
        const pasta = join(raiz, id);
        const bytes = imagens.reduce((n, b) => n + b.length, 0);
        if (bytes > cotaBytes) return reply.code(507).send({ erro: 'Imagens grandes demais para guardar. Envie o relato sem imagens.' });
        // The books change before any await, so reports arriving together never overfill.
        const saem = abreEspaco(bytes);
        guardadas.push({ pasta, bytes });
        ocupado += bytes;
        await Promise.all(saem.map((p) => rm(p, { recursive: true, force: true })));
        await mkdir(pasta, { recursive: true });
        try {
          await Promise.all(imagens.map((b, i) => writeFile(join(pasta, `${i + 1}.jpg`), b)));
        } catch (e) {
          const k = guardadas.findIndex((g) => g.pasta === pasta);
          if (k >= 0) ocupado -= guardadas.splice(k, 1)[0].bytes;
          await rm(pasta, { recursive: true, force: true });
          throw e;
        }
      }
      const conta = app.sessoes.conta(request.cookies[COOKIE_SESSAO]);
      insere.run(id, conta?.id ?? null, request.body.description, imagens.length, app.agora());
      return { message: 'Relatório recebido. Obrigado por ajudar!', id };
    },
  );
}
