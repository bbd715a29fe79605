// The HTTP application: plug-ins, the shared error answer and every route. Listening is left
// to the caller, so tests and the command line start it the same way.
import Fastify from 'fastify';
import fastifyCookie from '@fastify/cookie';
import fastifyRateLimit from '@fastify/rate-limit';
import { COOKIE_SESSAO, criaSessoes } from './sessions.js';
import { criaPersonagens } from './game/characters.js';
import * as regrasDaFeira from '../desktop/frontend/dist/src/game/market/feira.js';
import { criaMercado } from './game/market-store.js';
import { criaTurno } from './game/turn.js';
import { rotasDeConta } from './routes/accounts.js';
import { rotaDeStatus } from './routes/status.js';
import { rotaDeRelatorio } from './routes/bug-report.js';
import { rotasDeRelease } from './routes/release.js';
import { rotaDoJogo } from './routes/game.js';
import { rotaDoMercado } from './routes/market.js';
import { rotaDoRanking } from './routes/ranking.js';

// Matches the desktop proxy's limit for every path but the bug report.
const LIMITE_CORPO = 65_536;

const TEXTOS_DE_ERRO = {
  400: 'Pedido inválido.',
  401: 'Sessão expirada. Entre de novo.',
  404: 'Não encontrado.',
  413: 'Pedido grande demais.',
  415: 'Envie JSON.',
  429: 'Muitas tentativas. Espere um pouco e tente de novo.',
};

/**
 * @param {object} opcoes
 * @param {import('better-sqlite3').Database} opcoes.db
 * @param {string} opcoes.dados the data folder (bug-report pictures)
 * @param {string | null} [opcoes.release] folder of the client release files
 * @param {{key: Buffer, cert: Buffer} | null} [opcoes.tls]
 * @param {() => number} [opcoes.agora] wall clock in milliseconds
 * @param {{max?: number, janelaMs?: number, cotaBytes?: number}} [opcoes.relatorios] bug-report
 *   limits: reports per address and window, bytes of the pictures folder
 */
export async function criaServidor({ db, dados, release = null, tls = null, agora = Date.now, logger = false, relatorios = {} }) {
  const app = Fastify({
    logger,
    bodyLimit: LIMITE_CORPO,
    https: tls && { ...tls, minVersion: 'TLSv1.3' },
    // Arguments are checked as sent: no coercion of "5" into 5, no silent dropping of extras.
    ajv: { customOptions: { coerceTypes: false, removeAdditional: false } },
  });

  app.decorate('db', db);
  app.decorate('agora', agora);
  app.decorate('sessoes', criaSessoes(db, agora));
  const personagens = criaPersonagens(db);
  app.decorate('personagens', personagens);
  const mercado = criaMercado(db, { regras: regrasDaFeira, agora });
  app.decorate('mercado', mercado);
  app.decorate('turno', criaTurno(db, personagens, { agora, log: app.log, mercado }));
  app.addHook('onClose', () => app.turno.fecha());
  app.decorate('seguro', tls !== null);
  // The routes that act for a logged-in account run this first; the account is `request.conta`.
  app.decorateRequest('conta', null);
  app.decorate('exigeSessao', async (request, reply) => {
    request.conta = app.sessoes.conta(request.cookies[COOKIE_SESSAO]);
    if (!request.conta) return reply.code(401).send({ erro: TEXTOS_DE_ERRO[401] });
  });

  app.setErrorHandler((erro, request, reply) => {
    const status = erro.statusCode >= 400 && erro.statusCode < 600 ? erro.statusCode : 500;
    if (status >= 500) request.log.error(erro);
    const texto = TEXTOS_DE_ERRO[status] ?? (status >= 500 ? 'Erro interno do servidor.' : TEXTOS_DE_ERRO[400]);
    reply.code(status).send({ erro: texto });
  });
  app.setNotFoundHandler((_request, reply) => reply.code(404).send({ erro: TEXTOS_DE_ERRO[404] }));

  await app.register(fastifyCookie);
  await app.register(fastifyRateLimit, { global: false });

  await app.register(rotasDeConta);
  await app.register(rotaDeStatus);
  await app.register(rotaDeRelatorio, { dados, limites: relatorios });
  if (release !== null) await app.register(rotasDeRelease, { pasta: release });
  await app.register(rotaDoJogo);
  await app.register(rotaDoRanking);
  await app.register(rotaDoMercado);
  return app;
}
