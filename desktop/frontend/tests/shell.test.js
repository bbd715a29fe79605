import { test } from 'node:test';
import assert from 'node:assert/strict';
import { HUNTS } from '../dist/src/game/hunts.js';
import { resolveAnimDe } from '../dist/src/game/hero-clips.js';
import { createGame } from '../dist/src/game/state.js';
import { gruposDeHunts } from '../dist/src/ui/hunt-select.js';
import { criaEscritor, larguraDaBarra } from '../dist/src/ui/hud.js';
import {
  assinaturaDaCasa,
  assinaturaDeItens,
  assinaturaDoInventario,
  criaAssinaturas,
} from '../dist/src/ui/signatures.js';
import { aplicaEstado } from '../dist/src/ui/state-apply.js';
import { zoomDaJanela } from '../dist/src/ui/zoom.js';
import { esperaDoMapa } from '../dist/src/client.js';

test('zoom: the client box fits the window, in hundredths, between 0.5 and 1', () => {
  const casos = [[1000, 700, 0.82], [615, 900, 0.5], [1400, 415, 0.5], [1216, 816, 1], [3000, 2000, 1], [1216, 700, 0.86]];
  for (const [w, h, z] of casos) assert.equal(zoomDaJanela(w, h), z, `${w}×${h}`);
});

/** A state as the server sends it: the wire form of a record in a hunt with a foe and a shot. */
function estadoDeHunt(mudancas = {}) {
  const j = createGame('archer');
  j.hideout.location = 'dungeon';
  j.rodando = true;
  const foe = { id: 1, x: 300, hp: 10, morto: 0 };
  j.inimigos = [foe];
  const heroi = { ...j.heroi };
  delete heroi.anim;
  return JSON.parse(JSON.stringify({
    ...j, heroi: { ...heroi, animRole: 'attack1', at: 1.2, attackSequence: 4 },
    tiros: [{ x: 200, foeIndex: 0 }], world: { ...j.world, scroll: 77 }, ...mudancas,
  }));
}

test('a state lays over the record field by field, re-links shots and keeps the playing clip', () => {
  const jogo = createGame('warrior');
  const world = jogo.world;
  jogo.command = () => {};
  const ctx = { agora: 1000, resolveAnim: resolveAnimDe };
  const r1 = aplicaEstado(jogo, estadoDeHunt(), ctx);
  assert.deepEqual(r1, { trocouClasse: true, trocouAparencia: false });
  assert.equal(jogo.world, world, 'the world record keeps its identity');
  assert.equal(jogo.world.scroll, 77);
  assert.equal(jogo.tiros[0].foe, jogo.inimigos[0]);
  assert.equal(typeof jogo.command, 'function', 'page-only fields survive');
  assert.equal(jogo.recebidoEm, 1000);
  const clip = jogo.heroi.anim;
  assert.equal(clip, resolveAnimDe('archer')('attack1'));
  assert.equal(jogo.heroi.at, 1.2, 'a new class starts from the server’s frame');

  // The same swing a moment later: the same clip object; the frame never goes back.
  jogo.heroi.at = 2.5;
  const r2 = aplicaEstado(jogo, estadoDeHunt({ heroi: { ...estadoDeHunt().heroi, at: 2.1 } }), { ...ctx, agora: 1250 });
  assert.deepEqual(r2, { trocouClasse: false, trocouAparencia: false });
  assert.equal(jogo.heroi.anim, clip);
  assert.equal(jogo.heroi.at, 2.5);
  // A new attack restarts from the server's frame.
  aplicaEstado(jogo, estadoDeHunt({ heroi: { ...estadoDeHunt().heroi, at: 0.3, attackSequence: 5 } }), ctx);
  assert.equal(jogo.heroi.at, 0.3);

  jogo.mercado = { ofertas: [1] };
  aplicaEstado(jogo, estadoDeHunt(), ctx);
  assert.deepEqual(jogo.mercado, { ofertas: [1] }, 'a state from a hunt keeps the last merchant summary');
  aplicaEstado(jogo, estadoDeHunt({ mercado: { ofertas: [2] }, look: { dye: 'ash' } }), ctx);
  assert.deepEqual(jogo.mercado, { ofertas: [2] });
});

test('signatures change with what their panel shows and only then', () => {
  const jogo = createGame('mage');
  const item = { id: 'it_1', nome: 'Anel' };
  assert.equal(assinaturaDeItens([item, null, { id: 'it_2', nivel: 3 }]), 'it_1:0,,it_2:3');
  const inventario = assinaturaDoInventario(jogo);
  const casa = assinaturaDaCasa(jogo);
  jogo.relogio += 5;
  jogo.heroi.hp -= 3;
  jogo.log.unshift({ t: 1, html: 'x' });
  assert.equal(assinaturaDoInventario(jogo), inventario, 'the fight moving on redraws no inventory');
  assert.equal(assinaturaDaCasa(jogo), casa);
  jogo.inv.mochila[0] = item;
  assert.notEqual(assinaturaDoInventario(jogo), inventario);
  jogo.inv.mochila[0] = null;
  jogo.hideout.furniture.bed = 0;
  assert.equal(assinaturaDoInventario(jogo), inventario);
  assert.notEqual(assinaturaDaCasa(jogo), casa);

  const mudou = criaAssinaturas();
  assert.deepEqual([mudou('inv', 'a'), mudou('inv', 'a'), mudou('casa', 'a'), mudou('inv', 'b')], [true, false, true, true]);
});

test('the HUD writes to the page only when a value changes', () => {
  const escritas = [];
  const elemento = () => {
    let texto = '';
    const atributos = {};
    return {
      get textContent() { return texto; },
      set textContent(v) { escritas.push(['texto', v]); texto = v; },
      getAttribute: (n) => atributos[n] ?? null,
      setAttribute: (n, v) => { escritas.push([n, v]); atributos[n] = v; },
      style: new Proxy({}, { set: (o, k, v) => { escritas.push([k, v]); o[k] = v; return true; } }),
    };
  };
  const e = elemento();
  const escreve = criaEscritor();
  for (let i = 0; i < 3; i++) {
    escreve.texto(e, '12 / 40');
    escreve.estilo(e, 'width', larguraDaBarra(12, 40));
    escreve.atributo(e, 'title', 'Vida');
  }
  assert.deepEqual(escritas, [['texto', '12 / 40'], ['width', '30.0%'], ['title', 'Vida']]);
  assert.deepEqual([larguraDaBarra(-5, 10), larguraDaBarra(15, 10), larguraDaBarra(1, 0), larguraDaBarra(NaN, 10)], ['0.0%', '100.0%', '0.0%', '0.0%']);
});

test('the hunt selector: every hunt once, grouped by tier in table order, locked ones marked', () => {
  const grupos = gruposDeHunts(4);
  assert.deepEqual(grupos.flatMap((g) => g.hunts.map((h) => h.index)).sort((a, b) => a - b), HUNTS.map((_, i) => i));
  assert.equal(grupos.reduce((n, g) => n + g.hunts.length, 0), 98);
  assert.equal(grupos[0].tier, HUNTS[0].tier);
  for (const g of grupos) for (const h of g.hunts) assert.equal(HUNTS[h.index].tier, g.tier);
  const [quinta, sexta] = grupos.flatMap((g) => g.hunts).filter((h) => h.index === 4 || h.index === 5);
  assert.deepEqual([quinta.bloqueada, sexta.bloqueada], [false, true]);
  assert.equal(sexta.rotulo, `🔒 ${HUNTS[5].name} · T${HUNTS[5].tier}`);
  assert.equal(quinta.rotulo, `${HUNTS[4].name} · T${HUNTS[4].tier}`);
});

test('a map that fails to load is tried again after 2, 4, 8 … s, at most a minute apart', () => {
  assert.deepEqual([0, 1, 2, 3, 5, 6, 20].map(esperaDoMapa), [2000, 4000, 8000, 16000, 60000, 60000, 60000]);
});
