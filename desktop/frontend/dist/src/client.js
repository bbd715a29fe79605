// The logged-in screen. For now: the account's name, the save status line and "Sair", over a
// live command channel, so login, remembered sessions, polling and logout work end to end.
import { connectGame } from './engine/connection.js';

const POLL_NA_HUNT = 250;
const POLL_PARADO = 1000;

/**
 * @param {HTMLElement} raiz
 * @param {{auth: object, conta: {usuario: string}}} ctx
 */
export function bootClient(raiz, ctx) {
  let jogo = null;
  const usuario = document.createElement('span');
  usuario.className = 'cliente-usuario';
  usuario.textContent = ctx.conta?.usuario ?? '';
  const status = document.createElement('span');
  status.className = 'cliente-status';
  status.setAttribute('role', 'status');
  const sair = document.createElement('button');
  sair.type = 'button';
  sair.className = 'cliente-sair';
  sair.textContent = 'Sair';
  sair.addEventListener('click', () => globalThis.PALEWORK_AUTH?.sair());
  const barra = document.createElement('header');
  barra.className = 'cliente-barra';
  barra.append(usuario, status, sair);
  raiz.replaceChildren(barra);

  const canal = connectGame(
    (state) => {
      jogo = state;
    },
    (texto, erro) => {
      if (status.textContent !== texto) status.textContent = texto;
      status.classList.toggle('erro', erro);
    },
    {
      intervalo: () =>
        document.visibilityState === 'visible' && jogo?.hideout?.location === 'dungeon' ? POLL_NA_HUNT : POLL_PARADO,
    },
  );

  let destruido = false;
  return {
    get jogo() {
      return jogo;
    },
    command: canal.command,
    destroy() {
      if (destruido) return;
      destruido = true;
      canal.stop();
    },
  };
}
