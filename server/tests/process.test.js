import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawn, spawnSync } from 'node:child_process';
import { once } from 'node:events';
import { mkdtemp, rm } from 'node:fs/promises';
import { request } from 'node:https';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { lerOpcoes } from '../options.js';
import { cliente, entra } from './helpers.js';

const INDEX = new URL('../index.js', import.meta.url).pathname;

/** Starts the server process; resolves once it printed its address. */
async function sobe(args) {
  const filho = spawn(process.execPath, [INDEX, '--port', '0', ...args], { stdio: ['ignore', 'pipe', 'pipe'] });
  const [linha] = await once(createInterface({ input: filho.stdout }), 'line');
  const m = linha.match(/^servidor em (https?:\/\/127\.0\.0\.1:\d+)$/);
  assert.ok(m, linha);
  return {
    url: m[1],
    /** Stops it; SIGKILL stands for a crash, with no chance to close anything. */
    async para(sinal = 'SIGTERM') {
      filho.kill(sinal);
      const [codigo] = await once(filho, 'exit');
      if (sinal === 'SIGTERM') assert.equal(codigo, 0);
    },
  };
}

test('options: flags over environment over defaults, and the refusals', () => {
  const env = { HOME: '/home/ana', VELLUMHOLD_PORT: '9000' };
  assert.deepEqual(lerOpcoes([], env), {
    host: '127.0.0.1', port: 9000, data: '/home/ana/.local/share/Vellumhold', release: null, cert: null, key: null,
  });
  assert.equal(lerOpcoes(['--port', '0', '--data', '/d'], { ...env, XDG_DATA_HOME: '/x' }).port, 0);
  assert.equal(lerOpcoes([], { XDG_DATA_HOME: '/x' }).data, '/x/Vellumhold');
  assert.equal(lerOpcoes(['--host', '::1'], env).host, '::1');
  assert.equal(lerOpcoes(['--host', '0.0.0.0', '--cert', 'c', '--key', 'k'], env).cert, 'c');
  const recusas = [
    [['--port', '70000'], /porta invalida/],
    [['--port', '-1'], /porta invalida|argument/],
    [['--cert', 'c'], /--cert e --key/],
    [['--host', '0.0.0.0'], /exige --cert e --key/],
    [['--host', '192.168.1.10'], /exige --cert e --key/],
    [['--host', '127.evil.example'], /exige --cert e --key/],
    [['--nada'], /Unknown option/],
  ];
  for (const [argv, erro] of recusas) assert.throws(() => lerOpcoes(argv, env), erro, argv.join(' '));
});

test('plain http off loopback ends the process with one line', () => {
  try {
    execFileSync(process.execPath, [INDEX, '--host', '0.0.0.0'], { stdio: 'pipe' });
    assert.fail('started');
  } catch (e) {
    assert.equal(e.status, 1);
    assert.match(e.stderr.toString(), /^servidor: http sem TLS so em loopback: 0\.0\.0\.0 exige --cert e --key\n$/);
  }
});

test('a restarted server keeps every answered change', async () => {
  const dados = await mkdtemp(join(tmpdir(), 'vh-reinicio-'));
  let srv;
  try {
    srv = await sobe(['--data', dados]);
    const c = await entra(srv.url, 'persiste');
    await c.comando('speed');
    const criado = await c.comando('charCreate', { nick: 'Duradouro', cls: 'archer' });
    const cookie = c.cookie;
    await srv.para('SIGKILL');
    srv = null;

    srv = await sobe(['--data', dados]);
    // The folder is this process's now: a second server on it stops with one line.
    const segundo = spawnSync(process.execPath, [INDEX, '--port', '0', '--data', dados], { encoding: 'utf8', timeout: 10_000 });
    assert.equal(segundo.status, 1);
    assert.match(segundo.stderr, /^servidor: outro servidor já usa a pasta de dados .*\n$/);
    const mesma = cliente(srv.url);
    mesma.cookie = cookie;
    const r = await mesma.comando('sync');
    assert.equal(r.state.velocidade, 1);
    assert.equal(r.revision, criado.revision);
    assert.deepEqual(r.state.conta.personagens.map((p) => p.nick), ['Heroi', 'Duradouro']);
  } finally {
    await srv?.para();
    await rm(dados, { recursive: true, force: true });
  }
});

test('with a certificate it serves HTTPS with TLS 1.3 only and marks the cookie Secure', async () => {
  const dados = await mkdtemp(join(tmpdir(), 'vh-tls-'));
  try {
    const cert = join(dados, 'cert.pem');
    const key = join(dados, 'key.pem');
    execFileSync('openssl', ['req', '-x509', '-newkey', 'ec', '-pkeyopt', 'ec_paramgen_curve:P-256', '-nodes',
      '-subj', '/CN=127.0.0.1', '-days', '1', '-keyout', key, '-out', cert], { stdio: 'ignore' });
    const srv = await sobe(['--data', join(dados, 'd'), '--cert', cert, '--key', key]);
    const pede = (caminho, opcoes = {}) =>
      new Promise((ok, falha) => {
        const corpo = opcoes.corpo && JSON.stringify(opcoes.corpo);
        const r = request(srv.url + caminho, {
          method: corpo ? 'POST' : 'GET',
          headers: corpo ? { 'Content-Type': 'application/json' } : {},
          rejectUnauthorized: false,
          ...opcoes.tls,
        }, (res) => {
          let texto = '';
          res.on('data', (d) => (texto += d));
          res.on('end', () => ok({ status: res.statusCode, headers: res.headers, texto }));
        });
        r.on('error', falha);
        r.end(corpo);
      });
    try {
      const status = await pede('/api/status');
      assert.deepEqual(JSON.parse(status.texto), { online: true, players: 0 });
      await assert.rejects(pede('/api/status', { tls: { maxVersion: 'TLSv1.2' } }));
      const usuario = { usuario: 'seguro', senha: 'cavalo bateria grampo' };
      assert.equal((await pede('/api/register', { corpo: { ...usuario, nick: 'Sec', cls: 'mage' } })).status, 201);
      const login = await pede('/api/login', { corpo: usuario });
      assert.match(login.headers['set-cookie'][0], /; Secure/);
    } finally {
      await srv.para();
    }
  } finally {
    await rm(dados, { recursive: true, force: true });
  }
});
