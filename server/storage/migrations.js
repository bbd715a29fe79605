// Schema versions in order; the database's user_version counts how many have run. Never edit
// a shipped entry: add the next one.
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
];
