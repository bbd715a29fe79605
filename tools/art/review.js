// Contact sheets for reviewing the art, written under build/art-review/ (never shipped): heroes
// cut into frames at twice their frame size, monsters at their on-screen height, map panoramas
// baked as the strip shows them, item cells with the icons, unique piece, jewels, potions and
// skill icons the game draws itself, and the sound list with durations.
// Usage: node tools/art/review.js [--out DIR] (after generating the assets).

import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { createCanvas, loadImage } from '@napi-rs/canvas';
import { setCanvasFactory } from '../../desktop/frontend/dist/src/art/canvas.js';
import { keySky } from '../../desktop/frontend/dist/src/art/chroma-key.js';
import { ENEMY_ART } from '../../desktop/frontend/dist/src/art/enemies.js';
import { CASTER_ITEM_ART_NAMES, ITEM_ART_NAMES } from '../../desktop/frontend/dist/src/art/item-art.js';
import { ICON_KEYS, iconFor } from '../../desktop/frontend/dist/src/art/item-icons.js';
import { joiaIcon } from '../../desktop/frontend/dist/src/art/jewel-art.js';
import { potionIcon } from '../../desktop/frontend/dist/src/art/potion-art.js';
import { skillIcon } from '../../desktop/frontend/dist/src/art/skill-icons.js';
import { arteUnica } from '../../desktop/frontend/dist/src/art/unique-art.js';
import { EGIDE } from '../../desktop/frontend/dist/src/game/items.js';
import { POTION_IDS } from '../../desktop/frontend/dist/src/game/potions.js';
import { SKILLS } from '../../desktop/frontend/dist/src/game/skills.js';

import { RECTANGLES } from './heroes/barbarian.js';
import { HUNT_MAPS, bakedSize } from './maps/files.js';
import { SOUNDS } from './sounds/recipes.js';

const ROOT = resolve(fileURLToPath(import.meta.url), '../../..');
const ASSETS = 'desktop/frontend/dist/assets/';
const { values } = parseArgs({ options: { out: { type: 'string', default: join(ROOT, 'build/art-review') } } });
const OUT = values.out;
const BACKDROP = '#2b2f3a';
const LABEL = '#d8d4c8';

setCanvasFactory(createCanvas);
const load = (path) => loadImage(readFileSync(join(ROOT, path)));

// A sheet of rows; each row is a label and a list of canvases laid left to right.
function sheet(rows, gap = 6) {
  const labelH = 14;
  const width = Math.max(...rows.map((r) => r.items.reduce((w, c) => w + c.width + gap, gap)), 320);
  const height = rows.reduce((h, r) => h + labelH + Math.max(...r.items.map((c) => c.height), 0) + gap, gap);
  const canvas = createCanvas(width, height);
  const ctx = canvas.getContext('2d');
  ctx.imageSmoothingEnabled = false;
  ctx.fillStyle = BACKDROP;
  ctx.fillRect(0, 0, width, height);
  ctx.font = '11px "DejaVu Sans Mono"';
  let y = gap;
  for (const { label, items } of rows) {
    ctx.fillStyle = LABEL;
    ctx.fillText(label, gap, y + 10);
    y += labelH;
    let x = gap;
    for (const item of items) {
      ctx.drawImage(item, x, y);
      x += item.width + gap;
    }
    y += Math.max(...items.map((c) => c.height), 0) + gap;
  }
  return canvas;
}

// Draws part of an image onto a new canvas of w × h.
function crop(image, [sx, sy, sw, sh], w, h, { smooth = false, dx = 0, dy = 0, dw = w, dh = h } = {}) {
  const canvas = createCanvas(w, h);
  const ctx = canvas.getContext('2d');
  ctx.imageSmoothingEnabled = smooth;
  ctx.drawImage(image, sx, sy, sw, sh, dx, dy, dw, dh);
  return canvas;
}

const enlarged = (canvas, k) => crop(canvas, [0, 0, canvas.width, canvas.height], canvas.width * k, canvas.height * k);

// Each hero atlas: its frames' source rectangles and the scale that shows them at twice the
// size of a 60 × 56 hero frame.
const grid = (cols, rows) => (w, h) => Array.from({ length: cols * rows }, (_, i) =>
  [(i % cols) * (w / cols), Math.floor(i / cols) * (h / rows), w / cols, h / rows]);
const HERO_ATLASES = [
  { path: 'characters/warrior-knight.png', cells: grid(6, 4), scale: 108 / 256, keyed: true },
  { path: 'characters/archer-ranger.png', cells: grid(4, 4), scale: 108 / 313.5, keyed: true },
  { path: 'characters/barbarian-axe.png', cells: () => RECTANGLES.map(([l, t, r, b]) => [l, t, r - l, b - t]), scale: 0.38, keyed: true },
  { path: 'characters/crossbowman.png', cells: grid(4, 3), scale: 0.4, keyed: true },
  { path: 'characters/casters/mage/atlas.png', cells: grid(3, 2), scale: 108 / 128 },
  { path: 'characters/casters/shaman/atlas.png', cells: grid(3, 2), scale: 108 / 128 },
  { path: 'characters/casters/spells/atlas.png', cells: grid(3, 2), scale: 1 },
];

async function heroes() {
  const rows = [];
  for (const { path, cells, scale, keyed } of HERO_ATLASES) {
    const image = await load(`${ASSETS}${path}`);
    const source = crop(image, [0, 0, image.width, image.height], image.width, image.height);
    if (keyed) keySky(source);
    const frames = cells(image.width, image.height).map(([x, y, w, h]) =>
      crop(source, [x, y, w, h], Math.round(w * scale), Math.round(h * scale), { smooth: true }));
    for (let i = 0; i < frames.length; i += 12) rows.push({ label: `${path} ${i}-`, items: frames.slice(i, i + 12) });
  }
  return sheet(rows);
}

async function monsters() {
  const rows = [];
  for (const id of Object.keys(ENEMY_ART)) {
    const image = await load(`${ASSETS}mobs/rework-final/${id}/atlas.png`);
    const cells = Array.from({ length: 6 }, (_, i) => crop(image, [(i % 3) * 128, Math.floor(i / 3) * 128, 128, 128], 128, 128));
    rows.push({ label: `${id} (${ENEMY_ART[id].height} px)`, items: cells });
  }
  return sheet(rows);
}

async function maps() {
  const rows = [];
  for (const m of HUNT_MAPS) {
    const image = await load(`${ASSETS}maps/${m.image}`);
    const { w, h } = bakedSize(m);
    const layer = crop(image, [0, 0, image.width, image.height], w, h);
    if (m.chromaKey) keySky(layer);
    // Two repetitions as the strip lays them: the second mirrored.
    const strip = createCanvas(w * 2, h);
    const ctx = strip.getContext('2d');
    ctx.fillStyle = '#5a6f86';
    ctx.fillRect(0, 0, w * 2, h);
    ctx.drawImage(layer, 0, 0);
    ctx.translate(w * 2, 0);
    ctx.scale(-1, 1);
    ctx.drawImage(layer, 0, 0);
    rows.push({ label: `${m.id} (ground row ${m.groundY})`, items: [strip] });
  }
  const home = await load(`${ASSETS}maps/player-home-v2.png`);
  rows.push({ label: 'player-home-v2', items: [crop(home, [0, 0, home.width, home.height], 724, 241)] });
  const clouds = await load(`${ASSETS}maps/sunscar-clouds.png`);
  const cloudLayer = crop(clouds, [0, 0, clouds.width, clouds.height], 320, 107);
  keySky(cloudLayer);
  rows.push({ label: 'sunscar-clouds', items: [enlarged(cloudLayer, 2)] });
  return sheet(rows);
}

// Item cells cut as the inventory cuts them: the opaque box scaled to 29 pixels in a 32 frame.
function itemFrame(image, left, top, right, bottom) {
  const cell = crop(image, [left, top, right - left, bottom - top], right - left, bottom - top);
  const { data, width, height } = cell.getContext('2d').getImageData(0, 0, cell.width, cell.height);
  let [x0, y0, x1, y1] = [width, height, -1, -1];
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      if (data[(y * width + x) * 4 + 3] < 100) continue;
      [x0, y0, x1, y1] = [Math.min(x0, x), Math.min(y0, y), Math.max(x1, x), Math.max(y1, y)];
    }
  }
  if (x1 < 0) return createCanvas(32, 32);
  const [bw, bh] = [x1 - x0 + 1, y1 - y0 + 1];
  const scale = 29 / Math.max(bw, bh);
  const [dw, dh] = [Math.round(bw * scale), Math.round(bh * scale)];
  return enlarged(crop(cell, [x0, y0, bw, bh], 32, 32,
    { smooth: true, dx: Math.round((32 - dw) / 2), dy: Math.round((32 - dh) / 2), dw, dh }), 2);
}

async function items() {
  const pages = [['equipment-1.png', 6, 5, ITEM_ART_NAMES.slice(0, 30)], ['equipment-2.png', 6, 5, ITEM_ART_NAMES.slice(30, 60)],
    ['equipment-3.png', 6, 5, ITEM_ART_NAMES.slice(60)], ['equipment-casters.png', 4, 2, CASTER_ITEM_ART_NAMES]];
  const rows = [];
  for (const [file, cols, rowCount, names] of pages) {
    const image = await load(`${ASSETS}items/${file}`);
    const frames = names.map((_, c) => itemFrame(image,
      Math.floor(((c % cols) * image.width) / cols), Math.floor((Math.floor(c / cols) * image.height) / rowCount),
      Math.floor((((c % cols) + 1) * image.width) / cols), Math.floor(((Math.floor(c / cols) + 1) * image.height) / rowCount)));
    for (let i = 0; i < frames.length; i += 10) {
      rows.push({ label: `${file}: ${names.slice(i, i + 10).join(', ')}`, items: frames.slice(i, i + 10) });
    }
  }
  return sheet([...rows, ...drawnItems()]);
}

// The item pictures the game draws itself, at the sizes the panels show them.
function drawnItems() {
  const jewels = ['darkness', 'blessing'].flatMap((id) => [false, true].map((greyed) => enlarged(joiaIcon(id, greyed), 2)));
  const skills = Object.values(SKILLS).flat().map((skill) => skillIcon(skill));
  return [
    ...[2, 3].map((k) => ({ label: `item icons (x${k})`, items: ICON_KEYS.map((key) => enlarged(iconFor(key), k)) })),
    {
      label: 'unique piece (x1, x2, x3); jewels (x2): normal, greyed',
      items: [...[1, 2, 3].map((k) => enlarged(arteUnica(EGIDE.nome), k)), ...jewels],
    },
    ...[false, true].map((empty) => ({
      label: `potions ${empty ? 'empty' : 'full'} (x1, x2)`,
      items: POTION_IDS.flatMap((id) => [1, 2].map((k) => enlarged(potionIcon(id, empty), k))),
    })),
    { label: 'skill icons (96)', items: skills },
    { label: 'skill icons (48)', items: skills.map((icon) => enlarged(icon, 0.5)) },
  ];
}

// Durations from the files: WAV by its data size, MP3 by its constant bit rate.
function sounds() {
  const lines = Object.keys(SOUNDS).map((path) => {
    const bytes = readFileSync(join(ROOT, path));
    const seconds = path.endsWith('.wav') ? (bytes.length - 44) / 88200 : (bytes.length * 8) / 96000;
    return `${seconds.toFixed(2).padStart(5)} s  ${path.replace(ASSETS, '')}`;
  });
  const canvas = createCanvas(560, 16 * lines.length + 16);
  const ctx = canvas.getContext('2d');
  ctx.fillStyle = BACKDROP;
  ctx.fillRect(0, 0, canvas.width, canvas.height);
  ctx.fillStyle = LABEL;
  ctx.font = '12px "DejaVu Sans Mono"';
  lines.forEach((line, i) => ctx.fillText(line, 8, 20 + i * 16));
  return canvas;
}

mkdirSync(OUT, { recursive: true });
const pages = { heroes, monsters, maps, items, sounds };
for (const [name, make] of Object.entries(pages)) {
  writeFileSync(join(OUT, `${name}.png`), (await make()).encodeSync('png'));
}
console.log(`contact sheets in ${OUT}`);
