// Gives a test's character what the test needs (items, gold, points…) by editing its stored save
// while the server is stopped: the server holds the database exclusively and keeps the active
// record in memory, so the edit happens between a stop and a restart on the same data.
import { restaura, guardado } from '../../server/game/save.js';
import { abreBanco } from '../../server/storage/database.js';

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
    const conta = db.prepare('SELECT id, ativo FROM contas WHERE usuario = ?').get(usuario);
    if (!conta?.ativo) throw new Error(`conta sem personagem ativo: ${usuario}`);
    const p = db.prepare('SELECT nick, cls, save FROM personagens WHERE id = ?').get(conta.ativo);
    const bau = JSON.parse(db.prepare('SELECT itens FROM baus WHERE conta_id = ?').get(conta.id).itens);
    const jogo = restaura(p.save, { cls: p.cls, nick: p.nick, bau });
    muda(jogo);
    const texto = guardado(jogo);
    db.prepare('UPDATE personagens SET save = ?, nivel = ? WHERE id = ?').run(texto.save, jogo.heroi.nivel, conta.ativo);
    db.prepare('UPDATE baus SET itens = ? WHERE conta_id = ?').run(texto.bau, conta.id);
  } finally {
    db.close();
  }
  await servidor.volta();
}
