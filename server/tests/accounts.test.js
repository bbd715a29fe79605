import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { request } from 'node:http';
import { criaTentativas } from '../login-attempts.js';
import { VALIDADE_SESSAO_S, VIDA_MAXIMA_SESSAO_MS } from '../sessions.js';
import { cliente, entra, iniciaServidor, SENHA } from './helpers.js';

let relogio = Date.now();
let s;
before(async () => {
  s = await iniciaServidor({ agora: () => relogio });
});
after(() => s.fecha());

test('registration validates every field with the account policy and keeps names unique', async () => {
  const c = cliente(s.url);
  const base = { usuario: 'Maria', senha: SENHA, nick: 'Mar  ia ', cls: 'archer' };
  const recusas = [
    [{ usuario: '.maria' }, 400, 'usuario', 'Usuário inválido: Comece com letra ou numero. Escolha um nome de 3 a 20 caracteres, sem espaços.'],
    [{ senha: 'password1' }, 400, 'senha', 'Senha inválida: Essa senha aparece em vazamentos conhecidos. Use uma frase curta ou palavras diferentes, com pelo menos 8 caracteres.'],
    [{ nick: 'X' }, 400, 'nick', 'Nome do personagem inválido: Minimo de 2 caracteres. Use de 2 a 16 caracteres.'],
    [{ cls: 'constructor' }, 400, 'cls', 'Escolha uma classe.'],
  ];
  for (const [troca, status, campo, erro] of recusas) {
    const r = await c.pede('/api/register', { ...base, ...troca });
    assert.deepEqual([r.status, r.corpo], [status, { erro, campo }], JSON.stringify(troca));
  }
  assert.equal((await c.pede('/api/register', { ...base, senha: 12345678 })).status, 400);

  assert.deepEqual((await c.pede('/api/register', base)).corpo, { ok: true });
  const denovo = await c.pede('/api/register', { ...base, usuario: ' MARIA ' });
  assert.deepEqual([denovo.status, denovo.corpo], [409, { erro: 'Nome indisponível.', campo: 'usuario' }]);

  const senha = s.db.prepare('SELECT senha FROM contas WHERE chave = ?').get('maria').senha;
  assert.match(senha, /^scrypt\$32768\$8\$1\$[A-Za-z0-9+/=]+\$[A-Za-z0-9+/=]+$/);
  assert.ok(!senha.includes(SENHA));
  const p = s.db.prepare('SELECT nick, cls, nivel FROM personagens').get();
  assert.deepEqual({ ...p }, { nick: 'Mar ia', cls: 'archer', nivel: 1 });
});

test('login sets the session cookie; only its hash is stored; the body never carries it', async () => {
  const c = await entra(s.url, 'Joana');
  const r = await c.pede('/api/login', { usuario: 'JOANA', senha: SENHA });
  assert.equal(r.status, 200);
  assert.deepEqual(r.corpo, { conta: { usuario: 'Joana', chave: 'joana' } });
  const cookie = r.headers.get('set-cookie');
  const [, token] = cookie.match(/^pw_session=([^;]*);/);
  assert.match(token, /^[a-f0-9]{64}$/);
  for (const atributo of ['HttpOnly', 'SameSite=Strict', 'Path=/', `Max-Age=${VALIDADE_SESSAO_S}`]) {
    assert.ok(cookie.split('; ').includes(atributo), atributo);
  }
  assert.ok(!cookie.includes('Secure'), 'plain http on loopback');
  assert.ok(!r.texto.includes(token));
  const guardados = s.db.prepare('SELECT token_sha256 FROM sessoes').all().map((l) => l.token_sha256);
  assert.ok(guardados.includes(createHash('sha256').update(token).digest('hex')));
  assert.ok(!guardados.includes(token));
  assert.deepEqual((await c.pede('/api/session')).corpo, { conta: { usuario: 'Joana', chave: 'joana' } });
});

test('a wrong name and a wrong password give the same answer', async () => {
  await entra(s.url, 'Pedro');
  const c = cliente(s.url);
  const senhaErrada = await c.pede('/api/login', { usuario: 'pedro', senha: 'outra senha qualquer' });
  const nomeErrado = await c.pede('/api/login', { usuario: 'ninguem', senha: SENHA });
  for (const r of [senhaErrada, nomeErrado]) {
    assert.equal(r.status, 401);
    assert.deepEqual(r.corpo, { erro: 'Usuário ou senha incorretos.', campo: 'senha' });
    assert.equal(r.headers.get('set-cookie'), null);
  }
});

test('logout deletes the session and answers with a deleting cookie', async () => {
  const c = await entra(s.url, 'Lia');
  const token = c.cookie;
  const r = await c.pede('/api/logout', {});
  assert.equal(r.status, 200);
  assert.match(r.headers.get('set-cookie'), /^pw_session=; Max-Age=0; Path=\/; .*HttpOnly; SameSite=Strict/);
  const velho = cliente(s.url);
  velho.cookie = token;
  assert.deepEqual((await velho.pede('/api/session')).corpo, { conta: null });
  assert.equal((await velho.pede('/api/game', { action: 'sync', args: {}, revision: 0, requestId: crypto.randomUUID() })).status, 401);
});

test('sessions expire after their idle time; status counts accounts seen in the last minutes', async () => {
  const antes = (await cliente(s.url).pede('/api/status')).corpo;
  assert.equal(antes.online, true);
  assert.ok(Number.isInteger(antes.players) && antes.players >= 1);

  const c = await entra(s.url, 'Rui');
  relogio += 10 * 60 * 1000;
  assert.deepEqual((await cliente(s.url).pede('/api/status')).corpo, { online: true, players: 0 });
  assert.equal((await c.pede('/api/session')).corpo.conta.usuario, 'Rui');
  assert.deepEqual((await cliente(s.url).pede('/api/status')).corpo, { online: true, players: 1 });

  relogio += VALIDADE_SESSAO_S * 1000;
  assert.deepEqual((await c.pede('/api/session')).corpo, { conta: null });
  for (const falso of ['A'.repeat(64), 'ab', '../x']) {
    c.cookie = `pw_session=${falso}`;
    assert.deepEqual((await c.pede('/api/session')).corpo, { conta: null });
  }
});

test('login is rate limited per address', async () => {
  const outro = await iniciaServidor();
  try {
    const c = cliente(outro.url);
    const statuses = [];
    for (let i = 0; i < 11; i++) {
      statuses.push((await c.pede('/api/login', { usuario: 'x' + i, senha: 'nada disso aqui' })).status);
    }
    assert.deepEqual(statuses, [...Array(10).fill(401), 429]);
    const r = await c.pede('/api/login', { usuario: 'x', senha: 'nada disso aqui' });
    assert.deepEqual([r.status, r.corpo], [429, { erro: 'Muitas tentativas. Espere um pouco e tente de novo.' }]);
    assert.ok(Number(r.headers.get('retry-after')) > 0);
    assert.equal((await c.pede('/api/status')).status, 200, 'other paths are not limited');
  } finally {
    await outro.fecha();
  }
});

/** A login sent from another loopback address (all of 127/8 reaches the server on Linux). */
function loginDe(endereco, usuario, senha) {
  const corpo = JSON.stringify({ usuario, senha });
  const { hostname, port } = new URL(s.url);
  return new Promise((resolve, reject) => {
    const pedido = request(
      { hostname, port, localAddress: endereco, method: 'POST', path: '/api/login', headers: { 'Content-Type': 'application/json' } },
      (r) => {
        let texto = '';
        r.on('data', (parte) => (texto += parte));
        r.on('end', () => resolve({ status: r.statusCode, headers: r.headers, corpo: JSON.parse(texto) }));
      },
    );
    pedido.on('error', reject);
    pedido.end(corpo);
  });
}

test('login is limited per account across addresses, until the window passes', async () => {
  await entra(s.url, 'Tania');
  // Sent together, so all of them are in flight while the first hashes run; the name's case
  // and spaces do not make another account.
  const nomes = ['tania', 'TANIA', ' Tania '];
  const rajada = await Promise.all(
    Array.from({ length: 25 }, (_, i) => loginDe(`127.0.0.${10 + (i % 5)}`, nomes[i % 3], 'senha errada ' + i)),
  );
  const contagem = (status) => rajada.filter((r) => r.status === status).length;
  assert.deepEqual([contagem(401), contagem(429)], [20, 5]);
  assert.deepEqual(rajada.find((r) => r.status === 429).corpo, { erro: 'Muitas tentativas. Espere um pouco e tente de novo.' });

  const dono = await loginDe('127.0.0.20', 'tania', SENHA);
  assert.equal(dono.status, 429, 'the right password waits like the rest');
  assert.ok(Number(dono.headers['retry-after']) > 14 * 60 && Number(dono.headers['retry-after']) <= 15 * 60);
  assert.equal((await loginDe('127.0.0.20', 'outra conta', 'senha errada')).status, 401, 'other names are not limited');

  relogio += 15 * 60_000;
  const depois = await loginDe('127.0.0.10', 'tania', SENHA);
  assert.deepEqual([depois.status, depois.corpo], [200, { conta: { usuario: 'Tania', chave: 'tania' } }]);
});

test('the attempt count: a window from the first attempt, refusals that do not extend it, and a reset', () => {
  let t = 1_000;
  const tentativas = criaTentativas(s.db, () => t, { max: 2, janelaMs: 1_000 });
  assert.deepEqual([tentativas.anota('ze'), tentativas.anota('ze'), tentativas.anota('ze')], [null, null, 1_000]);
  t = 1_999;
  assert.equal(tentativas.anota('ze'), 1);
  t = 2_000;
  assert.deepEqual([tentativas.anota('ze'), tentativas.anota('ze'), tentativas.anota('ze')], [null, null, 1_000]);
  tentativas.esquece('ze');
  assert.equal(tentativas.anota('ze'), null);
});

test('a session ends at its maximum age however much it is used, and is removed', async () => {
  await cliente(s.url).pede('/api/register', { usuario: 'Vera', senha: SENHA, nick: 'Vera', cls: 'mage' });
  // Logged in from addresses of their own: this file's other logins use up 127.0.0.1's limit.
  const sessaoDe = async (endereco) => {
    const c = cliente(s.url);
    c.cookie = (await loginDe(endereco, 'Vera', SENHA)).headers['set-cookie'][0].split(';')[0];
    return c;
  };
  const [c1, c2] = [await sessaoDe('127.0.0.31'), await sessaoDe('127.0.0.32')];
  const criada = relogio;
  const { id } = s.db.prepare('SELECT id FROM contas WHERE chave = ?').get('vera');
  const sessoes = () => s.db.prepare('SELECT COUNT(*) AS n FROM sessoes WHERE conta_id = ? AND criada_em = ?').get(id, criada).n;

  // Never idle for as long as the idle limit.
  const passo = VALIDADE_SESSAO_S * 1000 - 60_000;
  while (relogio + passo < criada + VIDA_MAXIMA_SESSAO_MS) {
    relogio += passo;
    for (const c of [c1, c2]) assert.equal((await c.pede('/api/session')).corpo.conta?.usuario, 'Vera');
  }
  relogio = criada + VIDA_MAXIMA_SESSAO_MS - 1;
  assert.equal((await c1.pede('/api/session')).corpo.conta?.usuario, 'Vera');

  relogio += 1;
  assert.deepEqual((await c1.pede('/api/session')).corpo, { conta: null });
  assert.equal(sessoes(), 1, 'refused and removed');
  assert.equal((await loginDe('127.0.0.33', 'Vera', SENHA)).status, 200);
  assert.equal(sessoes(), 0, 'a new login sweeps the other one');
  assert.equal((await c2.pede('/api/game', { action: 'sync', args: {}, revision: 0, requestId: crypto.randomUUID() })).status, 401);
});
