// The client's read-only snapshot of the player market, read beside the command queue. Replies
// can come back out of order when the player changes the filter quickly, so only the reply to
// the latest request is ever applied. Listings are timed by the server's clock, since the
// computer's may be off by hours.

import { pedeMercado } from './api.js';
import { DURACAO_ANUNCIO_H, LIMITE_ANUNCIOS, MOEDAS } from '../game/market/pricing.js';

const CAMPOS = ['anuncios', 'meus', 'limite', 'aReceber', 'moedas', 'duracaoHoras', 'agora'];

/**
 * A market snapshot. `pede` posts the filter and resolves to the answer or `{erro}`; `agora`
 * is the local clock in milliseconds.
 * @param {{pede?: (filtro: object) => Promise<object>, agora?: () => number}} [opcoes]
 */
export function criaFeira({ pede = pedeMercado, agora = Date.now } = {}) {
  const estado = {
    anuncios: [],
    meus: 0,
    limite: LIMITE_ANUNCIOS,
    aReceber: 0,
    moedas: { ...MOEDAS },
    duracaoHoras: DURACAO_ANUNCIO_H,
    carregado: false,
    carregando: false,
    erro: '',
    versao: 0,
    desvio: 0,
    filtro: {},
  };
  const ouvintes = new Set();
  let sequencia = 0;

  function aplica(resposta) {
    if (typeof resposta?.erro === 'string') {
      estado.erro = resposta.erro;
      return;
    }
    for (const campo of CAMPOS) if (resposta[campo] !== undefined) estado[campo] = resposta[campo];
    const servidor = Date.parse(resposta.agora);
    if (Number.isFinite(servidor)) estado.desvio = servidor - agora();
    estado.carregado = true;
    estado.erro = '';
  }

  /** Asks for the listings of `filtro` (by default the last one). @returns {Promise<void>} */
  async function atualizar(filtro = estado.filtro) {
    const minha = ++sequencia;
    estado.filtro = filtro;
    estado.carregando = true;
    const resposta = await pede(filtro);
    if (minha !== sequencia) return;
    aplica(resposta);
    estado.carregando = false;
    estado.versao += 1;
    for (const f of [...ouvintes]) f(estado);
  }

  /** Calls `f` after every applied reply; returns the function that stops it. */
  function ouvir(f) {
    ouvintes.add(f);
    return () => ouvintes.delete(f);
  }

  /** Seconds left on a listing by the server's clock. */
  function restante(anuncio) {
    const fim = Date.parse(anuncio.expiraEm);
    if (!Number.isFinite(fim)) return 0;
    return Math.max(0, (fim - (agora() + estado.desvio)) / 1000);
  }

  return { estado, atualizar, ouvir, restante };
}
