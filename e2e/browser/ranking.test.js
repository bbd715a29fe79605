import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdir } from 'node:fs/promises';
import { HUNTS } from '../../desktop/frontend/dist/src/game/hunts.js';
import { criaPersonagens } from '../../server/game/characters.js';
import { abreBanco } from '../../server/storage/database.js';
import { editaSave } from '../../server/tests/saves.js';
import { ambienteDeNavegador } from '../support/ambiente.js';
import { entraNoJogo } from '../support/conta.js';

const amb = ambienteDeNavegador();
const SAIDA = new URL('../../build/test-output/', import.meta.url);
const PAGINA = { largura: 1200, altura: 800 };
const ESTRANHO = '<img src=x onerror=alert(1)>';

const primeiraDoTier = (tier) => HUNTS.findIndex((h) => h.tier === tier);

/**
 * Accounts of other players, one character each, written while the server is stopped; the
 * viewer's own character is raised in the same stop.
 */
async function semeia(servidor, viewer, outros) {
  await servidor.para();
  const db = abreBanco(servidor.dados);
  try {
    const personagens = criaPersonagens(db);
    const insere = db.prepare("INSERT INTO contas (chave, usuario, senha, criada_em) VALUES (?, ?, 'x', 0)");
    const muda = (contaId, nivel, tier) =>
      editaSave(db, contaId, (jogo) => {
        jogo.heroi.nivel = nivel;
        jogo.hideout.unlocked = primeiraDoTier(tier);
      });
    outros.forEach(([nick, cls, nivel, tier], i) => {
      const contaId = Number(insere.run(`outro${i}`, `outro${i}`).lastInsertRowid);
      personagens.cria(contaId, nick, cls, Date.now());
      muda(contaId, nivel, tier);
    });
    muda(db.prepare('SELECT id FROM contas WHERE usuario = ?').get(viewer.usuario).id, viewer.nivel, viewer.tier);
  } finally {
    db.close();
  }
  await servidor.volta();
}

let sessao;
// One logged-in page and one seeded server for both tests, made by the first.
let preparo;
const prepara = () => (preparo ??= preparaSessao());
async function preparaSessao() {
  await mkdir(SAIDA, { recursive: true });
  const { pagina, problemas } = await amb.novaPagina(PAGINA);
  await entraNoJogo(pagina, 'rankeador', { nick: 'Rankeadora' });
  await semeia(amb.jogo, { usuario: 'rankeador', nivel: 30, tier: 2 }, [
    ['Alta', 'archer', 60, 4],
    ['Brasa', 'mage', 45, 3],
    ['Cinza', 'warrior', 45, 3],
    [ESTRANHO, 'shaman', 20, 1],
    ['Duda', 'barbaro', 10, 1],
  ]);
  const pedidos = [];
  pagina.on('request', (r) => {
    if (r.url().endsWith('/api/ranking')) pedidos.push(JSON.parse(r.postData()).filtro);
  });
  sessao = { pagina, problemas, pedidos };
}

const janela = () => sessao.pagina.getByRole('dialog', { name: 'Ranking' });
const linhas = () =>
  sessao.pagina.$$eval('#ranking .rk-lista .rk-linha', (ls) =>
    ls.map((l) => [...l.children].map((c) => c.textContent).join(' | ') + (l.classList.contains('rk-meu') ? ' *' : '')));
const status = () => sessao.pagina.textContent('#ranking .rk-status');
/** Runs `acao` and waits for the ranking answer it causes. */
async function comResposta(acao) {
  const resposta = sessao.pagina.waitForResponse((r) => r.url().endsWith('/api/ranking'));
  await acao();
  await resposta;
  await sessao.pagina.waitForFunction(() => !document.querySelector('#ranking .rk-status').textContent.includes('atualizando'));
}

test('the overlay lists the server by level; a class filter keeps the server positions', async () => {
  await prepara();
  const { pagina, problemas } = sessao;
  await comResposta(() => pagina.click('#bt-ranking'));
  assert.equal(await pagina.textContent('#ranking .rk-info'), 'maior nivel: Alta · Archer · Lv 60');
  assert.deepEqual(await linhas(), [
    '#1 | Alta | Archer · #1 da classe | Lv 60 | tier 4',
    '#2 | Brasa | Mago · #1 da classe | Lv 45 | tier 3',
    '#2 | Cinza | Warrior · #1 da classe | Lv 45 | tier 3',
    '#4 | Rankeadora | Mago · #2 da classe | Lv 30 | tier 2 *',
    `#5 | ${ESTRANHO} | Shaman · #1 da classe | Lv 20 | tier 1`,
    '#6 | Duda | Barbaro · #1 da classe | Lv 10 | tier 1',
  ]);
  assert.equal(await status(), '6 personagens no placar · mostrando ate 100');
  const meus = janela().locator('.rk-meus');
  assert.equal(await meus.locator('.rk-meus-titulo').textContent(), 'Seus personagens');
  assert.equal(await meus.locator('.rk-linha.rk-meu').count(), 1);
  // Another player's name is text, never markup.
  assert.equal(await pagina.locator('#ranking img').count(), 0);
  assert.equal(
    await pagina.$eval('#ranking .rk-lista .rk-classe', (e) => getComputedStyle(e).color),
    'rgb(93, 154, 96)',
    "the class in the class's colour",
  );

  await comResposta(() => janela().getByLabel('Classe').selectOption('mage'));
  assert.deepEqual(await linhas(), [
    '#2 | Brasa | Mago · #1 da classe | Lv 45 | tier 3',
    '#4 | Rankeadora | Mago · #2 da classe | Lv 30 | tier 2 *',
  ]);
  assert.equal(await status(), '2 personagens no placar · mostrando ate 100');
  await comResposta(() => janela().getByLabel('Nivel minimo').fill('50'));
  assert.deepEqual(await janela().locator('.rk-lista').textContent(), 'Ninguem com esse filtro ainda.');
  await comResposta(() => janela().getByLabel('Classe').selectOption(''));
  await comResposta(() => janela().getByLabel('Nivel minimo').fill(''));
  await pagina.screenshot({ path: new URL('ranking.png', SAIDA).pathname });
  assert.deepEqual(problemas, []);
});

test('loading: debounced search, levels at once (empty is null), arrival order, errors keep the list', async () => {
  await prepara();
  const { pagina, pedidos } = sessao;
  const busca = janela().getByLabel('Buscar nome');

  // Typing fast sends one request, 300 ms after the last key.
  pedidos.length = 0;
  await comResposta(() => busca.pressSequentially('  brasa', { delay: 40 }));
  assert.deepEqual(pedidos, [{ cls: '', nivelMin: null, nivelMax: null, busca: 'brasa' }]);
  assert.deepEqual((await linhas()).map((l) => l.split(' | ')[1]), ['Brasa']);
  await comResposta(() => busca.fill(''));

  pedidos.length = 0;
  await comResposta(() => janela().getByLabel('Nivel maximo').fill('40'));
  await comResposta(() => janela().getByLabel('Nivel maximo').fill(''));
  assert.deepEqual(pedidos.map((f) => f.nivelMax), ['40', null]);

  // The first request comes back last: its answer is the one left on screen.
  let primeiro = true;
  await pagina.route('**/api/ranking', async (rota) => {
    const atrasa = primeiro;
    primeiro = false;
    if (atrasa) await new Promise((r) => setTimeout(r, 800));
    await rota.continue();
  });
  const respostas = [];
  const ambas = Promise.all(['archer', 'warrior'].map((cls) => pagina.waitForResponse(
    (r) => r.url().endsWith('/api/ranking') && JSON.parse(r.request().postData()).filtro.cls === cls,
  ).then(() => respostas.push(cls))));
  await janela().getByLabel('Classe').selectOption('archer');
  await janela().getByLabel('Classe').selectOption('warrior');
  await ambas;
  assert.deepEqual(respostas, ['warrior', 'archer']);
  // The list before both held every class, so only the archers alone show the last answer applied.
  await pagina.waitForFunction(() => {
    const texto = document.querySelector('#ranking .rk-lista').textContent;
    return texto.includes('Alta') && !texto.includes('Cinza');
  });
  assert.deepEqual((await linhas()).map((l) => l.split(' | ')[1]), ['Alta']);
  await pagina.unroute('**/api/ranking');

  // A failure after a good answer: the list stays, the error shows in the status line.
  await pagina.route('**/api/ranking', (rota) =>
    rota.fulfill({ status: 503, contentType: 'application/json', body: JSON.stringify({ erro: 'Placar em manutenção.' }) }));
  await janela().getByRole('button', { name: 'Atualizar' }).click();
  await pagina.waitForFunction(() => document.querySelector('#ranking .rk-status').textContent === 'Placar em manutenção.');
  assert.equal(await pagina.$eval('#ranking .rk-status', (e) => e.classList.contains('rk-falha')), true);
  assert.deepEqual((await linhas()).map((l) => l.split(' | ')[1]), ['Alta']);
  await pagina.route('**/api/ranking', (rota) => rota.abort());
  await janela().getByRole('button', { name: 'Atualizar' }).click();
  await pagina.waitForFunction(() => document.querySelector('#ranking .rk-status').textContent === 'Sem conexão com o placar.');
  assert.deepEqual((await linhas()).map((l) => l.split(' | ')[1]), ['Alta']);
  await pagina.unroute('**/api/ranking');
  await comResposta(() => janela().getByRole('button', { name: 'Atualizar' }).click());
  assert.equal(await status(), '1 personagens no placar · mostrando ate 100');

  await pagina.keyboard.press('Escape');
  await pagina.waitForFunction(() => !document.querySelector('.cliente').classList.contains('ranking-aberto'));
});
