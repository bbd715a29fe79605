// Serves a folder on loopback for browser tests of pages that need no game server.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import path from 'node:path';

const TIPOS = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript',
  '.json': 'application/json',
  '.png': 'image/png',
};

/** Listens on 127.0.0.1 on a free port; resolves to `{ url, close() }`. */
export async function serveFolder(raiz) {
  const base = path.resolve(raiz);
  const servidor = createServer(async (req, res) => {
    const caminho = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    let arquivo = path.join(base, caminho.endsWith('/') ? `${caminho}index.html` : caminho);
    if (!arquivo.startsWith(base + path.sep)) arquivo = '';
    try {
      const corpo = await readFile(arquivo);
      res.writeHead(200, { 'Content-Type': TIPOS[path.extname(arquivo)] ?? 'application/octet-stream' });
      res.end(corpo);
    } catch {
      res.writeHead(404).end();
    }
  });
  await new Promise((ok) => servidor.listen(0, '127.0.0.1', ok));
  return {
    url: `http://127.0.0.1:${servidor.address().port}/`,
    close: () => new Promise((ok) => servidor.close(ok)),
  };
}
