import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import Database from 'better-sqlite3';
import { HUNTS } from '../../desktop/frontend/dist/src/game/hunts.js';
import { LIMITE_RANKING } from '../game/ranking.js';
import { abreBanco } from '../storage/database.js';
import { MIGRACOES } from '../storage/migrations.js';
import { novoJogo, paraGuardar } from '../game/save.js';
import { cliente, entra, iniciaServidor, mudaSave } from './helpers.js';

const SEM_FILTRO = { cls: '', nivelMin: null, nivelMax: null, busca: '' };

let s;
let ana;
let anaId;
before(async () => {
  s = await iniciaServidor();
  ana = await entra(s.url, 'ana', { nick: 'Ana', cls: 'mage' });
  anaId = s.db.prepare("SELECT id FROM contas WHERE chave = 'ana'").get().id;
});
after(() => s.fecha());

const conta = (chave) =>
  Number(s.db.prepare("INSERT INTO contas (chave, usuario, senha, criada_em) VALUES (?, ?, 'x', 0)").run(chave, chave).lastInsertRowid);
/** Characters written straight into the table: [nick, cls, nivel, tier] of account `contaId`. */
function semeia(contaId, linhas) {
  const p = s.db.prepare("INSERT INTO personagens (conta_id, nick, cls, nivel, tier, save, salvo_em) VALUES (?, ?, ?, ?, ?, '{}', 0)");
  for (const [nick, cls, nivel, tier] of linhas) p.run(contaId, nick, cls, nivel, tier);
}
const apagaSemeados = () => s.db.prepare("DELETE FROM personagens WHERE save = '{}'").run();
const pagina = async (c, filtro = {}) => c.pede('/api/ranking', { filtro: { ...SEM_FILTRO, ...filtro } });
const resumo = (linhas) => linhas.map((l) => `${l.posicao}/${l.posicaoClasse} ${l.nick}${l.meu ? '*' : ''}`);

test('positions on the server and in the class, ties shared, kept under every filter', async (t) => {
  t.after(apagaSemeados);
  const bia = conta('bia');
  semeia(bia, [
    ['Zeca', 'warrior', 50, 3],
    ['Lia', 'archer', 50, 4],
    ['Tom', 'warrior', 50, 3],
    ['Rui', 'mage', 20, 2],
    ['Eva', 'warrior', 7, 1],
  ]);
  semeia(anaId, [['AnaDois', 'archer', 20, 2]]);
  // Ana's own level-1 mage from registration is last.
  const todos = await pagina(ana);
  assert.equal(todos.status, 200);
  assert.deepEqual(resumo(todos.corpo.linhas), [
    '1/1 Lia', '2/1 Zeca', '2/1 Tom', '4/1 Rui', '4/2 AnaDois*', '6/3 Eva', '7/2 Ana*',
  ]);
  assert.deepEqual(todos.corpo.linhas[0], { posicao: 1, posicaoClasse: 1, nick: 'Lia', cls: 'archer', nivel: 50, tier: 4, meu: false });
  assert.deepEqual(resumo(todos.corpo.meus), ['4/2 AnaDois*', '7/2 Ana*']);
  assert.equal(todos.corpo.topo.nick, 'Lia');
  assert.deepEqual([todos.corpo.total, todos.corpo.limite], [7, LIMITE_RANKING]);

  const casos = [
    [{ cls: 'warrior' }, ['2/1 Zeca', '2/1 Tom', '6/3 Eva']],
    [{ nivelMin: '20', nivelMax: '49' }, ['4/1 Rui', '4/2 AnaDois*']],
    [{ nivelMin: ' 50 ' }, ['1/1 Lia', '2/1 Zeca', '2/1 Tom']],
    [{ nivelMax: '1' }, ['7/2 Ana*']],
    [{ nivelMin: '0', nivelMax: '5000' }, resumo(todos.corpo.linhas)],
    [{ nivelMin: '', nivelMax: '' }, resumo(todos.corpo.linhas)],
    [{ nivelMin: '60', nivelMax: '10' }, []],
    [{ busca: 'ANA' }, ['4/2 AnaDois*', '7/2 Ana*']],
    [{ cls: 'archer', busca: 'a' }, ['1/1 Lia', '4/2 AnaDois*']],
  ];
  for (const [filtro, esperado] of casos) {
    const r = await pagina(ana, filtro);
    assert.equal(r.status, 200, JSON.stringify(filtro));
    assert.deepEqual(resumo(r.corpo.linhas), esperado, JSON.stringify(filtro));
    assert.equal(r.corpo.total, esperado.length, JSON.stringify(filtro));
    // The viewer's characters and the top are the server's, whatever the filter.
    assert.deepEqual(resumo(r.corpo.meus), ['4/2 AnaDois*', '7/2 Ana*']);
    assert.equal(r.corpo.topo.nick, 'Lia');
  }
});

test('at most the limit of rows; the total counts every match', async (t) => {
  t.after(apagaSemeados);
  const muitos = conta('muitos');
  semeia(muitos, Array.from({ length: LIMITE_RANKING + 30 }, (_, i) => [`Massa${i}`, 'barbaro', 30 + (i % 7), 1]));
  for (const filtro of [{}, { busca: 'massa' }, { cls: 'barbaro' }]) {
    const r = (await pagina(ana, filtro)).corpo;
    assert.equal(r.linhas.length, LIMITE_RANKING, JSON.stringify(filtro));
    assert.equal(r.total, LIMITE_RANKING + 30 + (filtro.cls || filtro.busca ? 0 : 1), JSON.stringify(filtro));
  }
});

test('the search is bound text: quotes, wildcards and SQL come back as literal matches', async (t) => {
  t.after(apagaSemeados);
  semeia(conta('estranhos'), [
    ["O'Hara", 'archer', 9, 1],
    ['Cem%', 'archer', 9, 1],
    ['a_b', 'archer', 9, 1],
    ['axb', 'archer', 9, 1],
    ['Traço--x', 'archer', 9, 1],
    ['Barra\\n', 'archer', 9, 1],
  ]);
  const antes = s.db.prepare('SELECT COUNT(*) AS n FROM personagens').get().n;
  const casos = [
    ["'", ["O'Hara"]],
    ['%', ['Cem%']],
    ['_', ['a_b']],
    ['a_', ['a_b']],
    ['--', ['Traço--x']],
    ['\\', ['Barra\\n']],
    [';', []],
    ["' OR '1'='1", []],
    ["x'; DROP TABLE personagens; --", []],
    ['%" OR 1=1 --', []],
  ];
  for (const [busca, nicks] of casos) {
    const r = await pagina(ana, { busca });
    assert.equal(r.status, 200, busca);
    assert.deepEqual(r.corpo.linhas.map((l) => l.nick), nicks, busca);
  }
  assert.equal(s.db.prepare('SELECT COUNT(*) AS n FROM personagens').get().n, antes);
});

test('refusals: no session, a bad class or level, a search too long', async () => {
  const r = await cliente(s.url).pede('/api/ranking', { filtro: SEM_FILTRO });
  assert.deepEqual([r.status, r.corpo], [401, { erro: 'Sessão expirada. Entre de novo.' }]);
  const casos = [
    [{ cls: 'constructor' }, 'Classe inválida no filtro.'],
    [{ nivelMin: 'abc' }, 'Nível inválido no filtro.'],
    [{ nivelMax: '-3' }, 'Nível inválido no filtro.'],
    [{ nivelMin: 5 }, 'Pedido inválido.'],
    [{ busca: 'x'.repeat(41) }, 'Pedido inválido.'],
  ];
  for (const [filtro, erro] of casos) {
    const resposta = await pagina(ana, filtro);
    assert.deepEqual([resposta.status, resposta.corpo], [400, { erro }], JSON.stringify(filtro));
  }
});

test('a save write moves the character in the ranking; groups follow writes and deletions', async () => {
  const grupos = () => s.db.prepare('SELECT cls, nivel, tier, n FROM ranking_grupos ORDER BY 1, 2, 3').all();
  const contados = () =>
    s.db.prepare('SELECT cls, nivel, tier, COUNT(*) AS n FROM personagens GROUP BY 1, 2, 3 ORDER BY 1, 2, 3').all();
  const c = await entra(s.url, 'caio', { nick: 'Caio', cls: 'shaman' });
  const tier3 = HUNTS.findIndex((h) => h.tier === 3);
  mudaSave(s, 'caio', (jogo) => {
    jogo.heroi.nivel = 77;
    jogo.hideout.unlocked = tier3;
  });
  const r = (await pagina(c, { busca: 'Caio' })).corpo;
  assert.deepEqual(r.linhas.map(({ nivel, tier, meu }) => ({ nivel, tier, meu })), [{ nivel: 77, tier: 3, meu: true }]);
  assert.equal(r.linhas[0].posicao, 1);
  assert.deepEqual(grupos(), contados());
  // Deleting the account takes its characters, and their counts, with it.
  s.db.prepare("DELETE FROM contas WHERE chave = 'caio'").run();
  assert.deepEqual(grupos(), contados());
  assert.equal((await pagina(ana, { busca: 'Caio' })).corpo.linhas.length, 0);
});

test('an older database gets the tier of each save and the counts on opening', async (t) => {
  const pasta = await mkdtemp(join(tmpdir(), 'vh-ranking-migra-'));
  t.after(() => rm(pasta, { recursive: true, force: true }));
  const antigo = new Database(join(pasta, 'vellumhold.db'));
  MIGRACOES.slice(0, 2).forEach((m) => antigo.exec(m));
  antigo.pragma('user_version = 2');
  antigo.prepare("INSERT INTO contas (id, chave, usuario, senha, criada_em) VALUES (1, 'v', 'v', 'x', 0)").run();
  const save = (unlocked) => {
    const jogo = novoJogo('archer', 'x');
    jogo.hideout.unlocked = unlocked;
    return paraGuardar(jogo);
  };
  const p = antigo.prepare('INSERT INTO personagens (conta_id, nick, cls, nivel, save, salvo_em) VALUES (1, ?, ?, ?, ?, 0)');
  p.run('Alto', 'archer', 40, save(HUNTS.findIndex((h) => h.tier === 5)));
  p.run('Novo', 'archer', 40, save(0));
  p.run('Quebrado', 'archer', 40, '{"heroi": ');
  antigo.close();

  const db = abreBanco(pasta);
  t.after(() => db.close());
  assert.deepEqual(db.prepare('SELECT nick, tier FROM personagens ORDER BY id').all().map((l) => `${l.nick} ${l.tier}`), [
    'Alto 5', 'Novo 1', 'Quebrado 1',
  ]);
  assert.deepEqual(db.prepare('SELECT cls, nivel, tier, n FROM ranking_grupos ORDER BY tier').all(), [
    { cls: 'archer', nivel: 40, tier: 1, n: 2 },
    { cls: 'archer', nivel: 40, tier: 5, n: 1 },
  ]);
});
