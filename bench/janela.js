// The real desktop window under a private Xvfb display, showing a --conteudo folder whose page
// reports to a local receiver. No keyring: benchmark pages never log in.
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { escutaLocal } from '../e2e/support/loopback.js';
import { encerra } from '../e2e/support/processos.js';
import { startXvfb } from '../e2e/support/xvfb.js';

const DESKTOP = fileURLToPath(new URL('../build/bin/desktop', import.meta.url));

/**
 * A stand-in game server that receives the page's figures, posted as JSON to /api/bench, as
 * `resultado`. `atende(req, res)` may answer other paths first, returning true when it did.
 */
export async function receptor(atende = () => false) {
  let chegou;
  const resultado = new Promise((ok) => (chegou = ok));
  const servidor = await escutaLocal((req, res) => {
    if (atende(req, res)) return;
    let corpo = '';
    req.on('data', (d) => (corpo += d));
    req.on('end', () => {
      if (req.url === '/api/bench') chegou(JSON.parse(corpo));
      res.writeHead(req.url === '/api/bench' ? 200 : 404, { 'Content-Type': 'application/json' });
      res.end('{}');
    });
  });
  return { ...servidor, resultado };
}

/** `p`, or a failure naming `oque` after `s` seconds. */
export const prazo = (p, s, oque) =>
  Promise.race([p, new Promise((_, falha) => setTimeout(() => falha(new Error(`${oque}: nada em ${s} s`)), s * 1000).unref())]);

/**
 * Runs the window until `resultado` settles (at most `segundos`), then closes everything.
 * @param {{conteudo: string, origem: string, resultado: Promise<unknown>, segundos: number,
 *   tamanho?: {largura: number, altura: number}}} opcoes `tamanho` fixes the display and the
 *   window's saved size; without it both keep their defaults
 */
export async function naJanela({ conteudo, origem, resultado, segundos, tamanho }) {
  const x = await startXvfb(tamanho);
  const casa = mkdtempSync(join(tmpdir(), 'vh-bench-casa-'));
  mkdirSync(join(casa, 'config/Vellumhold'), { recursive: true });
  if (tamanho) {
    writeFileSync(join(casa, 'config/Vellumhold/config.json'), JSON.stringify({ ...tamanho, telaCheia: false, som: false }));
  }
  const env = {
    ...process.env, DISPLAY: x.display, HOME: casa, XDG_CONFIG_HOME: join(casa, 'config'), NO_AT_BRIDGE: '1',
    DBUS_SESSION_BUS_ADDRESS: 'unix:path=/nonexistent',
  };
  const programa = spawn(DESKTOP, ['--conteudo', conteudo, '--servidor', origem], { env, stdio: 'ignore' });
  try {
    return await prazo(resultado, segundos, 'janela');
  } finally {
    await encerra(programa);
    await x.close();
    rmSync(casa, { recursive: true, force: true });
  }
}
