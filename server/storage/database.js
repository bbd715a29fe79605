// The server's one SQLite file: WAL so readers never wait for the writer, foreign keys on,
// and the schema brought to the newest version before anything else touches it.
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import Database from 'better-sqlite3';
import { MIGRACOES } from './migrations.js';

export function abreBanco(pasta) {
  mkdirSync(pasta, { recursive: true, mode: 0o700 });
  const db = new Database(join(pasta, 'vellumhold.db'));
  db.pragma('journal_mode = WAL');
  db.pragma('foreign_keys = ON');
  db.pragma('busy_timeout = 5000');
  migra(db);
  return db;
}

function migra(db) {
  const versao = db.pragma('user_version', { simple: true });
  if (versao > MIGRACOES.length) {
    throw new Error(`banco na versao ${versao}, mais nova que este servidor (${MIGRACOES.length})`);
  }
  for (let v = versao; v < MIGRACOES.length; v++) {
    db.transaction(() => {
      db.exec(MIGRACOES[v]);
      db.pragma(`user_version = ${v + 1}`);
    }).immediate();
  }
}
