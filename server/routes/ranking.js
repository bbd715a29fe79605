// The ranking page: the server's characters by level, with the viewer's own beside them.
import { COOKIE_SESSAO } from '../sessions.js';
import { BUSCA_MAX, criaRanking, FiltroInvalido } from '../game/ranking.js';

const nivel = { type: ['string', 'null'], maxLength: 12 };
const corpo = {
  type: 'object',
  required: ['filtro'],
  properties: {
    filtro: {
      type: 'object',
      properties: {
        cls: { type: 'string', maxLength: 32 },
        nivelMin: nivel,
        nivelMax: nivel,
        busca: { type: 'string', maxLength: BUSCA_MAX },
      },
    },
  },
};
// Every page walks an index; this keeps a looping client from holding the server's one thread.
const LIMITE_PEDIDOS = { max: 120, timeWindow: 60_000 };

export async function rotaDoRanking(app) {
  const ranking = criaRanking(app.db);

  app.post('/api/ranking', { schema: { body: corpo }, config: { rateLimit: LIMITE_PEDIDOS } }, async (request, reply) => {
    const conta = app.sessoes.conta(request.cookies[COOKIE_SESSAO]);
    if (!conta) return reply.code(401).send({ erro: 'Sessão expirada. Entre de novo.' });
    try {
      return ranking.pagina(request.body.filtro, conta.id);
    } catch (e) {
      if (e instanceof FiltroInvalido) return reply.code(400).send({ erro: e.message });
      throw e;
    }
  });
}
