// Login attempts per account name. The per-address limit alone lets many addresses share the
// guessing of one password; this one counts every attempt at a name, whatever its address.
// Attempts are counted before the password is checked, so requests that arrive together while
// the hashes run cannot all slip under the limit.

/**
 * @param {import('better-sqlite3').Database} db
 * @param {() => number} agora wall clock in milliseconds
 * @param {{max: number, janelaMs: number}} limite attempts per name within a window that opens
 *   at the first attempt
 */
export function criaTentativas(db, agora, { max, janelaMs }) {
  const busca = db.prepare('SELECT n, desde FROM tentativas_login WHERE chave = ?');
  const abre = db.prepare('INSERT OR REPLACE INTO tentativas_login (chave, n, desde) VALUES (?, 1, ?)');
  const soma = db.prepare('UPDATE tentativas_login SET n = n + 1 WHERE chave = ?');
  const apaga = db.prepare('DELETE FROM tentativas_login WHERE chave = ?');
  const apagaVencidas = db.prepare('DELETE FROM tentativas_login WHERE desde <= ?');

  return {
    /**
     * Counts an attempt at the name: null when it may go on, else the milliseconds until the
     * window closes. A refused attempt is not counted, so the window does not move.
     */
    anota: db.transaction((chave) => {
      const t = agora();
      const linha = busca.get(chave);
      if (!linha || t - linha.desde >= janelaMs) {
        apagaVencidas.run(t - janelaMs);
        abre.run(chave, t);
        return null;
      }
      if (linha.n >= max) return linha.desde + janelaMs - t;
      soma.run(chave);
      return null;
    }),

    /** Forgets the name's attempts after a correct password. */
    esquece(chave) {
      apaga.run(chave);
    },
  };
}
