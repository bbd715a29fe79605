// A stored save edited the way the server loads and writes one, for the tests, seeds and
// benchmarks that set a character up straight in the database.
import { criaPersonagens } from '../game/characters.js';
import { restaura } from '../game/save.js';

/**
 * Runs `muda(jogo)` on the loaded record of account `contaId`'s active character and stores it,
 * chest included. A running server keeps the active record in memory: it must have let go of
 * the account (or be stopped) for the edit to be what it loads next.
 * @param {import('better-sqlite3').Database} db
 * @param {number} contaId
 * @param {(jogo: object) => void} muda
 * @returns {object} the record as stored
 */
export function editaSave(db, contaId, muda, agora = Date.now()) {
  const personagens = criaPersonagens(db);
  const ativo = personagens.conta(contaId)?.ativo;
  if (!ativo) throw new Error(`conta sem personagem ativo: ${contaId}`);
  const { nick, cls, save } = personagens.linha(ativo, contaId);
  const jogo = restaura(save, { cls, nick, bau: personagens.bau(contaId) });
  muda(jogo);
  personagens.salva(ativo, contaId, jogo, agora);
  return jogo;
}
