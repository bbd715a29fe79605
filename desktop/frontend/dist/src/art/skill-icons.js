// Skill icons: a symbol in the skill's own colour on an engraved stone plate with a brass frame,
// so the player ties the icon on the bar to the numbers and effects of that colour on the strip.
// Laid out on a 24-unit grid and drawn at four times that size, so consumers can scale it down
// sharply; each skill and colour is drawn once.

import { makeCanvas, memoriza } from './canvas.js';

const GRADE = 24;
const ESCALA = 4;
const LADO = GRADE * ESCALA;
const HASTE = '#d9c9a5';
const PENAS = '#f0e8d8';
const ACO = '#c9d2e0';

/** A filled polygon through the points [x, y, x, y, …]. */
function poligono(ctx, cor, ...p) {
  ctx.fillStyle = cor;
  ctx.beginPath();
  ctx.moveTo(p[0], p[1]);
  for (let i = 2; i < p.length; i += 2) ctx.lineTo(p[i], p[i + 1]);
  ctx.closePath();
  ctx.fill();
}

function disco(ctx, cor, x, y, r) {
  ctx.fillStyle = cor;
  ctx.beginPath();
  ctx.arc(x, y, r, 0, 2 * Math.PI);
  ctx.fill();
}

function traco(ctx, cor, largura, ...p) {
  ctx.strokeStyle = cor;
  ctx.lineWidth = largura;
  ctx.beginPath();
  ctx.moveTo(p[0], p[1]);
  for (let i = 2; i < p.length; i += 2) ctx.lineTo(p[i], p[i + 1]);
  ctx.stroke();
}

/** A star of `pontas` points alternating between radius `r1` and `r2` round (x, y). */
function estrela(ctx, cor, x, y, pontas, r1, r2) {
  const p = [];
  for (let i = 0; i < 2 * pontas; i++) {
    const a = (i * Math.PI) / pontas - Math.PI / 2;
    const r = i % 2 === 0 ? r1 : r2;
    p.push(x + r * Math.cos(a), y + r * Math.sin(a));
  }
  poligono(ctx, cor, ...p);
}

/** An arrow from the tail (x0, y0) to the tip (x1, y1): shaft, head in `cor`, two feather strokes. */
function flecha(ctx, cor, x0, y0, x1, y1, penas = PENAS) {
  const a = Math.atan2(y1 - y0, x1 - x0);
  traco(ctx, HASTE, 1.5, x0, y0, x1, y1);
  const ponta = [x1 + 3 * Math.cos(a), y1 + 3 * Math.sin(a)];
  poligono(
    ctx, cor, ...ponta,
    ponta[0] + 3.5 * Math.cos(a + 2.4), ponta[1] + 3.5 * Math.sin(a + 2.4),
    ponta[0] + 3.5 * Math.cos(a - 2.4), ponta[1] + 3.5 * Math.sin(a - 2.4),
  );
  for (const lado of [2.6, -2.6]) traco(ctx, penas, 1, x0, y0, x0 + 3 * Math.cos(a + lado), y0 + 3 * Math.sin(a + lado));
}

function raio(ctx, cor, x, y, lado) {
  traco(ctx, cor, 1, x, y, x + 2 * lado, y + 3, x, y + 5, x + 2 * lado, y + 9);
}

const SIMBOLOS = {
  fireball(ctx, c) {
    poligono(ctx, c, 4, 19, 6, 10, 11, 15, 14, 2, 20, 13, 18, 20);
    disco(ctx, '#fff0af', 13, 16, 4);
  },
  firetriple(ctx, c) {
    for (const [x, y] of [[6, 17], [12, 10], [19, 17]]) {
      poligono(ctx, c, x - 4, y + 3, x, y - 7, x + 4, y + 2);
      ctx.fillStyle = '#ffe6a0';
      ctx.fillRect(x - 1, y - 1, 2, 3);
    }
  },
  healtotem(ctx, c) {
    ctx.fillStyle = '#8a633b';
    ctx.fillRect(8, 4, 8, 18);
    ctx.fillRect(5, 4, 14, 5);
    ctx.fillStyle = c;
    ctx.fillRect(8, 6, 2, 2);
    ctx.fillRect(14, 6, 2, 2);
    ctx.fillRect(11, 11, 2, 7);
    ctx.fillRect(9, 13, 6, 2);
    ctx.fillStyle = '#bedbb0';
    ctx.fillRect(4, 20, 16, 2);
  },
  wildroots(ctx, c) {
    ctx.lineCap = 'round';
    traco(ctx, '#ab804b', 3, 3, 21, 9, 16, 11, 6);
    traco(ctx, '#ab804b', 3, 9, 16, 16, 12, 21, 3);
    traco(ctx, '#ab804b', 3, 9, 16, 19, 21);
    for (const [x, y] of [[11, 5], [20, 3], [19, 20]]) {
      ctx.fillStyle = c;
      ctx.beginPath();
      ctx.ellipse(x, y, 2.6, 1.4, -0.6, 0, 2 * Math.PI);
      ctx.fill();
    }
  },
  stormtotem(ctx, c) {
    ctx.fillStyle = '#333e40';
    ctx.fillRect(6, 20, 12, 2);
    ctx.fillStyle = '#78513a';
    ctx.fillRect(11, 9, 3, 11);
    ctx.fillStyle = '#c39a65';
    ctx.fillRect(11, 12, 3, 1);
    ctx.fillRect(11, 16, 3, 1);
    poligono(ctx, c, 12, 2, 16, 6, 13, 11, 9, 8);
    ctx.fillStyle = '#d7f7ed';
    ctx.fillRect(11, 4, 1, 2);
    raio(ctx, c, 5, 5, -1);
    raio(ctx, c, 19, 5, 1);
  },
  lamina(ctx, c) {
    ctx.fillStyle = c;
    ctx.beginPath();
    ctx.arc(9, 12, 9, -1.2, 1.2);
    ctx.arc(5, 12, 8.5, Math.asin((9 * Math.sin(1.2)) / 8.5), -Math.asin((9 * Math.sin(1.2)) / 8.5), true);
    ctx.closePath();
    ctx.fill();
    ctx.strokeStyle = '#ffffffcc';
    ctx.lineWidth = 0.8;
    ctx.beginPath();
    ctx.arc(9, 12, 8.2, -0.9, 0.2);
    ctx.stroke();
  },
  escudo(ctx, c) {
    const corpo = [6, 4, 18, 4, 18, 12, 12, 21, 6, 12];
    poligono(ctx, '#6b7a93', ...corpo);
    traco(ctx, c, 1.5, ...corpo, 6, 4);
    estrela(ctx, c, 18, 8, 8, 5, 2);
  },
  triplo(ctx, c) {
    flecha(ctx, c, 3, 17, 19, 5);
    flecha(ctx, c, 3, 19, 21, 12);
    flecha(ctx, c, 3, 21, 19, 19);
  },
  perfurante(ctx, c) {
    traco(ctx, `${c}88`, 1, 3, 9, 15, 9);
    traco(ctx, `${c}88`, 1, 3, 15, 15, 15);
    flecha(ctx, c, 2, 12, 21, 12, c);
  },
  chuva(ctx, c) {
    for (const x of [5, 12, 19]) {
      traco(ctx, `${c}66`, 1, x + 2, 2, x + 2, 20);
      flecha(ctx, c, x, 3, x, 17);
    }
  },
  explosivo(ctx, c) {
    estrela(ctx, c, 13, 12, 12, 10, 5);
    disco(ctx, '#ffe9a8', 13, 12, 4);
    traco(ctx, HASTE, 1.5, 1, 20, 9, 14);
    poligono(ctx, ACO, 10.6, 12.8, 7.5, 13.2, 9.4, 15.6);
  },
  furia(ctx, c) {
    disco(ctx, `${c}88`, 12, 12, 10);
    ctx.lineCap = 'round';
    traco(ctx, '#6b4a2c', 2, 8, 20, 15, 5);
    poligono(ctx, ACO, 13, 5, 19, 3, 20, 9, 15, 10);
    for (const [x, y] of [[6, 6], [19, 17]]) {
      ctx.fillStyle = '#ffffff';
      ctx.fillRect(x - 0.5, y - 1.5, 1, 3);
      ctx.fillRect(x - 1.5, y - 0.5, 3, 1);
    }
  },
  giro(ctx, c) {
    disco(ctx, ACO, 12, 12, 3.5);
    ctx.strokeStyle = c;
    ctx.lineWidth = 2.5;
    ctx.beginPath();
    ctx.arc(12, 12, 8, 0.3, 1.7 * Math.PI);
    ctx.stroke();
    poligono(ctx, c, 20, 7, 22, 13, 16, 11);
  },
};

function chapa(ctx, cor) {
  const pedra = ctx.createLinearGradient(0, 0, GRADE, GRADE);
  pedra.addColorStop(0, '#49474a');
  pedra.addColorStop(0.2, '#292c35');
  pedra.addColorStop(1, '#080d15');
  ctx.fillStyle = pedra;
  ctx.fillRect(0, 0, GRADE, GRADE);
  const halo = ctx.createRadialGradient(12, 12, 2, 12, 12, 14);
  halo.addColorStop(0, `${cor}55`);
  halo.addColorStop(1, '#0d0a1200');
  ctx.fillStyle = halo;
  ctx.fillRect(0, 0, GRADE, GRADE);
  for (let i = -12; i < 30; i += 4) traco(ctx, '#bba77818', 0.35, i, GRADE, i + GRADE, 0);
}

function moldura(ctx) {
  const latao = ctx.createLinearGradient(0, 0, GRADE, GRADE);
  latao.addColorStop(0, '#e0c698');
  latao.addColorStop(0.45, '#76604b');
  latao.addColorStop(1, '#b49973');
  ctx.strokeStyle = latao;
  ctx.lineWidth = 0.8;
  ctx.strokeRect(0.6, 0.6, 22.8, 22.8);
  ctx.strokeStyle = '#14181e';
  ctx.strokeRect(1.4, 1.4, 21.2, 21.2);
  ctx.fillStyle = '#d7c9a2';
  for (const [x, y] of [[1, 1], [1, 22], [22, 1], [22, 22]]) ctx.fillRect(x, y, 1, 1);
}

/**
 * The 96 × 96 icon of a skill record (`id`, `cor`), drawn once per id and colour; an unknown id
 * gets the blade's crescent.
 * @type {(skill: {id: string, cor: string}) => HTMLCanvasElement}
 */
export const skillIcon = memoriza((skill) => {
  const { canvas, ctx } = makeCanvas(LADO, LADO);
  ctx.imageSmoothingEnabled = true;
  ctx.scale(ESCALA, ESCALA);
  chapa(ctx, skill.cor);
  ctx.save();
  ctx.translate(1, 1);
  ctx.scale(0.91, 0.91);
  ctx.shadowColor = '#000000';
  ctx.shadowBlur = 2 * ESCALA;
  ctx.shadowOffsetY = ESCALA;
  (Object.hasOwn(SIMBOLOS, skill.id) ? SIMBOLOS[skill.id] : SIMBOLOS.lamina)(ctx, skill.cor);
  ctx.restore();
  moldura(ctx);
  return canvas;
}, (skill) => `${skill.id}:${skill.cor}`);
