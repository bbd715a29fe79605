import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { createCanvas } from '@napi-rs/canvas';
import { opaqueBox } from './helpers/node-canvas.js';
import { semente, sorte } from '../dist/src/art/fx-kit.js';
import { faisca, faiscas } from '../dist/src/art/fx-primitives.js';
import { createSkillFx } from '../dist/src/art/skill-fx.js';
import { giroEm } from '../dist/src/art/skill-fx-area.js';
import { flechaTripla, naCurva, ondaEm } from '../dist/src/art/skill-fx-flight.js';
import { LEQUE, anguloDoLeque, efeitoVivo } from '../dist/src/art/skill-fx-scene.js';

const CHAO = 176;

/** A hunt record at clock 10 with the given lists; the hero stands mid-strip. */
function estado(cls, campos = {}) {
  return {
    world: { w: 540, h: 196, chao: CHAO },
    heroi: { cls, x: 270, face: 1, buffs: {} },
    relogio: 10,
    inimigos: [{ x: 400, size: 1, hp: 5, maxHp: 10 }],
    fx: [], golpes: [], tiros: [],
    ...campos,
  };
}

/** Both layers of the painter on a fresh 540 × 196 canvas. */
function pinta(jogo, agora, face = 1) {
  const canvas = createCanvas(540, 196);
  const ctx = canvas.getContext('2d');
  const fx = createSkillFx(ctx, jogo);
  const corpo = { x: 270, face, escala: 2 };
  fx.atras(agora, corpo);
  fx.frente(agora, corpo);
  return canvas;
}

const vazio = (canvas) => opaqueBox(canvas, 1) === null;
const pixels = (canvas) => Buffer.from(canvas.getContext('2d').getImageData(0, 0, 540, 196).data);

test('the seeded noise gives the documented values, and a seed comes from where and when', () => {
  assert.ok(Math.abs(sorte(0, 0) - 0.451164) < 1e-6);
  assert.ok(Math.abs(sorte(1, 2) - 0.005477) < 1e-6);
  assert.equal(semente({ ini: 1.5, x: 10 }), Math.floor(1.5 * 997 + 130));
  assert.equal(semente({}), 0);
});

describe('lifetimes', () => {
  test('an effect is live from its start to its end, both included', () => {
    const e = { ini: 10, dur: 0.5 };
    for (const [agora, vivo] of [[9.99, false], [10, true], [10.5, true], [10.51, false]]) {
      assert.equal(efeitoVivo(e, agora), vivo, `agora ${agora}`);
    }
  });

  test('an effect starting in the future or already over draws nothing', () => {
    const fx = [
      { tipo: 'explosao', x: 300, y: 150, raio: 55, ini: 10.2, dur: 1.4 },
      { tipo: 'giro', x: 270, raio: 70, ini: 10.2, dur: 0.55 },
      { tipo: 'acerto', skill: 'lamina', x: 300, y: 150, ini: 9, dur: 0.32 },
      { tipo: 'lanca', skill: 'triplo', ini: 9, dur: 0.35 },
    ];
    assert.ok(vazio(pinta(estado('barbaro', { fx }), 10.1)));
    assert.ok(!vazio(pinta(estado('barbaro', { fx }), 10.3)), 'the same effects once started');
  });
});

describe('travelling waves', () => {
  const onda = { skill: 'lamina', visual: 'lamina', x: 100, y: 150, dir: 1, spd: 400, resta: 100 };

  test('run on from the last state by the clock, progress counted over the skill range', () => {
    const o = ondaEm(onda, 0.1);
    assert.equal(o.x, 140);
    assert.ok(Math.abs(o.progresso - (1 - 60 / 260)) < 1e-9);
    assert.equal(ondaEm({ ...onda, dir: -1 }, 0.1).x, 60);
    assert.equal(ondaEm({ ...onda, skill: 'perfurante', resta: 300 }, 0).progresso, 0);
  });

  test('a wave whose distance ran out between states is no longer drawn', () => {
    assert.equal(ondaEm(onda, 0.25), null);
    assert.ok(!vazio(pinta(estado('warrior', { golpes: [onda] }), 10.2)));
    assert.ok(vazio(pinta(estado('warrior', { golpes: [onda] }), 10.26)));
  });
});

describe('triple-shot arrows', () => {
  const mao = { x: 294, y: 92 };
  const tiro = {
    visual: 'triplo', skill: 'triplo', x: 284, fromX: 284, dir: 1, spd: 560, espera: 0.12, ordem: 2, arco: -9,
    foe: { x: 400, size: 1 },
  };

  test('wait on the string for their release delay, then leave from the hand', () => {
    assert.equal(flechaTripla(tiro, 0.11, mao, CHAO), null);
    const solta = flechaTripla(tiro, 0.12, mao, CHAO);
    assert.deepEqual([solta.p, solta.x, solta.y], [0, mao.x, mao.y]);
    // Still at the hand, it points straight at the target's body.
    assert.ok(Math.abs(solta.angulo - Math.atan2(CHAO - 24 - mao.y, 400 - mao.x)) < 1e-9);
    const jogo = estado('archer', { tiros: [tiro] });
    assert.ok(vazio(pinta(jogo, 10.1)));
    assert.ok(!vazio(pinta(jogo, 10.2)));
  });

  test('fly an arc lifted by the arc height at its middle and land on the target body', () => {
    const alvo = { x: 400, y: CHAO - 24 };
    const meio = naCurva(0.5, mao, alvo, 16);
    assert.equal(meio.y, (mao.y + alvo.y) / 2 - 16);
    const chegou = flechaTripla(tiro, 2, mao, CHAO);
    assert.deepEqual([chegou.p, chegou.x, chegou.y], [1, 400, CHAO - 24]);
    // Without a target it heads 300 ahead of its launch point.
    assert.equal(flechaTripla({ ...tiro, foe: null }, 2, mao, CHAO).x, 584);
  });
});

// Every kind of effect at once, a moment into each.
function lutaCheia(cls, campos = {}) {
  return estado(cls, {
    heroi: { cls, x: 270, face: 1, buffs: { furia: 3 } },
    inimigos: [{ x: 400, size: 1, atordoado: 1 }, { x: 460, size: 2, boss: true, atordoado: 1 }],
    fx: [
      { tipo: 'carga', skill: 'triplo', ini: 9.9, dur: 0.3 },
      { tipo: 'lanca', skill: 'lamina', cor: '#8fd3ff', ini: 9.95, dur: 0.35 },
      { tipo: 'chuva', x: 380, raio: 62, atraso: 0.55, ini: 9.5, dur: 1.5 },
      { tipo: 'furia', skill: 'furia', ini: 9.9, dur: 0.75 },
      { tipo: 'giro', x: 270, raio: 70, ini: 9.9, dur: 0.55 },
      { tipo: 'acerto', skill: 'triplo', x: 400, y: 152, ini: 9.95, dur: 0.32 },
      { tipo: 'impacto', x: 400, y: 152, ini: 9.95, dur: 0.4 },
      { tipo: 'explosao', x: 420, y: 152, raio: 55, ini: 9.9, dur: 1.4 },
    ],
    golpes: [{ skill: 'perfurante', visual: 'flecha', x: 300, y: 146, dir: 1, spd: 620, resta: 200 }],
    tiros: [
      { visual: 'triplo', skill: 'triplo', x: 284, fromX: 284, dir: 1, spd: 560, espera: 0, arco: 16, foe: { x: 400, size: 1 } },
      { skill: 'explosivo', bolt: true, x: 320, y: 120, fromX: 300, fromY: 110, aimY: 152, dir: 1, spd: 420, foe: { x: 420 } },
    ],
    ...campos,
  });
}

test('the same state at the same instant draws the same picture', () => {
  const a = pixels(pinta(lutaCheia('crossbowman'), 10.13));
  const b = pixels(pinta(lutaCheia('crossbowman'), 10.13));
  assert.ok(a.equals(b));
  assert.ok(!a.equals(pixels(pinta(lutaCheia('crossbowman'), 10.16))), 'and the clock moves it');
});

describe('facing left mirrors the direction-dependent effects', () => {
  test('fan angles and spark bursts mirror about the vertical', () => {
    for (let k = 0; k < 3; k++) assert.equal(anguloDoLeque(k, -1), Math.PI - LEQUE[k]);
    const rajada = { n: 4, vida: 0.4, vel: 110, grav: 90, arrasto: 4, cone: [-0.6, 0.6], tons: [0] };
    for (let i = 0; i < 4; i++) {
      const d = faisca(rajada, 77, i, 0.05, 1);
      const e = faisca(rajada, 77, i, 0.05, -1);
      assert.ok(Math.abs(d.x + e.x) < 1e-9 && Math.abs(d.y - e.y) < 1e-9);
    }
  });

  test('the spin turns the other way', () => {
    const giro = { tipo: 'giro', raio: 70, ini: 10, dur: 0.55 };
    const direita = giroEm(giro, 10.1, { x: 270, face: 1, escala: 2 }, CHAO);
    const esquerda = giroEm(giro, 10.1, { x: 270, face: -1, escala: 2 }, CHAO);
    assert.ok(direita.a > 0);
    assert.ok(Math.abs(esquerda.a - (Math.PI - direita.a)) < 1e-12);
  });

  // Drawn about the body point at x 270, a mirrored effect covers the mirrored box.
  for (const [nome, cls, efeito, agora] of [
    ['sword release trail', 'warrior', { tipo: 'lanca', skill: 'lamina', ini: 10, dur: 0.35 }, 10.1],
    ['triple-shot release', 'archer', { tipo: 'lanca', skill: 'triplo', ini: 10, dur: 0.35 }, 10.1],
    ['bloody spin', 'barbaro', { tipo: 'giro', x: 270, raio: 70, ini: 10, dur: 0.55 }, 10.05],
  ]) {
    test(nome, () => {
      const caixa = (face) => opaqueBox(pinta(estado(cls, { fx: [efeito], inimigos: [] }), agora, face), 40);
      const d = caixa(1);
      const e = caixa(-1);
      assert.ok(d.right - 270 > 270 - d.left, 'drawn mostly ahead of a hero facing right');
      assert.ok(Math.abs(270 - e.left - (d.right - 270)) <= 2, `${JSON.stringify(d)} ${JSON.stringify(e)}`);
      assert.ok(Math.abs(e.right - 270 - (270 - d.left)) <= 2);
      assert.ok(Math.abs(e.top - d.top) <= 1 && Math.abs(e.bottom - d.bottom) <= 1);
    });
  }
});

describe('reduced motion', () => {
  test('a spark burst draws at most three sparks', () => {
    const contaSparks = (reduzido) => {
      let n = 0;
      const ctx = { fillRect: () => n++ };
      const rajada = { n: 20, vida: 1, vel: 100, tons: [0] };
      faiscas(ctx, rajada, ['#ffffff'], 5, 0, 0, 0.1, 1, reduzido);
      return n;
    };
    assert.equal(contaSparks(false), 20);
    assert.equal(contaSparks(true), 3);
  });

  test('the fury aura holds still', () => {
    const aura = (reducedMotion, agora) => pixels(pinta(estado('barbaro', {
      heroi: { cls: 'barbaro', x: 270, face: 1, buffs: { furia: 3 } }, reducedMotion,
    }), agora));
    assert.ok(aura(true, 10).equals(aura(true, 10.3)));
    assert.ok(!aura(false, 10).equals(aura(false, 10.3)));
  });
});
