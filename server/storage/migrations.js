// Schema versions in order; the database's user_version counts how many have run. Never edit
// a shipped entry: add the next one. An entry is SQL, or a function for what SQL cannot read.
import { tierDoSave } from '../game/ranking.js';

/**
 * The ranking's columns and indexes. The tier (of the highest hunt opened) is read once from
 * each save; every write keeps it after. The indexes cover the ranking's reads, so they never
 * touch the rows (which hold the whole save): one in ranking order, one per class in the same
 * order. Positions come from the number of characters per class, level and tier, kept by
 * triggers in the same transaction as the write that changes them.
 */
function colunasDoRanking(db) {
  db.exec(`
    ALTER TABLE personagens ADD COLUMN tier INTEGER NOT NULL DEFAULT 1;
    CREATE INDEX personagens_ranking ON personagens(nivel DESC, tier DESC, id, cls, nick, conta_id);
    CREATE INDEX personagens_ranking_classe ON personagens(cls, nivel DESC, tier DESC, id, nick, conta_id);
    CREATE TABLE ranking_grupos (
      cls TEXT NOT NULL,
      nivel INTEGER NOT NULL,
      tier INTEGER NOT NULL,
      n INTEGER NOT NULL,
      PRIMARY KEY (cls, nivel, tier)
    ) WITHOUT ROWID;
  `);
  const poeTier = db.prepare('UPDATE personagens SET tier = ? WHERE id = ?');
  for (const { id, save } of db.prepare('SELECT id, save FROM personagens').all()) poeTier.run(tierDoSave(save), id);
  const entra = `INSERT INTO ranking_grupos VALUES (new.cls, new.nivel, new.tier, 1)
      ON CONFLICT DO UPDATE SET n = n + 1;`;
  const sai = `UPDATE ranking_grupos SET n = n - 1 WHERE cls = old.cls AND nivel = old.nivel AND tier = old.tier;
      DELETE FROM ranking_grupos WHERE cls = old.cls AND nivel = old.nivel AND tier = old.tier AND n <= 0;`;
  db.exec(`
    INSERT INTO ranking_grupos SELECT cls, nivel, tier, COUNT(*) FROM personagens GROUP BY cls, nivel, tier;
    CREATE TRIGGER ranking_entra AFTER INSERT ON personagens BEGIN ${entra} END;
    CREATE TRIGGER ranking_sai AFTER DELETE ON personagens BEGIN ${sai} END;
    CREATE TRIGGER ranking_muda AFTER UPDATE OF cls, nivel, tier ON personagens
      WHEN old.cls IS NOT new.cls OR old.nivel IS NOT new.nivel OR old.tier IS NOT new.tier
      BEGIN ${sai} ${entra} END;
  `);
}

export const MIGRACOES = [
  `
  CREATE TABLE contas (
    id INTEGER PRIMARY KEY,
    chave TEXT NOT NULL UNIQUE,
    usuario TEXT NOT NULL,
    senha TEXT NOT NULL,
    ativo INTEGER REFERENCES personagens(id) ON DELETE SET NULL,
    revisao INTEGER NOT NULL DEFAULT 0,
    criada_em INTEGER NOT NULL
  );
  CREATE TABLE sessoes (
    token_sha256 TEXT PRIMARY KEY,
    conta_id INTEGER NOT NULL REFERENCES contas(id) ON DELETE CASCADE,
    criada_em INTEGER NOT NULL,
    vista_em INTEGER NOT NULL
  );
  CREATE INDEX sessoes_vista_em ON sessoes(vista_em);
  CREATE TABLE personagens (
    id INTEGER PRIMARY KEY,
    conta_id INTEGER NOT NULL REFERENCES contas(id) ON DELETE CASCADE,
    nick TEXT NOT NULL,
    cls TEXT NOT NULL,
    nivel INTEGER NOT NULL DEFAULT 1,
    save TEXT NOT NULL,
    salvo_em INTEGER NOT NULL
  );
  CREATE INDEX personagens_conta ON personagens(conta_id);
  CREATE TABLE baus (
    conta_id INTEGER PRIMARY KEY REFERENCES contas(id) ON DELETE CASCADE,
    itens TEXT NOT NULL
  );
  CREATE TABLE respostas (
    conta_id INTEGER NOT NULL REFERENCES contas(id) ON DELETE CASCADE,
    request_id TEXT NOT NULL,
    resposta TEXT NOT NULL,
    PRIMARY KEY (conta_id, request_id)
  );
  CREATE TABLE saves_danificados (
    id INTEGER PRIMARY KEY,
    personagem_id INTEGER NOT NULL,
    save TEXT NOT NULL,
    erro TEXT NOT NULL,
    em INTEGER NOT NULL
  );
  CREATE TABLE relatorios (
    id TEXT PRIMARY KEY,
    conta_id INTEGER REFERENCES contas(id) ON DELETE SET NULL,
    descricao TEXT NOT NULL,
    imagens INTEGER NOT NULL,
    criado_em INTEGER NOT NULL
  );
  `,
  // A replayed requestId is answered only for the same action and arguments.
  `ALTER TABLE respostas ADD COLUMN pedido TEXT NOT NULL DEFAULT '';`,
  colunasDoRanking,
  // The market's listings, each holding its item in escrow. The slot, rarity and name are copied
  // out of the item so that the market's filters read columns.
  `
  CREATE TABLE anuncios (
    id INTEGER PRIMARY KEY,
    vendedor_conta INTEGER NOT NULL REFERENCES contas(id) ON DELETE CASCADE,
    vendedor_personagem INTEGER NOT NULL,
    item TEXT NOT NULL,
    slot TEXT NOT NULL,
    raridade TEXT NOT NULL,
    nome TEXT NOT NULL,
    preco INTEGER NOT NULL,
    moeda TEXT NOT NULL,
    deposito INTEGER NOT NULL,
    criado_em INTEGER NOT NULL,
    expira_em INTEGER NOT NULL,
    status TEXT NOT NULL DEFAULT 'aberto'
      CHECK (status IN ('aberto', 'vendido', 'liquidado', 'cancelado', 'expirado')),
    comprador_conta INTEGER,
    comprador_personagem INTEGER,
    vendido_em INTEGER
  );
  CREATE INDEX anuncios_recentes ON anuncios(status, criado_em);
  CREATE INDEX anuncios_preco ON anuncios(status, preco);
  CREATE INDEX anuncios_vence ON anuncios(status, expira_em);
  CREATE INDEX anuncios_conta ON anuncios(vendedor_conta, status);
  CREATE INDEX anuncios_personagem ON anuncios(vendedor_personagem, status);
  `,
  // Login attempts per account name (also names with no account, which must look the same), and
  // the index that finds sessions past their absolute lifetime.
  `
  CREATE TABLE tentativas_login (
    chave TEXT PRIMARY KEY,
    n INTEGER NOT NULL,
    desde INTEGER NOT NULL
  ) WITHOUT ROWID;
  CREATE INDEX tentativas_login_desde ON tentativas_login(desde);
  CREATE INDEX sessoes_criada_em ON sessoes(criada_em);
  `,
  // Listings rebuilt with the item last: the filters read the columns before it without
  // following the item's overflow pages. Open listings, the only ones the market shows, get
  // indexes of their own, one per order and filter.
  `
  CREATE TABLE anuncios_novos (
    id INTEGER PRIMARY KEY,
    vendedor_conta INTEGER NOT NULL REFERENCES contas(id) ON DELETE CASCADE,
    vendedor_personagem INTEGER NOT NULL,
    slot TEXT NOT NULL,
    raridade TEXT NOT NULL,
    nome TEXT NOT NULL,
    preco INTEGER NOT NULL,
    moeda TEXT NOT NULL,
    deposito INTEGER NOT NULL,
    criado_em INTEGER NOT NULL,
    expira_em INTEGER NOT NULL,
    status TEXT NOT NULL DEFAULT 'aberto'
      CHECK (status IN ('aberto', 'vendido', 'liquidado', 'cancelado', 'expirado')),
    comprador_conta INTEGER,
    comprador_personagem INTEGER,
    vendido_em INTEGER,
    item TEXT NOT NULL
  );
  INSERT INTO anuncios_novos (id, vendedor_conta, vendedor_personagem, slot, raridade, nome, preco, moeda, deposito,
      criado_em, expira_em, status, comprador_conta, comprador_personagem, vendido_em, item)
    SELECT id, vendedor_conta, vendedor_personagem, slot, raridade, nome, preco, moeda, deposito,
      criado_em, expira_em, status, comprador_conta, comprador_personagem, vendido_em, item FROM anuncios;
  DROP TABLE anuncios;
  ALTER TABLE anuncios_novos RENAME TO anuncios;
  CREATE INDEX anuncios_conta ON anuncios(vendedor_conta, status);
  CREATE INDEX anuncios_personagem ON anuncios(vendedor_personagem, status);
  CREATE INDEX anuncios_abertos_recentes ON anuncios(criado_em, expira_em, nome) WHERE status = 'aberto';
  CREATE INDEX anuncios_abertos_preco ON anuncios(preco) WHERE status = 'aberto';
  CREATE INDEX anuncios_abertos_vence ON anuncios(expira_em) WHERE status = 'aberto';
  CREATE INDEX anuncios_abertos_slot ON anuncios(slot, raridade) WHERE status = 'aberto';
  CREATE INDEX anuncios_abertos_raridade ON anuncios(raridade) WHERE status = 'aberto';
  `,
];
