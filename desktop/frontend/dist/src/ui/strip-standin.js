// A plain stand-in for the combat strip until the painted one arrives: the ground, the foes as
// blocks and the hero's name, drawn with the strip's own interface so the shell never changes.
import { temaDoMapa } from '../art/map-themes.js';

export function createStrip(canvas, jogo) {
  const ctx = canvas.getContext('2d');
  let dpr = 1;
  let zoom = 1;
  let margemX = 0;
  let margemY = 0;
  let mapa = null;

  function ajusta() {
    dpr = Math.min(globalThis.devicePixelRatio || 1, 2);
    const rw = canvas.clientWidth;
    const rh = canvas.clientHeight;
    canvas.width = Math.max(1, Math.round(rw * dpr));
    canvas.height = Math.max(1, Math.round(rh * dpr));
    const { w, h } = jogo.world;
    zoom = Math.max(1, Math.min(rw / w, rh / h));
    margemX = Math.round((rw - w * zoom) / 2);
    margemY = Math.round((rh - h * zoom) / 2);
  }

  function render() {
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
    const x = jogo.heroi?.x ?? jogo.world.ancora ?? 120;
    ctx.fillStyle = '#e3a44b';
    ctx.fillRect(Math.round(x) - 5, chao - 28, 10, 28);
    ctx.font = '9px Silkscreen, monospace';
    ctx.textAlign = 'center';
    ctx.fillStyle = '#ece2ea';
    ctx.fillText(jogo.nick ?? '', Math.round(x), chao - 34);
  }

  return {
    ajusta,
    render,
    async selectMap(id) {
      mapa = id;
      return true;
    },
    get escala() {
      return 2;
    },
    get zoom() {
      return zoom;
    },
  };
}
