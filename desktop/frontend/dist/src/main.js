// Boots the page: restores a remembered session while the art loads, then opens the game or
// the login screen, and offers the logout that leads back to it.
import { criarFonteRemota } from './engine/remote-source.js';
import { criarAuth, retomarSessao, sair } from './game/auth/index.js';
import { mountBugReport } from './ui/bug-report.js';

mountBugReport();
const app = document.getElementById('app');
const auth = criarAuth(criarFonteRemota());

// The rest of the page's code (the art, the login screen, the client shell) loads beside the
// session request, so that request leaves as soon as this small module runs.
let bootClient;
let createAuthUI;
async function carregaTelas() {
  [{ bootClient }, { createAuthUI }] = await Promise.all([import('./client.js'), import('./ui/auth-ui.js')]);
}

async function preloadArte() {
  const [herois, itens, feiticos] = await Promise.all([
    import('./art/heroes.js'),
    import('./art/item-art.js'),
    import('./art/spell-art.js'),
  ]);
  await Promise.all([
    herois.preloadCrossbowman(),
    herois.preloadWarrior(),
    herois.preloadBarbarian(),
    herois.preloadArcher(),
    herois.preloadCasters(),
    itens.preloadItemArt(),
    feiticos.preloadSpellArt(),
  ]);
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
      preloadArte(),
      carregaTelas(),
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
