// The account's characters and the chest they share, as rows.
import { novaSimulacao } from './advance.js';
import { tierDaCasa } from './ranking.js';
import { guardado, novoJogo, paraGuardar } from './save.js';

export const MAX_PERSONAGENS = 5;

/** @param {import('better-sqlite3').Database} db */
export function criaPersonagens(db) {
  const insere = db.prepare(
    'INSERT INTO personagens (conta_id, nick, cls, nivel, save, salvo_em) VALUES (?, ?, ?, 1, ?, ?)',
  );
  const insereBau = db.prepare('INSERT OR IGNORE INTO baus (conta_id, itens) VALUES (?, ?)');
  const ativaSeVazio = db.prepare('UPDATE contas SET ativo = ? WHERE id = ? AND ativo IS NULL');
  const quantos = db.prepare('SELECT COUNT(*) AS n FROM personagens WHERE conta_id = ?');
  const lista = db.prepare(`
    SELECT id, nick, cls, nivel,
      CASE WHEN json_valid(save) AND json_type(save, '$.look') = 'object' THEN json_extract(save, '$.look') END AS look
    FROM personagens WHERE conta_id = ? ORDER BY id`);
  const um = db.prepare('SELECT id, nick, cls, save FROM personagens WHERE id = ? AND conta_id = ?');
  // The level and tier columns follow the save in the same write; the ranking reads only them.
  const salva = db.prepare('UPDATE personagens SET save = ?, nivel = ?, tier = ?, salvo_em = ? WHERE id = ?');
  const bau = db.prepare('SELECT itens FROM baus WHERE conta_id = ?');
  const salvaBau = db.prepare('UPDATE baus SET itens = ? WHERE conta_id = ?');
  const apaga = db.prepare('DELETE FROM personagens WHERE id = ? AND conta_id = ?');
  const conta = db.prepare('SELECT ativo, revisao FROM contas WHERE id = ?');
  const ativa = db.prepare('UPDATE contas SET ativo = ? WHERE id = ?');
  const guardaRevisao = db.prepare('UPDATE contas SET revisao = ? WHERE id = ?');
  const guardaDanificado = db.prepare(`
    INSERT INTO saves_danificados (personagem_id, save, erro, em)
    SELECT @id, @save, @erro, @em WHERE NOT EXISTS
      (SELECT 1 FROM saves_danificados WHERE personagem_id = @id AND save = @save)`);

  return {
    /** Creates a character with a new save; the account's first one becomes the active one. */
    cria(contaId, nick, cls, agora) {
      const jogo = { ...novoJogo(cls, nick), simulacao: novaSimulacao(agora) };
      insereBau.run(contaId, JSON.stringify(jogo.hideout.chest));
      const id = Number(insere.run(contaId, nick, cls, paraGuardar(jogo), agora).lastInsertRowid);
      ativaSeVazio.run(id, contaId);
      return id;
    },
    quantos: (contaId) => quantos.get(contaId).n,
    /** The account summary of the game record. */
    resumo(contaId) {
      const { ativo } = conta.get(contaId);
      const personagens = lista.all(contaId).map((p) => ({
        id: p.id,
        nick: p.nick,
        cls: p.cls,
        nivel: p.nivel,
        look: p.look === null ? null : JSON.parse(p.look),
        ativo: p.id === ativo,
      }));
      return { ativo, personagens, max: MAX_PERSONAGENS };
    },
    linha: (id, contaId) => um.get(id, contaId) ?? null,
    bau: (contaId) => JSON.parse(bau.get(contaId).itens),
    /** Writes the record; `texto` is its `guardado` when the caller already has it. */
    salva(id, contaId, jogo, agora, texto = guardado(jogo)) {
      salva.run(texto.save, jogo.heroi.nivel, tierDaCasa(jogo.hideout), agora, id);
      salvaBau.run(texto.bau, contaId);
    },
    apaga: (id, contaId) => apaga.run(id, contaId).changes > 0,
    conta: (contaId) => conta.get(contaId),
    ativa: (id, contaId) => ativa.run(id, contaId),
    guardaRevisao: (contaId, revisao) => guardaRevisao.run(revisao, contaId),
    guardaDanificado: (id, save, erro, em) => guardaDanificado.run({ id, save, erro, em }).changes > 0,
  };
}
