// What the combat sheet shows, as data: every number comes from `stats` and the damage rules the
// combat itself uses, paired with where it comes from. The panel only lays these blocks out, so
// the numbers can be checked without a page.

import { CORTE_DE_CURA, SANGRAMENTO_DPS_MAX, SANGRAMENTO_DPS_MIN, SANGRAMENTO_DURACAO, VENENO } from './afflictions.js';
import { bossDoMapa, perfilBoss } from './bestiary.js';
import { skillElementalDoChefe } from './boss-skills.js';
import { classeDe } from './classes.js';
import { DEFESAS, mitigacaoPorTipo, normalizaMix, resistenciaDe, TIPOS } from './damage.js';
import { tierAtual } from './hunts.js';
import { SLOT_IDS } from './items.js';
import { atendeRequisitos } from './requirements.js';
import { MANA_PARA_DANO, MANA_REGEN_FIXA, MANA_REGEN_PCT } from './skills.js';
import { CRIT_MAX } from './state.js';
import { RES_MAX } from './stats.js';

/** Mean of the blow's uniform spread 0.9..1.12. */
export const MEDIA_DO_GOLPE = 1.01;
export const LARGURA_DA_FICHA = 260;
export const VAO_DA_FICHA = 20;
/** The sheet sits beside the 1200-wide client with room for itself on both sides. */
export const JANELA_MINIMA = 1200 + 2 * (LARGURA_DA_FICHA + VAO_DA_FICHA + 8);

export const COR_CRITICO = '#ffd257';
export const COR_TERRA = '#a07a4a';
export const COR_SANGUE = '#d1466f';
const COR_VIDA = '#7bb06a';
const COR_MANA = '#6fb6ff';
const COR_LENTO = '#a8e6ff';
const COR_SORTE = '#e3a44b';
const COR_ENTRA = '#ff8f8f';
const COR_NEUTRA = '#9b8b9c';

const PEN_MAX = 0.75;
const IGNORA_MAX = 0.5;
const BLOQUEIO_MAX = 0.5;
const PROJETIL_MAX = 0.6;
const CORTE_MAX = 0.9;
const ZERO = 1e-9;

/** The sheet fits beside the client only in a wide enough window at full size. */
export const fichaCabe = (largura, zoom) => largura >= JANELA_MINIMA && zoom >= 1;

/** A fraction as a percentage: "12%", or with `casas` decimals, "12.50%". */
export const porcento = (v, casas = 0) => `${(v * 100).toFixed(casas)}%`;

/** A count: rounded, and from 10000 on in thousands with one decimal ("12.3k"). */
export const contagem = (v) => (v >= 10000 ? `${(v / 1000).toFixed(1)}k` : String(Math.round(v)));

const pct1 = (v) => porcento(v, 1);
const pct2 = (v) => porcento(v, 2);

/**
 * Where a number comes from: "label value" parts joined by " + ", leaving out those that give
 * nothing unless forced (the class is always named, even at zero).
 * @param {[string, number, (v: number) => string, boolean?][]} partes label, value, its format, forced
 */
export function linhaDeOrigem(partes) {
  return partes
    .filter(([, valor, , forcada]) => forcada || Math.abs(valor) > ZERO)
    .map(([rotulo, valor, formata]) => `${rotulo} ${formata(valor)}`)
    .join(' + ');
}

// The five parts of the DPS, in the order the bar stacks them.
const PARTES_DO_DPS = [
  ['fisico', 'Físico', '#c3cade'],
  ['magico', 'Mágico', '#b48cf2'],
  ['critico', 'Crítico', COR_CRITICO],
  ['fogo', 'Fogo', '#e0763f'],
  ['terra', 'Terra', COR_TERRA],
];

/**
 * The basic attack's damage per second, without skills and without the target's defence: the
 * base damage under the class's own type, the items' flat fire and earth, and the critical
 * share of all of it, at the attack rate.
 * @param {import('./stats.js').Stats} S
 * @returns {{dps: number, partes: {fisico: number, magico: number, critico: number, fogo: number, terra: number}}}
 */
export function resumoOfensivo(S) {
  const golpe = { fisico: 0, magico: 0, fogo: S.fogo * MEDIA_DO_GOLPE, terra: S.terra * MEDIA_DO_GOLPE };
  const tipo = Object.hasOwn(golpe, S.tipoDano) ? S.tipoDano : 'fisico';
  golpe[tipo] += S.dmg * MEDIA_DO_GOLPE;
  const soma = golpe.fisico + golpe.magico + golpe.fogo + golpe.terra;
  const critico = soma * S.cc * S.cd;
  return {
    dps: (soma + critico) * S.as,
    partes: {
      fisico: golpe.fisico * S.as, magico: golpe.magico * S.as, critico: critico * S.as,
      fogo: golpe.fogo * S.as, terra: golpe.terra * S.as,
    },
  };
}

/** The worn items whose attribute requirements the hero does not meet, in slot order. */
export function itensSemRequisito(inv, attr) {
  const fora = [];
  for (const slot of SLOT_IDS) {
    const item = inv?.equipado?.[slot];
    if (item && !atendeRequisitos(item, attr ?? {})) fora.push(item);
  }
  return fora;
}

/** Name and colour of a damage type, as the defences name it where they can. */
export function visualDoTipo(id) {
  const t = Object.hasOwn(DEFESAS, id) ? DEFESAS[id] : Object.hasOwn(TIPOS, id) ? TIPOS[id] : null;
  return { id, nome: t?.nome ?? id, cor: t?.cor ?? COR_NEUTRA };
}

// Block builders; the panel draws each `tipo` its own way.
const linha = (rotulo, valor, origem, cor) => ({ tipo: 'linha', rotulo, valor, origem, ...(cor && { cor }) });
const nota = (texto) => ({ tipo: 'nota', texto });
const subtitulo = (texto) => ({ tipo: 'subtitulo', texto });
const medidor = (rotulo, cor, fracao, texto) => ({ tipo: 'medidor', rotulo, cor, fracao: Math.min(1, Math.max(0, fracao)), texto });

/** A stacked bar of the positive parts, each with its whole-percent share in the legend. */
function barra(partes) {
  const positivas = partes.filter((p) => p.valor > ZERO);
  const total = positivas.reduce((s, p) => s + p.valor, 0);
  return {
    tipo: 'barra',
    partes: positivas.map((p) => ({ ...p, fracao: p.valor / total, legenda: `${p.rotulo} ${porcento(p.valor / total)}` })),
  };
}

function ataque(S) {
  const F = S.fontes;
  const { dps, partes } = resumoOfensivo(S);
  const blocos = [
    { tipo: 'destaque', valor: contagem(dps), rotulo: 'DPS estimado' },
    barra(PARTES_DO_DPS.map(([id, rotulo, cor]) => ({ rotulo, cor, valor: partes[id] }))),
  ];

  const multiplicadores = [
    ['material +', F.material],
    ['Fúria +', F.buffs.dano],
  ].filter(([, v]) => Math.abs(v) > ZERO).map(([r, v]) => `${r}${porcento(v)}`);
  blocos.push(linha('Dano base', contagem(S.dmg), linhaDeOrigem([
    ['classe', F.classe.dmg, contagem, true],
    ['atributos', F.atributos.dmg, contagem],
    ['mana', F.mana.dano, contagem],
    ['itens', F.itens.dmg, contagem],
  ]) + (multiplicadores.length ? ` · × ${multiplicadores.join(', ')}` : '')));

  if (S.usaMana) {
    blocos.push(linha('Mana máxima', contagem(S.manaMax), `${linhaDeOrigem([
      ['Energia', F.mana.atributos, contagem, true],
      ['itens', F.mana.itens, contagem],
    ])} · cada ponto = ${MANA_PARA_DANO} de dano · regenera ${porcento(MANA_REGEN_PCT)} + ${MANA_REGEN_FIXA}/s`, COR_MANA));
  }

  const cs = S.critSources;
  blocos.push(linha('Chance crítica', pct2(S.cc), `${linhaDeOrigem([
    ['classe', cs.base, pct2, true],
    ['Agilidade', cs.agilidade, pct2],
    ['Sorte', cs.sorte, pct2],
    ['itens', cs.itens, pct2],
  ])} · teto ${porcento(CRIT_MAX)}`, COR_CRITICO));
  blocos.push(linha('Dano crítico', `+${porcento(S.cd)}`, linhaDeOrigem([
    ['classe', F.classe.cd, pct1, true],
    ['itens', F.itens.cd, pct1],
  ])));

  const lento = F.lento > 0;
  blocos.push(linha('Vel. de ataque', `${S.as.toFixed(2)}/s`,
    `classe ${F.classe.as.toFixed(2)}/s × (1 + ${linhaDeOrigem([
      ['atributos', F.atributos.as, porcento, true],
      ['itens', F.itens.as, porcento],
    ])})${lento ? ` · lentidão −${porcento(F.lento)}` : ''}`, lento ? COR_LENTO : undefined));

  const opcoes = opcoesDeAtaque(S);
  if (opcoes.length) blocos.push(subtitulo('Opções de ataque'), ...opcoes);
  else blocos.push(nota('Nenhum item equipado tem opção de ataque.'));
  blocos.push(nota('DPS do golpe básico, sem skills e sem a defesa do alvo.'));
  return { titulo: 'Ataque', blocos };
}

function opcoesDeAtaque(S) {
  const F = S.fontes;
  const sangue = Math.min(1, F.classe.sangue + S.sang);
  const linhas = [
    S.fogo > ZERO && linha('Dano de fogo', contagem(S.fogo), 'itens', '#e0763f'),
    S.terra > ZERO && linha('Dano de terra', contagem(S.terra), 'itens', COR_TERRA),
    S.pen > ZERO && linha('Pen. de resistência', pct1(S.pen), `itens · teto ${porcento(PEN_MAX)}`),
    S.armorPen > ZERO && linha('Pen. de armadura', pct1(S.armorPen), `${linhaDeOrigem([
      ['classe', F.classe.armorPen, pct1],
      ['itens', F.itens.armorPen, pct1],
    ])} · teto ${porcento(PEN_MAX)}`),
    S.armorIgnore > ZERO && linha('Ignora armadura', pct1(S.armorIgnore), `itens · teto ${porcento(IGNORA_MAX)}`),
    S.ls > ZERO && linha('Roubo de vida', pct1(S.ls), linhaDeOrigem([
      ['itens', F.itens.ls, pct1],
      ['Fúria', F.buffs.roubo, pct1],
    ])),
    sangue > ZERO && linha('Chance de sangrar', pct1(sangue), `${linhaDeOrigem([
      ['classe', F.classe.sangue, pct1],
      ['itens', S.sang, pct1],
    ])} · ${SANGRAMENTO_DURACAO}s, ${SANGRAMENTO_DPS_MIN}–${SANGRAMENTO_DPS_MAX}/s, não acumula, corta ${porcento(CORTE_DE_CURA)} da cura`, COR_SANGUE),
  ];
  return linhas.filter(Boolean);
}

function defesa(S, tier, chefe, corte) {
  const F = S.fontes;
  const trio = (chave) => linhaDeOrigem([
    ['classe', F.classe[chave], contagem, true],
    ['atributos', F.atributos[chave], contagem],
    ['itens', F.itens[chave], contagem],
  ]);
  const blocos = [linha('Vida', contagem(S.maxHp), trio('hp'), COR_VIDA), linha('Armadura', contagem(S.arm), trio('arm'))];
  if (S.blk > ZERO) blocos.push(linha('Bloqueio', pct1(S.blk), `itens · apara metade do golpe · teto ${porcento(BLOQUEIO_MAX)}`));
  const reducao = Math.min(CORTE_MAX, S.reducaoExtra);
  if (reducao > ZERO) {
    blocos.push(linha('Redução fixa', pct1(reducao), linhaDeOrigem([
      ['classe', F.classe.reducao, pct1],
      ['Confiabilidade', F.atributos.reducao, pct1],
    ])));
  }
  if (S.resProjetil > ZERO) blocos.push(linha('Contra projéteis', pct1(S.resProjetil), `itens · teto ${porcento(PROJETIL_MAX)}`));

  blocos.push(subtitulo(`Resistências · teto ${porcento(RES_MAX)}`));
  for (const id of ['fogo', 'gelo', 'magico', 'veneno']) {
    const d = DEFESAS[id];
    const itens = F.itens[d.stat];
    const res = resistenciaDe(S, id);
    const noTeto = itens + F.atributos.res > RES_MAX ? ' · no teto' : '';
    blocos.push(medidor(d.nome, d.cor, res / RES_MAX,
      `${pct1(res)} · ${linhaDeOrigem([['itens', itens, pct1, true], ['conf', F.atributos.res, pct2]])}${noTeto}`));
  }
  blocos.push(nota(`Veneno vem dos insetos: ${VENENO.duracao}s a cada golpe, ${porcento(VENENO.chancePilha)} de acumular por ${VENENO.duracaoPilha}s. Não há antídoto.`));

  blocos.push(subtitulo(`Golpe do ${chefe.id} (tier ${tier}) · quanto você corta`));
  const mix = normalizaMix(chefe.danoMix);
  for (const id of Object.keys(mix)) {
    const t = visualDoTipo(id);
    const origem = id === 'fisico' ? 'armadura' : `½ arm + ${pct1(resistenciaDe(S, id))}`;
    blocos.push(medidor(`${t.nome} ${porcento(mix[id])}`, t.cor, corte[id] / CORTE_MAX, `${pct1(corte[id])} · ${origem}`));
  }
  return { titulo: 'Defesa', blocos };
}

function outrasOpcoes(S) {
  const ms = S.fontes.itens.ms;
  if (!(S.gf > ZERO) && !(ms > ZERO)) return null;
  const blocos = [];
  if (S.gf > ZERO) blocos.push(linha('Ouro extra', `+${pct1(S.gf)}`, 'itens'));
  if (ms > ZERO) blocos.push(linha('Movimento', `+${pct1(ms)}`, 'itens'));
  return { titulo: 'Outras opções dos itens', blocos };
}

function sorte(S) {
  if (!(S.sorte > ZERO)) return null;
  return {
    titulo: 'Atributo Sorte',
    blocos: [linha('Crítico e chance de item', `+${pct2(S.sorte)}`, '+0,25% a cada 5 pontos', COR_SORTE)],
  };
}

/** How much of a boss's blow gets through, by type, and which type lets most through. */
export function passaDoChefe(chefe, corte) {
  const mix = normalizaMix(chefe.danoMix);
  const partes = Object.keys(mix).map((id) => ({ ...visualDoTipo(id), valor: 100 * mix[id] * (1 - corte[id]) }));
  const pior = partes.reduce((a, b) => (b.valor > a.valor ? b : a));
  return { total: partes.reduce((s, p) => s + p.valor, 0), partes, pior };
}

function secaoDoChefe(chefe, corte) {
  const blocos = [];
  const elemental = skillElementalDoChefe(chefe.id);
  if (elemental) {
    blocos.push({ tipo: 'rico', partes: [{ texto: elemental.nome, cor: elemental.cor, negrito: true }, { texto: ` · ${elemental.desc}` }] });
  }
  const mix = normalizaMix(chefe.danoMix);
  blocos.push(barra(Object.keys(mix).map((id) => {
    const t = visualDoTipo(id);
    return { rotulo: t.nome, cor: t.cor, valor: mix[id] };
  })));
  const { total, partes, pior } = passaDoChefe(chefe, corte);
  blocos.push(linha('De cada 100 de golpe entram', total.toFixed(1), '', COR_ENTRA));
  for (const p of partes) blocos.push(linha(`· ${p.nome}`, p.valor.toFixed(1), ''));
  blocos.push({
    tipo: 'rico',
    partes: [
      { texto: 'Mais passa: ' },
      { texto: pior.nome, cor: pior.cor, negrito: true },
      { texto: ` · reforce ${DEFESAS[pior.id]?.defesa ?? pior.nome}` },
    ],
  });
  return { titulo: `Chefe · ${chefe.id}`, blocos };
}

function danoLevado(recebido) {
  const partes = Object.entries(recebido ?? {})
    .filter(([, v]) => Number.isFinite(v) && v > ZERO)
    .map(([id, valor]) => {
      const t = visualDoTipo(id);
      return { rotulo: t.nome, cor: t.cor, valor };
    });
  if (!partes.length) return null;
  const total = partes.reduce((s, p) => s + p.valor, 0);
  return { titulo: 'Dano levado na sessão', blocos: [barra(partes), linha('Total', contagem(total), '')] };
}

/** The current hunt's tier and boss, whose blow the defence section weighs. */
export function chefeDaHunt(jogo) {
  const tier = tierAtual(jogo);
  return { tier, chefe: bossDoMapa(jogo.mapId ?? 'rainwood', tier) };
}

/**
 * The whole sheet: its header, the alert about inactive items and the sections in order, each
 * a title and its blocks (`linha`, `nota`, `subtitulo`, `destaque`, `barra`, `medidor`, `rico`).
 * @param {object} jogo the game record (hero, inventory, map, hunt analyser)
 * @param {import('./stats.js').Stats} S the hero's current stats
 */
export function fichaDeCombate(jogo, S) {
  const h = jogo.heroi;
  const { tier, chefe } = chefeDaHunt(jogo);
  const corte = mitigacaoPorTipo(S, perfilBoss(tier));
  const fora = itensSemRequisito(jogo.inv, h.attr);
  const alerta = fora.length
    ? `${fora.length === 1 ? '1 item equipado' : `${fora.length} itens equipados`} sem requisito: as opções não contam (${fora.map((i) => i.nome).join(', ')}).`
    : null;
  return {
    titulo: 'Ficha de combate',
    classe: `${classeDe(h.cls ?? jogo.cls).nome} · LV ${h.nivel}`,
    alerta,
    secoes: [
      ataque(S),
      defesa(S, tier, chefe, corte),
      outrasOpcoes(S),
      sorte(S),
      secaoDoChefe(chefe, corte),
      danoLevado(jogo.hunt?.recebidoPorTipo),
    ].filter(Boolean),
  };
}

const arredonda = (_, v) => (typeof v === 'number' ? Math.round(v * 1000) / 1000 : v);

/**
 * What the sheet depends on: class, level, map, tier, every stat and origin (to three
 * decimals), the inactive items and the damage taken per type (rounded).
 */
export function assinaturaDaFicha(jogo, S) {
  const recebido = Object.entries(jogo.hunt?.recebidoPorTipo ?? {})
    .map(([id, v]) => `${id}:${Math.round(v)}`)
    .filter((parte) => !parte.endsWith(':0'));
  return [
    jogo.heroi.cls ?? jogo.cls,
    jogo.heroi.nivel,
    jogo.mapId,
    tierAtual(jogo),
    JSON.stringify(S, arredonda),
    itensSemRequisito(jogo.inv, jogo.heroi.attr).map((i) => i.id).join(','),
    recebido.join(','),
  ].join('|');
}
