// /api/game requests. Each account's requests run one after another. The active character's
// record lives in memory: a request first advances it by the time since its last advance
// (a long absence in a worker thread, so other players are not kept waiting), then applies its
// command. A poll writes nothing; a command that changes something is saved in one transaction
// with its answer; a running hunt is saved at most once a minute. Since the simulation is
// deterministic, a record reloaded from its last save and advanced to now is the one that was
// in memory.
import { availableParallelism } from 'node:os';
import { Piscina } from 'piscina';
import { avanca, preparaSimulacao, ticksDevidos } from './advance.js';
import { emCasa } from '../../desktop/frontend/dist/src/game/hideout.js';
import { COMANDOS } from './commands.js';
import { formaDeFio, guardado, paraGuardar, restaura, SaveDanificado } from './save.js';

const SO_EM_CASA = 'Isso só pode ser feito em casa.';
const DANIFICADO = 'O progresso deste personagem não pôde ser lido. Ele foi guardado para análise; fale com o suporte.';
const PEDIDO_REUSADO = 'Este pedido já foi usado para outra ação.';
// Enough for a client's retries; older answers are never asked for again.
const RESPOSTAS_GUARDADAS = 32;
// About a minute of game time: a few milliseconds of work, fine between two polls.
const TICKS_NA_THREAD = 1200;
const SALVA_A_CADA_MS = 60_000;
// A record nobody asked for in this long leaves memory (saved first if it changed).
const ESQUECE_APOS_MS = 10 * 60_000;

/**
 * @typedef {object} Vivo an account's active character in memory
 * @property {number} id the character's id
 * @property {object} jogo its record
 * @property {string} cls
 * @property {string} nick
 * @property {number} revisao
 * @property {object} conta the account summary
 * @property {number} salvoEm when it was last saved
 * @property {boolean} sujo changed since that save
 * @property {number} vistoEm when it was last asked for
 * @property {number} versao changes whenever the record is replaced or changed by a command
 */

/**
 * @param {import('better-sqlite3').Database} db
 * @param {ReturnType<import('./characters.js').criaPersonagens>} personagens
 * @param {{agora: () => number, log: {error: Function}, mercado: ReturnType<import('./market-store.js').criaMercado>}} ambiente
 */
export function criaTurno(db, personagens, { agora, log, mercado }) {
  const guardada = db.prepare('SELECT resposta, pedido FROM respostas WHERE conta_id = ? AND request_id = ?');
  const guardaResposta = db.prepare(
    'INSERT INTO respostas (conta_id, request_id, resposta, pedido) VALUES (?, ?, ?, ?)',
  );
  const podaRespostas = db.prepare(`
    DELETE FROM respostas WHERE conta_id = @conta AND rowid NOT IN
      (SELECT rowid FROM respostas WHERE conta_id = @conta ORDER BY rowid DESC LIMIT ${RESPOSTAS_GUARDADAS})`);

  /** @type {Map<number, Vivo>} */
  const vivos = new Map();
  /** @type {Map<number, Promise<unknown>>} */
  const filas = new Map();
  const pool = new Piscina({
    filename: new URL('./catch-up.js', import.meta.url).href,
    maxThreads: Math.max(1, availableParallelism() - 1),
    // Catch-ups are rare: threads start with the first one and leave after a minute idle.
    minThreads: 0,
    idleTimeout: 60_000,
    // A catch-up yields the core to the request thread whenever both want it.
    niceIncrement: 10,
  });

  function carrega(contaId, id, t) {
    const linha = personagens.linha(id, contaId);
    try {
      const jogo = restaura(linha.save, { cls: linha.cls, nick: linha.nick, bau: personagens.bau(contaId) });
      return {
        id, jogo: preparaSimulacao(jogo, t), cls: linha.cls, nick: linha.nick,
        revisao: personagens.conta(contaId).revisao, conta: personagens.resumo(contaId),
        salvoEm: t, sujo: false, vistoEm: t, versao: 0,
      };
    } catch (e) {
      if (!(e instanceof SaveDanificado)) throw e;
      if (personagens.guardaDanificado(id, linha.save, e.message, t)) {
        log.error({ personagem: id, erro: e.message }, 'save danificado guardado à parte');
      }
      return null;
    }
  }

  /** The account's active character in memory, loaded when missing; null for a damaged save. */
  function vivoDe(contaId, t) {
    const guardado = vivos.get(contaId);
    if (guardado) return guardado;
    const vivo = carrega(contaId, personagens.conta(contaId).ativo, t);
    if (vivo) vivos.set(contaId, vivo);
    return vivo;
  }

  function salva(contaId, vivo, t, texto) {
    personagens.salva(vivo.id, contaId, vivo.jogo, t, texto);
    personagens.guardaRevisao(contaId, vivo.revisao);
    vivo.salvoEm = t;
    vivo.sujo = false;
  }

  /** Brings the record up to now; long stretches run in the pool, one at a time per account. */
  async function alcanca(contaId, vivo) {
    while (ticksDevidos(vivo.jogo, agora()) > TICKS_NA_THREAD) {
      const t = agora();
      const versao = vivo.versao;
      const feito = await pool.run({ save: paraGuardar(vivo.jogo), cls: vivo.cls, nick: vivo.nick, bau: vivo.jogo.hideout.chest, agora: t });
      // Only this account's queue changes its record; anything else means the work is stale.
      if (vivos.get(contaId) !== vivo || vivo.versao !== versao) return false;
      vivo.jogo = restaura(feito.save, { cls: vivo.cls, nick: vivo.nick, bau: feito.bau });
      vivo.versao++;
      vivo.revisao++;
      vivo.sujo = true;
    }
    if (avanca(vivo.jogo, agora()).mudou) {
      vivo.revisao++;
      vivo.sujo = true;
    }
    return true;
  }

  /** The command applied to the record, and everything it changed saved with its answer. */
  function comanda(contaId, vivo, { action, args, requestId }, recusa, pedido, t) {
    const { jogo } = vivo;
    const antes = guardado(jogo);
    const comando = COMANDOS[action];
    let saida;
    jogo.agoraMs = t;
    try {
      if (recusa) saida = { erro: recusa };
      else if (comando.soEmCasa && jogo.hideout.location !== 'home') saida = { erro: SO_EM_CASA };
      else saida = comando.aplica({ jogo, contaId, ativo: vivo.id, personagens, mercado, agora: t }, args) ?? {};
    } finally {
      delete jogo.agoraMs;
    }
    const depois = guardado(jogo);
    const mudou = depois.save !== antes.save || depois.bau !== antes.bau;
    // Only the character commands change the account summary; reading it scans every save.
    const conta = comando?.mudaConta ? personagens.resumo(contaId) : vivo.conta;
    const trocou = conta !== vivo.conta && JSON.stringify(conta) !== JSON.stringify(vivo.conta);
    if (mudou || trocou) vivo.revisao++;
    if (mudou || trocou || vivo.sujo) salva(contaId, vivo, t, depois);
    vivo.conta = conta;
    vivo.versao++;
    let final = vivo;
    if (conta.ativo !== vivo.id) {
      vivos.delete(contaId);
      final = vivoDe(contaId, t);
    }
    if (!final) return { status: 409, texto: JSON.stringify({ erro: DANIFICADO }) };
    const texto = resposta(final, saida);
    guardaResposta.run(contaId, requestId, texto, pedido);
    podaRespostas.run({ conta: contaId });
    return { status: 200, texto };
  }

  function resposta(vivo, saida) {
    const nivel = vivo.jogo.heroi.nivel;
    // The level column is written with the save; the record in memory may be ahead of it.
    const conta = { ...vivo.conta, personagens: vivo.conta.personagens.map((p) => (p.id === vivo.id ? { ...p, nivel } : p)) };
    return JSON.stringify({
      revision: vivo.revisao,
      state: { ...formaDeFio(vivo.jogo), conta },
      ...(saida.erro && { error: saida.erro }),
      ...(saida.result && { result: saida.result }),
    });
  }

  // The character's sales are paid and its expired listings come home on its own requests, the
  // only moments its record may change; each listing is marked in the transaction that saves
  // the payment, so no sale is paid twice and none is lost.
  function liquida(contaId, vivo, t) {
    const r = mercado.liquida({ jogo: vivo.jogo, contaId, personagemId: vivo.id });
    if (r.vendidos.length + r.devolvidos.length === 0) return;
    vivo.revisao++;
    vivo.versao++;
    salva(contaId, vivo, t, guardado(vivo.jogo));
  }

  async function executa(contaId, pedidoRecebido, recusa) {
    const pedido = JSON.stringify([pedidoRecebido.action, pedidoRecebido.args]);
    const repetida = guardada.get(contaId, pedidoRecebido.requestId);
    if (repetida) {
      if (repetida.pedido !== pedido) return { status: 409, texto: JSON.stringify({ erro: PEDIDO_REUSADO }) };
      return { status: 200, texto: repetida.resposta };
    }
    for (;;) {
      const vivo = vivoDe(contaId, agora());
      if (!vivo) return { status: 409, texto: JSON.stringify({ erro: DANIFICADO }) };
      vivo.vistoEm = agora();
      if (!(await alcanca(contaId, vivo))) continue;
      const t = agora();
      if (mercado.temALiquidar(vivo.id, emCasa(vivo.jogo))) {
        try {
          db.transaction(liquida).immediate(contaId, vivo, t);
        } catch (e) {
          vivos.delete(contaId);
          throw e;
        }
      }
      if (pedidoRecebido.action === 'sync' && !recusa) {
        if (vivo.sujo && t - vivo.salvoEm >= SALVA_A_CADA_MS) db.transaction(salva).immediate(contaId, vivo, t);
        return { status: 200, texto: resposta(vivo, {}) };
      }
      try {
        return db.transaction(comanda).immediate(contaId, vivo, pedidoRecebido, recusa, pedido, t);
      } catch (e) {
        // The transaction rolled back; the record in memory may be half changed, so the next
        // request starts again from the save.
        vivos.delete(contaId);
        throw e;
      }
    }
  }

  /** Runs `trabalho` after every earlier request of the account has finished. */
  function naFila(contaId, trabalho) {
    const feito = (filas.get(contaId) ?? Promise.resolve()).then(trabalho);
    const cauda = feito.catch(() => {}).finally(() => {
      if (filas.get(contaId) === cauda) filas.delete(contaId);
    });
    filas.set(contaId, cauda);
    return feito;
  }

  const varredura = setInterval(() => {
    const t = agora();
    for (const [contaId, vivo] of vivos) {
      if (filas.has(contaId) || t - vivo.vistoEm < ESQUECE_APOS_MS) continue;
      if (vivo.sujo) db.transaction(salva).immediate(contaId, vivo, t);
      vivos.delete(contaId);
    }
  }, 60_000);
  varredura.unref();

  return {
    /**
     * @param {number} contaId
     * @param {{action: string, args: object, requestId: string}} pedido
     * @param {string | null} recusa the refusal of a command that is unknown or whose arguments are wrong
     * @returns {Promise<{status: number, texto: string}>} the JSON answer
     */
    executa: (contaId, pedido, recusa) => naFila(contaId, () => executa(contaId, pedido, recusa)),
    /** Forgets the account's record in memory, so the next request loads its save. */
    esquece(contaId) {
      vivos.delete(contaId);
    },
    /** Saves every changed record and stops the workers. */
    async fecha() {
      clearInterval(varredura);
      await Promise.allSettled([...filas.values()]);
      const t = agora();
      for (const [contaId, vivo] of vivos) if (vivo.sujo) db.transaction(salva).immediate(contaId, vivo, t);
      vivos.clear();
      await pool.destroy();
    },
  };
}
