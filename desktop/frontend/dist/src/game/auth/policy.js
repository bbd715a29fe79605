// Account policy: what a user name, a password and a character name must be. The page checks
// with it before sending and the game server checks again with the very same module.

export const USUARIO_MIN = 3;
export const USUARIO_MAX = 20;
export const SENHA_MIN = 8;
export const SENHA_MAX = 200;
export const NICK_MIN = 2;
export const NICK_MAX = 16;

/** Passwords that head every published leak, plus the game's own names; compared in lower case. */
export const SENHAS_FRACAS = Object.freeze([
  '12345678', '123456789', '1234567890', '12345678910', '11111111', 'password', 'password1',
  'password123', 'qwerty123', 'qwertyuiop', 'asdfghjkl', '1q2w3e4r', 'iloveyou', 'sunshine',
  'princess', 'football', 'welcome1', 'admin123', 'abc12345', 'senha123', 'senha1234',
  'mudar123', 'teamo123',
  'vellumhold', 'quillanmarch',
]);
const FRACAS = new Set(SENHAS_FRACAS);

const NIVEIS_FORCA = [
  { rotulo: 'muito fraca', cor: '#d1466f' },
  { rotulo: 'fraca', cor: '#d1466f' },
  { rotulo: 'razoavel', cor: '#e3a44b' },
  { rotulo: 'boa', cor: '#9fc48f' },
  { rotulo: 'forte', cor: '#7bb06a' },
];

const texto = (valor) => (typeof valor === 'string' ? valor : '');

function comprimento(valor, min, max) {
  if (valor.length < min) return `Minimo de ${min} caracteres.`;
  if (valor.length > max) return `Maximo de ${max} caracteres.`;
  return null;
}

const falha = (erro) => ({ ok: false, erro });

/** The account key of a user name: NFKC, trimmed, lower case. */
export function normalizaUsuario(usuario) {
  return texto(usuario).normalize('NFKC').trim().toLowerCase();
}

/** @returns {{ok: true, valor: string, chave: string} | {ok: false, erro: string}} */
export function validaUsuario(usuario) {
  const valor = texto(usuario).normalize('NFKC').trim();
  const erro = comprimento(valor, USUARIO_MIN, USUARIO_MAX);
  if (erro) return falha(erro);
  if (!/^[A-Za-z0-9._-]+$/.test(valor)) return falha('Use apenas letras, numeros, ponto, hifen e sublinhado.');
  if (!/^[A-Za-z0-9]/.test(valor)) return falha('Comece com letra ou numero.');
  return { ok: true, valor, chave: normalizaUsuario(valor) };
}

/** @returns {{ok: true} | {ok: false, erro: string}} */
export function validaSenha(senha) {
  const valor = texto(senha);
  const erro = comprimento(valor, SENHA_MIN, SENHA_MAX);
  if (erro) return falha(erro);
  if (FRACAS.has(valor.toLowerCase())) return falha('Essa senha aparece em vazamentos conhecidos.');
  const distintos = new Set(valor).size;
  if (distintos === 1) return falha('A senha nao pode ser um caractere repetido.');
  if (distintos < 3) return falha('Use pelo menos três caracteres diferentes.');
  return { ok: true };
}

/**
 * Strength shown while registering: one point each for length 8, 14 and 20, for 2 and 3
 * character families, and for 8 distinct characters; the level is points − 1 within 0..4.
 * @returns {{pontos: number, nivel: number, rotulo: string, cor: string}}
 */
export function forcaSenha(senha) {
  const valor = texto(senha);
  const familias = [/[a-z]/, /[A-Z]/, /[0-9]/, /[^a-zA-Z0-9]/].filter((f) => f.test(valor)).length;
  const pontos = [
    valor.length >= 8,
    valor.length >= 14,
    valor.length >= 20,
    familias >= 2,
    familias >= 3,
    new Set(valor).size >= 8,
  ].filter(Boolean).length;
  const nivel = Math.min(4, Math.max(0, pontos - 1));
  return { pontos, nivel, ...NIVEIS_FORCA[nivel] };
}

/** @returns {{ok: true, valor: string} | {ok: false, erro: string}} */
export function validaNick(nick) {
  const valor = texto(nick).normalize('NFKC').trim().replace(/\s+/g, ' ');
  const erro = comprimento(valor, NICK_MIN, NICK_MAX);
  if (erro) return falha(erro);
  if (!/^[\p{L}\p{N} '._-]+$/u.test(valor)) return falha('Use letras, numeros, espaco, ponto, hifen ou apostrofo.');
  if (!/^[\p{L}\p{N}]/u.test(valor)) return falha('Comece com letra ou numero.');
  return { ok: true, valor };
}

// Registration refusals as the player reads them: the validator's text inside a hint of what
// to type. The page and the server refuse with the same words.

/** @returns {{erro: string, campo: 'usuario'} | null} */
export function recusaUsuario(usuario) {
  const u = validaUsuario(usuario);
  return u.ok ? null : { erro: `Usuário inválido: ${u.erro} Escolha um nome de 3 a 20 caracteres, sem espaços.`, campo: 'usuario' };
}

/** @returns {{erro: string, campo: 'senha'} | null} */
export function recusaSenha(senha) {
  const s = validaSenha(senha);
  if (s.ok) return null;
  return {
    erro: `Senha inválida: ${s.erro} Use uma frase curta ou palavras diferentes, com pelo menos 8 caracteres.`,
    campo: 'senha',
  };
}

/** @returns {{erro: string, campo: 'nick'} | null} */
export function recusaNick(nick) {
  const n = validaNick(nick);
  return n.ok ? null : { erro: `Nome do personagem inválido: ${n.erro} Use de 2 a 16 caracteres.`, campo: 'nick' };
}
