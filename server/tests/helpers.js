// A server on port 0 over a database in a fresh temporary folder, and a client that keeps the
// session cookie the way the desktop proxy does.
import { randomUUID } from 'node:crypto';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { criaServidor } from '../app.js';
import { abreBanco } from '../storage/database.js';
import { editaSave } from './saves.js';

export const SENHA = 'cavalo bateria grampo';

/** @param {{agora?: () => number, release?: string, relatorios?: object}} [opcoes] */
export async function iniciaServidor(opcoes = {}) {
  const pasta = await mkdtemp(join(tmpdir(), 'vh-servidor-'));
  const db = abreBanco(pasta);
  const app = await criaServidor({ db, dados: pasta, ...opcoes });
  await app.listen({ host: '127.0.0.1', port: 0 });
  return {
    url: `http://127.0.0.1:${app.server.address().port}`,
    app,
    db,
    pasta,
    async fecha() {
      await app.close();
      db.close();
      await rm(pasta, { recursive: true, force: true });
    },
  };
}

export function cliente(url) {
  let cookie = null;
  async function pede(caminho, corpo, metodo = corpo === undefined ? 'GET' : 'POST') {
    const headers = corpo === undefined ? {} : { 'Content-Type': 'application/json' };
    if (cookie) headers.Cookie = cookie;
    const r = await fetch(url + caminho, {
      method: metodo,
      headers,
      body: corpo === undefined ? undefined : typeof corpo === 'string' ? corpo : JSON.stringify(corpo),
    });
    const setCookie = r.headers.get('set-cookie');
    const sessao = setCookie?.match(/^pw_session=([^;]*)/);
    if (sessao) cookie = sessao[1] && !/Max-Age=0/.test(setCookie) ? `pw_session=${sessao[1]}` : null;
    const texto = await r.text();
    const json = r.headers.get('content-type')?.startsWith('application/json');
    return { status: r.status, headers: r.headers, texto, corpo: json ? JSON.parse(texto) : null };
  }
  return {
    pede,
    get cookie() {
      return cookie;
    },
    set cookie(valor) {
      cookie = valor;
    },
    /** One /api/game command; the answer's body. */
    async comando(action, args = {}, requestId = randomUUID()) {
      return (await pede('/api/game', { action, args, revision: 0, requestId })).corpo;
    },
  };
}

/** Registers an account with one mage and logs in; the logged-in client. */
export async function entra(url, usuario, { nick = 'Heroi', cls = 'mage' } = {}) {
  const c = cliente(url);
  const r = await c.pede('/api/register', { usuario, senha: SENHA, nick, cls });
  if (r.status !== 201) throw new Error(`cadastro: ${r.texto}`);
  const l = await c.pede('/api/login', { usuario, senha: SENHA });
  if (l.status !== 200) throw new Error(`login: ${l.texto}`);
  return c;
}

/**
 * Edits the stored save of `usuario`'s active character on the in-process server `s`, which
 * first drops the record it holds in memory so that the edit is what it loads next.
 * @param {{db: object, app: object}} s
 * @param {string} usuario
 * @param {(jogo: object) => void} muda
 */
export function mudaSave(s, usuario, muda) {
  const { id } = s.db.prepare('SELECT id FROM contas WHERE chave = ?').get(usuario);
  s.app.turno.esquece(id);
  return editaSave(s.db, id, muda);
}
