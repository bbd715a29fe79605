// The account source backed by the game server. The session lives in the server's cookie, which
// the desktop shell keeps out of the page; nothing here stores a secret.
import { chamadaConta } from './api.js';

export function criarFonteRemota() {
  return {
    tipo: 'remoto',
    listarContas: () => [],
    registrar: (usuario, senha, nick, cls) => chamadaConta('/api/register', { usuario, senha, nick, cls }),
    entrar: (usuario, senha) => chamadaConta('/api/login', { usuario, senha }),
    lembrar: () => {},
    async sessaoLembrada() {
      const dados = await chamadaConta('/api/session');
      return dados.conta ?? null;
    },
    esquecer: () => chamadaConta('/api/logout', {}),
    carregarPerfil: () => null,
    salvarPerfil: () => false,
  };
}
