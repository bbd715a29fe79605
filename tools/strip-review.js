// Pictures of the combat strip for review, written under build/strip-review/ (never shipped):
// one per class in a fight, one per class mid-skill, one per boss mid-telegraph and at its
// impact, and one per hunt map and the home cabin, drawn by the real renderer in headless
// Chromium from seeded states, at the size the client lays the strip out.
// Usage: node tools/strip-review.js [--out DIR] (after building the client).

import { readFileSync } from 'node:fs';
import { MAPS } from '../desktop/frontend/dist/src/art/map-themes.js';
import { BOSS_SKILLS } from '../desktop/frontend/dist/src/game/boss-skills.js';
import { CLASS_IDS } from '../desktop/frontend/dist/src/game/classes.js';
import { revisa } from './review-page.js';

const MAPAS = MAPS.map((m) => m.id);
// The fight the strip bench measures, served to the page beside the client's own modules.
const LUTA = readFileSync(new URL('../bench/strip/luta.js', import.meta.url));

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

// Runs in the page: the bench's fight, replayed to the tick that `momento` picks among the
// first 1500 (the one of highest score), drawn by the real strip.
async function desenhaMomento({ cls, mapa, aranha, momento }) {
  const [{ createStrip }, { criaLuta }, { semeado }, { buildCharacter, lookInicial }, { SKILLS }, { bossSkill }] = await Promise.all([
    import('/src/ui/strip.js'), import('/bench/luta.js'), import('/src/game/seeded-random.js'),
    import('/src/art/heroes.js'), import('/src/game/skills.js'), import('/src/game/boss-skills.js'),
  ]);
  const daClasse = new Set(SKILLS[cls].map((s) => s.id));
  const AREA = new Set(['chuva', 'explosao', 'furia', 'giro', 'impacto', 'totem', 'totemheal', 'roots', 'seedtotem', 'seedgrenade', 'seedblast']);
  const pontua = {
    // Skill effects alive at once, counting each kind once more than a repeat of it.
    skill(jogo) {
      const vivos = jogo.fx.filter((e) => jogo.relogio >= e.ini && jogo.relogio <= e.ini + e.dur && (daClasse.has(e.skill) || AREA.has(e.tipo)));
      const voando = jogo.golpes.length + jogo.tiros.filter((t) => t.skill || t.visual).length;
      return vivos.length + new Set(vivos.map((e) => e.tipo)).size + voando;
    },
    // A cast two thirds through its wind-up.
    telegrafo(jogo) {
      const chefe = jogo.inimigos.find((f) => f.bossCast && bossSkill(f));
      if (!chefe) return 0;
      const p = (jogo.relogio - chefe.bossCast.ini) / bossSkill(chefe).windup;
      return 1 - Math.abs(p - 0.66);
    },
    // An impact a third through its life.
    impacto(jogo) {
      const e = jogo.fx.find((f) => f.tipo === 'boss-impact');
      return e ? 1 - Math.abs((jogo.relogio - e.ini) / e.dur - 0.33) : 0;
    },
  }[momento];
  const opcoes = { mapa, aranha, semente: 21 };
  let melhor = { nota: -1, tick: 0 };
  const ensaio = criaLuta(cls, opcoes);
  for (let i = 1; i <= 1500; i++) {
    ensaio.passo();
    const nota = pontua(ensaio.jogo);
    if (nota > melhor.nota) melhor = { nota, tick: i };
  }
  if (melhor.nota <= 0) throw new Error(`${cls} em ${mapa}: nenhum momento de ${momento}`);
  const { jogo, passo } = criaLuta(cls, opcoes);
  for (let i = 0; i < melhor.tick; i++) passo();
  const canvas = globalThis.document.createElement('canvas');
  Object.assign(canvas.style, { width: '810px', height: '294px', display: 'block' });
  globalThis.document.body.replaceChildren(canvas);
  const faixa = createStrip(canvas, jogo, { random: semeado(5) });
  const sheet = buildCharacter(cls, lookInicial(cls));
  faixa.ajusta(sheet);
  await faixa.selectMap(mapa);
  faixa.render(sheet, false, 1 / 60);
  return canvas.toDataURL('image/png');
}

await revisa(async ({ pagina, grava }) => {
  await pagina.route('**/bench/luta.js', (rota) => rota.fulfill({ body: LUTA, contentType: 'text/javascript' }));
  const cenas = [
    ...CLASS_IDS.map((cls, i) => ({ nome: `classe-${cls}`, cls, mapa: MAPAS[i], semente: 11 + i })),
    ...MAPAS.map((mapa, i) => ({ nome: `mapa-${mapa}`, cls: CLASS_IDS[i % CLASS_IDS.length], mapa, semente: 31 + i })),
    { nome: 'casa', cls: 'warrior', mapa: 'rainwood', emCasa: true, semente: 5 },
  ];
  for (const cena of cenas) grava(cena.nome, await pagina.evaluate(desenha, cena));
  for (const [i, cls] of CLASS_IDS.entries()) {
    grava(`skill-${cls}`, await pagina.evaluate(desenhaMomento, { cls, mapa: MAPAS[i], momento: 'skill' }));
  }
  for (const [onde, skill] of Object.entries(BOSS_SKILLS)) {
    const luta = onde === 'spider' ? { mapa: 'carvena', aranha: true } : { mapa: onde, aranha: false };
    for (const momento of ['telegrafo', 'impacto']) {
      grava(`chefe-${skill.id}-${momento}`, await pagina.evaluate(desenhaMomento, { cls: 'warrior', ...luta, momento }));
    }
  }
});
