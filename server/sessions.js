// Login sessions. The cookie carries 32 random bytes in hex; the database keeps only their
// SHA-256, so a copy of the database opens no session.
import { createHash, randomBytes } from 'node:crypto';

export const COOKIE_SESSAO = 'pw_session';
export const VALIDADE_SESSAO_S = 30 * 24 * 3600;
// However much it is used, a session ends this long after the login that opened it: a copied
// token does not live forever by being kept busy.
export const VIDA_MAXIMA_SESSAO_MS = 90 * 24 * 3600 * 1000;
// A session seen within this window counts as a player online.
export const JANELA_ONLINE_MS = 5 * 60 * 1000;
// Touching a session on every poll would write four times a second for nothing.
const TOQUE_MS = 30 * 1000;

const sha256 = (token) => createHash('sha256').update(token).digest('hex');

/**
 * @param {import('better-sqlite3').Database} db
 * @param {() => number} agora wall clock in milliseconds
 */
export function criaSessoes(db, agora) {
  const insere = db.prepare('INSERT INTO sessoes (token_sha256, conta_id, criada_em, vista_em) VALUES (?, ?, ?, ?)');
  const busca = db.prepare(
    'SELECT s.criada_em, s.vista_em, c.id, c.usuario, c.chave FROM sessoes s JOIN contas c ON c.id = s.conta_id WHERE s.token_sha256 = ?',
  );
  const toca = db.prepare('UPDATE sessoes SET vista_em = ? WHERE token_sha256 = ?');
  const apaga = db.prepare('DELETE FROM sessoes WHERE token_sha256 = ?');
  const apagaVencidas = db.prepare('DELETE FROM sessoes WHERE vista_em <= ? OR criada_em <= ?');
  const conta = db.prepare('SELECT COUNT(DISTINCT conta_id) AS n FROM sessoes WHERE vista_em >= ?');

  return {
    /** Opens a session for the account and returns its token. */
    abre(contaId) {
      const token = randomBytes(32).toString('hex');
      const t = agora();
      apagaVencidas.run(t - VALIDADE_SESSAO_S * 1000, t - VIDA_MAXIMA_SESSAO_MS);
      insere.run(sha256(token), contaId, t, t);
      return token;
    },

    /** The account of a live session, or null; a session idle too long or too old is gone. */
    conta(token) {
      if (typeof token !== 'string' || !/^[a-f0-9]{64}$/.test(token)) return null;
      const hash = sha256(token);
      const linha = busca.get(hash);
      if (!linha) return null;
      const t = agora();
      if (t - linha.vista_em >= VALIDADE_SESSAO_S * 1000 || t - linha.criada_em >= VIDA_MAXIMA_SESSAO_MS) {
        apaga.run(hash);
        return null;
      }
      if (t - linha.vista_em >= TOQUE_MS) toca.run(t, hash);
      return { id: linha.id, usuario: linha.usuario, chave: linha.chave };
    },

    fecha(token) {
      if (typeof token === 'string') apaga.run(sha256(token));
    },

    /** Accounts with a session seen in the last few minutes. */
    online() {
      return conta.get(agora() - JANELA_ONLINE_MS).n;
    },
  };
}
