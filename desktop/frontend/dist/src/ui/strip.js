// The combat strip: the server's 540 × 196 world drawn as large as the canvas allows, pixel art
// kept square. It decides nothing: every frame is a function of the last state, the local
// simulation clock that runs on between states, and the ambience of the backdrop. Everything
// costly (frames, backdrops, silhouettes) is prepared once; a frame copies canvases.
import { createBossFx } from '../art/boss-fx.js';
import { drawFoe, preloadEnemySprites } from '../art/enemies.js';
import { wrapFrame } from '../art/frames.js';
import { groundOffset } from '../art/grounding.js';
import { createHomeScene } from '../art/home.js';
import { clamp } from '../art/plot.js';
import { createScenery, reducedMotion } from '../art/scenery.js';
import { createSkillFx } from '../art/skill-fx.js';
import { emCasa } from '../game/hideout.js';
import { PAPEIS } from '../game/hero-clips.js';
import { projectilePose } from '../game/projectile-path.js';

const DPR_MAX = 2;
const ESCALA_MAX = 4;
// Effects may run ahead of the last state by this much before they wait for the next one.
const ADIANTO_MAX_S = 0.35;
const FUNDO = '#0b080d';
const COR_DA_FURIA = '#bd603b';
const RIMA_DA_FURIA = [[-2, 0], [2, 0], [0, -2], [0, 2], [-1, -1], [1, -1]];
const FONTE = '"Silkscreen", "Courier New", monospace';
const SEM_INIMIGOS = Object.freeze([]);

/**
 * The world's size on screen for a canvas laid out at `rw` × `rh`: never below 1, equal on both
 * axes, the leftover split evenly (negative when the world is cropped).
 */
export function medidas(rw, rh, world, dprPagina = 1) {
  const dpr = Math.min(dprPagina || 1, DPR_MAX);
  const zoom = Math.max(1, Math.min(rw / world.w, rh / world.h));
  return {
    dpr,
    zoom,
    largura: Math.max(1, Math.round(rw * dpr)),
    altura: Math.max(1, Math.round(rh * dpr)),
    margemX: Math.round((rw - world.w * zoom) / 2),
    margemY: Math.round((rh - world.h * zoom) / 2),
  };
}

/** The strip's clock: the state's, run on by the time since it arrived while a hunt runs, at most 0.35 s. */
export function agoraDaFaixa(jogo, agoraMs) {
  const base = jogo.relogio ?? 0;
  const correndo = jogo.rodando && jogo.recebidoEm != null && jogo.hideout?.location === 'dungeon';
  if (!correndo) return base;
  const passou = Math.min(ADIANTO_MAX_S, Math.max(0, (agoraMs - jogo.recebidoEm) / 1000));
  return base + passou * (jogo.velocidade ?? 1);
}

/** The foes in drawing order: the biggest last, equal sizes in the server's order. */
export function emOrdemDeTamanho(inimigos) {
  return inimigos.map((f, i) => [f, i]).sort((a, b) => (a[0].size ?? 1) - (b[0].size ?? 1) || a[1] - b[1]).map(([f]) => f);
}

// A frame's solid silhouette in the fury colour, made once per frame canvas.
const silhuetas = new WeakMap();
function silhueta(frame, criaCanvas) {
  let s = silhuetas.get(frame);
  if (!s) {
    s = criaCanvas(frame.width, frame.height);
    const c = s.getContext('2d');
    c.drawImage(frame, 0, 0);
    c.globalCompositeOperation = 'source-in';
    c.fillStyle = COR_DA_FURIA;
    c.fillRect(0, 0, frame.width, frame.height);
    silhuetas.set(frame, s);
  }
  return s;
}

/**
 * @param {HTMLCanvasElement} canvas
 * @param {object} jogo the page's game record, kept up to date by the shell
 * @param {{agora?: () => number, random?: () => number}} [opcoes]
 */
export function createStrip(canvas, jogo, opcoes = {}) {
  const ctx = canvas.getContext('2d');
  const cenario = createScenery(jogo);
  const casa = createHomeScene(jogo);
  const skills = createSkillFx(ctx, jogo);
  const chefes = createBossFx(ctx, jogo);
  const relogioDaPagina = opcoes.agora ?? (() => performance.now());
  const random = opcoes.random ?? Math.random;
  const criaCanvas = (w, h) => Object.assign(canvas.ownerDocument.createElement('canvas'), { width: w, height: h });
  let m = medidas(1, 1, jogo.world);
  let escala = 2;
  // The drawing order of the foes, sorted again only when the list changed: a new state brings
  // a new list, a local simulation adds to the same one.
  let ordenados = { lista: null, tamanho: 0, ordem: SEM_INIMIGOS };

  function inimigosEmOrdem() {
    const lista = jogo.inimigos ?? SEM_INIMIGOS;
    if (lista !== ordenados.lista || lista.length !== ordenados.tamanho) {
      ordenados = { lista, tamanho: lista.length, ordem: emOrdemDeTamanho(lista) };
    }
    return ordenados.ordem;
  }

  function ajusta(sheet) {
    m = medidas(canvas.clientWidth, canvas.clientHeight, jogo.world, globalThis.devicePixelRatio);
    canvas.width = m.largura;
    canvas.height = m.altura;
    if (sheet?.cellH) escala = clamp(Math.floor((jogo.world.chao - 14) / sheet.cellH), 1, ESCALA_MAX);
  }

  function heroi(sheet, flip, agora, reduzido) {
    const h = jogo.heroi;
    const linha = h?.anim && sheet?.rows[PAPEIS.indexOf(h.anim.role)];
    if (!linha?.frames.length) return;
    const frame = linha.frames[wrapFrame(h.at ?? 0, linha.frames.length)];
    const chao = jogo.world.chao;
    const w = sheet.cellW * escala;
    const alto = sheet.cellH * escala;
    const ergue = (sheet.cellH - groundOffset(frame)) * escala;
    const face = (h.face < 0 ? -1 : 1) * (flip ? -1 : 1);
    ctx.fillStyle = '#00000055';
    ctx.beginPath();
    ctx.ellipse(h.x, chao + 1, 0.2 * w, 3.2, 0, 0, Math.PI * 2);
    ctx.fill();
    ctx.save();
    ctx.translate(Math.round(h.x), chao);
    ctx.scale(face, 1);
    const caido = h.morto > 0;
    if (caido) {
      ctx.globalAlpha = 0.35;
      ctx.rotate(-1.3);
    }
    const x0 = Math.round(-w / 2);
    const y0 = Math.round(-ergue);
    if (!caido && h.buffs?.furia > 0) {
      const s = silhueta(frame, criaCanvas);
      ctx.globalAlpha = reduzido ? 0.2 : 0.26 + 0.08 * Math.sin(3 * agora);
      for (const [dx, dy] of RIMA_DA_FURIA) ctx.drawImage(s, x0 + dx, y0 + dy, w, alto);
      ctx.globalAlpha = 1;
    }
    ctx.drawImage(frame, x0, y0, w, alto);
    if (h.flash > 0) {
      ctx.globalCompositeOperation = 'lighter';
      ctx.globalAlpha *= h.flash * 0.65;
      ctx.drawImage(frame, x0, y0, w, alto);
    }
    ctx.restore();
  }

  function silhuetaDeMonstro(foe, chao) {
    const s = (foe.size ?? 1) * escala * 9;
    const bob = 1.6 * Math.sin(foe.fase ?? 0);
    const alfa = foe.morto > 0 ? clamp(foe.morto / 0.45, 0, 1) : 1;
    ctx.save();
    ctx.globalAlpha = alfa;
    ctx.fillStyle = '#00000055';
    ctx.beginPath();
    ctx.ellipse(foe.x, chao + 1, 0.5 * s, 3.2, 0, 0, Math.PI * 2);
    ctx.fill();
    ctx.translate(Math.round(foe.x), chao + bob);
    ctx.beginPath();
    ctx.moveTo(-0.5 * s, 0);
    ctx.quadraticCurveTo(-0.62 * s, -0.9 * s, -0.24 * s, -1.35 * s);
    ctx.quadraticCurveTo(0, -1.75 * s, 0.24 * s, -1.35 * s);
    ctx.quadraticCurveTo(0.62 * s, -0.9 * s, 0.5 * s, 0);
    ctx.closePath();
    ctx.fillStyle = foe.ferido > 0 ? '#e8c8d6' : foe.boss ? '#3a2036' : '#181020';
    ctx.fill();
    if (foe.boss) {
      for (const lado of [1, -1]) {
        ctx.beginPath();
        ctx.moveTo(-0.3 * s * lado, -1.4 * s);
        ctx.lineTo(-0.5 * s * lado, -1.95 * s);
        ctx.lineTo(-0.06 * s * lado, -1.55 * s);
        ctx.fill();
      }
    }
    if (!(foe.ferido > 0)) {
      ctx.fillStyle = foe.boss ? '#ffd257' : '#ff6a8a';
      ctx.fillRect(-0.24 * s, -1.28 * s, 0.16 * s, 0.13 * s);
      ctx.fillRect(0.08 * s, -1.28 * s, 0.16 * s, 0.13 * s);
    }
    ctx.restore();
    if (!(foe.morto > 0) && foe.hp < foe.maxHp) {
      const bw = Math.max(20, 1.05 * s);
      const y = chao - 1.95 * s - 7;
      ctx.fillStyle = '#00000099';
      ctx.fillRect(foe.x - bw / 2, y, bw, 3);
      ctx.fillStyle = foe.boss ? '#e3a44b' : '#d1466f';
      ctx.fillRect(foe.x - bw / 2, y, bw * clamp(foe.hp / foe.maxHp, 0, 1), 3);
    }
  }

  function tiros(agora) {
    const voo = Math.max(0, agora - (jogo.relogio ?? 0));
    for (const tiro of jogo.tiros ?? []) {
      if (tiro.visual) continue;
      const pose = projectilePose(tiro, voo);
      ctx.save();
      ctx.translate(pose.x, pose.y);
      ctx.rotate(pose.angle);
      ctx.globalAlpha = 0.24;
      ctx.fillStyle = tiro.cor ?? '#c3cade';
      ctx.fillRect(-20, 0, 12, 1);
      ctx.globalAlpha = 1;
      ctx.fillStyle = tiro.bolt ? '#77573a' : '#4f3620';
      ctx.fillRect(-10, -1, 10, tiro.bolt ? 2 : 1);
      ctx.fillStyle = tiro.cor ?? (tiro.bolt ? '#638599' : tiro.crit ? '#ffd257' : '#94294a');
      ctx.fillRect(-11, -2, 3, 1);
      ctx.fillRect(-11, 1, 3, 1);
      ctx.fillStyle = '#d7dee2';
      ctx.beginPath();
      ctx.moveTo(3, 0);
      ctx.lineTo(-2, -2);
      ctx.lineTo(-2, 2);
      ctx.fill();
      ctx.restore();
    }
  }

  function miudos() {
    for (const p of jogo.particulas ?? []) {
      ctx.globalAlpha = clamp(p.vida, 0, 1);
      ctx.fillStyle = p.cor;
      ctx.fillRect(Math.round(p.x), Math.round(p.y), 2, 2);
    }
    for (const bau of jogo.baus ?? []) {
      const t = 1 - bau.vida / 1.1;
      const y = bau.y - Math.sin(clamp(t, 0, 1) * Math.PI) * 16;
      ctx.globalAlpha = clamp(bau.vida, 0, 1);
      ctx.fillStyle = '#6b4a2c';
      ctx.fillRect(Math.round(bau.x - 6), Math.round(y - 8), 13, 9);
      ctx.fillStyle = '#e3a44b';
      ctx.fillRect(Math.round(bau.x - 6), Math.round(y - 5), 13, 2);
    }
    ctx.textAlign = 'center';
    for (const p of jogo.pops ?? []) {
      ctx.globalAlpha = clamp(p.vida, 0, 1);
      ctx.font = p.grande ? `700 13px ${FONTE}` : `400 11px ${FONTE}`;
      ctx.fillStyle = '#000000aa';
      ctx.fillText(p.texto ?? '', p.x + 1, p.y + 1);
      ctx.fillStyle = p.cor;
      ctx.fillText(p.texto ?? '', p.x, p.y);
    }
    ctx.globalAlpha = 1;
  }

  function render(sheet, flip = false, dt = 0) {
    const reduzido = reducedMotion(jogo);
    const naCasa = emCasa(jogo);
    ctx.setTransform(m.dpr, 0, 0, m.dpr, 0, 0);
    ctx.imageSmoothingEnabled = false;
    ctx.fillStyle = FUNDO;
    ctx.fillRect(0, 0, canvas.width, canvas.height);
    ctx.setTransform(m.dpr * m.zoom, 0, 0, m.dpr * m.zoom, m.margemX * m.dpr, m.margemY * m.dpr);
    ctx.imageSmoothingEnabled = false;
    const t = jogo.rodando && !reduzido ? (jogo.tremor ?? 0) : 0;
    if (t > 0.2) {
      ctx.translate(Math.round((random() * 2 - 1) * t), Math.round((random() * 2 - 1) * t * 0.4));
    }
    if (naCasa) casa.draw(ctx, dt);
    else cenario.draw(ctx, dt);
    const agora = agoraDaFaixa(jogo, relogioDaPagina());
    const chao = jogo.world.chao;
    const h = jogo.heroi;
    const corpo = {
      x: (h?.x ?? 0) + ((sheet?.bodyAnchorX ?? 0.37 * (sheet?.cellW ?? 60)) - (sheet?.cellW ?? 60) / 2) * escala * (h?.face < 0 ? -1 : 1) * (flip ? -1 : 1),
      face: (h?.face < 0 ? -1 : 1) * (flip ? -1 : 1),
      escala,
    };
    if (!naCasa) chefes.behind(agora);
    for (const foe of inimigosEmOrdem()) {
      if (foe.sumiu) continue;
      if (!drawFoe(ctx, foe, chao, agora, reduzido)) silhuetaDeMonstro(foe, chao);
    }
    if (!naCasa) skills.atras(agora, corpo);
    heroi(sheet, flip, agora, reduzido);
    (naCasa ? casa : cenario).shadeScene(ctx);
    if (!naCasa) {
      skills.frente(agora, corpo);
      chefes.front(agora);
    }
    tiros(agora);
    miudos();
  }

  return {
    ajusta,
    render,
    /** Loads the map's backdrop with every monster atlas and the home art; true when it became the map shown. */
    async selectMap(id) {
      const [ativo] = await Promise.all([cenario.select(id), preloadEnemySprites(), casa.load()]);
      return ativo;
    },
    get escala() {
      return escala;
    },
    get zoom() {
      return m.zoom;
    },
  };
}
