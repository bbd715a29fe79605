// A stand-in game server for the desktop tests: sets the session cookie, echoes what reached it
// and collects what the fixture page reports.
import { escutaLocal } from './loopback.js';

export const TOKEN = 'ab'.repeat(32);

/** Resolves to `{ origem, relato, proximoSom(), close() }`. */
export async function startGameStub() {
  let entregaRelato;
  const relato = new Promise((ok) => (entregaRelato = ok));
  const sons = [];
  let esperandoSom = null;
  const servidor = await escutaLocal((req, res) => {
    let corpo = '';
    req.on('data', (d) => (corpo += d));
    req.on('end', () => {
      const json = (status, valor, extra = {}) => {
        res.writeHead(status, { 'Content-Type': 'application/json', ...extra });
        res.end(JSON.stringify(valor));
      };
      if (req.url === '/api/entrar' && req.method === 'POST') {
        json(200, { recebido: JSON.parse(corpo) }, { 'Set-Cookie': `pw_session=${TOKEN}; Path=/; HttpOnly` });
      } else if (req.url === '/api/quem') {
        json(200, {
          cookie: req.headers.cookie ?? null,
          versao: req.headers['x-client-version'] ?? null,
          origem: req.headers.origin ?? null,
        });
      } else if (req.url === '/api/relatorio' && req.method === 'POST') {
        entregaRelato(JSON.parse(corpo));
        json(200, {});
      } else if (req.url === '/api/som' && req.method === 'POST') {
        sons.push(JSON.parse(corpo).som);
        esperandoSom?.();
        json(200, {});
      } else {
        json(404, { erro: 'não há' });
      }
    });
  });
  return {
    origem: servidor.origem,
    relato,
    /** The next value of the page's sound flag after the `n` already seen. */
    async som(n) {
      while (sons.length <= n) await new Promise((ok) => (esperandoSom = ok));
      return sons[n];
    },
    close: servidor.close,
  };
}
