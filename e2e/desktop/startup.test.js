import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';

const DESKTOP = fileURLToPath(new URL('../../build/bin/desktop', import.meta.url));
const DATA_HORA = String.raw`\d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2} `;

// No display: a run that got as far as the window would fail differently.
function roda(args, ambiente = {}) {
  const env = { PATH: process.env.PATH, ...ambiente };
  const r = spawnSync(DESKTOP, args, { env, encoding: 'utf8', timeout: 20_000 });
  return { status: r.status, erro: r.stderr };
}

test('start-up paths that end before the window', () => {
  const casos = [
    { args: ['-h'], status: 0, erro: /-servidor[^]*origem do servidor do jogo[^]*-conteudo[^]*-pins/ },
    { args: ['--nada=1'], status: 2, erro: /nada[^]*-servidor/ },
    {
      args: ['--servidor', 'http://127.0.0.1:9', '--pins', ' abc '],
      status: 1,
      erro: new RegExp(`^${DATA_HORA}pins: pin invalido: "abc"\n$`),
    },
    {
      args: [],
      ambiente: { QUILLA_SERVIDOR: 'ftp://jogo.example' },
      status: 1,
      erro: new RegExp(`^${DATA_HORA}proxy: servidor invalido: "ftp://jogo.example"\n$`),
    },
    {
      args: ['-servidor=http://192.168.0.10:8080'],
      status: 1,
      erro: new RegExp(`^${DATA_HORA}proxy: servidor remoto exige https\n$`),
    },
  ];
  for (const c of casos) {
    const r = roda(c.args, c.ambiente);
    assert.equal(r.status, c.status, `${c.args.join(' ')}: ${r.erro}`);
    assert.match(r.erro, c.erro, c.args.join(' '));
  }
});
