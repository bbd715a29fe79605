// One /api/game request as one immediate transaction: load the active character, apply the
// command, save what changed and keep the answer under its requestId. The whole turn is
// synchronous, so no other request of the account can interleave with it, in this process
// or in another one sharing the file.
import { COMANDOS } from './commands.js';
import { formaDeFio, paraGuardar, restaura, SaveDanificado } from './save.js';

const SO_EM_CASA = 'Isso só pode ser feito em casa.';
const DANIFICADO = 'O progresso deste personagem não pôde ser lido. Ele foi guardado para análise; fale com o suporte.';
// Enough for a client's retries; older answers are never asked for again.
const RESPOSTAS_GUARDADAS = 32;

/**
 * @param {import('better-sqlite3').Database} db
 * @param {ReturnType<import('./characters.js').criaPersonagens>} personagens
 * @param {{agora: () => number, log: {error: Function}}} ambiente
 */
export function criaTurno(db, personagens, { agora, log }) {
  const resposta = db.prepare('SELECT resposta FROM respostas WHERE conta_id = ? AND request_id = ?');
  const guardaResposta = db.prepare('INSERT INTO respostas (conta_id, request_id, resposta) VALUES (?, ?, ?)');
  const podaRespostas = db.prepare(`
    DELETE FROM respostas WHERE conta_id = @conta AND rowid NOT IN
      (SELECT rowid FROM respostas WHERE conta_id = @conta ORDER BY rowid DESC LIMIT ${RESPOSTAS_GUARDADAS})`);

  function carrega(contaId, id) {
    const linha = personagens.linha(id, contaId);
    const bau = personagens.bau(contaId);
    try {
      return { linha, bau, jogo: restaura(linha.save, { cls: linha.cls, nick: linha.nick, bau }) };
    } catch (e) {
      if (!(e instanceof SaveDanificado)) throw e;
      if (personagens.guardaDanificado(id, linha.save, e.message, agora())) {
        log.error({ personagem: id, erro: e.message }, 'save danificado guardado à parte');
      }
      return null;
    }
  }

  /**
   * @param {number} contaId
   * @param {{action: string, args: object, requestId: string}} pedido
   * @param {string | null} recusa the refusal of a command that is unknown or whose arguments are wrong
   * @returns {{status: number, texto: string}} the JSON answer
   */
  function executa(contaId, { action, args, requestId }, recusa) {
    const repetida = resposta.get(contaId, requestId);
    if (repetida) return { status: 200, texto: repetida.resposta };

    const { ativo, revisao } = personagens.conta(contaId);
    const carregado = carrega(contaId, ativo);
    if (!carregado) return { status: 409, texto: JSON.stringify({ erro: DANIFICADO }) };
    const { jogo, linha, bau } = carregado;
    const resumoAntes = JSON.stringify(personagens.resumo(contaId));

    const comando = COMANDOS[action];
    let saida;
    if (recusa) saida = { erro: recusa };
    else if (comando.soEmCasa && jogo.hideout.location !== 'home') saida = { erro: SO_EM_CASA };
    else saida = comando.aplica({ jogo, contaId, ativo, personagens, agora: agora() }, args) ?? {};

    const salvou = paraGuardar(jogo) !== linha.save || JSON.stringify(jogo.hideout.chest) !== JSON.stringify(bau);
    if (salvou) personagens.salva(ativo, contaId, jogo, agora());
    const conta = personagens.resumo(contaId);
    const mudou = salvou || JSON.stringify(conta) !== resumoAntes;

    const final = conta.ativo === ativo ? jogo : carrega(contaId, conta.ativo)?.jogo;
    if (!final) return { status: 409, texto: JSON.stringify({ erro: DANIFICADO }) };
    const corpo = {
      revision: mudou ? personagens.avancaRevisao(contaId) : revisao,
      state: { ...formaDeFio(final), conta },
      ...(saida.erro && { error: saida.erro }),
      ...(saida.result && { result: saida.result }),
    };
    const texto = JSON.stringify(corpo);
    guardaResposta.run(contaId, requestId, texto);
    podaRespostas.run({ conta: contaId });
    return { status: 200, texto };
  }

  return (contaId, pedido, recusa) => db.transaction(executa).immediate(contaId, pedido, recusa);
}
