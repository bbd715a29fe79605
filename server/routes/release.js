// The client release files for the launcher, served from one folder and never outside it.
import { createReadStream } from 'node:fs';
import { realpath, stat } from 'node:fs/promises';
import { extname, join, sep } from 'node:path';

const TIPOS = { '.json': 'application/json', '.txt': 'text/plain; charset=utf-8', '.sig': 'application/octet-stream' };

/** Whether a request path names a file inside the folder: plain segments, no dots, no hidden names. */
export function caminhoSeguro(caminho) {
  const partes = caminho.split('/');
  return partes.every((p) => p !== '' && !p.startsWith('.') && !/[\\\0]/.test(p));
}

export async function rotasDeRelease(app, { pasta }) {
  const raiz = await realpath(pasta);
  const naoHa = (reply) => reply.code(404).send({ erro: 'Não encontrado.' });

  app.get('/client/linux-amd64/*', async (request, reply) => {
    const caminho = request.params['*'];
    if (!caminhoSeguro(caminho)) return naoHa(reply);
    let real;
    try {
      // Resolves links too, so one pointing out of the folder is refused like "..".
      real = await realpath(join(raiz, caminho));
      if (!real.startsWith(raiz + sep) || !(await stat(real)).isFile()) return naoHa(reply);
    } catch {
      return naoHa(reply);
    }
    reply.type(TIPOS[extname(real)] ?? 'application/octet-stream');
    return reply.send(createReadStream(real));
  });
}
