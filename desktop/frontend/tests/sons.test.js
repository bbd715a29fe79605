import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readdir } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import {
  criaSomDasSkills, criaSomDeJoia, criaSomDoPvp, criaSomDosAtaquesBasicos, criaSomDosBosses, criaTocador, somDaSkill,
} from '../dist/src/ui/sons.js';
import { SOM_JOIA, SOM_OGRO, TODOS_OS_SONS, soundCatalog } from '../dist/src/ui/sound-catalog.js';

const espera = () => new Promise((ok) => setTimeout(ok, 5));

/**
 * An audio context that records what it was asked to play. "Decoding" gives back the url the
 * bytes spelled, and fails on empty bytes, as a damaged file would.
 */
function contextoGravador({ estado = 'suspended' } = {}) {
  const ctx = {
    state: estado,
    destination: {},
    fontes: [],
    resume() {
      ctx.state = 'running';
      return Promise.resolve();
    },
    async decodeAudioData(dados) {
      if (dados.byteLength === 0) throw new Error('dados inválidos');
      return { url: new TextDecoder().decode(dados) };
    },
    createGain: () => ({ gain: { value: 1 }, connect() {} }),
    createBufferSource() {
      const fonte = {
        buffer: null,
        onended: null,
        parada: false,
        connect(ganho) {
          fonte.ganho = ganho;
        },
        start() {
          ctx.fontes.push(fonte);
        },
        stop() {
          fonte.parada = true;
        },
        termina() {
          fonte.onended?.();
        },
      };
      return fonte;
    },
    /** What started, as [url, volume]. */
    tocadas: () => ctx.fontes.map((f) => [f.buffer.url, f.ganho.gain.value]),
  };
  return ctx;
}

/** A player over a recording context and a content tree of `arquivos` (url → bytes as text). */
function montaTocador({ arquivos = null, global = {}, armazenamento = null, criaContexto } = {}) {
  const ctx = contextoGravador();
  const buscas = [];
  const relatos = [];
  const alvo = new EventTarget();
  const tocador = criaTocador({
    criaContexto: criaContexto ?? (() => ctx),
    busca: async (url) => {
      buscas.push(url);
      const texto = arquivos ? arquivos[url] : url;
      if (texto === undefined) return { ok: false, status: 404 };
      return { ok: true, arrayBuffer: async () => new TextEncoder().encode(texto).buffer };
    },
    alvo,
    global,
    armazenamento,
    relata: (t) => relatos.push(t),
  });
  const gesto = async (tipo = 'pointerdown') => {
    alvo.dispatchEvent(new Event(tipo));
    await espera();
  };
  return { tocador, ctx, buscas, relatos, gesto, global };
}

test('nothing loads or plays before the first gesture; after it every file is fetched once and decoded', async () => {
  const { tocador, ctx, buscas, gesto } = montaTocador();
  assert.equal(tocador.tocaSom(SOM_JOIA), false);
  await espera();
  assert.deepEqual(buscas, [], 'a refused play does not load anything either');

  await gesto('keydown');
  assert.equal(ctx.state, 'running');
  assert.deepEqual([...buscas].sort(), [...TODOS_OS_SONS].sort());
  assert.equal(tocador.decodificados(), TODOS_OS_SONS.length);
  await gesto();
  assert.equal(buscas.length, TODOS_OS_SONS.length, 'a later gesture fetches nothing again');

  assert.equal(tocador.tocaSom(SOM_JOIA), true);
  assert.equal(tocador.tocaSom(SOM_JOIA, 0.35), true, 'a quick repeat is a second source, not a cut');
  assert.deepEqual(ctx.tocadas(), [[SOM_JOIA, 0.6], [SOM_JOIA, 0.35]]);
});

test('a context still suspended after the gesture plays nothing and queues nothing for later', async () => {
  const ctx = contextoGravador();
  let retoma;
  ctx.resume = () => new Promise((ok) => (retoma = ok));
  const { tocador, gesto } = montaTocador({ criaContexto: () => ctx });
  await gesto();
  assert.equal(tocador.tocaSom(SOM_JOIA), false);
  ctx.state = 'running';
  retoma();
  await espera();
  assert.deepEqual(ctx.fontes, []);
  assert.equal(tocador.tocaSom(SOM_JOIA), true);
});

test('a file that fails to load or decode is reported once and never breaks the others', async () => {
  const arquivos = Object.fromEntries(TODOS_OS_SONS.map((u) => [u, u]));
  arquivos[SOM_OGRO] = ''; // damaged
  delete arquivos[SOM_JOIA]; // missing
  const { tocador, ctx, relatos, buscas, gesto } = montaTocador({ arquivos });
  await gesto();
  for (let i = 0; i < 3; i++) {
    assert.equal(tocador.tocaSom(SOM_OGRO), false);
    assert.equal(tocador.tocaSom(SOM_JOIA), false);
  }
  await espera();
  assert.equal(relatos.length, 2, relatos.join('\n'));
  assert.ok(relatos.some((r) => r.includes(SOM_OGRO)) && relatos.some((r) => r.includes('jewel_drop')));
  assert.equal(buscas.filter((u) => u === SOM_OGRO).length, 1);
  assert.equal(tocador.decodificados(), TODOS_OS_SONS.length - 2);
  assert.equal(tocador.tocaSom(soundCatalog.basic.mage), true);
  assert.equal(ctx.fontes.length, 1);
});

test('without audio support nothing plays and nothing throws', async () => {
  const { tocador, gesto, buscas } = montaTocador({ criaContexto: () => null });
  await gesto();
  assert.equal(tocador.tocaSom(SOM_JOIA), false);
  const semConstrutor = montaTocador({
    criaContexto: () => {
      throw new Error('sem áudio');
    },
  });
  await semConstrutor.gesto();
  assert.equal(semConstrutor.tocador.tocaSom(SOM_JOIA), false);
  assert.deepEqual(buscas, []);
});

test("the page's button stops every playing sound; the menu's global lets them finish and starts none", async () => {
  const botao = montaTocador();
  await botao.gesto();
  botao.tocador.tocaSom(SOM_OGRO, 0.35);
  botao.tocador.tocaSom(SOM_JOIA);
  const [ogro, joia] = botao.ctx.fontes;
  joia.termina();
  botao.tocador.definirSomLigado(false);
  assert.equal(ogro.parada, true);
  assert.equal(joia.parada, false, 'a finished source is no longer tracked');
  assert.equal(botao.global.__quillaSomLigado, false);
  assert.equal(botao.tocador.tocaSom(SOM_JOIA), false);

  const menu = montaTocador();
  await menu.gesto();
  menu.tocador.tocaSom(SOM_OGRO, 0.35);
  menu.global.__quillaSomLigado = false;
  assert.equal(menu.tocador.somLigado(), false);
  assert.equal(menu.tocador.tocaSom(SOM_JOIA), false);
  assert.deepEqual(menu.ctx.fontes.map((f) => f.parada), [false]);
  menu.global.__quillaSomLigado = true;
  assert.equal(menu.tocador.tocaSom(SOM_JOIA), true);
});

test('the switch: remembered under its key, read at load only while the menu has not spoken', () => {
  const guardado = new Map();
  const loja = { getItem: (k) => guardado.get(k) ?? null, setItem: (k, v) => guardado.set(k, v) };
  const { tocador } = montaTocador({ armazenamento: loja });
  assert.equal(tocador.somLigado(), true, 'unset global and nothing stored: on');
  tocador.definirSomLigado(false);
  assert.equal(guardado.get('vellumhold:som-ligado'), 'false');

  assert.equal(montaTocador({ armazenamento: loja }).tocador.somLigado(), false);
  const doMenu = { __quillaSomLigado: true };
  assert.equal(montaTocador({ armazenamento: loja, global: doMenu }).tocador.somLigado(), true);

  const quebrada = {
    getItem() {
      throw new Error('negado');
    },
    setItem() {
      throw new Error('negado');
    },
  };
  const semLoja = montaTocador({ armazenamento: quebrada }).tocador;
  semLoja.definirSomLigado(false);
  assert.equal(semLoja.somLigado(), false, 'a storage failure keeps the choice for this page');
});

test('the sounds loaded ahead are exactly the files of the content tree', async () => {
  const pasta = fileURLToPath(new URL('../dist/assets/sounds/', import.meta.url));
  const entradas = await readdir(pasta, { recursive: true, withFileTypes: true });
  const arquivos = entradas
    .filter((e) => e.isFile())
    .map((e) => `/assets/sounds/${path.relative(pasta, path.join(e.parentPath, e.name))}`);
  assert.deepEqual([...TODOS_OS_SONS].sort(), arquivos.sort());
});

/** A state of the game record with just what the watchers read. */
const estado = ({
  quem = 7, local = 'dungeon', rodando = true, relogio = 10, joias, recarga = {}, cls = 'warrior', disparos = 0,
  inimigos = [],
} = {}) => ({
  conta: { ativo: quem },
  hideout: { location: local },
  rodando,
  relogio,
  joiasColetadas: joias,
  heroi: { cls, recarga, disparosBasicos: disparos },
  inimigos,
});
const chefe = (id, tipo, sonsSkills = {}) => ({ id, boss: true, t: { id: tipo }, sonsSkills });

/** Feeds `estados` to a watcher made with a recording play function; the sounds per state. */
function assiste(cria, estados) {
  const tocadas = [];
  const observa = cria((url, volume) => tocadas.push([url, volume]));
  const porEstado = estados.map((e) => observa(e));
  return { porEstado, tocadas };
}

test('jewels: the first state is only a base; a rise plays once at the jewel volume', () => {
  const { porEstado, tocadas } = assiste(criaSomDeJoia, [
    estado({ joias: 12 }), estado({ joias: 13 }), estado({ joias: 13 }), estado({ joias: undefined }), estado({ joias: 2 }),
  ]);
  assert.deepEqual(porEstado, [[], [SOM_JOIA], [], [], [SOM_JOIA]]);
  assert.deepEqual(tocadas[0], [SOM_JOIA, 0.6]);
});

test('switching characters: no jewel, skill, basic or boss sound on the new one’s first state', () => {
  const antes = estado({ quem: 1, joias: 1, disparos: 1, inimigos: [chefe(3, 'Lorde', { ceifa: 1 })] });
  const depois = estado({
    quem: 2, joias: 9, disparos: 5, recarga: { giro: 8 }, inimigos: [chefe(3, 'Lorde', { ceifa: 4 }), chefe(4, 'Ogro Quebra-rocha')],
  });
  for (const cria of [criaSomDeJoia, criaSomDasSkills, criaSomDosAtaquesBasicos, criaSomDosBosses]) {
    assert.deepEqual(assiste(cria, [antes, depois]).tocadas, [], cria.name);
  }
});

test('skills: every cooldown that jumped is a cast; at home or within rounding nothing plays', () => {
  const emHunt = assiste(criaSomDasSkills, [
    estado({ recarga: { giro: 0.4 } }),
    estado({ recarga: { giro: 8, furia: 12, escudo: 0 } }),
    estado({ recarga: { giro: 7.9, furia: 12.04 } }),
  ]);
  assert.deepEqual(emHunt.porEstado, [[], [somDaSkill('giro'), somDaSkill('furia')], []]);
  assert.equal(somDaSkill('giro'), '/assets/sounds/skills/giro.wav');
  assert.ok(emHunt.tocadas.every(([, v]) => v === 0.5));

  const emCasa = assiste(criaSomDasSkills, [
    estado({ local: 'home', recarga: {} }),
    estado({ local: 'home', recarga: { giro: 8 } }),
    estado({ recarga: { giro: 7.8 } }),
  ]);
  assert.deepEqual(emCasa.tocadas, [], 'the base is kept at home, so leaving it plays no stale cast');
});

test('basic attacks: one sound for many shots, only in a running hunt of the same class', () => {
  const casos = [
    ['several shots', [estado({ disparos: 3 }), estado({ disparos: 9 })], [[soundCatalog.basic.warrior, 0.5]]],
    ['paused', [estado({ disparos: 3 }), estado({ disparos: 4, rodando: false })], []],
    ['just left home', [estado({ local: 'home' }), estado({ disparos: 1 })], []],
    ['class changed', [estado({ disparos: 3 }), estado({ disparos: 4, cls: 'mage' })], []],
    ['class without a sound', [estado({ cls: 'bardo' }), estado({ cls: 'bardo', disparos: 1 })], []],
  ];
  for (const [nome, estados, esperado] of casos) {
    assert.deepEqual(assiste(criaSomDosAtaquesBasicos, estados).tocadas, esperado, nome);
  }
});

test('bosses: each boss skill cast plays; the ogre roars once within 20 s of game time', () => {
  const skills = assiste(criaSomDosBosses, [
    estado({ inimigos: [chefe(1, 'Lorde', { ceifa: 1 })] }),
    estado({ inimigos: [chefe(1, 'Lorde', { ceifa: 2, nevasca: 1, giro: 3 }), { id: 2, boss: false, sonsSkills: { sismo: 1 } }] }),
  ]);
  assert.deepEqual(skills.tocadas, [
    ['/assets/sounds/boss/ceifa.wav', 0.35],
    ['/assets/sounds/boss/nevasca.wav', 0.35],
  ]);

  const ogro = (id, relogio) => estado({ relogio, inimigos: id == null ? [] : [chefe(id, 'Ogro Quebra-rocha')] });
  const rugidos = (estados) => assiste(criaSomDosBosses, estados).porEstado.map((s) => s.filter((u) => u === SOM_OGRO).length);
  assert.deepEqual(rugidos([ogro(null, 0), ogro(1, 5), ogro(1, 6), ogro(null, 8), ogro(2, 20)]), [0, 1, 0, 0, 0]);
  assert.deepEqual(rugidos([ogro(null, 0), ogro(1, 5), ogro(null, 8), ogro(2, 25)]), [0, 1, 0, 1]);
  assert.deepEqual(rugidos([ogro(null, 0), ogro(1, 50), ogro(null, 1), ogro(2, 2)]), [0, 1, 0, 1], 'a new hunt resets the clock');
});

test('arena: sounds of the same duel while fighting; another duel, another class or a closed arena only re-base', () => {
  const lado = (id, cls, basico, skills = {}) => ({ id, cls, sons: { basico, skills } });
  const duelo = (id, estadoDoDuelo, lados) => ({ id, estado: estadoDoDuelo, lados });
  const { porEstado, tocadas } = assiste(criaSomDoPvp, [
    duelo('d1', 'contagem', [lado(1, 'mage', 0), lado(2, 'archer', 0)]),
    duelo('d1', 'lutando', [lado(1, 'mage', 2, { fireball: 1 }), lado(2, 'archer', 0)]),
    duelo('d2', 'lutando', [lado(1, 'mage', 5), lado(2, 'archer', 5)]),
    duelo('d2', 'lutando', [lado(1, 'shaman', 6), lado(2, 'archer', 6)]),
    null,
    duelo('d2', 'lutando', [lado(1, 'shaman', 7), lado(2, 'archer', 7)]),
    duelo('d2', 'fim', [lado(1, 'shaman', 8), lado(2, 'archer', 8)]),
  ]);
  assert.deepEqual(porEstado, [
    [], [soundCatalog.basic.mage, somDaSkill('fireball')], [], [soundCatalog.basic.archer], [], [], [],
  ]);
  assert.ok(tocadas.every(([, v]) => v === 0.4));
});
