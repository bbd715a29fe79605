// Start-up options: command-line flags, each defaulting to an environment variable, then to
// the values for playing on this machine.
import { isIP } from 'node:net';
import { homedir } from 'node:os';
import { join } from 'node:path';
import { parseArgs } from 'node:util';

const FLAGS = {
  host: 'VELLUMHOLD_HOST',
  port: 'VELLUMHOLD_PORT',
  data: 'VELLUMHOLD_DATA',
  release: 'VELLUMHOLD_RELEASE',
  cert: 'VELLUMHOLD_CERT',
  key: 'VELLUMHOLD_KEY',
};

/** The server's data folder when none is given: "Vellumhold" in the user's data directory. */
export function pastaDeDadosPadrao(env) {
  const base = env.XDG_DATA_HOME || join(env.HOME || homedir(), '.local', 'share');
  return join(base, 'Vellumhold');
}

export function ehLoopback(host) {
  if (host === 'localhost' || host === '::1') return true;
  return isIP(host) === 4 && host.startsWith('127.');
}

/**
 * @param {string[]} argv the arguments after the script name
 * @param {Record<string, string | undefined>} env
 * @returns {{host: string, port: number, data: string, release: string | null, cert: string | null, key: string | null}}
 * @throws {Error} with the text to print when an option is wrong
 */
export function lerOpcoes(argv, env) {
  const { values } = parseArgs({
    args: argv,
    options: Object.fromEntries(Object.keys(FLAGS).map((f) => [f, { type: 'string' }])),
    strict: true,
  });
  const valor = (f) => values[f] ?? (env[FLAGS[f]] || undefined);

  const portaTexto = valor('port') ?? '8787';
  const port = /^\d{1,5}$/.test(portaTexto) ? Number(portaTexto) : NaN;
  if (!(port >= 0 && port <= 65535)) throw new Error(`porta invalida: ${JSON.stringify(portaTexto)}`);

  const cert = valor('cert') ?? null;
  const key = valor('key') ?? null;
  if ((cert === null) !== (key === null)) throw new Error('--cert e --key vao juntos');

  const host = valor('host') ?? '127.0.0.1';
  // Passwords and session cookies must not cross a network in the clear.
  if (cert === null && !ehLoopback(host)) {
    throw new Error(`http sem TLS so em loopback: ${host} exige --cert e --key`);
  }
  return { host, port, data: valor('data') ?? pastaDeDadosPadrao(env), release: valor('release') ?? null, cert, key };
}
