// A sheet of the item pictures for review, written to build/strip-review/itens.png (never
// shipped): every painted item frame, every procedural icon at ×2 and ×3, the unique piece, both
// jewels (normal and greyed), the six potions (full and empty) and the skill icons, drawn by the real modules in
// headless Chromium as the client draws them.
// Usage: node tools/item-review.js [--out DIR] (after building the client).

import { revisa } from './review-page.js';

// Runs in the page: lays the pictures out in labelled rows on one canvas.
async function folha() {
  const [arte, icones, unica, joias, pocoes, { POTION_IDS }, { skillIcon }, { SKILLS }] = await Promise.all([
    import('/src/art/item-art.js'), import('/src/art/item-icons.js'), import('/src/art/unique-art.js'),
    import('/src/art/jewel-art.js'), import('/src/art/potion-art.js'), import('/src/game/potions.js'),
    import('/src/art/skill-icons.js'), import('/src/game/skills.js'),
  ]);
  await arte.preloadItemArt();
  const ampliada = (canvas, k) => ({ canvas, k });
  const linhas = [
    ...[0, 30, 60].map((de, i) => ({
      rotulo: `equipment-${i + 1} (x2)`,
      itens: arte.ITEM_ART_NAMES.slice(de, de + 30).map((nome) => ampliada(arte.itemArt(nome), 2)),
    })),
    { rotulo: 'equipment-casters (x2)', itens: arte.CASTER_ITEM_ART_NAMES.map((nome) => ampliada(arte.itemArt(nome), 2)) },
    ...[2, 3].map((k) => ({ rotulo: `icones (x${k})`, itens: icones.ICON_KEYS.map((chave) => ampliada(icones.iconFor(chave), k)) })),
    {
      rotulo: 'unica (x1, x2, x3); joias (x2): normal, apagada',
      itens: [
        ...[1, 2, 3].map((k) => ampliada(unica.arteUnica('Egide do Firmamento'), k)),
        ...['darkness', 'blessing'].flatMap((id) => [false, true].map((apagada) => ampliada(joias.joiaIcon(id, apagada), 2))),
      ],
    },
    ...[false, true].map((vazia) => ({
      rotulo: `pocoes ${vazia ? 'vazias' : 'cheias'} (x1, x2)`,
      itens: POTION_IDS.flatMap((id) => [1, 2].map((k) => ampliada(pocoes.potionIcon(id, vazia), k))),
    })),
    {
      rotulo: 'skills (96 e 48)',
      itens: Object.values(SKILLS).flat().flatMap((skill) => [1, 0.5].map((k) => ampliada(skillIcon(skill), k))),
    },
  ];
  const [margem, rotuloH, maxW] = [8, 16, 1900];
  // Rows wrap at the sheet's width; positions are worked out first to size the canvas.
  const pecas = [];
  let y = margem;
  for (const { rotulo, itens } of linhas) {
    pecas.push({ rotulo, x: margem, y });
    y += rotuloH;
    let [x, alturaDaLinha] = [margem, 0];
    for (const { canvas, k } of itens) {
      const [w, h] = [canvas.width * k, canvas.height * k];
      if (x + w > maxW) [x, y, alturaDaLinha] = [margem, y + alturaDaLinha + margem, 0];
      pecas.push({ canvas, x, y, w, h });
      x += w + margem;
      alturaDaLinha = Math.max(alturaDaLinha, h);
    }
    y += alturaDaLinha + margem * 2;
  }
  const folha = Object.assign(globalThis.document.createElement('canvas'), { width: maxW, height: y });
  const ctx = folha.getContext('2d');
  ctx.imageSmoothingEnabled = false;
  // Half on dark, half on light, so outlines and glows show against both.
  ctx.fillStyle = '#20232c';
  ctx.fillRect(0, 0, maxW / 2, y);
  ctx.fillStyle = '#8c8778';
  ctx.fillRect(maxW / 2, 0, maxW / 2, y);
  ctx.font = '12px monospace';
  for (const p of pecas) {
    if (p.canvas) {
      ctx.drawImage(p.canvas, p.x, p.y, p.w, p.h);
    } else {
      ctx.fillStyle = '#e8e2d0';
      ctx.fillText(p.rotulo, p.x, p.y + 12);
    }
  }
  return folha.toDataURL('image/png');
}

await revisa(async ({ pagina, grava }) => grava('itens', await pagina.evaluate(folha)));
