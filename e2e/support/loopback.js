// A plain HTTP server on a free loopback port, for the stand-ins the tests put behind a program.
import { createServer } from 'node:http';

/** Serves `handler` on 127.0.0.1; resolves to `{ origem, close() }`. */
export async function escutaLocal(handler) {
  const servidor = createServer(handler);
  await new Promise((ok) => servidor.listen(0, '127.0.0.1', ok));
  return {
    origem: `http://127.0.0.1:${servidor.address().port}`,
    close: () => {
      servidor.closeAllConnections();
      return new Promise((ok) => servidor.close(ok));
    },
  };
}
