// Boots the page: restores a remembered session while the art loads, then opens the game or
// the login screen, and offers the logout that leads back to it.
import { preloadArcher, preloadBarbarian, preloadCasters, preloadCrossbowman, preloadWarrior } from './art/heroes.js';
import { preloadItemArt } from './art/item-art.js';
import { preloadSpellArt } from './art/spell-art.js';
import { criarFonteRemota } from './engine/remote-source.js';
import { criarAuth, retomarSessao, sair } from './game/auth/index.js';
import { createAuthUI } from './ui/auth-ui.js';
import { mountBugReport } from './ui/bug-report.js';

mountBugReport();
const app = document.getElementById('app');
const auth = criarAuth(criarFonteRemota());

// The client shell is most of the page's code: it loads beside the session and the art, so
// the session request leaves as soon as this module runs rather than after all of it.
let bootClient;
async function carregaCliente() {
  ({ bootClient } = await import('./client.js'));
}

function abreCliente(conta) {
  app.replaceChildren();
  globalThis.PALEWORK = bootClient(app, { auth, conta });
}

function abreLogin() {
  app.replaceChildren();
  const host = document.createElement('div');
  host.className = 'auth';
  app.append(host);
  createAuthUI(host, auth, abreCliente);
}

// One logout at a time; whatever the server says, it ends on the login screen.
let saindo = null;
function logout() {
  saindo ??= (async () => {
    const cliente = globalThis.PALEWORK;
    globalThis.PALEWORK = undefined;
    cliente?.destroy();
    cliente?.loop?.parar();
    try {
      await sair(auth);
    } catch (e) {
      console.error(e);
    }
    abreLogin();
  })().finally(() => {
    saindo = null;
  });
  return saindo;
}

async function carrega() {
  app.textContent = 'Carregando personagens...';
  try {
    const [conta] = await Promise.all([
      retomarSessao(auth),
      preloadCrossbowman(),
      preloadWarrior(),
      preloadBarbarian(),
      preloadArcher(),
      preloadCasters(),
      preloadItemArt(),
      preloadSpellArt(),
      carregaCliente(),
    ]);
    if (conta) abreCliente(conta);
    else abreLogin();
  } catch (e) {
    console.error(e);
    const tentar = document.createElement('button');
    tentar.type = 'button';
    tentar.textContent = 'Tentar novamente';
    tentar.addEventListener('click', () => carrega(), { once: true });
    app.replaceChildren('Nao foi possivel carregar os personagens. ', tentar);
  } finally {
    globalThis.PALEWORK_AUTH = { auth, sair: logout };
  }
}

carrega();
