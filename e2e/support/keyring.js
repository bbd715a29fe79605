// A private D-Bus session with an unlocked gnome-keyring, so programs under test use a real
// Secret Service without ever touching the user's own keyring.
import { spawn, execFile } from 'node:child_process';
import { mkdtemp, mkdir, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { encerra, espera } from './processos.js';

const run = promisify(execFile);

/** Resolves to `{ env, close() }`; `env` holds the bus address and private home folders. */
export async function startKeyring() {
  const casa = await mkdtemp(path.join(tmpdir(), 'vh-keyring-'));
  const env = {
    ...process.env,
    HOME: casa,
    XDG_DATA_HOME: path.join(casa, 'data'),
    XDG_CONFIG_HOME: path.join(casa, 'config'),
    XDG_RUNTIME_DIR: path.join(casa, 'run'),
  };
  await Promise.all(['data', 'config', 'run'].map((d) => mkdir(path.join(casa, d), { mode: 0o700 })));

  // Our own bus configuration, without service activation: nothing but the daemon started here
  // can answer for the keyring (an activated one would come up locked, with no login collection).
  const configuracao = path.join(casa, 'barramento.conf');
  await writeFile(
    configuracao,
    `<busconfig><type>session</type><listen>unix:path=${path.join(casa, 'bus')}</listen>` +
      '<auth>EXTERNAL</auth><policy context="default"><allow send_destination="*" eavesdrop="true"/>' +
      '<allow eavesdrop="true"/><allow own="*"/></policy></busconfig>\n',
  );
  const barramento = spawn('dbus-daemon', [`--config-file=${configuracao}`, '--nofork', '--print-address=1'], {
    env,
    stdio: ['ignore', 'pipe', 'ignore'],
  });
  const endereco = await new Promise((ok, falha) => {
    let saida = '';
    barramento.stdout.on('data', (d) => {
      saida += d;
      if (saida.includes('\n')) ok(saida.trim());
    });
    barramento.once('exit', (code) => falha(new Error(`dbus-daemon saiu (${code})`)));
  });
  env.DBUS_SESSION_BUS_ADDRESS = endereco;

  const chaveiro = spawn(
    'gnome-keyring-daemon',
    ['--foreground', '--unlock', '--components=secrets'],
    { env, stdio: ['pipe', 'ignore', 'ignore'] },
  );
  chaveiro.stdin.end('senha-de-teste');
  // Ready once the login collection answers.
  const colecao = [
    '--session',
    '--print-reply',
    '--dest=org.freedesktop.secrets',
    '/org/freedesktop/secrets/collection/login',
    'org.freedesktop.DBus.Properties.Get',
    'string:org.freedesktop.Secret.Collection',
    'string:Label',
  ];
  await espera(() => run('dbus-send', colecao, { env }).then(() => true, () => false), 'gnome-keyring responder');

  return {
    env,
    async close() {
      await encerra(chaveiro);
      await encerra(barramento);
      await rm(casa, { recursive: true, force: true });
    },
  };
}

/** The secret stored under these attributes, or '' when there is none. */
export async function lookupSecret(env, atributos) {
  try {
    const { stdout } = await run('secret-tool', ['lookup', ...Object.entries(atributos).flat()], { env });
    return stdout;
  } catch {
    return '';
  }
}
