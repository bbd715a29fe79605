// Bug reports from players: the text goes to the database, the screenshots to files beside it.
import { randomUUID } from 'node:crypto';
import { mkdir, rm, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { COOKIE_SESSAO } from '../sessions.js';

// Three pictures of 400,000 base64 characters plus the text, as the desktop proxy allows.
const LIMITE_CORPO = 1_300_000;
const FORMA_INVALIDA = 'Descreva o problema com 20 a 4000 caracteres e envie no máximo 3 imagens JPEG.';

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

/** The picture's bytes when `data` is standard base64 of a JPEG (start and end markers), else null. */
export function jpegDe(data) {
  if (data.length % 4 !== 0) return null;
  const bytes = Buffer.from(data, 'base64');
  const inicio = bytes.length > 4 && bytes[0] === 0xff && bytes[1] === 0xd8 && bytes[2] === 0xff;
  const fim = bytes.at(-2) === 0xff && bytes.at(-1) === 0xd9;
  return inicio && fim ? bytes : null;
}

export async function rotaDeRelatorio(app, { dados }) {
  const insere = app.db.prepare(
    'INSERT INTO relatorios (id, conta_id, descricao, imagens, criado_em) VALUES (?, ?, ?, ?, ?)',
  );

  app.post(
    '/api/bug-report',
    { bodyLimit: LIMITE_CORPO, attachValidation: true, schema: { body: esquema } },
    async (request, reply) => {
      if (request.validationError) return reply.code(400).send({ erro: FORMA_INVALIDA });
      const imagens = (request.body.images ?? []).map((i) => jpegDe(i.data));
      const ruim = imagens.indexOf(null);
      if (ruim >= 0) return reply.code(400).send({ erro: `A imagem ${ruim + 1} não é um JPEG válido.` });

      const id = randomUUID();
      const pasta = join(dados, 'relatorios', id);
      if (imagens.length > 0) {
        await mkdir(pasta, { recursive: true });
        try {
          await Promise.all(imagens.map((bytes, i) => writeFile(join(pasta, `${i + 1}.jpg`), bytes)));
        } catch (e) {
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
