import { before, test } from 'node:test';
import assert from 'node:assert/strict';
import './helpers/art-files.js';
import {
  preloadArcher, preloadBarbarian, preloadCasters, preloadCrossbowman, preloadWarrior,
} from '../dist/src/art/heroes.js';
import {
  assinaturaPersonagens,
  avisoApagar,
  confirmacaoConfere,
  corrigeSelecao,
  createCharSelect,
  estadoBotoes,
  idEmJogo,
} from '../dist/src/ui/char-select.js';

// The pedestals draw the real hero sheets, as on the page after its boot.
before(() => Promise.all([preloadWarrior(), preloadArcher(), preloadBarbarian(), preloadCrossbowman(), preloadCasters()]));

const ana = { id: 'a', nick: 'Ana', cls: 'mage', nivel: 12, look: { dye: 'navy' }, ativo: true };
const bia = { id: 'b', nick: 'Bia', cls: 'archer', nivel: 3, look: {}, ativo: false };
const caio = { id: 'c', nick: '', cls: 'warrior', nivel: 1, look: {}, ativo: false };
const conta = (personagens, extra = {}) => ({ ativo: personagens.find((p) => p.ativo)?.id ?? null, personagens, ...extra });

test('selection fix-up: keeps a live selection, else the character in play, the first, or none', () => {
  const semAtivo = { ativo: null, personagens: [{ ...ana, ativo: false }, bia] };
  const casos = [
    ['b', conta([ana, bia]), 'b'],
    ['gone', conta([ana, bia]), 'a'],
    [null, conta([bia, ana]), 'a'],
    ['gone', semAtivo, 'a'],
    // only the per-character flag names the one in play
    ['gone', { personagens: [bia, ana] }, 'a'],
    ['a', { ativo: null, personagens: [] }, null],
    ['a', undefined, null],
  ];
  for (const [sel, c, esperado] of casos) assert.equal(corrigeSelecao(sel, c), esperado, `${sel} ${JSON.stringify(c)}`);
  // an `ativo` that names no listed character is not in play
  assert.equal(idEmJogo({ ativo: 'x', personagens: [bia] }), null);
});

test('characters signature: follows what the pedestals show and nothing else', () => {
  const base = assinaturaPersonagens(conta([ana, bia]));
  const mudam = [
    conta([{ ...ana, nick: 'Ana2' }, bia]),
    conta([{ ...ana, nivel: 13 }, bia]),
    conta([{ ...ana, cls: 'shaman' }, bia]),
    conta([{ ...ana, look: { dye: 'teal' } }, bia]),
    conta([bia, ana]),
    conta([ana]),
    conta([ana, bia], { max: 6 }),
  ];
  for (const c of mudam) assert.notEqual(assinaturaPersonagens(c), base, JSON.stringify(c));
  // switching the character in play redraws the marks, not the row
  assert.equal(assinaturaPersonagens({ ativo: 'b', personagens: [{ ...ana, ativo: false }, { ...bia, ativo: true, extra: 1 }] }), base);
});

test('button states', () => {
  const cinco = conta([ana, bia, caio, { ...bia, id: 'd' }, { ...bia, id: 'e' }]);
  const dentro = conta([ana, bia]);
  const EM_JOGO = 'Esse personagem está em jogo: entre com outro para apagar este.';
  const casos = [
    // [name, input, expected subset]
    ['other character in a hunt', { conta: dentro, selecionado: 'b', ocupado: false, naHunt: true },
      { entrar: { desabilitado: false, rotulo: 'Extrair e entrar' }, apagar: { desabilitado: false, titulo: '' }, extracao: true }],
    ['other character at home', { conta: dentro, selecionado: 'b', ocupado: false, naHunt: false },
      { entrar: { desabilitado: false, rotulo: 'Entrar' }, extracao: false }],
    ['the one in play, in a hunt', { conta: dentro, selecionado: 'a', ocupado: false, naHunt: true },
      { entrar: { desabilitado: false, rotulo: 'Entrar' }, apagar: { desabilitado: true, titulo: EM_JOGO }, extracao: false }],
    ['busy', { conta: dentro, selecionado: 'b', ocupado: true, naHunt: false },
      { entrar: { desabilitado: true, rotulo: 'Entrar' }, criar: { desabilitado: true }, apagar: { desabilitado: true, titulo: '' } }],
    ['no selection', { conta: conta([]), selecionado: null, ocupado: false, naHunt: true },
      { entrar: { desabilitado: true, rotulo: 'Entrar' }, criar: { desabilitado: false }, apagar: { desabilitado: true, titulo: '' }, voltar: false }],
    ['five characters, max absent', { conta: cinco, selecionado: 'b', ocupado: false, naHunt: false },
      { criar: { desabilitado: true }, voltar: true }],
    ['max given', { conta: conta([ana, bia], { max: 2 }), selecionado: 'b', ocupado: false, naHunt: false },
      { criar: { desabilitado: true } }],
    ['nothing in play yet', { conta: { ativo: null, personagens: [bia] }, selecionado: 'b', ocupado: false, naHunt: false },
      { apagar: { desabilitado: false, titulo: '' }, voltar: false }],
  ];
  for (const [nome, entrada, esperado] of casos) {
    const estado = estadoBotoes(entrada);
    for (const [chave, valor] of Object.entries(esperado)) assert.deepEqual(estado[chave], valor, `${nome}: ${chave}`);
  }
});

test('deletion confirmation and warning', () => {
  const casos = [
    ['  aNA ', 'Ana', true],
    ['ana', 'Ana', true],
    ['Éva', 'éva', true],
    ['Ana ', ' Ana', false],
    ['An', 'Ana', false],
    ['', '', false],
    ['   ', '', false],
    [undefined, 'Ana', false],
  ];
  for (const [digitado, nick, esperado] of casos) assert.equal(confirmacaoConfere(digitado, nick), esperado, `${digitado}|${nick}`);

  assert.equal(
    avisoApagar(caio),
    '(sem nome) · Warrior · Level 1 será apagado para sempre: nível, pontos, equipamento, mochila, ouro, poções, joias e o progresso das hunts. O baú da casa é da conta e continua. Não dá para desfazer.',
  );
});

// --- The screen itself, over a minimal page: just enough DOM for `el`, events and canvases. ---

class No extends EventTarget {
  constructor(tag) {
    super();
    Object.assign(this, {
      tagName: tag.toUpperCase(), filhos: [], atributos: new Map(), style: {}, textContent: '', className: '',
      hidden: false, disabled: false, value: '', title: '', type: '', id: '', width: 0, height: 0,
      maxLength: -1, autocomplete: '', spellcheck: true, isConnected: true,
    });
    this.classList = { add: (c) => { this.className += ` ${c}`; } };
  }
  setAttribute(k, v) { this.atributos.set(k, String(v)); }
  getAttribute(k) { return this.atributos.get(k) ?? null; }
  append(...c) { this.filhos.push(...c); }
  replaceChildren(...c) { this.filhos = c; }
  focus() { globalThis.document.activeElement = this; }
  getContext() {
    const alvo = { canvas: this };
    return new Proxy(alvo, {
      get: (t, k) => (k in t ? t[k] : k === 'createRadialGradient' ? () => ({ addColorStop() {} }) : () => {}),
      set: (t, k, v) => ((t[k] = v), true),
    });
  }
}

function* nos(raiz) {
  yield raiz;
  for (const f of raiz.filhos) yield* nos(f);
}
const botao = (raiz, texto) => [...nos(raiz)].find((n) => n.tagName === 'BUTTON' && n.textContent === texto);
const pedestais = (raiz) => [...nos(raiz)].filter((n) => n.className.split(' ').includes('sel-pedestal'));
const clica = (n) => n.dispatchEvent(new Event('click'));
const tecla = (key) => globalThis.dispatchEvent(Object.assign(new Event('keydown'), { key }));
const espera = () => new Promise((r) => setImmediate(r));

// Node's EventTarget does not match a capture listener on removal, so the window keeps its own
// list, keyed the way browsers key it.
const chaveOuvinte = (tipo, f, opcoes) => [tipo, f, opcoes === true || opcoes?.capture === true];
const mesmo = (x, y) => x.every((v, i) => v === y[i]);

/** A page with its key listeners and hand-driven animation frames. */
function pagina() {
  const p = { ouvintes: [], quadros: new Map(), proximo: 1 };
  Object.assign(globalThis, {
    document: { createElement: (tag) => new No(tag), activeElement: null },
    addEventListener: (...a) => {
      const k = chaveOuvinte(...a);
      if (!p.ouvintes.some((o) => mesmo(o, k))) p.ouvintes.push(k);
    },
    removeEventListener: (...a) => {
      const k = chaveOuvinte(...a);
      p.ouvintes = p.ouvintes.filter((o) => !mesmo(o, k));
    },
    dispatchEvent: (e) => {
      for (const [tipo, f] of [...p.ouvintes]) if (tipo === e.type) f(e);
    },
    requestAnimationFrame: (f) => { p.quadros.set(p.proximo, f); return p.proximo++; },
    cancelAnimationFrame: (id) => p.quadros.delete(id),
  });
  p.rodaQuadro = (ms) => {
    const pendentes = [...p.quadros.values()];
    p.quadros.clear();
    for (const f of pendentes) f(ms);
  };
  return p;
}

/** A screen on a fresh page; `respostas` override the api's answers (promises). */
function monta(jogo, respostas = {}) {
  const pg = pagina();
  const chamadas = [];
  const api = {};
  for (const nome of ['selecionar', 'criar', 'apagar']) {
    api[nome] = (...a) => {
      chamadas.push([nome, ...a]);
      return respostas[nome] ? respostas[nome](...a) : Promise.resolve({});
    };
  }
  api.fechar = () => chamadas.push(['fechar']);
  api.sair = () => chamadas.push(['sair']);
  const host = new No('div');
  const tela = createCharSelect(host, jogo, api);
  return { pg, host, tela, chamadas };
}

test('entering: one request for two quick clicks, extraction from a hunt, refusals and failures', async () => {
  let solta;
  const jogo = { conta: conta([ana, bia]), hideout: { location: 'dungeon' } };
  const { host, tela, chamadas } = monta(jogo, { selecionar: () => new Promise((r) => { solta = r; }) });
  tela.abrir();
  clica(pedestais(host)[1]);
  assert.equal(pedestais(host)[1].getAttribute('aria-pressed'), 'true');
  assert.equal(pedestais(host)[0].getAttribute('aria-pressed'), 'false');
  const entrar = botao(host, 'Extrair e entrar');
  assert.ok(entrar, 'label for a switch out of a hunt');
  const aviso = [...nos(host)].find((n) => n.className === 'sel-info-extracao');
  assert.equal(aviso.hidden, false);
  clica(entrar);
  clica(entrar);
  assert.deepEqual(chamadas, [['selecionar', 'b', true]]);
  assert.equal(entrar.disabled, true);
  solta({ erro: 'Recusado.' });
  await espera();
  const erro = [...nos(host)].find((n) => n.className === 'sel-erro' && n.getAttribute('role') === 'alert');
  assert.equal(erro.textContent, 'Recusado.');
  assert.equal(entrar.disabled, false);
  assert.equal(chamadas.length, 1, 'a refusal keeps the screen open');

  // an outright failure, then a success that closes the overlay
  const falha = monta(jogo, { selecionar: () => Promise.reject(new Error('rede')) });
  falha.tela.abrir();
  clica(pedestais(falha.host)[1]);
  clica(botao(falha.host, 'Extrair e entrar'));
  await espera();
  assert.ok([...nos(falha.host)].some((n) => n.textContent === 'Não foi possível trocar agora. Tente novamente.'));

  const ok = monta({ conta: conta([ana, bia]), hideout: { location: 'home' } });
  ok.tela.abrir();
  pedestais(ok.host)[1].dispatchEvent(new Event('dblclick'));
  await espera();
  assert.deepEqual(ok.chamadas, [['selecionar', 'b', false], ['fechar']]);

  // the one in play just closes, without asking the server
  const mesmo = monta({ conta: conta([ana, bia]), hideout: { location: 'dungeon' } });
  mesmo.tela.abrir();
  clica(botao(mesmo.host, 'Entrar'));
  assert.deepEqual(mesmo.chamadas, [['fechar']]);
});

test('deleting: case and spaces in the confirmation, the character in play, failures', async () => {
  const jogo = { conta: conta([ana, bia]), hideout: { location: 'home' } };
  const { host, tela, chamadas } = monta(jogo, {
    apagar: () => {
      jogo.conta = conta([ana]);
      return Promise.resolve({});
    },
  });
  tela.abrir();
  const apagar = botao(host, 'Apagar personagem');
  assert.equal(apagar.disabled, true);
  assert.equal(apagar.title, 'Esse personagem está em jogo: entre com outro para apagar este.');

  clica(pedestais(host)[1]);
  assert.equal(apagar.disabled, false);
  clica(apagar);
  const dialogo = [...nos(host)].find((n) => n.getAttribute('role') === 'alertdialog');
  assert.equal(dialogo.getAttribute('aria-label'), 'Apagar personagem');
  const fundo = host.filhos.find((f) => f.filhos.includes(dialogo));
  assert.equal(fundo.hidden, false);
  const campo = [...nos(dialogo)].find((n) => n.tagName === 'INPUT');
  assert.equal(globalThis.document.activeElement, campo);
  const confirma = botao(dialogo, 'Apagar para sempre');
  assert.equal(confirma.disabled, true);
  campo.value = '  bIA ';
  campo.dispatchEvent(new Event('input'));
  assert.equal(confirma.disabled, false);
  clica(confirma);
  clica(confirma);
  await espera();
  assert.deepEqual(chamadas, [['apagar', 'b', 'bIA']]);
  assert.equal(fundo.hidden, true);
  assert.equal(pedestais(host)[0].getAttribute('aria-pressed'), 'true', 'back to the one in play');

  const falha = monta({ conta: conta([ana, bia]) }, { apagar: () => Promise.reject(new Error('rede')) });
  falha.tela.abrir();
  clica(pedestais(falha.host)[1]);
  clica(botao(falha.host, 'Apagar personagem'));
  const campo2 = [...nos(falha.host)].find((n) => n.tagName === 'INPUT' && n === globalThis.document.activeElement);
  const enter = () => campo2.dispatchEvent(Object.assign(new Event('keydown'), { key: 'Enter' }));
  campo2.value = 'Bi';
  enter();
  assert.deepEqual(falha.chamadas, [], 'Enter does not get round the confirmation');
  campo2.value = 'Bia';
  enter();
  await espera();
  assert.ok([...nos(falha.host)].some((n) => n.textContent === 'Não foi possível apagar agora. Tente novamente.'));
  assert.equal(botao(falha.host, 'Apagar para sempre').disabled, false);
});

test('creating: full account has no empty place; the new id becomes the selection', async () => {
  const cheia = monta({ conta: conta([ana, bia, caio, { ...bia, id: 'd' }, { ...bia, id: 'e' }]) });
  cheia.tela.abrir();
  assert.equal(pedestais(cheia.host).length, 5);
  assert.ok(pedestais(cheia.host).every((p) => !p.className.includes('sel-pedestal-vazio')));
  assert.equal(botao(cheia.host, 'Criar personagem').disabled, true);
  // the nameless one still shows something
  assert.ok([...nos(cheia.host)].some((n) => n.textContent === '(sem nome)'));

  const jogo = { conta: conta([ana], { max: 3 }) };
  const { host, tela, chamadas } = monta(jogo, {
    criar: (nick, cls) => {
      jogo.conta = conta([ana, { ...bia, id: 'n', nick, cls }], { max: 3 });
      return Promise.resolve({ id: 'n' });
    },
  });
  tela.abrir();
  const vazios = pedestais(host).filter((p) => p.className.includes('sel-pedestal-vazio'));
  assert.equal(vazios.length, 2);
  clica(vazios[0]);
  const dialogo = [...nos(host)].find((n) => n.getAttribute('role') === 'dialog');
  const campo = [...nos(dialogo)].find((n) => n.tagName === 'INPUT');
  assert.equal(campo.maxLength, 16);
  clica([...nos(dialogo)].filter((n) => n.className === 'sel-cartao')[2]);
  campo.value = ' Novo ';
  clica(botao(dialogo, 'Criar'));
  await espera();
  assert.deepEqual(chamadas, [['criar', ' Novo ', 'warrior']]);
  assert.equal(pedestais(host)[1].getAttribute('aria-pressed'), 'true');
});

test('keys and lifecycle: Escape peels forms, never leaves without a character; open and stop are idempotent', () => {
  const jogo = { conta: { ativo: null, personagens: [bia] } };
  const { pg, host, tela, chamadas } = monta(jogo);
  tela.abrir();
  tela.abrir();
  assert.equal(pg.ouvintes.length, 1);
  assert.equal(pg.quadros.size, 1);
  assert.equal(botao(host, 'Voltar ao jogo').hidden, true);
  tecla('Escape');
  assert.deepEqual(chamadas, [], 'right after login there is no game to go back to');

  pg.rodaQuadro(1000);
  pg.rodaQuadro(1016);
  assert.equal(pg.quadros.size, 1, 'one animation keeps running');

  jogo.conta = conta([ana, bia]);
  tela.desenha();
  clica(pedestais(host)[2]);
  const criacao = host.filhos.find((f) => [...nos(f)].some((n) => n.getAttribute('role') === 'dialog'));
  assert.equal(criacao.hidden, false);
  tecla('Escape');
  assert.equal(criacao.hidden, true);
  assert.deepEqual(chamadas, []);
  tecla('Escape');
  assert.deepEqual(chamadas, [['fechar']]);

  tela.parar();
  tela.parar();
  assert.equal(pg.ouvintes.length, 0);
  assert.equal(pg.quadros.size, 0);
  tecla('Escape');
  assert.equal(chamadas.length, 1);
});
