// The wire calls to the game server. Every call resolves, never rejects: failures come back as
// an object whose `erro` holds the text to show.

const JSON_CABECALHOS = { 'Content-Type': 'application/json' };

/** Shown by the login screen when an account call fails outside the server's own answers. */
export const FALHA_PROCESSAR = 'Falhou ao processar. Recarregue a pagina.';

/**
 * Account call: a POST with the JSON body when there is one, a plain GET otherwise; the parsed
 * answer whatever its status, since the account screens read `erro` and `campo` themselves.
 * @param {string} caminho
 * @param {object} [corpo]
 */
export async function chamadaConta(caminho, corpo) {
  try {
    const init = corpo === undefined ? {} : { method: 'POST', headers: JSON_CABECALHOS, body: JSON.stringify(corpo) };
    const resposta = await fetch(caminho, init);
    const dados = await resposta.json();
    return dados !== null && typeof dados === 'object' ? dados : { erro: FALHA_PROCESSAR };
  } catch {
    return { erro: FALHA_PROCESSAR };
  }
}

/**
 * A side call beside the command queue, with its time-out and its own failure texts.
 * @param {string} caminho
 * @param {object} corpo
 * @param {{falha: string, demorou: string, conexao: string}} textos
 * @returns {Promise<object>} the answer, or `{erro}`
 */
async function chamadaLateral(caminho, corpo, textos, ms = 8000) {
  let resposta;
  try {
    resposta = await fetch(caminho, {
      method: 'POST',
      headers: JSON_CABECALHOS,
      body: JSON.stringify(corpo),
      signal: AbortSignal.timeout(ms),
    });
  } catch (e) {
    return { erro: e?.name === 'TimeoutError' ? textos.demorou : textos.conexao };
  }
  let dados;
  try {
    dados = await resposta.json();
  } catch (e) {
    if (e?.name === 'TimeoutError') return { erro: textos.demorou };
    return { erro: resposta.ok ? textos.conexao : textos.falha };
  }
  if (!resposta.ok) return { erro: (typeof dados?.erro === 'string' && dados.erro) || textos.falha };
  return dados !== null && typeof dados === 'object' ? dados : { erro: textos.conexao };
}

/** Ranking page for a filter (`cls`, `nivelMin`, `nivelMax`, `busca`). */
export function pedeRanking(filtro) {
  return chamadaLateral('/api/ranking', { filtro }, {
    falha: 'Falha ao carregar o placar.',
    demorou: 'O placar demorou a responder.',
    conexao: 'Sem conexão com o placar.',
  });
}

/** Market snapshot for a filter (`busca`, `slot`, `raridade`, `ordem`, `meus`). */
export function pedeMercado(filtro) {
  return chamadaLateral('/api/market', { filtro }, {
    falha: 'Falha ao carregar a feira.',
    demorou: 'A feira demorou a responder.',
    conexao: 'Sem conexão com a feira.',
  });
}

/** One arena action; a failure reads as being out of the arena, with the reason in `erro`. */
export async function pedeArena(acao, args = {}) {
  const dados = await chamadaLateral('/api/arena', { acao, args }, {
    falha: 'Falha na arena.',
    demorou: 'A arena demorou a responder.',
    conexao: 'Sem conexão com a arena.',
  });
  return typeof dados.erro === 'string' && dados.situacao === undefined ? { situacao: 'fora', erro: dados.erro } : dados;
}

/**
 * One command to `/api/game`. Rejects on any failure with the text to show: the platform's
 * message for a time-out or a network error, the parser's for an answer that is not JSON, the
 * answer's `erro` (or "Falha na conexão.") for a status outside 2xx.
 */
export async function enviaComando(corpo) {
  const resposta = await fetch('/api/game', {
    method: 'POST',
    headers: JSON_CABECALHOS,
    body: JSON.stringify(corpo),
    signal: AbortSignal.timeout(10_000),
  });
  const dados = await resposta.json();
  if (!resposta.ok) throw new Error((typeof dados?.erro === 'string' && dados.erro) || 'Falha na conexão.');
  return dados;
}
