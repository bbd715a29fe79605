import { test } from 'node:test';
import assert from 'node:assert/strict';
import { ambienteDeNavegador } from '../support/ambiente.js';

const amb = ambienteDeNavegador();

/**
 * A page with a still warrior in a dungeon of the rainwood map, drawn one to one into a canvas
 * the size of the world; the page holds it as `faixaDeTeste`.
 */
async function faixaDeTeste() {
  const aberta = await amb.novaPagina();
  const { pagina } = aberta;
  await pagina.waitForSelector('.auth-cartao, .cliente');
  await pagina.evaluate(async () => {
    const { createStrip } = await import('/src/ui/strip.js');
    const { createGame } = await import('/src/game/state.js');
    const { buildCharacter, lookInicial, preloadWarrior } = await import('/src/art/heroes.js');
    const { preloadSpellArt } = await import('/src/art/spell-art.js');
    await Promise.all([preloadWarrior(), preloadSpellArt()]);
    const jogo = createGame('warrior');
    jogo.hideout.location = 'dungeon';
    jogo.rodando = false;
    const canvas = document.createElement('canvas');
    Object.assign(canvas.style, { width: `${jogo.world.w}px`, height: `${jogo.world.h}px`, display: 'block' });
    document.body.append(canvas);
    Object.defineProperty(globalThis, 'devicePixelRatio', { value: 1, configurable: true });
    const faixa = createStrip(canvas, jogo);
    const sheet = buildCharacter('warrior', lookInicial('warrior'));
    faixa.ajusta(sheet);
    await faixa.selectMap('rainwood');
    globalThis.faixaDeTeste = { jogo, canvas, faixa, sheet };
  });
  return aberta;
}

test('the strip fits the world to its canvas, keeps only the last map chosen and fills outside the world', async () => {
  const { pagina, problemas } = await amb.novaPagina();
  await pagina.waitForSelector('.auth-cartao, .cliente');
  const r = await pagina.evaluate(async () => {
    const { createStrip } = await import('/src/ui/strip.js');
    const { createGame } = await import('/src/game/state.js');
    const registro = createGame('warrior');
    const canvas = document.createElement('canvas');
    document.body.append(canvas);
    const faixa = createStrip(canvas, registro);
    const mede = (w, h, dpr) => {
      Object.assign(canvas.style, { width: `${w}px`, height: `${h}px`, display: 'block' });
      Object.defineProperty(globalThis, 'devicePixelRatio', { value: dpr, configurable: true });
      faixa.ajusta();
      return [faixa.zoom, canvas.width, canvas.height];
    };
    const medidas = [mede(1080, 294, 1), mede(500, 150, 1), mede(810, 294, 2), mede(810, 294, 3)];
    const primeira = faixa.selectMap('rainwood');
    const segunda = faixa.selectMap('sunscar');
    const selecoes = await Promise.all([primeira, segunda]);
    mede(1080, 294, 1);
    registro.hideout.location = 'dungeon';
    faixa.render(null, false, 0);
    const px = (x, y) => [...canvas.getContext('2d').getImageData(x, y, 1, 1).data];
    return { medidas, selecoes, fora: px(40, 150), dentro: px(540, 60) };
  });
  assert.deepEqual(r.medidas, [[1.5, 1080, 294], [1, 500, 150], [1.5, 1620, 588], [1.5, 1620, 588]]);
  assert.deepEqual(r.selecoes, [false, true], 'only the last selection becomes the map shown');
  assert.deepEqual(r.fora, [11, 8, 13, 255], 'outside the world: the dark fill');
  assert.notDeepEqual(r.dentro, [11, 8, 13, 255], 'inside: the dune backdrop');
  assert.deepEqual(problemas, []);
  await pagina.close();
});

// Each layer is told apart by rendering the same scene with and without it: where the hero's
// pixels land on a foe, the frame must show the hero's pixel as drawn without the foe, and the
// pop-up's colour must reach the canvas over both and over the scene light.
test('the strip draws the foe, then the hero, then the pop-up over both', async () => {
  const { pagina } = await faixaDeTeste();
  const r = await pagina.evaluate(async () => {
    const { jogo, canvas, faixa, sheet } = globalThis.faixaDeTeste;
    const x = 200;
    const heroi = { ...jogo.heroi, x, face: 1, anim: { role: 'idle' }, at: 0, morto: 0, flash: 0, buffs: {} };
    // No sprite of that name: the foe is the flat silhouette, wide enough to stand behind the hero.
    const foe = { x, face: -1, size: 4, sprite: 'sem-arte', hp: 10, maxHp: 10, morto: 0, ferido: 0, fase: 0, t: 0 };
    const pop = { x, y: jogo.world.chao - 60, texto: 'MMMM', cor: '#00ff00', grande: true, vida: 1 };
    const quadro = (partes) => {
      Object.assign(jogo, { heroi: partes.heroi ? heroi : { ...heroi, anim: null }, inimigos: partes.foe ? [foe] : [], pops: partes.pop ? [pop] : [] });
      faixa.render(sheet, false, 0);
      return canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    };
    const fundo = quadro({});
    const soFoe = quadro({ foe: true });
    const soHeroi = quadro({ heroi: true });
    const ambos = quadro({ foe: true, heroi: true });
    const tudo = quadro({ foe: true, heroi: true, pop: true });
    const igual = (a, b, i) => a[i] === b[i] && a[i + 1] === b[i + 1] && a[i + 2] === b[i + 2];
    let foeVisto = 0;
    let heroiPorCima = 0;
    let foePorCima = 0;
    let popVisto = 0;
    for (let i = 0; i < fundo.length; i += 4) {
      if (!igual(soFoe, fundo, i)) foeVisto++;
      const heroiAqui = !igual(soHeroi, fundo, i);
      if (heroiAqui && !igual(soFoe, fundo, i) && !igual(soHeroi, soFoe, i)) {
        if (igual(ambos, soHeroi, i)) heroiPorCima++;
        else if (igual(ambos, soFoe, i)) foePorCima++;
      }
      if (tudo[i] === 0 && tudo[i + 1] === 255 && tudo[i + 2] === 0 && heroiAqui) popVisto++;
    }
    return { foeVisto, heroiPorCima, foePorCima, popVisto };
  });
  assert.ok(r.foeVisto > 500, `the foe is drawn over the backdrop (${r.foeVisto} pixels)`);
  assert.ok(r.heroiPorCima > 200, `the hero covers the foe (${r.heroiPorCima} pixels)`);
  assert.equal(r.foePorCima, 0, 'no foe pixel lands over the hero');
  assert.ok(r.popVisto > 5, `the pop-up's own colour shows over the hero (${r.popVisto} pixels)`);
  await pagina.close();
});

// Each effect is drawn over an otherwise identical frame at the same clock: it must change the
// picture during its life and leave no pixel behind before its start or after its end.
test('skill, spell and boss effects show during their life only', async () => {
  const { pagina, problemas } = await faixaDeTeste();
  const r = await pagina.evaluate(async () => {
    const { jogo, canvas, faixa, sheet } = globalThis.faixaDeTeste;
    const chao = jogo.world.chao;
    jogo.heroi = { ...jogo.heroi, x: 150, face: 1, anim: { role: 'idle' }, at: 0, morto: 0, flash: 0, buffs: {} };
    const quadro = (agora, fx, inimigos = []) => {
      Object.assign(jogo, { relogio: agora, fx, inimigos, golpes: [], tiros: [], pops: [] });
      faixa.render(sheet, false, 0);
      return canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    };
    const diferentes = (a, b) => {
      let n = 0;
      for (let i = 0; i < a.length; i += 4) if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) n++;
      return n;
    };
    const chefe = (cast) => ({
      id: 7, x: 260, face: -1, size: 2.4, sprite: 'sem-arte', boss: true, hp: 10, maxHp: 10, morto: 0, ferido: 0, fase: 0,
      t: { bossSkill: 'sismo' }, bossCast: cast, bossBuffUntil: 0,
    });
    const efeitos = [
      ['release of the sword wave', { tipo: 'lanca', skill: 'lamina', cor: '#8fd3ff', ini: 1, dur: 0.35 }, 0.15],
      ['hit of the piercing arrow', { tipo: 'acerto', skill: 'perfurante', cor: '#c7a5ff', ini: 1, dur: 0.4, x: 220, y: chao - 24 }, 0.1],
      ['explosion', { tipo: 'explosao', x: 230, y: chao - 20, raio: 55, cor: '#ff9a3c', ini: 1, dur: 1.4 }, 0.3],
      ['bloody spin', { tipo: 'giro', x: 150, raio: 70, cor: '#e0263a', ini: 1, dur: 0.55 }, 0.25],
      ['healing totem', { tipo: 'totem', skill: 'healtotem', x: 120, ini: 1, dur: 6, cor: '#91e8a0' }, 1],
      ['boss impact', { tipo: 'boss-impact', skill: 'sismo', cor: '#edbd7c', sourceId: 7, x: 150, y: chao - 28, ini: 1, dur: 0.65 }, 0.2],
    ];
    const resultados = {};
    for (const [nome, efeito, meio] of efeitos) {
      const em = (agora) => diferentes(quadro(agora, [efeito]), quadro(agora, []));
      resultados[nome] = { antes: em(0.9), durante: em(1 + meio), depois: em(1 + efeito.dur + 0.05) };
    }
    // The telegraph lives on the boss record, not in the effect list.
    const lancando = { ini: 1, until: 2.1 };
    resultados['boss telegraph'] = {
      antes: diferentes(quadro(1.5, [], [chefe(null)]), quadro(1.5, [], [chefe(null)])),
      durante: diferentes(quadro(1.5, [], [chefe(lancando)]), quadro(1.5, [], [chefe(null)])),
      depois: diferentes(quadro(2.2, [], [chefe(lancando)]), quadro(2.2, [], [chefe(null)])),
    };
    return resultados;
  });
  for (const [nome, { antes, durante, depois }] of Object.entries(r)) {
    assert.equal(antes, 0, `${nome}: nothing before its start`);
    assert.ok(durante > 40, `${nome}: drawn during its life (${durante} pixels changed)`);
    assert.equal(depois, 0, `${nome}: nothing after its end`);
  }
  assert.deepEqual(problemas, []);
  await pagina.close();
});
