import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pixel } from './helpers/node-canvas.js';
import { itemDe } from './helpers/pecas.js';
import { makeCanvas } from '../dist/src/art/canvas.js';
import { gravaNivel } from '../dist/src/game/enhancement.js';
import { createInventory } from '../dist/src/game/inventory.js';
import { semeado } from '../dist/src/game/seeded-random.js';
import { dicaDaJoia, linhaDeTotais, tituloDaMochila } from '../dist/src/ui/inventory-ui.js';
import { opcoesDaJoia, opcoesDaMochila, opcoesDoEquipado, SO_EM_CASA } from '../dist/src/ui/inventory-menus.js';
import { estadoDaCelula, marcaDeJoia, pintaItem, pintaJoia } from '../dist/src/ui/item-cells.js';
import { posicaoDoMenu } from '../dist/src/ui/item-menu.js';
import { posicaoDaDica } from '../dist/src/ui/tooltip.js';

const random = semeado(11);
/** A warrior's item of stage 2, its id told by slot and rarity. */
const rola = (slot, nome, rar, extra = {}) => itemDe(random, slot, nome, rar, { estagio: 2, id: `it_${slot}_${rar}`, ...extra });

function jogoCom({ local = 'home', joias = { darkness: 2, blessing: 1 }, packs = { darkness: 0, blessing: 0 } } = {}) {
  const inv = createInventory();
  inv.equipado.weapon = rola('weapon', 'Espada Curta', 'Rare');
  inv.mochila[0] = rola('ringL', null, 'Rare');
  inv.mochila[1] = rola('helmet', 'Elmo de Ferro', 'Uncommon', { nivel: 3 });
  inv.mochila[2] = rola('boots', 'Botas Gastas', 'Common', { rar: { id: 'Mythic', nome: 'Mitico', cor: '#fff' } });
  return { inv, hideout: { location: local }, joias, packsDeJoias: packs, cls: 'warrior', heroi: { attr: {} } };
}

/** The actions of a menu, recording the commands its options send. */
function gravador() {
  const mandados = [];
  return {
    mandados,
    acoes: {
      manda: (acao, args) => mandados.push([acao, args]),
      inspeciona: (item) => mandados.push(['inspeciona', item.nome]),
      anuncia: (lugar) => mandados.push(['anuncia', lugar]),
    },
  };
}

const resumo = (opcoes) => opcoes.map((o) => [o.rotulo, o.desabilitado ? o.motivo : '']);

test('worn and backpack menus at home: labels, order and the command of each option', () => {
  const jogo = jogoCom();
  const { mandados, acoes } = gravador();

  const equipado = opcoesDoEquipado(jogo, 'weapon', acoes);
  assert.deepEqual(resumo(equipado), [
    ['Inspecionar item', ''],
    ['Desequipar', ''],
    ['Aplicar Joia da Escuridão (2) · até +3', ''],
    ['Aplicar Joia da Bênção (1) · até +7', ''],
  ]);
  assert.ok(equipado.slice(2).every((o) => o.icone));
  for (const o of equipado) o.acao();
  assert.deepEqual(mandados.splice(0), [
    ['inspeciona', 'Espada Curta'],
    ['unequip', { slot: 'weapon' }],
    ['applyJewel', { tipo: 'darkness', origem: 'equipado', slot: 'weapon' }],
    ['applyJewel', { tipo: 'blessing', origem: 'equipado', slot: 'weapon' }],
  ]);

  // A ring takes no jewel: no jewel options at all.
  const anel = opcoesDaMochila(jogo, 0, acoes);
  const preco = anel[2].rotulo.match(/^Vender ao mercador · (.+)$/)?.[1];
  assert.ok(preco, anel[2].rotulo);
  assert.deepEqual(resumo(anel), [
    ['Inspecionar item', ''], ['Anunciar item', ''], [`Vender ao mercador · ${preco}`, ''], ['Guardar no baú', ''],
  ]);
  assert.equal(anel[2].perigo, true);
  for (const o of anel) o.acao();
  assert.deepEqual(mandados.splice(0), [
    ['inspeciona', anel[0] && jogo.inv.mochila[0].nome],
    ['anuncia', { origem: 'mochila', index: 0 }],
    ['sell', { index: 0 }],
    ['deposit', { index: 0 }],
  ]);
});

test('menu refusals: away from home, the Darkness cap, the merchant and the jewel stock', () => {
  const { acoes } = gravador();
  const casa = jogoCom();
  // Check 5 of the jewel rule: the Darkness stops at +3.
  const elmo = resumo(opcoesDaMochila(casa, 1, acoes));
  assert.deepEqual(elmo.slice(4), [
    ['Aplicar Joia da Escuridão (2) · até +3', 'A Joia da Escuridão só sobe o item até +3. Use a Joia da Bênção.'],
    ['Aplicar Joia da Bênção (1) · até +7', ''],
  ]);
  assert.deepEqual(resumo(opcoesDaMochila(casa, 2, acoes))[2], ['Vender ao mercador', 'item inválido para venda']);
  const semBencao = jogoCom({ joias: { darkness: 2 } });
  assert.deepEqual(resumo(opcoesDoEquipado(semBencao, 'weapon', acoes))[3], [
    'Aplicar Joia da Bênção (0) · até +7', 'Você não tem Joia da Bênção.',
  ]);

  const fora = jogoCom({ local: 'dungeon' });
  assert.deepEqual(resumo(opcoesDaMochila(fora, 1, acoes)).map(([, motivo]) => motivo), [
    '', SO_EM_CASA, SO_EM_CASA, SO_EM_CASA, SO_EM_CASA, SO_EM_CASA,
  ]);
  assert.deepEqual(resumo(opcoesDoEquipado(fora, 'weapon', acoes)).map(([, motivo]) => motivo), ['', '', SO_EM_CASA, SO_EM_CASA]);
});

test('jewel cell menu: packing needs ten loose jewels, opening needs a pack', () => {
  const { mandados } = gravador();
  const manda = (acao, args) => mandados.push([acao, args]);
  for (const [soltas, packs, esperado] of [
    [9, 0, [['Empacotar 10 em 1 pack', 'precisa de 10 soltas'], ['Desmontar pack (0) em 10 soltas', 'sem pack']]],
    [10, 2, [['Empacotar 10 em 1 pack', ''], ['Desmontar pack (2) em 10 soltas', '']]],
  ]) {
    const jogo = jogoCom({ joias: { darkness: soltas }, packs: { darkness: packs } });
    const opcoes = opcoesDaJoia(jogo, 'darkness', manda);
    assert.deepEqual(resumo(opcoes), esperado);
    for (const o of opcoes) o.acao();
  }
  assert.deepEqual(mandados.slice(-2), [['packJewel', { tipo: 'darkness' }], ['unpackJewel', { tipo: 'darkness' }]]);
  assert.equal(
    dicaDaJoia('darkness', 4, 2),
    'Joia da Escuridão ×4 · 2 pack(s) de 10\nSobe o item até +3. Arraste até uma arma ou peça de armadura (só em casa).\n'
      + 'Botão direito: empacotar ou desmontar pack.',
  );
  assert.match(dicaDaJoia('blessing', 0, 0), /^Joia da Bênção ×0\nSobe o item até \+7\./);
});

test('cell states', () => {
  const exigente = rola('weapon', 'Montante Sombrio', 'Rare', { req: { forca: 40 } });
  const brilhante = rola('armor', 'Gibao de Couro', 'Rare', { req: {}, nivel: 7 });
  const fraco = { forca: 12 };
  const estados = (item, lugar) =>
    Object.entries(estadoDaCelula(item, { atributos: fraco, ...lugar })).filter(([, v]) => v).map(([k]) => k);
  assert.deepEqual(estados(exigente, { equipado: true }), ['cheia', 'inativa']);
  assert.deepEqual(estados(exigente, { index: 3, capacidade: 12 }), ['cheia', 'faltaRequisito']);
  assert.deepEqual(estados(brilhante, { equipado: true }), ['cheia', 'brilha']);
  assert.deepEqual(estados(null, { equipado: true }), []);
  // With a 12-place bag, places 12 and beyond are hidden unless they hold something.
  assert.deepEqual(estados(null, { index: 11, capacidade: 12 }), []);
  assert.deepEqual(estados(null, { index: 12, capacidade: 12 }), ['escondida']);
  assert.deepEqual(estados(brilhante, { index: 31, capacidade: 12 }), ['cheia', 'brilha', 'sobra']);
});

test('a dragged jewel marks only items that take jewels, refused away from home or by the rule', () => {
  const espada = rola('weapon', 'Espada Curta', 'Rare');
  const tres = rola('weapon', 'Espada Curta', 'Rare', { nivel: 3 });
  const anel = rola('ringL', null, 'Rare');
  const estoque = { darkness: 1, blessing: 1 };
  assert.equal(marcaDeJoia(espada, 'darkness', estoque, true), 'alvo');
  assert.equal(marcaDeJoia(espada, 'darkness', estoque, false), 'recusada');
  assert.equal(marcaDeJoia(tres, 'darkness', estoque, true), 'recusada');
  assert.equal(marcaDeJoia(tres, 'blessing', estoque, true), 'alvo');
  assert.equal(marcaDeJoia(espada, 'blessing', { darkness: 1 }, true), 'recusada');
  assert.equal(marcaDeJoia(anel, 'darkness', estoque, true), '');
  assert.equal(marcaDeJoia(null, 'darkness', estoque, true), '');
});

/** The pixels where two canvases of one size differ, as a bounding box (null when none). */
function diferenca(a, b) {
  const { width: w, height: h } = a;
  const da = a.getContext('2d').getImageData(0, 0, w, h).data;
  const db = b.getContext('2d').getImageData(0, 0, w, h).data;
  let caixa = null;
  for (let i = 0; i < da.length; i += 4) {
    if (da[i] === db[i] && da[i + 1] === db[i + 1] && da[i + 2] === db[i + 2] && da[i + 3] === db[i + 3]) continue;
    const x = (i / 4) % w;
    const y = Math.floor(i / 4 / w);
    caixa = caixa
      ? { x0: Math.min(caixa.x0, x), y0: Math.min(caixa.y0, y), x1: Math.max(caixa.x1, x), y1: Math.max(caixa.y1, y) }
      : { x0: x, y0: y, x1: x, y1: y };
  }
  return caixa;
}

const pintado = (px, pinta) => {
  const { canvas, ctx } = makeCanvas(px, px);
  pinta(ctx);
  return canvas;
};

test('painting an item cell: rarity bar along the bottom, the level only in the top-right corner', () => {
  for (const px of [40, 46]) {
    const item = rola('weapon', 'Espada Curta', 'Rare');
    const sem = pintado(px, (ctx) => pintaItem(ctx, px, item));
    assert.deepEqual(pixel(sem, 20, px - 1), [0x5b, 0x93, 0xd6, 255]);
    assert.deepEqual(pixel(sem, 20, px - 2), [0x5b, 0x93, 0xd6, 255]);
    assert.equal(pixel(sem, 0, 0)[3], 0x22, 'faint rarity background');
    for (const nivel of [3, 7]) {
      const nivelado = structuredClone(item);
      gravaNivel(nivelado, nivel);
      const com = pintado(px, (ctx) => pintaItem(ctx, px, nivelado));
      const caixa = diferenca(sem, com);
      assert.ok(caixa && caixa.x0 >= px / 2 && caixa.y1 < px / 2, `+${nivel} at ${px} px: ${JSON.stringify(caixa)}`);
    }
  }
});

test('painting a jewel cell: the pack count in the bottom-left corner, only with packs', () => {
  const px = 40;
  const sem = pintado(px, (ctx) => pintaJoia(ctx, px, 'darkness', 5, 0));
  const com = pintado(px, (ctx) => pintaJoia(ctx, px, 'darkness', 5, 3));
  const caixa = diferenca(sem, com);
  assert.ok(caixa && caixa.x1 < px / 2 && caixa.y0 >= px / 2, JSON.stringify(caixa));
  // The loose count sits in the top-right corner.
  const outra = diferenca(sem, pintado(px, (ctx) => pintaJoia(ctx, px, 'darkness', 7, 0)));
  assert.ok(outra && outra.x0 >= px / 2 && outra.y1 < px / 2, JSON.stringify(outra));
});

test('tooltip placement: beside the pointer, flipped at the right and bottom edges, never off the top-left', () => {
  const janela = { largura: 1000, altura: 700 };
  const dica = { largura: 200, altura: 150 };
  for (const [ponteiro, esperado] of [
    [{ x: 100, y: 100 }, { x: 114, y: 114 }],
    // 781 + 14 + 200 = 995 comes within 6 px of the right edge; 780 stays 6 px away.
    [{ x: 781, y: 100 }, { x: 569, y: 114 }],
    [{ x: 780, y: 100 }, { x: 794, y: 114 }],
    [{ x: 100, y: 531 }, { x: 114, y: 369 }],
    [{ x: 100, y: 530 }, { x: 114, y: 544 }],
    [{ x: 150, y: 100 }, { x: 164, y: 114 }],
  ]) {
    assert.deepEqual(posicaoDaDica(ponteiro, dica, janela), esperado, JSON.stringify(ponteiro));
  }
  // A tooltip wider than the room on both sides stays 4 px inside the left and top edges.
  assert.deepEqual(posicaoDaDica({ x: 150, y: 120 }, { largura: 990, altura: 690 }, janela), { x: 4, y: 4 });
});

test('menu placement keeps the menu 4 px inside the window', () => {
  const janela = { largura: 800, altura: 600 };
  const menu = { largura: 220, altura: 180 };
  assert.deepEqual(posicaoDoMenu({ x: 100, y: 50 }, menu, janela), { x: 100, y: 50 });
  assert.deepEqual(posicaoDoMenu({ x: 700, y: 500 }, menu, janela), { x: 576, y: 416 });
  assert.deepEqual(posicaoDoMenu({ x: -20, y: 1 }, menu, janela), { x: 4, y: 4 });
});

test('header totals count only active pieces; the backpack title follows the location', () => {
  const inv = createInventory();
  inv.equipado.weapon = rola('weapon', 'Montante Sombrio', 'Rare', { req: { forca: 40 } });
  inv.equipado.armor = rola('armor', 'Gibao de Couro', 'Rare', { req: {} });
  const arm = inv.equipado.armor.stats.arm;
  const hp = Math.round((inv.equipado.weapon.stats.hp ?? 0) + (inv.equipado.armor.stats.hp ?? 0));
  const semEspada = Math.round(inv.equipado.armor.stats.hp ?? 0);
  assert.equal(linhaDeTotais(inv, { forca: 12 }), `ATQ 0 (+20%) · DEF ${Math.round(arm)} · VIDA ${semEspada}`);
  assert.match(linhaDeTotais(inv, { forca: 40 }), new RegExp(`^ATQ [1-9]\\d* \\(\\+20%\\) · DEF \\d+ · VIDA ${hp}$`));
  inv.equipado.armor = null;
  assert.match(linhaDeTotais(inv, { forca: 40 }), /^ATQ \d+ · DEF/);

  inv.mochila[0] = inv.equipado.weapon;
  inv.mochila[20] = inv.equipado.weapon;
  assert.equal(tituloDaMochila(inv, 'home'), 'Mochila · Shift + clique guarda - 2/8 espacos');
  assert.equal(tituloDaMochila(inv, 'dungeon'), 'Mochila · perdida ao morrer - 2/8 espacos');
});
