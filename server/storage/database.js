// The server's one SQLite file, owned by one process: the active characters live in that
// process's memory, so a second server on the same folder would answer from states the first
// one is about to overwrite. The file is locked exclusively at open (the lock goes with the
// process, also when it is killed). WAL with full syncs: an answered command survives a power
// cut.
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import Database from 'better-sqlite3';
import { MIGRACOES } from './migrations.js';

export class BancoEmUso extends Error {}

export function abreBanco(pasta) {
  mkdirSync(pasta, { recursive: true, mode: 0o700 });
  const arquivo = join(pasta, 'vellumhold.db');
  // No waiting: the only other holder of the lock is another server, which does not let go.
  const db = new Database(arquivo, { timeout: 0 });
  try {
    db.pragma('locking_mode = EXCLUSIVE');
    db.pragma('journal_mode = WAL');
    db.exec('BEGIN EXCLUSIVE; COMMIT');
  } catch (e) {
    db.close();
    if (e.code === 'SQLITE_BUSY') {
      throw new BancoEmUso(`outro servidor já usa a pasta de dados ${pasta}; encerre-o ou use outra pasta`, { cause: e });
    }
    throw e;
  }
  db.pragma('synchronous = FULL');
  db.pragma('foreign_keys = ON');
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
      const migracao = MIGRACOES[v];
      if (typeof migracao === 'function') migracao(db);
      else db.exec(migracao);
      db.pragma(`user_version = ${v + 1}`);
    }).immediate();
  }
}
