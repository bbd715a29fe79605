// The command endpoint. The envelope is checked by its schema; a command's arguments by the
// command's own, so an unknown action or a wrong argument still gets the state back.
import { COMANDOS } from '../game/commands.js';

const envelope = {
  type: 'object',
  required: ['action', 'args', 'revision', 'requestId'],
  properties: {
    action: { type: 'string', maxLength: 64 },
    args: { type: 'object' },
    revision: { type: 'integer', minimum: 0 },
    requestId: { type: 'string', pattern: '^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$' },
  },
};

export async function rotaDoJogo(app) {

  app.post('/api/game', { schema: { body: envelope }, preHandler: app.exigeSessao }, async (request, reply) => {
    const { conta } = request;
    const { action, args } = request.body;
    let recusa = null;
    if (!Object.hasOwn(COMANDOS, action)) recusa = 'Ação desconhecida.';
    else if (!request.validateInput(args, COMANDOS[action].args)) recusa = 'Argumentos inválidos para esta ação.';
    const { status, texto } = await app.turno.executa(conta.id, request.body, recusa);
    return reply.code(status).type('application/json; charset=utf-8').send(texto);
  });
}
