// Registration, login, session restore and logout.
import { randomBytes } from 'node:crypto';
import {
  normalizaUsuario,
  recusaNick,
  recusaSenha,
  recusaUsuario,
  validaNick,
  validaUsuario,
} from '../../desktop/frontend/dist/src/game/auth/policy.js';
import { CLASSES } from '../../desktop/frontend/dist/src/game/classes.js';
import { criaTentativas } from '../login-attempts.js';
import { confere, geraHash } from '../passwords.js';
import { COOKIE_SESSAO, VALIDADE_SESSAO_S } from '../sessions.js';

const NOME_INDISPONIVEL = 'Nome indisponível.';
const CREDENCIAIS_ERRADAS = 'Usuário ou senha incorretos.';
// Login and registration cost a scrypt each; these keep guessing slow and cheap to refuse.
const LIMITE_LOGIN = { max: 10, timeWindow: 60_000 };
const LIMITE_CADASTRO = { max: 20, timeWindow: 3_600_000 };
// Per account name, from any number of addresses: well above a player's typing mistakes, and
// a correct password starts the count again.
const LIMITE_LOGIN_CONTA = { max: 20, janelaMs: 15 * 60_000 };

/** A refusal that the shared error answer turns into the usual "too many attempts" text. */
const muitasTentativas = () => Object.assign(new Error('muitas tentativas'), { statusCode: 429 });

const texto = { type: 'string', maxLength: 1000 };
const corpo = (campos) => ({
  type: 'object',
  required: campos,
  properties: Object.fromEntries(campos.map((c) => [c, texto])),
});

const contaDaResposta = (linha) => ({ usuario: linha.usuario, chave: linha.chave });

/** The refusal of the first field that breaks the account policy, or null. */
function erroDeCadastro({ usuario, senha, nick, cls }) {
  const recusa = recusaUsuario(usuario) ?? recusaSenha(senha) ?? recusaNick(nick);
  if (recusa) return recusa;
  if (!Object.hasOwn(CLASSES, cls)) return { erro: 'Escolha uma classe.', campo: 'cls' };
  return null;
}

export async function rotasDeConta(app) {
  const { db, sessoes, personagens } = app;
  // Unknown names are checked against this hash, so they take as long as a wrong password.
  const hashFalso = await geraHash(randomBytes(16).toString('hex'));
  const porChave = db.prepare('SELECT id, usuario, chave, senha FROM contas WHERE chave = ?');
  const insereConta = db.prepare('INSERT INTO contas (chave, usuario, senha, criada_em) VALUES (?, ?, ?, ?)');
  const tentativas = criaTentativas(db, app.agora, LIMITE_LOGIN_CONTA);

  const cookie = () => ({ path: '/', httpOnly: true, sameSite: 'strict', secure: app.seguro });

  app.post(
    '/api/register',
    { schema: { body: corpo(['usuario', 'senha', 'nick', 'cls']) }, config: { rateLimit: LIMITE_CADASTRO } },
    async (request, reply) => {
      const { usuario, senha, nick, cls } = request.body;
      const recusa = erroDeCadastro(request.body);
      if (recusa) return reply.code(400).send(recusa);
      const chave = normalizaUsuario(usuario);
      if (porChave.get(chave)) return reply.code(409).send({ erro: NOME_INDISPONIVEL, campo: 'usuario' });

      const hash = await geraHash(senha);
      const criada = db
        .transaction(() => {
          // Checked again: another registration may have taken the name while hashing.
          if (porChave.get(chave)) return false;
          const { lastInsertRowid } = insereConta.run(chave, validaUsuario(usuario).valor, hash, app.agora());
          personagens.cria(Number(lastInsertRowid), validaNick(nick).valor, cls, app.agora());
          return true;
        })
        .immediate();
      if (!criada) return reply.code(409).send({ erro: NOME_INDISPONIVEL, campo: 'usuario' });
      return reply.code(201).send({ ok: true });
    },
  );

  app.post(
    '/api/login',
    { schema: { body: corpo(['usuario', 'senha']) }, config: { rateLimit: LIMITE_LOGIN } },
    async (request, reply) => {
      const chave = normalizaUsuario(request.body.usuario);
      const esperaMs = tentativas.anota(chave);
      if (esperaMs !== null) {
        reply.header('retry-after', Math.ceil(esperaMs / 1000));
        throw muitasTentativas();
      }
      const linha = porChave.get(chave);
      const certa = await confere(request.body.senha, linha?.senha ?? hashFalso);
      if (!linha || !certa) return reply.code(401).send({ erro: CREDENCIAIS_ERRADAS, campo: 'senha' });
      tentativas.esquece(chave);
      const token = sessoes.abre(linha.id);
      reply.setCookie(COOKIE_SESSAO, token, { ...cookie(), maxAge: VALIDADE_SESSAO_S });
      return { conta: contaDaResposta(linha) };
    },
  );

  app.get('/api/session', async (request) => {
    const conta = sessoes.conta(request.cookies[COOKIE_SESSAO]);
    return { conta: conta && contaDaResposta(conta) };
  });

  app.post('/api/logout', async (request, reply) => {
    sessoes.fecha(request.cookies[COOKIE_SESSAO]);
    reply.clearCookie(COOKIE_SESSAO, cookie());
    return { ok: true };
  });
}
