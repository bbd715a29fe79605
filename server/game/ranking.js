// The server's ranking: every character ordered by level, then by the tier of the highest hunt
// it has opened. Characters equal on both share a position, so a position is the number of
// characters strictly ahead plus one, read from the count of characters per class, level and
// tier that the database keeps (a few hundred groups), never from numbering every row.
import { CLASSES } from '../../desktop/frontend/dist/src/game/classes.js';
import { normalizeHideout } from '../../desktop/frontend/dist/src/game/hideout.js';
import { HUNTS } from '../../desktop/frontend/dist/src/game/hunts.js';

export const LIMITE_RANKING = 100;
export const NIVEL_FILTRO_MIN = 1;
export const NIVEL_FILTRO_MAX = 999;
export const BUSCA_MAX = 40;

export class FiltroInvalido extends Error {}

/** Tier of the highest hunt the hideout has opened (1 for a record without one). */
export const tierDaCasa = (casa) => HUNTS[casa?.unlocked]?.tier ?? 1;

/** The tier of a stored save text, converting older hideouts; 1 when the text is not a save. */
export function tierDoSave(texto) {
  try {
    const casa = JSON.parse(texto)?.hideout;
    return casa !== null && typeof casa === 'object' ? tierDaCasa(normalizeHideout(casa)) : 1;
  } catch {
    return 1;
  }
}

/** A pattern for LIKE that finds `busca` anywhere, with its own `%`, `_` and `\` taken literally. */
export const padraoDeBusca = (busca) => `%${busca.replace(/[\\%_]/g, (c) => `\\${c}`)}%`;

function nivelDoFiltro(valor) {
  if (valor === null || valor === undefined) return null;
  const texto = String(valor).trim();
  if (texto === '') return null;
  if (!/^\d{1,9}$/.test(texto)) throw new FiltroInvalido('Nível inválido no filtro.');
  return Math.min(NIVEL_FILTRO_MAX, Math.max(NIVEL_FILTRO_MIN, Number(texto)));
}

/**
 * The filter as the query uses it: `cls` null for every class, levels as whole numbers held to
 * 1..999 (null when the box was empty), the search trimmed (null when empty).
 * @throws {FiltroInvalido}
 */
export function normalizaFiltro(filtro = {}) {
  const cls = filtro.cls ?? '';
  if (cls !== '' && !Object.hasOwn(CLASSES, cls)) throw new FiltroInvalido('Classe inválida no filtro.');
  const busca = String(filtro.busca ?? '').trim();
  return { cls: cls || null, min: nivelDoFiltro(filtro.nivelMin), max: nivelDoFiltro(filtro.nivelMax), busca: busca || null };
}

const chave = (...partes) => partes.join('|');

/**
 * Positions on the server and within each class from the counts of characters per class, level
 * and tier, given in any order.
 * @param {{cls: string, nivel: number, tier: number, n: number}[]} grupos
 */
export function posicoesDosGrupos(grupos) {
  const ordem = [...grupos].sort((a, b) => b.nivel - a.nivel || b.tier - a.tier);
  const geral = new Map();
  const classe = new Map();
  const naClasse = new Map();
  let frente = 0;
  let anterior = null;
  let empate = 0;
  for (const g of ordem) {
    const k = chave(g.nivel, g.tier);
    if (k !== anterior) {
      frente += empate;
      empate = 0;
      anterior = k;
      geral.set(k, frente + 1);
    }
    empate += g.n;
    const daClasse = naClasse.get(g.cls) ?? 0;
    classe.set(chave(g.cls, g.nivel, g.tier), daClasse + 1);
    naClasse.set(g.cls, daClasse + g.n);
  }
  return {
    geral: (c) => geral.get(chave(c.nivel, c.tier)),
    classe: (c) => classe.get(chave(c.cls, c.nivel, c.tier)),
  };
}

/** Whether a group of characters passes the class and level parts of the filter. */
const noFiltro = (f, g) =>
  (f.cls === null || g.cls === f.cls) && (f.min === null || g.nivel >= f.min) && (f.max === null || g.nivel <= f.max);

const COLUNAS = 'id, conta_id, nick, cls, nivel, tier';
const ORDEM = 'ORDER BY nivel DESC, tier DESC, id';

/** @param {import('better-sqlite3').Database} db */
export function criaRanking(db) {
  const grupos = db.prepare('SELECT cls, nivel, tier, n FROM ranking_grupos');
  const topo = db.prepare(`SELECT ${COLUNAS} FROM personagens ${ORDEM} LIMIT 1`);
  const daConta = db.prepare(`SELECT ${COLUNAS} FROM personagens WHERE conta_id = ? ${ORDEM}`);
  // One statement per combination of filters in use; only fixed fragments enter the text.
  const consultas = new Map();
  function consulta(f) {
    const partes = [];
    if (f.cls !== null) partes.push('cls = @cls');
    if (f.min !== null) partes.push('nivel >= @min');
    if (f.max !== null) partes.push('nivel <= @max');
    if (f.busca !== null) partes.push("nick LIKE @busca ESCAPE '\\'");
    const onde = partes.length ? `WHERE ${partes.join(' AND ')}` : '';
    let c = consultas.get(onde);
    if (!c) {
      c = {
        linhas: db.prepare(`SELECT ${COLUNAS} FROM personagens ${onde} ${ORDEM} LIMIT @limite`),
        total: db.prepare(`SELECT COUNT(*) AS n FROM personagens ${onde}`),
      };
      consultas.set(onde, c);
    }
    return c;
  }

  return {
    /**
     * The ranking page of `filtro` as seen by account `contaId`.
     * @throws {FiltroInvalido}
     */
    pagina(filtro, contaId) {
      const f = normalizaFiltro(filtro);
      const contagem = grupos.all();
      const pos = posicoesDosGrupos(contagem);
      const linha = (c) => ({
        posicao: pos.geral(c),
        posicaoClasse: pos.classe(c),
        nick: c.nick,
        cls: c.cls,
        nivel: c.nivel,
        tier: c.tier,
        meu: c.conta_id === contaId,
      });
      const params = { cls: f.cls, min: f.min, max: f.max, limite: LIMITE_RANKING };
      if (f.busca !== null) params.busca = padraoDeBusca(f.busca);
      const c = consulta(f);
      const linhas = c.linhas.all(params);
      // Without a name search the groups hold the count; a short page is its own count.
      let total;
      if (linhas.length < LIMITE_RANKING) total = linhas.length;
      else if (f.busca !== null) total = c.total.get(params).n;
      else total = contagem.filter((g) => noFiltro(f, g)).reduce((soma, g) => soma + g.n, 0);
      const primeiro = topo.get();
      return {
        linhas: linhas.map(linha),
        meus: daConta.all(contaId).map(linha),
        ...(primeiro && { topo: linha(primeiro) }),
        total,
        limite: LIMITE_RANKING,
      };
    },
  };
}
