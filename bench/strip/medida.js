// Frame times of the combat strip in the busiest fight of each class (the skills cast in turn,
// each again 3.5 s after its use, the boss telegraphing without pause, a full wave, rain),
// against an empty frame (the clear alone) on the same canvas. The fight runs on by one tick before each frame, outside
// the measured time, so every beat of every effect is drawn. The page posts its figures to
// /api/bench, which the runner's stand-in server receives.
import { buildCharacter, lookInicial, preloadArcher, preloadBarbarian, preloadCasters, preloadCrossbowman, preloadWarrior } from '../src/art/heroes.js';
import { preloadSpellArt } from '../src/art/spell-art.js';
import { CLASS_IDS } from '../src/game/classes.js';
import { semeado } from '../src/game/seeded-random.js';
import { createStrip } from '../src/ui/strip.js';
import { criaLuta } from './luta.js';

const QUADROS = 1000;
const AQUECIMENTO = 60;
const PREPARO = 400;

function mede(quadro, antes = () => {}) {
  const tempos = [];
  for (let i = 0; i < AQUECIMENTO + QUADROS; i++) {
    antes();
    const t0 = performance.now();
    quadro();
    const t1 = performance.now();
    if (i >= AQUECIMENTO) tempos.push(t1 - t0);
  }
  tempos.sort((a, b) => a - b);
  const q = (p) => tempos[Math.min(tempos.length - 1, Math.floor(p * tempos.length))];
  return { p50: q(0.5), p99: q(0.99), max: tempos.at(-1) };
}

async function roda() {
  await Promise.all([preloadWarrior(), preloadArcher(), preloadBarbarian(), preloadCrossbowman(), preloadCasters(), preloadSpellArt()]);
  const canvas = globalThis.document.getElementById('faixa');
  // The strip as the client lays it out at 1200 × 800: 810 × 294.
  Object.assign(canvas.style, { width: '810px', height: '294px', display: 'block' });
  const ctx = canvas.getContext('2d');
  // Reading one pixel makes the canvas finish its drawing inside the measured time.
  const termina = () => ctx.getImageData(0, 0, 1, 1);
  const classes = {};
  let vazio = null;
  for (const cls of CLASS_IDS) {
    const { jogo, passo } = criaLuta(cls);
    for (let i = 0; i < PREPARO; i++) passo();
    const faixa = createStrip(canvas, jogo, { random: semeado(3) });
    const sheet = buildCharacter(cls, lookInicial(cls));
    faixa.ajusta(sheet);
    await faixa.selectMap(jogo.mapId);
    vazio ??= mede(() => {
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.fillStyle = '#0b080d';
      ctx.fillRect(0, 0, canvas.width, canvas.height);
      termina();
    });
    let efeitos = 0;
    const luta = mede(() => {
      faixa.render(sheet, false, 1 / 60);
      termina();
    }, () => {
      passo();
      efeitos += jogo.fx.length + jogo.golpes.length + jogo.tiros.length;
    });
    // The same fight with its effect records set aside while drawing: what the effects cost.
    const semEfeitos = mede(() => {
      const { fx, golpes } = jogo;
      const lancando = jogo.inimigos.map((f) => f.bossCast);
      Object.assign(jogo, { fx: [], golpes: [] });
      for (const f of jogo.inimigos) f.bossCast = null;
      faixa.render(sheet, false, 1 / 60);
      termina();
      Object.assign(jogo, { fx, golpes });
      jogo.inimigos.forEach((f, i) => (f.bossCast = lancando[i]));
    }, passo);
    classes[cls] = { ...luta, semEfeitos, efeitos: Math.round(efeitos / (AQUECIMENTO + QUADROS)) };
  }
  return { vazio, classes, largura: canvas.width, altura: canvas.height, agente: globalThis.navigator.userAgent };
}

roda().then(
  (r) => fetch('/api/bench', { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify(r) }),
  (e) => fetch('/api/bench', { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify({ erro: String(e?.stack ?? e) }) }),
);
