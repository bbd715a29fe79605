// Starts the local reference game server: node server/index.js [--host H] [--port P]
// [--data DIR] [--release DIR] [--cert FILE --key FILE]
import { readFileSync } from 'node:fs';
import { criaServidor } from './app.js';
import { lerOpcoes } from './options.js';
import { abreBanco, BancoEmUso } from './storage/database.js';

let opcoes;
try {
  opcoes = lerOpcoes(process.argv.slice(2), process.env);
} catch (e) {
  console.error(`servidor: ${e.message}`);
  process.exit(1);
}

const tls = opcoes.cert === null ? null : { cert: readFileSync(opcoes.cert), key: readFileSync(opcoes.key) };
let db;
try {
  db = abreBanco(opcoes.data);
} catch (e) {
  if (!(e instanceof BancoEmUso)) throw e;
  console.error(`servidor: ${e.message}`);
  process.exit(1);
}
const app = await criaServidor({
  db,
  dados: opcoes.data,
  release: opcoes.release,
  tls,
  logger: { level: 'warn' },
});
await app.listen({ host: opcoes.host, port: opcoes.port });

const { address, port } = app.server.address();
const host = address.includes(':') ? `[${address}]` : address;
console.log(`servidor em ${tls ? 'https' : 'http'}://${host}:${port}`);

for (const sinal of ['SIGINT', 'SIGTERM']) {
  process.once(sinal, async () => {
    await app.close();
    db.close();
    process.exit(0);
  });
}
