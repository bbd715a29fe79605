import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createCanvas } from '@napi-rs/canvas';
import { intercepta } from './helpers/art-files.js';
import { opaqueBox } from './helpers/node-canvas.js';
import { createCasterFx } from '../dist/src/art/caster-fx.js';
import { ruidoDoRaio } from '../dist/src/art/lightning.js';
import { drawSpellArt, preloadSpellArt, spellFrames } from '../dist/src/art/spell-art.js';
import { createWorld } from '../dist/src/game/state.js';

const ATLAS = '/assets/characters/casters/spells/atlas.png';

const jogoCom = (campos = {}) => ({
  world: createWorld(), relogio: 10, heroi: { x: 100, face: 1 }, inimigos: [], tiros: [], fx: [], ...campos,
});

/** One layer of the caster painter at `agora` on a clear 540 × 196 canvas. */
function pinta(jogo, agora, { camada = 'front', reduzido = false, ctx } = {}) {
  const canvas = createCanvas(540, 196);
  createCasterFx(ctx ?? canvas.getContext('2d'), jogo, () => reduzido)[camada](agora);
  return canvas;
}

const vazio = (canvas) => opaqueBox(canvas, 1) === null;
const iguais = (a, b) => Buffer.compare(a.toBuffer('image/png'), b.toBuffer('image/png')) === 0;

// Counts the jagged polylines (three segments or more) stroked through a context: lightning.
function contaRaios(canvas) {
  const ctx = canvas.getContext('2d');
  let segmentos = 0;
  const contagem = { raios: 0 };
  contagem.ctx = new Proxy(ctx, {
    get(alvo, nome) {
      const v = Reflect.get(alvo, nome, alvo);
      if (typeof v !== 'function') return v;
      return (...args) => {
        if (nome === 'beginPath') segmentos = 0;
        if (nome === 'lineTo') segmentos++;
        if (nome === 'stroke' && segmentos >= 3) contagem.raios++;
        return v.apply(alvo, args);
      };
    },
    set: (alvo, nome, valor) => Reflect.set(alvo, nome, valor, alvo),
  });
  return contagem;
}

test('lightning noise keeps the sign of its fractional part', () => {
  assert.ok(Math.abs(ruidoDoRaio(1, 1) - -0.2599) < 1e-4);
  assert.equal(ruidoDoRaio(0, 0), 0);
  for (let a = 0; a < 40; a++) for (let b = 0; b < 7; b++) assert.ok(Math.abs(ruidoDoRaio(a, b)) < 1);
});

test('an empty spell cell rejects the preload by its index; the next call loads and measures the atlas', async () => {
  // Every cell but the fourth holds a block; the fourth only a faint pixel, below the alpha that counts.
  const falso = createCanvas(384, 256);
  const f = falso.getContext('2d');
  for (let i = 0; i < 6; i++) {
    f.fillStyle = i === 3 ? 'rgba(255, 0, 0, 0.45)' : '#ff0000';
    f.fillRect((i % 3) * 128 + 10, Math.floor(i / 3) * 128 + 10, i === 3 ? 1 : 8, i === 3 ? 1 : 8);
  }
  intercepta((url) => (url === ATLAS ? Promise.resolve(falso) : undefined));
  await assert.rejects(preloadSpellArt(), { message: 'Empty spell art frame 3' });
  const antes = createCanvas(64, 64);
  drawSpellArt(antes.getContext('2d'), 0, 32, 60, 32, 57);
  assert.ok(vazio(antes), 'no spell art is drawn before the frames exist');

  intercepta();
  assert.equal(await preloadSpellArt(), 6);
  assert.deepEqual(spellFrames().map(({ left, top, width, height }) => [left, top, width, height]),
    [[32, 3, 64, 122], [32, 1, 64, 124], [4, 55, 120, 70], [2, 55, 124, 70], [2, 41, 118, 84], [12, 29, 110, 96]]);

  // The visible box, stretched, stands with its bottom centre on the point.
  const tela = createCanvas(100, 100);
  drawSpellArt(tela.getContext('2d'), 0, 50.4, 90, 32, 57);
  assert.deepEqual(opaqueBox(tela, 1), { left: 34, top: 33, right: 65, bottom: 89 });
});

test('reduced motion: totems stand at full height at once and a standing totem or grown roots are a still picture', async () => {
  await preloadSpellArt();
  const totem = { tipo: 'totem', skill: 'healtotem', x: 100, ini: 10, dur: 6, cor: '#91e8a0' };
  const raio = { tipo: 'seedtotem', skill: 'stormtotem', x: 300, ini: 10, dur: 6, proximo: 20, lancados: 3, lancamentos: 3 };
  // Rows of the picture at least 6 solid pixels wide: the totem's own, not the motes round it.
  const altura = (reduzido, efeito) => {
    const canvas = pinta(jogoCom({ fx: [efeito] }), 10.02, { camada: 'back', reduzido });
    const { data } = canvas.getContext('2d').getImageData(0, 0, 540, 196);
    let linhas = 0;
    for (let y = 0; y < 196; y++) {
      let solidos = 0;
      for (let x = 0; x < 540; x++) if (data[(y * 540 + x) * 4 + 3] >= 128) solidos++;
      if (solidos >= 6) linhas++;
    }
    return linhas;
  };
  // 57 and 64 tall, less the few rows at their tips narrower than that.
  assert.ok(altura(true, totem) >= 54 && altura(true, raio) >= 60);
  assert.ok(altura(false, totem) < 10 && altura(false, raio) < 10, 'without it they rise out of the ground');

  const chao = jogoCom({ fx: [
    { ...totem, ini: 8 },
    { tipo: 'roots', skill: 'wildroots', x: 200, dir: -1, comprimento: 150, ini: 8, dur: 5 },
  ] });
  const [a, b] = [10, 10.37].map((t) => pinta(chao, t, { camada: 'back', reduzido: true }));
  assert.ok(iguais(a, b), 'no motes, leaf specks or pulse under reduced motion');
  assert.ok(!vazio(a));
  const [c, d] = [10, 10.37].map((t) => pinta(chao, t, { camada: 'back' }));
  assert.ok(!iguais(c, d));
});

test('reduced motion draws no lightning: no arcs on a charging storm totem, no seed sparks, no blast bolts', async () => {
  await preloadSpellArt();
  const jogo = jogoCom({ fx: [
    { tipo: 'seedtotem', skill: 'stormtotem', x: 150, ini: 9, dur: 6, proximo: 10.1, lancados: 1, lancamentos: 3 },
    { tipo: 'seedgrenade', skill: 'stormtotem', x: 300, fromX: 150, ini: 9.8, voo: 0.65, dur: 0.85, detonado: false },
    { tipo: 'seedblast', skill: 'stormtotem', x: 420, raio: 55, ini: 9.9, dur: 0.45 },
  ] });
  for (const [reduzido, esperados] of [[false, 2 + 1 + 6], [true, 0]]) {
    const canvas = createCanvas(540, 196);
    const contagem = contaRaios(canvas);
    const pintor = createCasterFx(contagem.ctx, jogo, () => reduzido);
    pintor.back(10);
    pintor.front(10);
    assert.equal(contagem.raios, esperados, reduzido ? 'reduced' : 'full motion');
    assert.ok(!vazio(canvas), 'the totem, the seed and the blast are still drawn');
  }
});

test('orbs leave only after their wait, and only while alive', async () => {
  await preloadSpellArt();
  const alvo = { id: 1, x: 400, morto: 0 };
  const bola = (campos) => ({
    x: 140, y: 114, fromX: 140, fromY: 114, aimY: 152, dir: 1, foe: alvo, spd: 390, vida: 2,
    espera: 0.24, ordem: 2, visual: 'fireball', cor: '#ff6538', ...campos,
  });
  const casos = [
    ['third of a volley, 0.2 s on', bola(), 10.2, false],
    ['third of a volley, 0.25 s on', bola(), 10.25, true],
    ['spent', bola({ vida: 0 }), 10.3, false],
    ['a spell bolt', bola({ visual: 'spellbolt', espera: 0 }), 10, true],
    ['a plain arrow is the strip\'s', bola({ visual: undefined, espera: 0 }), 10, false],
  ];
  for (const [nome, tiro, agora, visivel] of casos) {
    assert.equal(!vazio(pinta(jogoCom({ tiros: [tiro] }), agora)), visivel, nome);
  }
  // Mirrored by direction: a ball flying left has its glowing head on the left.
  const esquerda = pinta(jogoCom({ tiros: [bola({ espera: 0, dir: -1, foe: { x: 20 } })] }), 10);
  const direita = pinta(jogoCom({ tiros: [bola({ espera: 0 })] }), 10);
  assert.equal(opaqueBox(esquerda, 128).left, 279 - opaqueBox(direita, 128).right);
});

test('burning: flames only while the burn outlasts the clock\'s advance; two still flames under reduced motion', async () => {
  await preloadSpellArt();
  const foe = (campos) => ({ id: 1, x: 300, morto: 0, sumiu: false, burning: { dps: 3, restante: 0.1 }, ...campos });
  for (const [nome, f, agora, visivel] of [
    ['burn left', foe(), 10.05, true],
    ['burn used up between states', foe(), 10.15, false],
    ['dying', foe({ morto: 0.3 }), 10.05, false],
    ['not burning', foe({ burning: null }), 10.05, false],
  ]) assert.equal(!vazio(pinta(jogoCom({ inimigos: [f] }), agora)), visivel, nome);

  const jogo = jogoCom({ inimigos: [foe({ burning: { dps: 3, restante: 2 } })] });
  const [a, b] = [10, 10.3].map((t) => pinta(jogo, t, { reduzido: true }));
  assert.ok(iguais(a, b));
  const largura = ({ left, right }) => right - left + 1;
  // Two flames 12 wide, 5 apart.
  assert.ok(Math.abs(largura(opaqueBox(a, 60)) - 17) <= 1);
  assert.ok(largura(opaqueBox(pinta(jogo, 10), 60)) > 22, 'five flames without it');
});
