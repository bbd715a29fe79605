// The account layer: who is logged in, and every check made before anything is sent.
import { normalizaUsuario, recusaNick, recusaSenha, recusaUsuario, validaNick } from './policy.js';
import { validaFonte } from './source.js';

export * from './policy.js';
export { CONTRATO, validaFonte } from './source.js';

const NOME_INDISPONIVEL = 'Nome indisponível.';

/**
 * @typedef {{usuario: string, chave?: string}} Conta
 * @typedef {{fonte: object, conta: Conta | null, aoMudar?: (conta: Conta | null) => void}} Auth
 */

/**
 * @param {object} fonte the account source (the server's is `criarFonteRemota` of the engine)
 * @returns {Auth}
 */
export function criarAuth(fonte) {
  return { fonte: validaFonte(fonte), conta: null, aoMudar: undefined };
}

function defineConta(auth, conta) {
  auth.conta = conta;
  auth.aoMudar?.(conta);
}

export function estaLogado(auth) {
  return auth.conta != null;
}

/** Creates the account and its first character, then logs in: `{conta}` or `{erro, campo}`. */
export async function registrar(auth, usuario, senha, confirmacao, nick, cls) {
  const recusa =
    recusaUsuario(usuario) ??
    recusaSenha(senha) ??
    (confirmacao !== senha
      ? { erro: 'A confirmação está diferente da senha. Digite a mesma senha nos dois campos.', campo: 'confirmacao' }
      : null) ??
    recusaNick(nick);
  if (recusa) return recusa;
  if (!cls) return { erro: 'Escolha uma classe.', campo: 'cls' };

  const criada = await auth.fonte.registrar(usuario, senha, validaNick(nick).valor, cls);
  if (criada?.erro === NOME_INDISPONIVEL) {
    return {
      erro: 'Este usuário já está cadastrado. Escolha outro nome ou use Entrar se a conta é sua.',
      campo: 'usuario',
    };
  }
  if (criada?.erro) return criada;
  const entrou = await auth.fonte.entrar(usuario, senha);
  if (entrou?.erro) return entrou;
  defineConta(auth, entrou.conta);
  return { conta: entrou.conta };
}

/** `{conta}`, or the source's `{erro, campo}`. */
export async function entrar(auth, usuario, senha, lembrar) {
  const entrou = await auth.fonte.entrar(usuario, senha);
  if (entrou?.erro) return entrou;
  auth.conta = entrou.conta;
  if (lembrar && entrou.token) {
    await auth.fonte.lembrar(entrou.conta?.chave ?? normalizaUsuario(usuario), entrou.token);
  }
  auth.aoMudar?.(entrou.conta);
  return { conta: entrou.conta };
}

export async function sair(auth) {
  await auth.fonte.esquecer();
  defineConta(auth, null);
}

/** The account the server still recognises, or null. */
export async function retomarSessao(auth) {
  const conta = await auth.fonte.sessaoLembrada();
  if (conta) defineConta(auth, conta);
  return conta ?? null;
}

export const carregarPerfil = (auth) => auth.fonte.carregarPerfil();
export const salvarPerfil = (auth, perfil) => auth.fonte.salvarPerfil(perfil);
export const contasExistentes = (auth) => auth.fonte.listarContas();
