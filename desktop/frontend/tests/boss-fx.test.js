import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createCanvas } from '@napi-rs/canvas';
import { opaqueBox, rgb } from './helpers/node-canvas.js';
import { createBossFx, textoDoSelo } from '../dist/src/art/boss-fx.js';
import { BOSS_SKILLS } from '../dist/src/game/boss-skills.js';
import { createWorld } from '../dist/src/game/state.js';

const CHAO = 176;
const SISMO = BOSS_SKILLS.sunscar;

const chefe = (campos = {}) => ({
  id: 7, x: 300, face: -1, boss: true, morto: 0, sumiu: false, t: { bossSkill: 'sismo' },
  bossCast: null, bossBuffUntil: 0, ...campos,
});
const jogoCom = (campos = {}) => ({
  world: createWorld(), relogio: 10, heroi: { x: 120, face: 1 }, inimigos: [], fx: [], reducedMotion: false, ...campos,
});

/** Both layers of the boss painter at `agora` on a clear 540 × 196 canvas. */
function pinta(jogo, agora) {
  const canvas = createCanvas(540, 196);
  const pintor = createBossFx(canvas.getContext('2d'), jogo);
  pintor.behind(agora);
  pintor.front(agora);
  return canvas;
}
const vazio = (canvas) => opaqueBox(canvas, 1) === null;

test('only living bosses with a skill of their own get a telegraph, a cast bar or a badge', () => {
  const lancando = { bossCast: { ini: 9.5, until: 10.6 } };
  const fortalecido = { bossBuffUntil: 12 };
  for (const [nome, foe, desenha] of [
    ['boss casting', chefe(lancando), true],
    ['boss empowered', chefe(fortalecido), true],
    ['boss idle', chefe(), false],
    ['cast already over', chefe({ bossCast: { ini: 8, until: 9.9 } }), false],
    ['not a boss, though casting', chefe({ ...lancando, boss: false }), false],
    ['not a boss, though empowered', chefe({ ...fortalecido, boss: false }), false],
    ['boss without a skill', chefe({ ...lancando, t: { bossSkill: 'nenhuma' } }), false],
    ['dying boss', chefe({ ...lancando, morto: 0.2 }), false],
    ['gone boss', chefe({ ...fortalecido, sumiu: true }), false],
  ]) assert.equal(!vazio(pinta(jogoCom({ inimigos: [foe] }), 10)), desenha, nome);
});

test('the cast bar fills with the wind-up; the badge shows the bonus', () => {
  // Half the 1.1 s wind-up gone: the fill is 29 of its 58 pixels.
  const canvas = pinta(jogoCom({ inimigos: [chefe({ bossCast: { ini: 10 - 0.55, until: 10.55 } })] }), 10);
  const L = CHAO - 106;
  const cor = rgb(SISMO.cor);
  const { data } = canvas.getContext('2d').getImageData(0, L + 6, 540, 1);
  const preenchidos = [];
  for (let x = 0; x < 540; x++) if ([0, 1, 2].every((c) => data[x * 4 + c] === cor[c]) && data[x * 4 + 3] === 255) preenchidos.push(x);
  assert.deepEqual([preenchidos[0], preenchidos.length], [300 - 29, 29]);

  assert.equal(textoDoSelo(BOSS_SKILLS.eclipsecitadel), '+22% ATQ');
});

test('impacts: drawn from the effect list for boss skills only, for their whole life', () => {
  const impacto = (campos) => ({
    tipo: 'boss-impact', skill: 'teia', cor: '#e6c98a', sourceId: 99, x: 120, y: CHAO - 28, ini: 10, dur: 0.65, ...campos,
  });
  for (const [nome, efeito, agora, desenha] of [
    ['web, no such monster', impacto(), 10.2, true],
    ['elemental spell', impacto({ skill: 'nevasca', cor: '#a8e6ff' }), 10.2, false],
    ['before it starts', impacto(), 9.9, false],
    ['at its end', impacto(), 10.65, false],
  ]) assert.equal(!vazio(pinta(jogoCom({ fx: [efeito] }), agora)), desenha, nome);

  // Every signature and every ground strike draws, with full and reduced motion.
  for (const sk of Object.values(BOSS_SKILLS)) {
    for (const reducedMotion of [false, true]) {
      const jogo = jogoCom({ reducedMotion, inimigos: [chefe()], fx: [impacto({ skill: sk.id, cor: sk.cor, sourceId: 7 })] });
      assert.ok(!vazio(pinta(jogo, 10.1)), `${sk.id} ${reducedMotion}`);
    }
  }
});
