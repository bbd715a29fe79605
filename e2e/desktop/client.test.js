import { test, after, before } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, execFile } from 'node:child_process';
import { mkdir, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { promisify } from 'node:util';
import { fileURLToPath } from 'node:url';
import { startXvfb, screenshot, waitForWindow } from '../support/xvfb.js';
import { startKeyring } from '../support/keyring.js';
import { startGameServer } from '../support/game-server.js';
import { encheDeItens } from '../support/itens.js';
import { mudaPersonagem } from '../support/seed.js';
import { encerra } from '../support/processos.js';
import { entra } from '../../server/tests/helpers.js';

const run = promisify(execFile);
const BUILD = fileURLToPath(new URL('../../build/', import.meta.url));
const LARGURA = 1600;
const ALTURA = 900;

let x;
let chaveiro;
before(async () => {
  [x, chaveiro] = await Promise.all([startXvfb({ largura: LARGURA, altura: ALTURA }), startKeyring()]);
});
after(async () => {
  await Promise.all([x?.close(), chaveiro?.close()]);
});

/** The colours in a rectangle of a screenshot, and the colour at its centre. */
async function regiao(arquivo, x0, y0, w, h) {
  const recorte = ['-crop', `${w}x${h}+${x0}+${y0}`, '+repage'];
  const { stdout: n } = await run('/usr/bin/convert', [arquivo, ...recorte, '-format', '%k', 'info:']);
  const { stdout: centro } = await run('/usr/bin/convert', [
    arquivo, ...recorte, '-format', `%[pixel:p{${w >> 1},${h >> 1}}]`, 'info:',
  ]);
  return { cores: Number(n), centro: centro.trim() };
}

/** Mean red, green and blue of a rectangle of a screenshot. */
async function media(arquivo, x0, y0, w, h) {
  const { stdout } = await run('/usr/bin/convert', [
    arquivo, '-crop', `${w}x${h}+${x0}+${y0}`, '+repage', '-resize', '1x1!', '-format', '%[fx:255*r],%[fx:255*g],%[fx:255*b]', 'info:',
  ]);
  return stdout.trim().split(',').map(Number);
}

test('the real window shows the client box after login: strip, HUD and side column; a hunt animates', async () => {
  const jogo = await startGameServer();
  const env = { ...chaveiro.env, DISPLAY: x.display, NO_AT_BRIDGE: '1' };
  const config = path.join(env.XDG_CONFIG_HOME, 'Vellumhold', 'config.json');
  await mkdir(path.dirname(config), { recursive: true });
  await writeFile(config, JSON.stringify({ largura: LARGURA, altura: ALTURA, telaCheia: false, som: false }));
  // A remembered session: the window opens straight into the game.
  const { cookie } = await entra(jogo.origem, 'janela', { nick: 'Janela', cls: 'warrior' });
  const token = cookie.slice('pw_session='.length);
  assert.match(token, /^[0-9a-f]{64}$/);
  await mudaPersonagem(jogo, 'janela', (j) => encheDeItens(j));
  // Another player's listing for the market screen.
  const vendedora = await entra(jogo.origem, 'vendedora', { nick: 'Vendedora', cls: 'mage' });
  await mudaPersonagem(jogo, 'vendedora', (j) => encheDeItens(j));
  const anuncio = await vendedora.comando('marketList', { origem: 'mochila', index: 0, price: 500, currency: 'gold' });
  assert.equal(anuncio.error, undefined);
  const guarda = spawn('secret-tool', ['store', '--label=sessao', 'service', 'Quillanmarch', 'username', `sessao:${new URL(jogo.origem).host}`], { env });
  guarda.stdin.end(token);
  assert.equal((await new Promise((ok) => guarda.once('exit', ok))), 0);

  const programa = spawn(`${BUILD}bin/desktop`, ['--servidor', jogo.origem], { env, stdio: ['ignore', 'inherit', 'inherit'] });
  try {
    await waitForWindow(x.display, 'Vellumhold');
    // The first state opens the character selection; Escape closes it once a character is in play.
    await new Promise((ok) => setTimeout(ok, 6000));
    const { stdout: id } = await run('xdotool', ['search', '--name', '^Vellumhold$'], { env });
    const janela = id.trim().split('\n')[0];
    await run('xdotool', ['windowfocus', '--sync', janela], { env });
    await run('xdotool', ['key', 'Escape'], { env });
    await new Promise((ok) => setTimeout(ok, 1500));

    await mkdir(`${BUILD}test-output`, { recursive: true });
    const arquivo = `${BUILD}test-output/desktop-client.png`;
    await screenshot(x.display, arquivo);
    // The 1200 × 800 box is centred in the web view, below the menu bar: left edge at 200 and
    // its top somewhere between 50 and 80 depending on the bar. The regions keep inside that.
    const topo = 65;
    const faixa = await regiao(arquivo, 200 + 40, topo + 220, 700, 180);
    assert.ok(faixa.cores > 20, `the strip area holds ${faixa.cores} colours`);
    // The equipment tab with a full backpack, kept as a picture of its own.
    const lado = await regiao(arquivo, 200 + 830, topo + 120, 360, 560);
    assert.ok(lado.cores > 200, `the equipment tab holds ${lado.cores} colours`);
    await run('/usr/bin/convert', [arquivo, '-crop', `360x660+${200 + 830}+${topo + 80}`, '+repage', `${BUILD}test-output/desktop-equipment.png`]);
    const hud = await regiao(arquivo, 200 + 250, topo + 48, 300, 30);
    assert.ok(hud.cores > 4, 'the top bar carries the HUD');

    // The market covers the whole client with its listings; Escape gives the game back.
    const vazio = await regiao(arquivo, 200 + 40, topo + 560, 700, 120);
    await run('xdotool', ['mousemove', String(200 + 895), String(topo + 63), 'click', '1'], { env });
    await new Promise((ok) => setTimeout(ok, 2000));
    const mercado = `${BUILD}test-output/desktop-market.png`;
    await screenshot(x.display, mercado);
    const lista = await regiao(mercado, 200 + 40, topo + 560, 700, 120);
    assert.ok(lista.cores < vazio.cores / 4, `the market's empty list (${lista.cores} colours) hides the game below (${vazio.cores})`);
    const linha = await regiao(mercado, 200 + 30, topo + 150, 360, 50);
    assert.ok(linha.cores > 20, `the listing row shows its icon and name (${linha.cores} colours)`);
    await run('xdotool', ['key', 'Escape'], { env });
    await new Promise((ok) => setTimeout(ok, 500));

    // "Go hunt", then two pictures a second apart: the strip moves and shows the forest.
    await run('xdotool', ['mousemove', String(200 + 34), String(topo + 141), 'click', '1'], { env });
    await new Promise((ok) => setTimeout(ok, 5000));
    const [a, b] = [`${BUILD}test-output/desktop-hunt-1.png`, `${BUILD}test-output/desktop-hunt-2.png`];
    await screenshot(x.display, a);
    await new Promise((ok) => setTimeout(ok, 1000));
    await screenshot(x.display, b);
    const recorte = ['-crop', `700x180+${200 + 40}+${topo + 220}`, '+repage'];
    const { stdout: diferentes } = await run('/usr/bin/compare', ['-metric', 'AE', ...recorte, a, b, 'null:'], { env }).catch(
      (e) => ({ stdout: e.stderr }),
    );
    assert.ok(Number.parseFloat(diferentes) > 100, `only ${diferentes} pixels changed in the strip`);
    const [r, g] = await media(b, 200 + 40, topo + 220, 700, 180);
    assert.ok(g > r, `the strip's colours (${r}, ${g}) are not the rain forest's`);
  } finally {
    await encerra(programa);
    await jogo.close();
  }
});
