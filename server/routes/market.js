// The market snapshot: open listings filtered and ordered by the database. Listing, buying and
// withdrawing are commands of /api/game, which change the character in the same transaction.
import { RARITIES, SLOT_IDS } from '../../desktop/frontend/dist/src/game/items.js';
import { ORDENS } from '../game/market-store.js';

const ouVazio = (ids) => ({ type: 'string', enum: ['', ...ids] });
const corpo = {
  type: 'object',
  required: ['filtro'],
  properties: {
    filtro: {
      type: 'object',
      properties: {
        busca: { type: 'string', maxLength: 40, default: '' },
        slot: { ...ouVazio(SLOT_IDS), default: '' },
        raridade: { ...ouVazio(RARITIES.map((r) => r.id)), default: '' },
        ordem: { type: 'string', enum: Object.keys(ORDENS), default: 'recentes' },
        meus: { type: 'boolean', default: false },
      },
    },
  },
};
// The screen asks every five seconds and on each filter change; this keeps a looping client
// from holding the server's one thread.
const LIMITE_PEDIDOS = { max: 120, timeWindow: 60_000 };

export async function rotaDoMercado(app) {
  const opcoes = { schema: { body: corpo }, config: { rateLimit: LIMITE_PEDIDOS }, preHandler: app.exigeSessao };
  app.post('/api/market', opcoes, async (request) => app.mercado.vitrine(request.body.filtro, request.conta.id));
}
