// What every effect painter shares: the seeded noise that stands in for random numbers (a frame
// is a pure function of the clock, so nothing may keep particle state), the easing curves, the
// four-tone skill palettes and the soft glow and smoke textures, built once per colour.
import { makeCanvas, memoriza } from './canvas.js';
import { clamp } from './plot.js';

/** Deterministic noise in [0, 1) for two integers; the same pair always gives the same value. */
export function sorte(a, b) {
  const x = Math.imul((a | 0) ^ 0x9e3779b9, 2654435761);
  const y = Math.imul(((b | 0) + 0x7f4a7c15) | 0, 1597334677);
  let h = (x ^ y) >>> 0;
  h = (h ^ (h >>> 15)) >>> 0;
  h = Math.imul(h, 2246822519) >>> 0;
  h = (h ^ (h >>> 13)) >>> 0;
  return h / 4294967296;
}

/** An effect's seed, taken from where and when it started. */
export const semente = (efeito) => Math.floor((efeito.ini ?? 0) * 997 + (efeito.x ?? 0) * 13);

const unit = (t) => clamp(t, 0, 1);
/** Easing curves; t is clamped to [0, 1] first. */
export const ease = Object.freeze({
  out: (t) => 1 - (1 - unit(t)) ** 3,
  in: (t) => unit(t) ** 2,
  back: (t) => {
    const u = unit(t) - 1;
    return 1 + 2.7 * u ** 3 + 1.7 * u ** 2;
  },
  pulse: (t) => Math.sin(Math.PI * unit(t)),
});

/** Core, light, body and edge tone of each weapon skill. */
export const PALETA = Object.freeze({
  lamina: Object.freeze(['#edf3f1', '#b9d3df', '#7299b0', '#344d69']),
  escudo: Object.freeze(['#fff1d5', '#d8bd84', '#a77d48', '#594332']),
  triplo: Object.freeze(['#ece8d6', '#c3cba4', '#85916b', '#44543e']),
  perfurante: Object.freeze(['#eeeaf1', '#c9c2d5', '#9486ad', '#554663']),
  chuva: Object.freeze(['#e6ecec', '#b6cbd3', '#7693a2', '#405b6b']),
  explosivo: Object.freeze(['#ffffff', '#fff0a0', '#ff9a3c', '#c2331a']),
  furia: Object.freeze(['#ffe1ac', '#dba677', '#ac543d', '#612b26']),
  giro: Object.freeze(['#e4dfd6', '#b8aaa1', '#94483e', '#542825']),
});

const SEM_COR = Object.freeze(['#ffffff', '#ffffff', '#ffffff', '#888888']);

/** The four tones of a skill: its own palette, else white fading into its colour. */
export function paletaDe(skill, cor) {
  if (Object.hasOwn(PALETA, skill)) return PALETA[skill];
  return cor ? ['#ffffff', '#ffffff', cor, cor] : SEM_COR;
}

/** "#rrggbb" followed by the alpha a as two hex digits. */
export function comAlfa(cor, a) {
  return cor.slice(0, 7) + Math.round(unit(a) * 255).toString(16).padStart(2, '0');
}

const TEXTURAS_MAX = 48;
const texturas = new Map();

function pintaTextura(kind, cor) {
  const { canvas, ctx } = makeCanvas(64, 64);
  const g = ctx.createRadialGradient(32, 32, 1, 32, 32, 31);
  g.addColorStop(0, cor.slice(0, 7));
  g.addColorStop(0.35, `${cor.slice(0, 7)}90`);
  g.addColorStop(1, `${cor.slice(0, 7)}00`);
  ctx.fillStyle = g;
  if (kind === 'smoke') {
    ctx.globalAlpha = 0.28;
    for (let i = 0; i < 7; i++) {
      const a = 2.399 * i;
      ctx.beginPath();
      ctx.ellipse(32 + 9 * Math.cos(a), 32 + 7 * Math.sin(a), 18, 15, a, 0, Math.PI * 2);
      ctx.fill();
    }
  } else {
    ctx.fillRect(0, 0, 64, 64);
  }
  return canvas;
}

/** The 64 × 64 "glow" or "smoke" texture of a colour; the oldest of 48 goes when a new one comes. */
export function materialTexture(kind, cor) {
  const chave = `${kind}:${cor}`;
  let textura = texturas.get(chave);
  if (!textura) {
    if (texturas.size >= TEXTURAS_MAX) texturas.delete(texturas.keys().next().value);
    textura = pintaTextura(kind, cor);
    texturas.set(chave, textura);
  }
  return textura;
}

/** A material texture stretched over radius × radius·squash round (x, y), at alpha × the current alpha. */
export function drawMaterial(ctx, kind, x, y, radius, cor, alpha, squash = 1) {
  if (radius <= 0.5 || alpha <= 0.01) return;
  const antes = ctx.globalAlpha;
  const suave = ctx.imageSmoothingEnabled;
  ctx.globalAlpha = antes * Math.min(1, alpha);
  ctx.imageSmoothingEnabled = true;
  const h = radius * squash;
  ctx.drawImage(materialTexture(kind, cor), x - radius, y - h, radius * 2, h * 2);
  ctx.globalAlpha = antes;
  ctx.imageSmoothingEnabled = suave;
}

// Labels are drawn once, four times over, and copied down: filling text anew on every frame
// costs the strip more than all its effects together.
const NITIDEZ = 4;
const rotulo = memoriza(
  (texto, fonte, cor) => {
    const medida = makeCanvas(1, 1).ctx;
    medida.font = fonte;
    const m = medida.measureText(texto);
    const [sobe, desce] = [Math.ceil(m.actualBoundingBoxAscent) + 1, Math.ceil(m.actualBoundingBoxDescent) + 1];
    const largura = Math.ceil(m.width) + 2;
    const { canvas, ctx } = makeCanvas(largura * NITIDEZ, (sobe + desce) * NITIDEZ);
    ctx.scale(NITIDEZ, NITIDEZ);
    ctx.font = fonte;
    ctx.fillStyle = cor;
    ctx.textBaseline = 'alphabetic';
    ctx.fillText(texto, 1, sobe);
    return { canvas, largura, sobe, desce };
  },
  (texto, fonte, cor) => `${fonte}|${cor}|${texto}`,
);

/** `texto` in `fonte` and `cor`, centred on x with its baseline on y, squeezed to `maxLargura` when wider. */
export function drawLabel(ctx, texto, x, y, fonte, cor, maxLargura = Infinity) {
  const r = rotulo(texto, fonte, cor);
  const w = Math.min(r.largura, maxLargura);
  const suave = ctx.imageSmoothingEnabled;
  ctx.imageSmoothingEnabled = true;
  ctx.drawImage(r.canvas, x - w / 2, y - r.sobe, w, r.sobe + r.desce);
  ctx.imageSmoothingEnabled = suave;
}
