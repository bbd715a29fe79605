// What the review tools share: the local server, the client's asset handler and a headless
// Chromium page on it, and a place to write pictures (build/strip-review/ unless --out says).
import { mkdirSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { abreAmbiente } from '../e2e/support/ambiente.js';

const ROOT = resolve(fileURLToPath(import.meta.url), '../..');

/**
 * Runs `revisao({ pagina, servidor, grava })` on a fresh page of the client and closes
 * everything after; `grava(nome, png)` writes `nome`.png from a buffer or a PNG data URL.
 */
export async function revisa(revisao) {
  const { values } = parseArgs({ options: { out: { type: 'string', default: join(ROOT, 'build/strip-review') } } });
  mkdirSync(values.out, { recursive: true });
  const grava = (nome, png) => {
    const arquivo = join(values.out, `${nome}.png`);
    writeFileSync(arquivo, typeof png === 'string' ? Buffer.from(png.split(',')[1], 'base64') : png);
    console.log(arquivo);
  };
  const { jogo, harness, navegador, close } = await abreAmbiente();
  try {
    const pagina = await navegador.contexto.newPage();
    await pagina.goto(harness.url);
    await pagina.waitForSelector('.auth-cartao, .cliente');
    await revisao({ pagina, servidor: jogo, grava });
  } finally {
    await close();
  }
}
