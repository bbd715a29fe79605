// Sound effects. The desktop window cannot feed media elements from its own scheme, so each
// file is fetched once and decoded into an AudioBuffer kept for the page, and every play is a
// fresh buffer source. States carry counters, not events: each watcher compares a state with
// the one before and plays what rose.

import { emHunt } from './char-select.js';
import { proprio } from '../game/table.js';
import { SKILLS_DE_CHEFE, SOM_JOIA, SOM_OGRO, TODOS_OS_SONS, soundCatalog, somDaSkill, somDoChefe } from './sound-catalog.js';

export { somDaSkill };

const CHAVE = 'vellumhold:som-ligado';
const VOLUMES = Object.freeze({ joia: 0.6, skill: 0.5, basico: 0.5, chefe: 0.35, arena: 0.4 });
// A cooldown jumps up when its skill is cast; anything smaller is rounding between states.
const SALTO_DA_RECARGA = 0.05;
const INTERVALO_DO_RUGIDO = 20;
const OGRO = 'Ogro Quebra-rocha';
const GESTOS = ['pointerdown', 'keydown'];

function contextoDaPagina() {
  const Contexto = globalThis.AudioContext ?? globalThis.webkitAudioContext;
  return Contexto ? new Contexto() : null;
}

function lojaDaPagina() {
  try {
    return globalThis.localStorage ?? null;
  } catch {
    return null;
  }
}

/**
 * A sound player with its own audio context, loaded buffers and playing sources. The page has
 * one (below); tests build their own with a recording context.
 * @param {object} [opcoes]
 * @param {() => (AudioContext|null)} [opcoes.criaContexto] called at the first gesture; null means no audio
 * @param {(url: string) => Promise<Response>} [opcoes.busca]
 * @param {EventTarget|null} [opcoes.alvo] where the first pointer or key event is awaited
 * @param {Storage|null} [opcoes.armazenamento]
 * @param {object} [opcoes.global] holder of the switch `__quillaSomLigado`
 * @param {(texto: string) => void} [opcoes.relata] where a file that did not load is reported, once
 * @param {readonly string[]} [opcoes.sons] loaded at the first gesture
 */
export function criaTocador({
  criaContexto = contextoDaPagina,
  busca = (url) => fetch(url),
  alvo = null,
  armazenamento = null,
  global = globalThis,
  relata = (texto) => console.error(texto),
  sons = TODOS_OS_SONS,
} = {}) {
  let contexto = null;
  // url → AudioBuffer once decoded; null while loading and after a failure, so nothing is
  // fetched or reported twice.
  const buffers = new Map();
  let decodificados = 0;
  const tocando = new Set();

  // The menu sets the global after every load and wins; before it does, the page's own choice.
  try {
    if (global.__quillaSomLigado === undefined && armazenamento?.getItem(CHAVE) === 'false') {
      global.__quillaSomLigado = false;
    }
  } catch {
    // Without storage the switch starts on.
  }

  function carrega(url) {
    if (buffers.has(url)) return;
    buffers.set(url, null);
    Promise.resolve()
      .then(() => busca(url))
      .then((resposta) => {
        if (!resposta.ok) throw new Error(`HTTP ${resposta.status}`);
        return resposta.arrayBuffer();
      })
      .then((dados) => contexto.decodeAudioData(dados))
      .then((buffer) => {
        buffers.set(url, buffer);
        decodificados += 1;
      })
      .catch((e) => relata(`Som ${url} não carregou: ${e?.message ?? e}`));
  }

  const paraDeOuvir = () => {
    for (const tipo of GESTOS) alvo?.removeEventListener(tipo, aoGesto, true);
  };

  // Browsers keep audio silent until the player touches the page; the context is made (or
  // resumed) inside that touch, and kept listening until it runs.
  function aoGesto() {
    if (!contexto) {
      try {
        contexto = criaContexto();
      } catch {
        contexto = null;
      }
      if (!contexto) {
        paraDeOuvir();
        return;
      }
      for (const url of sons) carrega(url);
    }
    if (contexto.state === 'running') paraDeOuvir();
    else contexto.resume?.()?.catch?.(() => {});
  }
  for (const tipo of GESTOS) alvo?.addEventListener(tipo, aoGesto, true);

  const somLigado = () => global.__quillaSomLigado !== false;

  return {
    somLigado,

    definirSomLigado(ligado) {
      const sim = Boolean(ligado);
      global.__quillaSomLigado = sim;
      try {
        armazenamento?.setItem(CHAVE, String(sim));
      } catch {
        // The choice holds for this page only.
      }
      if (sim) return;
      for (const fonte of tocando) {
        try {
          fonte.stop();
        } catch {
          // Already over.
        }
      }
      tocando.clear();
    },

    tocaSom(url, volume = 0.6) {
      // Nothing waits for a gesture or a file: a sound that cannot start now is not heard.
      if (!somLigado() || contexto?.state !== 'running') return false;
      const buffer = buffers.get(url);
      if (!buffer) {
        carrega(url);
        return false;
      }
      try {
        const fonte = contexto.createBufferSource();
        fonte.buffer = buffer;
        const ganho = contexto.createGain();
        ganho.gain.value = volume;
        fonte.connect(ganho);
        ganho.connect(contexto.destination);
        fonte.onended = () => tocando.delete(fonte);
        fonte.start();
        tocando.add(fonte);
        return true;
      } catch {
        return false;
      }
    },

    decodificados: () => decodificados,
  };
}

const pagina = criaTocador({ alvo: globalThis.document ?? null, armazenamento: lojaDaPagina() });

/** Whether sound is on: unless the page global is exactly false. */
export const somLigado = () => pagina.somLigado();

/** Turns sound on or off for the page and remembers it; off stops every sound playing now. */
export const definirSomLigado = (ligado) => pagina.definirSomLigado(ligado);

/**
 * Plays one sound; false when it did not start (sound off, no gesture yet, file not loaded).
 * @param {string} url
 * @param {number} [volume]
 */
export const tocaSom = (url, volume) => pagina.tocaSom(url, volume);

/** How many sound files the page has decoded so far. */
export const decodificados = () => pagina.decodificados();

const numero = (v) => (Number.isFinite(v) ? v : 0);
const personagemDe = (estado) => estado?.conta?.ativo ?? null;

function tocaTodos(toca, urls, volume) {
  for (const url of urls) toca(url, volume);
  return urls;
}

/**
 * Watcher of picked-up jewels. Each returned function takes a state, plays what it found and
 * returns the sounds it found; the first state of a character only sets the base.
 * @param {(url: string, volume: number) => boolean} [toca]
 */
export function criaSomDeJoia(toca = tocaSom) {
  let antes = null;
  return (estado) => {
    const agora = { quem: personagemDe(estado), joias: numero(estado?.joiasColetadas) };
    const subiu = antes !== null && antes.quem === agora.quem && agora.joias > antes.joias;
    antes = agora;
    return tocaTodos(toca, subiu ? [SOM_JOIA] : [], VOLUMES.joia);
  };
}

/**
 * Watcher of the hero's skills: a cooldown that jumped up since the last state was a cast (the
 * effect itself may fall between two states). At home nothing plays.
 * @param {(url: string, volume: number) => boolean} [toca]
 */
export function criaSomDasSkills(toca = tocaSom) {
  let antes = null;
  return (estado) => {
    const agora = { quem: personagemDe(estado), recarga: { ...estado?.heroi?.recarga } };
    const achados = [];
    if (antes !== null && antes.quem === agora.quem && emHunt(estado)) {
      for (const [id, resta] of Object.entries(agora.recarga)) {
        if (numero(resta) > numero(proprio(antes.recarga, id)) + SALTO_DA_RECARGA) achados.push(somDaSkill(id));
      }
    }
    antes = agora;
    return tocaTodos(toca, achados, VOLUMES.skill);
  };
}

/**
 * Watcher of basic attacks: one sound however many shots fell between two states.
 * @param {(url: string, volume: number) => boolean} [toca]
 */
export function criaSomDosAtaquesBasicos(toca = tocaSom) {
  let antes = null;
  return (estado) => {
    const agora = {
      quem: personagemDe(estado),
      cls: estado?.heroi?.cls,
      hunt: emHunt(estado),
      disparos: numero(estado?.heroi?.disparosBasicos),
    };
    const som = proprio(soundCatalog.basic, agora.cls);
    const subiu =
      antes !== null && antes.quem === agora.quem && antes.cls === agora.cls && som !== undefined &&
      antes.hunt && agora.hunt && estado.rodando !== false && agora.disparos > antes.disparos;
    antes = agora;
    return tocaTodos(toca, subiu ? [som] : [], VOLUMES.basico);
  };
}

/**
 * Watcher of the bosses on the strip: each boss skill cast since the last state, and the ogre's
 * roar when it enters (at most once every 20 s of game time).
 * @param {(url: string, volume: number) => boolean} [toca]
 */
export function criaSomDosBosses(toca = tocaSom) {
  let antes = null;
  let ultimoRugido = null;
  return (estado) => {
    const chefes = new Map();
    for (const foe of estado?.inimigos ?? []) {
      if (foe?.boss) chefes.set(foe.id, { tipo: foe.t?.id, sons: { ...foe.sonsSkills } });
    }
    const agora = { quem: personagemDe(estado), hunt: emHunt(estado), chefes };
    const achados = [];
    if (antes?.quem === agora.quem && antes.hunt && agora.hunt && estado.rodando !== false) {
      const relogio = numero(estado.relogio);
      for (const [id, chefe] of chefes) {
        const anterior = antes.chefes.get(id);
        for (const [skill, vezes] of Object.entries(chefe.sons)) {
          if (SKILLS_DE_CHEFE.has(skill) && numero(vezes) > numero(proprio(anterior?.sons, skill))) {
            achados.push(somDoChefe(skill));
          }
        }
        // A clock that went backwards is a new hunt: the roar is allowed again.
        const podeRugir =
          ultimoRugido === null || relogio < ultimoRugido || relogio - ultimoRugido >= INTERVALO_DO_RUGIDO;
        if (chefe.tipo === OGRO && !anterior && podeRugir) {
          achados.push(SOM_OGRO);
          ultimoRugido = relogio;
        }
      }
    }
    antes = agora;
    return tocaTodos(toca, achados, VOLUMES.chefe);
  };
}

/**
 * Watcher of an arena duel: each side's basic attacks and skill releases since the last
 * portrait of the same duel. Given no duel (the arena closed), it forgets.
 * @param {(url: string, volume: number) => boolean} [toca]
 */
export function criaSomDoPvp(toca = tocaSom) {
  let antes = null;
  return (duelo) => {
    if (!duelo) {
      antes = null;
      return [];
    }
    const lados = new Map(
      (duelo.lados ?? []).map((l) => [
        l?.id,
        { cls: l?.cls, basico: numero(l?.sons?.basico), skills: { ...l?.sons?.skills } },
      ]),
    );
    const achados = [];
    if (antes?.id === duelo.id && duelo.estado === 'lutando') {
      for (const [id, lado] of lados) {
        const anterior = antes.lados.get(id);
        if (anterior?.cls !== lado.cls) continue;
        const basico = proprio(soundCatalog.basic, lado.cls);
        if (basico !== undefined && lado.basico > anterior.basico) achados.push(basico);
        for (const [skill, vezes] of Object.entries(lado.skills)) {
          if (numero(vezes) > numero(proprio(anterior.skills, skill))) achados.push(somDaSkill(skill));
        }
      }
    }
    antes = { id: duelo.id, lados };
    return tocaTodos(toca, achados, VOLUMES.arena);
  };
}
