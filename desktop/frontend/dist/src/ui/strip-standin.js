// A plain stand-in for the combat strip until the painted one arrives: the sky of the map, the
// ground, the foes as blocks and the hero from its sheet, drawn with the strip's own interface so
// the shell never changes.
import { wrapFrame } from '../art/frames.js';
import { groundOffset } from '../art/grounding.js';
import { temaDoMapa } from '../art/map-themes.js';
import { PAPEIS } from '../game/hero-clips.js';

export function createStrip(canvas, jogo) {
  const ctx = canvas.getContext('2d');
  let dpr = 1;
  let zoom = 1;
  let margemX = 0;
  let margemY = 0;
  let mapa = null;
  let escala = 2;

  function ajusta(sheet) {
    dpr = Math.min(globalThis.devicePixelRatio || 1, 2);
    const rw = canvas.clientWidth;
    const rh = canvas.clientHeight;
    canvas.width = Math.max(1, Math.round(rw * dpr));
    canvas.height = Math.max(1, Math.round(rh * dpr));
    const { w, h } = jogo.world;
    zoom = Math.max(1, Math.min(rw / w, rh / h));
    margemX = Math.round((rw - w * zoom) / 2);
    margemY = Math.round((rh - h * zoom) / 2);
    if (sheet?.cellH) escala = Math.min(4, Math.max(1, Math.floor((jogo.world.chao - 14) / sheet.cellH)));
  }

  function heroi(sheet, chao) {
    const h = jogo.heroi;
    const linha = h?.anim && sheet?.rows[PAPEIS.indexOf(h.anim.role)];
    if (!linha?.frames.length) return;
    const frame = linha.frames[wrapFrame(h.at, linha.frames.length)];
    const w = sheet.cellW * escala;
    const alto = sheet.cellH * escala;
    ctx.fillStyle = '#00000055';
    ctx.beginPath();
    ctx.ellipse(h.x, chao + 1, 0.2 * w, 3.2, 0, 0, Math.PI * 2);
    ctx.fill();
    ctx.save();
    ctx.translate(Math.round(h.x), chao);
    ctx.scale(h.face < 0 ? -1 : 1, 1);
    ctx.drawImage(frame, -w / 2, groundOffset(frame) * escala - alto, w, alto);
    ctx.restore();
  }

  function render(sheet) {
    const { w, h, chao } = jogo.world;
    ctx.setTransform(dpr, 0, 0, dpr, 0, 0);
    ctx.fillStyle = '#0b080d';
    ctx.fillRect(0, 0, canvas.width, canvas.height);
    ctx.setTransform(dpr * zoom, 0, 0, dpr * zoom, margemX * dpr, margemY * dpr);
    const emCasa = jogo.hideout?.location === 'home';
    const tema = temaDoMapa(mapa);
    const ceu = ctx.createLinearGradient(0, 0, 0, chao);
    ceu.addColorStop(0, emCasa ? '#252a32' : tema.sky);
    ceu.addColorStop(1, emCasa ? '#343c43' : tema.horizon);
    ctx.fillStyle = ceu;
    ctx.fillRect(0, 0, w, chao);
    ctx.fillStyle = emCasa ? '#554334' : '#2b2432';
    ctx.fillRect(0, chao, w, h - chao);
    for (const foe of emCasa ? [] : jogo.inimigos ?? []) {
      if (foe.sumiu) continue;
      const lado = 18 * (foe.size ?? 1);
      ctx.globalAlpha = foe.morto > 0 ? 0.35 : 1;
      ctx.fillStyle = foe.boss ? '#d1466f' : '#9b8b9c';
      ctx.fillRect(Math.round(foe.x - lado / 2), chao - lado, lado, lado);
    }
    ctx.globalAlpha = 1;
    heroi(sheet, chao);
  }

  return {
    ajusta,
    render,
    async selectMap(id) {
      mapa = id;
      return true;
    },
    get escala() {
      return escala;
    },
    get zoom() {
      return zoom;
    },
  };
}
