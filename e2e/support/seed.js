// Gives a test's character what the test needs (items, gold, points…) by editing its stored save
// while the server is stopped: the server holds the database exclusively and keeps the active
// record in memory, so the edit happens between a stop and a restart on the same data.
import { abreBanco } from '../../server/storage/database.js';
import { editaSave } from '../../server/tests/saves.js';

/**
 * Runs `muda(jogo)` on the active character of account `usuario` and stores the result, chest
 * included. The page's session survives the restart; its next poll shows the change.
 * @param {{dados: string, para: () => Promise<void>, volta: () => Promise<void>}} servidor
 * @param {string} usuario
 * @param {(jogo: object) => void} muda
 */
export async function mudaPersonagem(servidor, usuario, muda) {
  await servidor.para();
  const db = abreBanco(servidor.dados);
  try {
    const conta = db.prepare('SELECT id FROM contas WHERE usuario = ?').get(usuario);
    if (!conta) throw new Error(`conta inexistente: ${usuario}`);
    editaSave(db, conta.id, muda);
  } finally {
    db.close();
  }
  await servidor.volta();
}
