// Frame times of the combat strip on a fixed, seeded boss fight in the rain forest (boss, a full
// wave, projectiles, pop-ups, rain), against an empty frame (the clear alone) on the same canvas.
// The page posts its figures to /api/bench, which the runner's stand-in server receives.
import { buildCharacter, lookInicial, preloadArcher } from '../src/art/heroes.js';
import { goHunt } from '../src/game/expedition.js';
import { resolveAnimDe, setAnim } from '../src/game/hero-clips.js';
import { HUNTS } from '../src/game/hunts.js';
import { semeado } from '../src/game/seeded-random.js';
import { spawn } from '../src/game/spawn.js';
import { createGame } from '../src/game/state.js';
import { stats } from '../src/game/stats.js';
import { tick } from '../src/game/tick.js';
import { createStrip } from '../src/ui/strip.js';

const QUADROS = 400;
const AQUECIMENTO = 60;

function luta() {
  const jogo = createGame('archer');
  jogo.hideout.unlocked = HUNTS.length - 1;
  goHunt(jogo, 0);
  Object.assign(jogo.heroi, { nivel: 40 });
  const random = semeado(9);
  const resolve = resolveAnimDe('archer');
  jogo.killsNoStage = 33;
  // Long enough for the fight to be under way, then on until arrows are in flight.
  for (let i = 0; i < 400 || (i < 4000 && (jogo.tiros.length < 2 || jogo.pops.length < 3)); i++) {
    if (!jogo.inimigos.some((f) => f.boss && !(f.morto > 0))) spawn(jogo, true, 0, false, false, random).hp = 1e9;
    if (jogo.inimigos.length < 4) for (let k = 0; k < 3; k++) spawn(jogo, false, 46 * k, false, false, random);
    jogo.heroi.hp = stats(jogo).maxHp;
    tick(jogo, setAnim, resolve, random);
  }
  setAnim(jogo.heroi, jogo.heroi.anim?.role ?? 'idle');
  return jogo;
}

function mede(quadro) {
  const tempos = [];
  for (let i = 0; i < AQUECIMENTO + QUADROS; i++) {
    const t0 = performance.now();
    quadro(i);
    const t1 = performance.now();
    if (i >= AQUECIMENTO) tempos.push(t1 - t0);
  }
  tempos.sort((a, b) => a - b);
  const q = (p) => tempos[Math.min(tempos.length - 1, Math.floor(p * tempos.length))];
  return { p50: q(0.5), p99: q(0.99), max: tempos.at(-1) };
}

async function roda() {
  await preloadArcher();
  const canvas = globalThis.document.getElementById('faixa');
  // The strip as the client lays it out at 1200 × 800: 810 × 294.
  Object.assign(canvas.style, { width: '810px', height: '294px', display: 'block' });
  const jogo = luta();
  const faixa = createStrip(canvas, jogo, { random: semeado(3) });
  const sheet = buildCharacter('archer', lookInicial('archer'));
  faixa.ajusta(sheet);
  await faixa.selectMap(jogo.mapId);
  const ctx = canvas.getContext('2d');
  // Reading one pixel makes the canvas finish its drawing inside the measured time.
  const termina = () => ctx.getImageData(0, 0, 1, 1);
  const vazio = mede(() => {
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.fillStyle = '#0b080d';
    ctx.fillRect(0, 0, canvas.width, canvas.height);
    termina();
  });
  const cheio = mede(() => {
    faixa.render(sheet, false, 1 / 60);
    termina();
  });
  const cena = { inimigos: jogo.inimigos.length, tiros: jogo.tiros.length, pops: jogo.pops.length, particulas: jogo.particulas.length };
  return { vazio, cheio, cena, largura: canvas.width, altura: canvas.height, agente: globalThis.navigator.userAgent };
}

roda().then(
  (r) => fetch('/api/bench', { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify(r) }),
  (e) => fetch('/api/bench', { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify({ erro: String(e?.stack ?? e) }) }),
);
