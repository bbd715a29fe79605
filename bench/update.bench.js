// The updater's download of a fresh release against the local server, next to what bounds it in
// the same run: curl fetching the same files to disk and sha256sum hashing them. The target is
// the updater at most 1.1 × max(curl, sha256sum). Each figure is the best of a few rounds.
import { execFile, spawn } from 'node:child_process';
import { randomFillSync } from 'node:crypto';
import { mkdtemp, mkdir, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';

const run = promisify(execFile);
const RAIZ = fileURLToPath(new URL('..', import.meta.url));
const BIN = join(RAIZ, 'build/bin');
const ARQUIVOS = ['Vellumhold', 'dados/a.bin', 'dados/b.bin', 'sons/c.bin'];
const MIB = Number(process.env.MIB ?? 48);
const RODADAS = Number(process.env.RODADAS ?? 5);

async function cronometra(fn) {
  const inicio = performance.now();
  await fn();
  return performance.now() - inicio;
}

function iniciaServidor(dados, release) {
  const processo = spawn(process.execPath, [join(RAIZ, 'server/index.js'), '--port', '0', '--data', dados, '--release', release], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  return new Promise((ok, falha) => {
    processo.once('exit', (code) => falha(new Error(`servidor saiu (${code})`)));
    createInterface({ input: processo.stdout }).once('line', (linha) => {
      processo.removeAllListeners('exit');
      ok({ processo, origem: linha.replace(/^servidor em /, '') });
    });
  });
}

const pasta = await mkdtemp(join(tmpdir(), 'vh-update-bench-'));
let servidor;
try {
  const release = join(pasta, 'release');
  const bloco = Buffer.alloc(1 << 20);
  for (const nome of ARQUIVOS) {
    await mkdir(join(release, nome, '..'), { recursive: true });
    const partes = Array.from({ length: MIB }, () => Buffer.from(randomFillSync(bloco)));
    await writeFile(join(release, nome), Buffer.concat(partes));
  }
  const chave = join(pasta, 'chave');
  const { stdout: publica } = await run(join(BIN, 'release'), ['--chave', chave, '--nova-chave']);
  await run(join(BIN, 'release'), ['--chave', chave, '--versao', 'bench', release]);
  servidor = await iniciaServidor(join(pasta, 'dados'), release);
  const base = `${servidor.origem}/client/linux-amd64/`;
  const arquivos = ARQUIVOS.map((nome) => join(release, nome));

  const destino = join(pasta, 'destino');
  const limpa = () => rm(destino, { recursive: true, force: true });
  const medidas = {
    curl: async () => {
      await limpa();
      await mkdir(destino, { recursive: true });
      return cronometra(async () => {
        for (const [i, nome] of ARQUIVOS.entries()) {
          await run('curl', ['-sSf', '-H', 'Cache-Control: no-cache', '-o', join(destino, String(i)), base + nome]);
        }
      });
    },
    sha: () => cronometra(() => run('sha256sum', arquivos)),
    atualizador: async () => {
      await limpa();
      return cronometra(() => run(join(BIN, 'update-bench'), [base, destino, publica.trim()]));
    },
  };
  // Rounds alternate between the three, so a busy moment of the machine skews none of them.
  const melhor = { curl: Infinity, sha: Infinity, atualizador: Infinity };
  for (let i = 0; i < RODADAS; i++) {
    for (const [nome, mede] of Object.entries(medidas)) melhor[nome] = Math.min(melhor[nome], await mede());
  }
  const { curl, sha, atualizador } = melhor;
  const limite = Math.max(curl, sha);
  console.log(`${ARQUIVOS.length} files, ${ARQUIVOS.length * MIB} MiB, best of ${RODADAS}`);
  console.log(`curl to disk: ${curl.toFixed(0)} ms`);
  console.log(`sha256sum: ${sha.toFixed(0)} ms`);
  console.log(`updater: ${atualizador.toFixed(0)} ms, ratio to max(curl, sha256sum) ${(atualizador / limite).toFixed(2)} (target ≤ 1.10)`);
} finally {
  servidor?.processo.kill();
  await rm(pasta, { recursive: true, force: true });
}
