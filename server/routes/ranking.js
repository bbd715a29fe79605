// The ranking page: the server's characters by level, with the viewer's own beside them.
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

  const opcoes = { schema: { body: corpo }, config: { rateLimit: LIMITE_PEDIDOS }, preHandler: app.exigeSessao };
  app.post('/api/ranking', opcoes, async (request, reply) => {
    try {
      return ranking.pagina(request.body.filtro, request.conta.id);
    } catch (e) {
      if (e instanceof FiltroInvalido) return reply.code(400).send({ erro: e.message });
      throw e;
    }
  });
}
