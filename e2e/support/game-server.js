// The local reference game server in a throw-away data folder, for end-to-end tests.
import { spawn } from 'node:child_process';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';
import { encerra } from './processos.js';

const SERVIDOR = fileURLToPath(new URL('../../server/index.js', import.meta.url));

function inicia(dados, porta) {
  const processo = spawn(process.execPath, [SERVIDOR, '--host', '127.0.0.1', '--port', String(porta), '--data', dados], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  return new Promise((ok, falha) => {
    processo.once('error', falha);
    processo.once('exit', (code) => falha(new Error(`servidor saiu (${code})`)));
    createInterface({ input: processo.stdout }).once('line', (linha) => {
      processo.removeAllListeners('exit');
      const origem = linha.replace(/^servidor em /, '');
      ok({ processo, origem });
    });
  });
}

/** Resolves to `{ origem, dados, para(), volta(), close() }`; `volta` restarts on the same port and data. */
export async function startGameServer() {
  const dados = await mkdtemp(path.join(tmpdir(), 'vh-servidor-'));
  let atual = await inicia(dados, 0);
  const porta = new URL(atual.origem).port;
  return {
    origem: atual.origem,
    dados,
    para: () => encerra(atual.processo),
    async volta() {
      atual = await inicia(dados, porta);
    },
    async close() {
      await encerra(atual.processo);
      await rm(dados, { recursive: true, force: true });
    },
  };
}
