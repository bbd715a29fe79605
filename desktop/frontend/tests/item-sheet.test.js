import { test } from 'node:test';
import assert from 'node:assert/strict';
import './helpers/node-canvas.js';
import { itemDe } from './helpers/pecas.js';
import { rollItem } from '../dist/src/game/item-gen.js';
import { EGIDE } from '../dist/src/game/items.js';
import { semeado } from '../dist/src/game/seeded-random.js';
import { COR_FALTA, COR_TEM, COR_UNICA, configuraFicha, linhasDaFicha } from '../dist/src/ui/item-sheet.js';
import { figurasDoAnuncio, formataRestante, lePreco } from '../dist/src/ui/item-windows.js';

const random = semeado(7);
/** A warrior's item of stage 3, its id told by slot. */
const rola = (slot, nome, rar, extra = {}) => itemDe(random, slot, nome, rar, { id: `it_${slot}`, ...extra });

const texto = (linha) => linha.partes.map((p) => p.texto).join('');
const textos = (linhas) => linhas.map(texto);
const daClasse = (linhas, classe) => linhas.find((l) => l.classe.split(' ').includes(classe));

const FORTE = { forca: 99, agilidade: 99, energia: 99 };

test('the sheet of an item, line by line, in order', () => {
  const espada = rola('weapon', 'Espada Curta', 'Rare');
  const linhas = linhasDaFicha(espada, { classe: 'warrior', atributos: FORTE });
  const opcoes = espada.linhas.filter((l) => !l.base).length;
  assert.deepEqual(textos(linhas), [
    'Espada Curta',
    'Arma · Raro',
    'Classe: Warrior / Barbaro',
    `Requer: Forca ${espada.req.forca} · Agilidade ${espada.req.agilidade}`,
    `Opções: ${opcoes}/3`,
    ...espada.linhas.map((l) => `${l.nome} +${l.valor}`),
    `valor ${espada.valor} · score ${Math.round(espada.score)}`,
  ]);
  assert.equal(linhas[0].cor, espada.rar.cor);
  assert.ok(linhas.every((l) => l.classe !== 'ficha-falta'));
});

test('enhancement: the name and a line tell the level, the stat lines show the enhanced values, +7 glows', () => {
  const tres = rola('weapon', 'Espada Curta', 'Rare', { nivel: 3 });
  const linhas = linhasDaFicha(tres, { classe: 'warrior', atributos: FORTE });
  assert.equal(texto(linhas[0]), 'Espada Curta +3');
  assert.equal(linhas[0].classe, 'ficha-nome');
  assert.equal(texto(linhas[2]), 'Aprimorado +3/7 · base +12% · opções +3%');
  // The base line grows by 4 % per level, at least one point a level.
  const dano = tres.stats.dmg;
  assert.ok(textos(linhas).includes(`Dano +${dano + Math.max(3, Math.round(dano * 0.12))}`));

  const sete = rola('armor', 'Couraca do Baluarte', 'Legendary', { nivel: 7 });
  const linhas7 = linhasDaFicha(sete, { classe: 'warrior', atributos: FORTE });
  assert.equal(texto(linhas7[0]), 'Couraca do Baluarte +7');
  assert.equal(linhas7[0].classe, 'ficha-nome brilhando');
  assert.equal(texto(linhas7[2]), 'Aprimorado +7/7 · base +28% · opções +7% · brilhando');

  // A level stored on a slot that takes no jewel counts for nothing.
  const anel = Object.assign(rola('ringL', null, 'Rare'), { nivel: 5 });
  assert.equal(texto(linhasDaFicha(anel)[0]), anel.nome);
  assert.ok(!textos(linhasDaFicha(anel)).some((t) => t.startsWith('Aprimorado')));
});

test('class and requirements: green when met, red with the shortfall when not', () => {
  const espada = rola('weapon', 'Espada Curta', 'Rare', { req: { forca: 15, agilidade: 12 } });
  const fraco = linhasDaFicha(espada, { classe: 'mage', atributos: { forca: 11, agilidade: 20 } });
  const classe = daClasse(fraco, 'ficha-classe');
  assert.deepEqual(classe.partes, [{ texto: 'Classe: Warrior / Barbaro' }, { texto: ' (nao serve na sua)', cor: COR_FALTA }]);
  const requer = daClasse(fraco, 'ficha-requisito');
  assert.deepEqual(requer.partes, [
    { texto: 'Requer: ' },
    { texto: 'Forca 15', cor: COR_FALTA },
    { texto: ' · ' },
    { texto: 'Agilidade 12', cor: COR_TEM },
  ]);
  const falta = daClasse(fraco, 'ficha-falta');
  assert.equal(texto(falta), 'Falta 15 de Forca (voce tem 11)');
  assert.equal(falta.cor, COR_FALTA);

  // Without attributes the hero counts as the starting 10s; without a class nothing is refused.
  const semHeroi = linhasDaFicha(espada, {});
  assert.equal(daClasse(semHeroi, 'ficha-classe').partes.length, 1);
  assert.equal(texto(daClasse(semHeroi, 'ficha-falta')), 'Falta 15 de Forca (voce tem 10) e 12 de Agilidade (voce tem 10)');

  // An item anyone may use has neither line.
  const anel = rola('ringL', null, 'Rare', { req: {} });
  assert.equal(daClasse(linhasDaFicha(anel, {}), 'ficha-requisito'), undefined);
  assert.equal(daClasse(linhasDaFicha(anel, {}), 'ficha-classe'), undefined);
});

test('configuraFicha gives the sheet its class and attributes; until then it judges against nobody', () => {
  const espada = rola('weapon', 'Espada Curta', 'Rare', { req: { forca: 15 } });
  let atributos = { forca: 20 };
  configuraFicha({ classe: () => 'mage', atributos: () => atributos });
  try {
    assert.equal(daClasse(linhasDaFicha(espada), 'ficha-classe').partes.length, 2);
    assert.equal(daClasse(linhasDaFicha(espada), 'ficha-falta'), undefined);
    atributos = { forca: 14 };
    assert.equal(texto(daClasse(linhasDaFicha(espada), 'ficha-falta')), 'Falta 15 de Forca (voce tem 14)');
  } finally {
    configuraFicha({});
  }
  assert.equal(daClasse(linhasDaFicha(espada), 'ficha-classe').partes.length, 1);
});

test('unique piece, chest materials and bags', () => {
  const egide = rollItem(3, 'warrior', 'armor', { random, base: EGIDE, faixa: { min: 'Divine', max: 'Divine' }, id: 'it_e' });
  const linhas = linhasDaFicha(egide, { atributos: FORTE });
  const t = textos(linhas);
  assert.equal(t[1], 'Armadura · Divino');
  assert.equal(t[2], 'Peça única · só cai de chefe');
  const material = daClasse(linhas, 'ficha-material');
  assert.equal(texto(material), 'Placa e pano · Égide');
  assert.equal(material.cor, '#9fd8ff');
  assert.ok(t.includes('Couraça de placas sob um tabardo celeste. Defesa de placa com o corte do pano.'));
  assert.ok(t.includes('+20% de dano físico e elemental'));
  // Own resistances and the unique protection are outside the option count and light blue.
  const unicas = egide.linhas.filter((l) => l.unico);
  assert.ok(unicas.length >= 2);
  assert.ok(t.includes(`Opções: ${egide.linhas.length - unicas.length - 1}/3`));
  for (const l of unicas) {
    assert.equal(linhas.find((x) => x.classe === 'ficha-stat' && texto(x) === `${l.nome} +${l.valor}`).cor, COR_UNICA);
  }
  const opcao = egide.linhas.find((l) => !l.unico && !l.base);
  assert.equal(linhas.find((x) => texto(x) === `${opcao.nome} +${opcao.valor}`).cor, undefined);

  const metal = rola('armor', 'Couraca do Baluarte', 'Rare');
  const tm = textos(linhasDaFicha(metal, { atributos: FORTE }));
  assert.ok(tm.includes('Metal · Baluarte'));
  assert.ok(tm.includes('Prioridade: defesa'));
  const ferro = textos(linhasDaFicha(rola('armor', 'Cota de Malha', 'Rare'), { atributos: FORTE }));
  assert.ok(ferro.includes('+8% de dano físico e elemental'));

  const bolsa = rola('backpack', 'Mochila Simples', 'Common');
  assert.deepEqual(textos(linhasDaFicha(bolsa, {})), [
    'Mochila Simples', 'Mochila · Comum', '12 espaços totais', 'Opções: 0/0', `valor ${bolsa.valor} · score 0`,
  ]);
});

test('a showcase piece (no stats, no value) prints its lines as they come', () => {
  const vitrine = {
    nome: 'Espada Curta', slot: 'weapon', rar: { id: 'Rare', nome: 'Raro', cor: '#5b93d6' }, icone: 'sword',
    linhas: [{ nome: 'Dano', valor: '99', k: 'dmg', base: true }], req: {}, nivel: 2, valor: 0, score: 0,
  };
  assert.deepEqual(textos(linhasDaFicha(vitrine, {})), [
    'Espada Curta +2', 'Arma · Raro', 'Aprimorado +2/7 · base +8% · opções +2%', 'Opções: 0/3', 'Dano +99', 'valor 0 · score 0',
  ]);
});

test('time left of a listing', () => {
  for (const [s, esperado] of [
    [0, 'vencido'], [-30, 'vencido'], [Number.NaN, 'vencido'],
    [1, '1 min'], [59, '1 min'], [60, '1 min'], [125, '2 min'], [3599, '59 min'],
    [3600, '1 h 0 min'], [3661, '1 h 1 min'], [5 * 3600 + 2 * 60 + 59, '5 h 2 min'], [48 * 3600, '48 h 0 min'],
  ]) {
    assert.equal(formataRestante(s), esperado, `${s} s`);
  }
});

test('the listing window: which prices count, the figures and what blocks the listing', () => {
  for (const [t, preco] of [
    ['161', 161], [' 42 ', 42], ['1', 1], ['100000000', 100_000_000],
    ['0', null], ['', null], ['1.5', null], ['-3', null], ['100000001', null], ['abc', null], ['1e3', null],
  ]) {
    assert.equal(lePreco(t), preco, JSON.stringify(t));
  }

  const base = { ref: 175, ouro: 1000, meus: 0, limite: 10 };
  const ok = figurasDoAnuncio('161', base);
  assert.deepEqual(
    { ...ok, veredito: ok.veredito.txt },
    { preco: 161, veredito: 'abaixo', liquido: 153, comissao: 8, deposito: 2, semVaga: false, semOuro: false, erro: '', pode: true },
  );

  assert.deepEqual(figurasDoAnuncio('', base), { preco: null, semVaga: false, semOuro: false, erro: '', pode: false });
  for (const t of ['0', '1.5', '200000000']) {
    assert.equal(figurasDoAnuncio(t, base).erro, 'Preço entre 1 e 100.00M.');
    assert.equal(figurasDoAnuncio(t, base).pode, false);
  }

  const pobre = figurasDoAnuncio('1000', { ...base, ouro: 9 });
  assert.equal(pobre.deposito, 10);
  assert.equal(pobre.semOuro, true);
  assert.equal(pobre.erro, 'Ouro insuficiente para o depósito.');
  assert.equal(pobre.pode, false);
  // The listing limit comes first; a full limit is known even without a price.
  const cheio = figurasDoAnuncio('1000', { ...base, ouro: 9, meus: 10 });
  assert.equal(cheio.erro, 'Você já tem 10 anúncios. Espere vender ou retire um.');
  assert.equal(figurasDoAnuncio('', { ...base, meus: 10 }).semVaga, true);
  assert.equal(figurasDoAnuncio('1000', { ...base, ouro: 10 }).pode, true);
});
