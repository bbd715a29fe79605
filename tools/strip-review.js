// Pictures of the combat strip for review, written under build/strip-review/ (never shipped):
// one per class in a fight and one per hunt map and the home cabin, drawn by the real renderer in
// headless Chromium from seeded states, at the size the client lays the strip out.
// Usage: node tools/strip-review.js [--out DIR] (after building the client).

import { MAPS } from '../desktop/frontend/dist/src/art/map-themes.js';
import { CLASS_IDS } from '../desktop/frontend/dist/src/game/classes.js';
import { revisa } from './review-page.js';

const MAPAS = MAPS.map((m) => m.id);

// Runs in the page: a seeded hunt advanced by the real tick, drawn once by the real strip.
async function desenha({ cls, mapa, emCasa, semente }) {
  const [{ createStrip }, estado, expedicao, clipes, { tick }, { semeado }, { HUNTS }, { buildCharacter, lookInicial }, { stats }] =
    await Promise.all([
      import('/src/ui/strip.js'), import('/src/game/state.js'), import('/src/game/expedition.js'),
      import('/src/game/hero-clips.js'), import('/src/game/tick.js'), import('/src/game/seeded-random.js'),
      import('/src/game/hunts.js'), import('/src/art/heroes.js'), import('/src/game/stats.js'),
    ]);
  const jogo = estado.createGame(cls);
  jogo.nick = 'Revisao';
  jogo.hideout.unlocked = HUNTS.length - 1;
  jogo.heroi.nivel = 40;
  const canvas = globalThis.document.createElement('canvas');
  Object.assign(canvas.style, { width: '810px', height: '294px', display: 'block' });
  globalThis.document.body.replaceChildren(canvas);
  const faixa = createStrip(canvas, jogo, { random: semeado(semente) });
  clipes.setAnim(jogo.heroi, 'idle');
  if (!emCasa) {
    expedicao.goHunt(jogo, HUNTS.findIndex((h) => h.mapa === mapa));
    const random = semeado(semente);
    const resolve = clipes.resolveAnimDe(cls);
    for (let i = 0; i < 260; i++) {
      if (i % 40 === 0) jogo.heroi.hp = stats(jogo).maxHp;
      tick(jogo, clipes.setAnim, resolve, random);
      if (jogo.hideout.location === 'home') expedicao.goHunt(jogo, jogo.hideout.huntIndex);
    }
  }
  const sheet = buildCharacter(cls, lookInicial(cls));
  faixa.ajusta(sheet);
  await faixa.selectMap(mapa);
  for (let i = 0; i < 4; i++) faixa.render(sheet, false, 1 / 60);
  return canvas.toDataURL('image/png');
}

await revisa(async ({ pagina, grava }) => {
  const cenas = [
    ...CLASS_IDS.map((cls, i) => ({ nome: `classe-${cls}`, cls, mapa: MAPAS[i], semente: 11 + i })),
    ...MAPAS.map((mapa, i) => ({ nome: `mapa-${mapa}`, cls: CLASS_IDS[i % CLASS_IDS.length], mapa, semente: 31 + i })),
    { nome: 'casa', cls: 'warrior', mapa: 'rainwood', emCasa: true, semente: 5 },
  ];
  for (const cena of cenas) grava(cena.nome, await pagina.evaluate(desenha, cena));
});
