// The market's listings as rows, with the item held in escrow. Each operation moves gold and
// items in the acting character's record through the market rules and changes the listing in
// the same transaction; the caller saves that record inside it too (a command's transaction),
// so a refusal or a crash leaves both as they were. Nothing here touches another character's
// record: a buyer pays into the listing, and the seller collects at its own settlement.
import {
  DURACAO_ANUNCIO_H,
  LIMITE_ANUNCIOS,
  MOEDAS,
} from '../../desktop/frontend/dist/src/game/market/pricing.js';
import { padraoDeBusca } from './ranking.js';

export const NAO_DISPONIVEL = 'Esse anúncio não está mais disponível.';
const JA_SAIU = 'Esse anúncio já foi vendido ou retirado.';
const DURACAO_MS = DURACAO_ANUNCIO_H * 3_600_000;
// The newest listings are what a player scrolls; a narrower filter finds the rest.
export const VITRINE_MAX = 200;
/** The orders of the snapshot: columns and directions, the id last so equal values keep a fixed order. */
export const ORDENS = {
  recentes: [['criado_em', 'DESC'], ['id', 'DESC']],
  preco: [['preco', 'ASC'], ['id', 'ASC']],
  'preco-desc': [['preco', 'DESC'], ['id', 'DESC']],
  vence: [['expira_em', 'ASC'], ['id', 'ASC']],
};
// Each filter's condition, written into the statement only when the filter is set, so the
// planner sees the index it can use; the values are always bound.
const FILTROS = [
  ['slot', 'slot = @slot'],
  ['raridade', 'raridade = @raridade'],
  ['conta', 'vendedor_conta = @conta'],
  ['busca', "nome LIKE @busca ESCAPE '\\'"],
];
const ordemSql = (ordem, prefixo = '') => ORDENS[ordem].map(([coluna, direcao]) => `${prefixo}${coluna} ${direcao}`).join(', ');

// How the rules name the stored statuses. A settled sale is still a sale to them; only the
// settlement itself must never see it again, and it reads only unsettled ones.
const STATUS_DA_REGRA = {
  aberto: 'active',
  vendido: 'sold',
  liquidado: 'sold',
  cancelado: 'cancelled',
  expirado: 'expired',
};

/** A row as the market rules read a listing. */
function paraRegra(linha, t) {
  return {
    id: linha.id,
    status: STATUS_DA_REGRA[linha.status],
    vencido: linha.status === 'aberto' && linha.expira_em <= t,
    seller_id: linha.vendedor_conta,
    price: linha.preco,
    item: JSON.parse(linha.item),
  };
}

// A listing this request could not take: the rules, run on a copy that is then dropped, name
// the refusal in their own order; a row another writer took between the read and the claim
// would pass them, and is refused all the same.
function recusaSemTocar(regra, texto) {
  regra();
  throw new Error(texto);
}

/**
 * @typedef {object} Quem the acting character
 * @property {object} jogo its game record, changed by the rules
 * @property {number} contaId
 * @property {number} personagemId
 * @typedef {object} Regras the market rules; each throws its refusal and then changes nothing,
 * and dates its history entries with the time it is given last
 * @property {(jogo: object, pedido: object, ativos: number, agora: number) => {item: object, deposito: number, moeda: string}} retiraParaAnuncio
 * @property {(jogo: object, anuncio: object | null, compradorId: number, agora: number) => {item: object, preco: number}} aplicaCompra
 * @property {(jogo: object, anuncio: object | null, donoId: number, agora: number) => {item: object}} aplicaCancelamento
 * @property {(jogo: object, anuncios: object[], agora: number) => {vendidos: number[], devolvidos: number[], vencidos: number[]}} aplicaLiquidacao
 */

/**
 * The listings' operations. Called inside a transaction they join it; alone, each is its own.
 * @param {import('better-sqlite3').Database} db
 * @param {{regras: Regras, agora?: () => number}} opcoes
 */
export function criaMercado(db, { regras, agora = Date.now }) {
  const le = db.prepare('SELECT * FROM anuncios WHERE id = ?');
  const ativos = db.prepare(
    "SELECT COUNT(*) AS n FROM anuncios WHERE vendedor_conta = ? AND status = 'aberto' AND expira_em > ?",
  );
  const insere = db.prepare(`
    INSERT INTO anuncios (vendedor_conta, vendedor_personagem, item, slot, raridade, nome, preco, moeda, deposito, criado_em, expira_em)
    VALUES (@conta, @personagem, @item, @slot, @raridade, @nome, @preco, @moeda, @deposito, @t, @expira)`);
  // Every change of status names the status it leaves: of two requests for one listing only
  // the first finds it there.
  const vende = db.prepare(`
    UPDATE anuncios SET status = 'vendido', comprador_conta = @conta, comprador_personagem = @personagem, vendido_em = @t
    WHERE id = @id AND status = 'aberto' AND expira_em > @t`);
  const retira = db.prepare("UPDATE anuncios SET status = 'cancelado' WHERE id = ? AND vendedor_conta = ? AND status = 'aberto'");
  const recebe = db.prepare(
    "UPDATE anuncios SET status = 'liquidado' WHERE vendedor_personagem = ? AND status = 'vendido' RETURNING *",
  );
  const vencidos = db.prepare(
    "SELECT * FROM anuncios WHERE vendedor_personagem = ? AND status = 'aberto' AND expira_em <= ? ORDER BY id",
  );
  const devolve = db.prepare("UPDATE anuncios SET status = 'expirado' WHERE id = ? AND status = 'aberto'");
  const aLiquidar = db.prepare(`
    SELECT EXISTS (SELECT 1 FROM anuncios WHERE vendedor_personagem = @personagem AND status = 'vendido')
      OR (@emCasa AND EXISTS (SELECT 1 FROM anuncios WHERE vendedor_personagem = @personagem AND status = 'aberto' AND expira_em <= @t))
      AS sim`);
  const naFeira = db.prepare(
    "SELECT COUNT(*) AS n FROM anuncios WHERE vendedor_personagem = ? AND status IN ('aberto', 'vendido')",
  );
  const aReceber = db.prepare("SELECT COUNT(*) AS n FROM anuncios WHERE vendedor_conta = ? AND status = 'vendido'");
  // The ids are chosen and ordered first, narrow rows only; the items are read for those alone.
  const vitrines = new Map();
  function vitrineSql(ordem, usados) {
    const chave = `${ordem}:${usados.join()}`;
    if (!vitrines.has(chave)) {
      const condicoes = ["status = 'aberto'", 'expira_em > @t', ...FILTROS.filter(([f]) => usados.includes(f)).map(([, sql]) => sql)];
      vitrines.set(chave, db.prepare(`
        WITH escolhidos AS (
          SELECT id FROM anuncios WHERE ${condicoes.join(' AND ')} ORDER BY ${ordemSql(ordem)} LIMIT ${VITRINE_MAX}
        )
        SELECT a.id, a.item, a.preco, a.vendedor_conta, a.expira_em, p.nick AS vendedor
        FROM escolhidos e JOIN anuncios a ON a.id = e.id LEFT JOIN personagens p ON p.id = a.vendedor_personagem
        ORDER BY ${ordemSql(ordem, 'a.')}`));
    }
    return vitrines.get(chave);
  }

  return {
    /**
     * Takes the item out of the record into a new listing.
     * @param {Quem} quem
     * @param {{origem: string, index: number, itemId?: string, preco: number, moeda?: string}} pedido
     * @returns {{id: number}}
     */
    anuncia: db.transaction(({ jogo, contaId, personagemId }, pedido) => {
      const t = agora();
      const { item, deposito, moeda } = regras.retiraParaAnuncio(jogo, pedido, ativos.get(contaId, t).n, t);
      const { lastInsertRowid } = insere.run({
        conta: contaId,
        personagem: personagemId,
        item: JSON.stringify(item),
        slot: item.slot,
        raridade: item.rar.id,
        nome: item.nome,
        preco: pedido.preco,
        moeda,
        deposito,
        t,
        expira: t + DURACAO_MS,
      });
      return { id: Number(lastInsertRowid) };
    }),

    /**
     * Pays the listing's price and takes its item.
     * @param {Quem} quem
     * @param {number} id
     * @returns {{item: object, preco: number}}
     */
    compra: db.transaction(({ jogo, contaId, personagemId }, id) => {
      const t = agora();
      const linha = le.get(id);
      const tomado = linha !== undefined && vende.run({ id, conta: contaId, personagem: personagemId, t }).changes === 1;
      const anuncio = linha ? paraRegra(linha, t) : null;
      if (!tomado) recusaSemTocar(() => regras.aplicaCompra(structuredClone(jogo), anuncio, contaId, t), NAO_DISPONIVEL);
      return regras.aplicaCompra(jogo, anuncio, contaId, t);
    }),

    /**
     * Withdraws one of the account's listings, its item back in the record.
     * @param {Quem} quem
     * @param {number} id
     * @returns {{item: object}}
     */
    cancela: db.transaction(({ jogo, contaId }, id) => {
      const t = agora();
      const linha = le.get(id);
      const tomado = linha !== undefined && retira.run(id, contaId).changes === 1;
      const anuncio = linha ? paraRegra(linha, t) : null;
      if (!tomado) recusaSemTocar(() => regras.aplicaCancelamento(structuredClone(jogo), anuncio, contaId, t), JA_SAIU);
      return regras.aplicaCancelamento(jogo, anuncio, contaId, t);
    }),

    /**
     * Pays the character's sales and takes back its expired items. A sale is marked settled in
     * the transaction that pays it, so it is paid once however many settlements run.
     * @param {Quem} quem
     * @returns {{vendidos: number[], devolvidos: number[], vencidos: number[]}}
     */
    /** Whether the character has sales to collect, or, at home, expired items to take back. */
    temALiquidar: (personagemId, emCasa) =>
      aLiquidar.get({ personagem: personagemId, emCasa: emCasa ? 1 : 0, t: agora() }).sim === 1,

    /** Listings of the character still in escrow or waiting to pay it. */
    naFeira: (personagemId) => naFeira.get(personagemId).n,

    /**
     * The market as the account sees it, filtered and ordered.
     * @param {{busca: string, slot: string, raridade: string, ordem: string, meus: boolean}} filtro
     * @param {number} contaId
     */
    vitrine(filtro, contaId) {
      const t = agora();
      const busca = filtro.busca.trim();
      const valores = {
        slot: filtro.slot || null,
        raridade: filtro.raridade || null,
        conta: filtro.meus ? contaId : null,
        busca: busca === '' ? null : padraoDeBusca(busca),
      };
      const usados = FILTROS.map(([f]) => f).filter((f) => valores[f] !== null);
      const linhas = vitrineSql(filtro.ordem, usados).all({ t, ...Object.fromEntries(usados.map((f) => [f, valores[f]])) });
      return {
        anuncios: linhas.map((l) => ({
          id: l.id,
          item: JSON.parse(l.item),
          preco: l.preco,
          vendedor: l.vendedor ?? '',
          minha: l.vendedor_conta === contaId,
          expiraEm: new Date(l.expira_em).toISOString(),
        })),
        meus: ativos.get(contaId, t).n,
        limite: LIMITE_ANUNCIOS,
        aReceber: aReceber.get(contaId).n,
        moedas: MOEDAS,
        duracaoHoras: DURACAO_ANUNCIO_H,
        agora: new Date(t).toISOString(),
      };
    },

    liquida: db.transaction(({ jogo, personagemId }) => {
      const t = agora();
      const anuncios = [...recebe.all(personagemId), ...vencidos.all(personagemId, t)];
      if (anuncios.length === 0) return { vendidos: [], devolvidos: [], vencidos: [] };
      const r = regras.aplicaLiquidacao(jogo, anuncios.map((linha) => paraRegra(linha, t)), t);
      for (const id of r.devolvidos) devolve.run(id);
      return r;
    }),
  };
}
