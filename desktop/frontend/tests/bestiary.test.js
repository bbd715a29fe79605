import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  BOSS, BOSSES, bossDoMapa, ESQUIVA_DE_SKILL, FOES, INSETOS, MIX_DOS_CHEFES, mixDoChefe, mixDoInimigo,
  PERFIL_ELEMENTAL, perfilBoss, pickFoe, poolDoMapa, resDoInimigo, vidaDeChefe,
} from '../dist/src/game/bestiary.js';
import { roteiro, semeado } from './helpers/random.js';

const ENDGAME = ['ashforge', 'sporemire', 'saltcrypt', 'prismdeep', 'eclipsecitadel'];
const PROPRIO_DO_ENDGAME = {
  ashforge: 'Salamandra de Escória',
  sporemire: 'Louva-a-deus Fúngico',
  saltcrypt: 'Sentinela Salina',
  prismdeep: 'Escorpião de Quartzo',
  eclipsecitadel: 'Cavaleiro do Ocaso',
};

// Weights per map, in table order.
const POOLS = {
  rainwood: { Goblin: 175, 'Guerreiro renegado': 30, Sombra: 21, Carnical: 10.5, Bruto: 3.5, Amazona: 20 },
  sunscar: { Goblin: 35, 'Guerreiro renegado': 180, Sombra: 21, Carnical: 10.5, Bruto: 3.5 },
  frostpass: { Goblin: 10.5, 'Guerreiro renegado': 30, Yeti: 162, Sombra: 21, Carnical: 10.5, Bruto: 3.5 },
  templo: { Sombra: 21, Carnical: 10.5, Bruto: 3.5, Amazona: 320 },
  carvena: { Ogro: 28, 'Aranha das cavernas': 32, Goblin: 40.25 },
  ...Object.fromEntries(
    ENDGAME.map((m) => [m, { Sombra: 21, Carnical: 10.5, Bruto: 3.5, [PROPRIO_DO_ENDGAME[m]]: 100 }]),
  ),
};
const TOTAIS = {
  rainwood: 260, sunscar: 250, frostpass: 237.5, templo: 355, carvena: 100.25,
  ...Object.fromEntries(ENDGAME.map((m) => [m, 135])),
};
const arredonda = (v) => Math.round(v * 1e9) / 1e9;

test('each map weighs its foes once, in table order, to the listed totals', () => {
  for (const [mapa, esperado] of Object.entries(POOLS)) {
    const pool = poolDoMapa(mapa);
    assert.deepEqual(
      Object.fromEntries(pool.foes.map((f, i) => [f.id, arredonda(pool.pesos[i])])), esperado, mapa,
    );
    assert.deepEqual(pool.foes.map((f) => f.id), Object.keys(esperado), mapa);
    assert.equal(arredonda(pool.total), TOTAIS[mapa], mapa);
  }
  // hunt ids share their map's pool; ids no hunt uses as a map draw from the forest
  assert.equal(poolDoMapa('carvena-t7'), poolDoMapa('carvena'));
  assert.equal(poolDoMapa('ashforge-t1'), poolDoMapa('ashforge'));
  for (const id of ['nowhere', 'templo-t1', 'constructor', '__proto__', undefined, null]) {
    assert.equal(poolDoMapa(id), poolDoMapa('rainwood'), String(id));
  }
});

test('a foe pick is one draw walked through the pool in table order', () => {
  const casos = [
    // [map, draw, foe]
    ['rainwood', 0, 'Goblin'],
    ['rainwood', 0.99, 'Amazona'],
    ['rainwood', 0.7, 'Guerreiro renegado'], // 182 falls past the Goblin's 175
    [undefined, 0, 'Goblin'],
    ['nowhere', 0.99, 'Amazona'],
    ['templo-t5', 0, 'Sombra'],
    ['templo-t5', 0.5, 'Amazona'],
    ['carvena', 0, 'Ogro'],
    ['carvena', 0.5, 'Aranha das cavernas'],
    ['frostpass-t3', 0.2, 'Yeti'],
    ['prismdeep', 0.1, 'Sombra'],
    ['prismdeep', 0.5, 'Escorpião de Quartzo'],
    // a draw that rounding carries past the total still lands on the pool's last foe
    ['rainwood', 1, 'Amazona'],
    ['carvena', 1, 'Goblin'],
  ];
  for (const [mapa, draw, foe] of casos) {
    const random = roteiro([draw]);
    assert.equal(pickFoe(mapa, random).id, foe, `${mapa} ${draw}`);
    assert.equal(random.restantes(), 0);
  }
  assert.equal(pickFoe('rainwood', roteiro([0])), FOES.find((f) => f.id === 'Goblin'));
});

test('over many seeds every map draws its foes in proportion to their weights, never the centipede', () => {
  for (const [mapa, pesos] of Object.entries(POOLS)) {
    const contagem = {};
    let n = 0;
    for (let semente = 1; semente <= 20; semente++) {
      const random = semeado(semente * 7919);
      for (let i = 0; i < 3000; i++, n++) {
        const id = pickFoe(mapa, random).id;
        contagem[id] = (contagem[id] ?? 0) + 1;
      }
    }
    assert.equal(contagem.Centopeia, undefined, mapa);
    assert.deepEqual(Object.keys(contagem).sort(), Object.keys(pesos).sort(), mapa);
    for (const [id, peso] of Object.entries(pesos)) {
      const esperada = peso / TOTAIS[mapa];
      assert.ok(Math.abs(contagem[id] / n - esperada) < 0.01, `${mapa} ${id}: ${contagem[id] / n} vs ${esperada}`);
    }
  }
});

test('the tables keyed by name agree with the foe and boss rows', () => {
  assert.deepEqual(FOES.map((f) => f.id), [
    'Centopeia', 'Ogro', 'Aranha das cavernas', 'Goblin', 'Guerreiro renegado', 'Yeti', 'Sombra', 'Carnical',
    'Bruto', 'Amazona', 'Salamandra de Escória', 'Louva-a-deus Fúngico', 'Sentinela Salina',
    'Escorpião de Quartzo', 'Cavaleiro do Ocaso',
  ]);
  const ids = FOES.map((f) => f.id);
  assert.deepEqual(Object.keys(ESQUIVA_DE_SKILL), ids);
  assert.ok(INSETOS.every((id) => ids.includes(id)));
  assert.equal(ESQUIVA_DE_SKILL.Amazona, 0.14);

  const chefes = [BOSS, ...Object.values(BOSSES)];
  for (const id of [...ids, ...chefes.map((b) => b.id)]) {
    const { mix, res } = PERFIL_ELEMENTAL[id];
    const soma = Object.values(mix).reduce((a, b) => a + b, 0);
    assert.ok(Math.abs(soma - 1) < 1e-9, `${id} mix sums to ${soma}`);
    assert.deepEqual(Object.keys(res), ['gelo', 'magico'], id);
  }
  for (const [mapa, linha] of Object.entries(BOSSES)) {
    assert.equal(PERFIL_ELEMENTAL[linha.id].mix, MIX_DOS_CHEFES[mapa], mapa);
  }
  assert.equal(PERFIL_ELEMENTAL.Ceifador.mix, MIX_DOS_CHEFES.rainwood);
  assert.deepEqual(MIX_DOS_CHEFES.rainwood, { fisico: 0.6, magico: 0.4 });
  assert.equal(mixDoChefe('templo'), MIX_DOS_CHEFES.templo);
  assert.equal(mixDoChefe('nowhere'), MIX_DOS_CHEFES.rainwood);
  assert.equal(mixDoChefe('constructor'), MIX_DOS_CHEFES.rainwood);

  assert.ok([FOES, FOES[9].res, FOES[9].habitats, BOSSES.frostpass, PERFIL_ELEMENTAL.Yeti.mix].every(Object.isFrozen));
  assert.deepEqual(FOES[9], {
    id: 'Amazona', sprite: 'amazona', hp: 72, atk: 14, spd: 58, r: 92, size: 0.95, peso: 40, xp: 34, ouro: 45,
    cadence: 1.1, habitats: { rainwood: 0.5, sunscar: 0, frostpass: 0, templo: 8 },
    res: { fisico: -0.05, fogo: 0.1, terra: 0.15, sangue: -0.1, crit: 0.2 }, projetil: true,
  });
  assert.deepEqual(FOES[6], {
    id: 'Sombra', hp: 34, atk: 6, spd: 66, r: 26, size: 0.72, peso: 60, xp: 11, ouro: 14,
    res: { fisico: 0.15, fogo: 0.1, terra: -0.25, sangue: 0.85, crit: -0.2 },
  });
});

test('boss life and armour grow with the tier; non-numbers read as tier 1', () => {
  const casos = [
    // [tier, life, armorPen, armorIgnore, arm]
    [0, 500, 0.1, 0.05, 16],
    [-2, 500, 0.1, 0.05, 16],
    [1, 750, 0.1, 0.05, 16],
    [2.9, 1000, 0.2, 0.1, 24],
    [3, 1250, 0.3, 0.15, 32],
    [5, 1750, 0.5, 0.25, 48],
    [6, 2000, 0.5, 0.25, 56],
    [9, 2750, 0.5, 0.25, 80],
    [10, 3000, 0.5, 0.25, 80],
    [NaN, 750, 0.1, 0.05, 16],
    [Infinity, 750, 0.1, 0.05, 16],
    ['3', 750, 0.1, 0.05, 16],
    [undefined, 750, 0.1, 0.05, 16],
  ];
  for (const [tier, vida, armorPen, armorIgnore, arm] of casos) {
    assert.equal(vidaDeChefe(tier), vida, String(tier));
    assert.deepEqual(perfilBoss(tier), { armorPen, armorIgnore, arm }, String(tier));
  }
});

test('the boss of a map or hunt is a filled-in copy of its row', () => {
  const yeti = bossDoMapa('frostpass', 1);
  assert.deepEqual(
    [yeti.id, yeti.hp, yeti.arm, yeti.armorPen, yeti.armorIgnore, yeti.bossSkill, yeti.golpeDuplo],
    ['Great Yeti', 1500, 16, 0.1, 0.05, 'geada', 0.25],
  );
  assert.equal(yeti.danoMix, MIX_DOS_CHEFES.frostpass);
  const yeti6 = bossDoMapa('frostpass', 6);
  assert.deepEqual([yeti6.hp, yeti6.arm, yeti6.armorPen, yeti6.armorIgnore], [4000, 56, 0.5, 0.25]);

  const casos = [
    // [id, tier or default, boss, life, skill]
    ['rainwood-t3', undefined, 'Ceifador', 1250, 'ceifa'],
    ['rainwood', undefined, 'Ceifador', 750, 'ceifa'],
    ['nowhere', undefined, 'Ceifador', 750, 'ceifa'],
    ['__proto__', 2, 'Ceifador', 1000, 'ceifa'],
    ['sunscar-t2', undefined, 'Ciclope das Dunas', 1000, 'sismo'],
    ['carvena', undefined, 'Ogro Quebra-rocha', 1000, 'rocha'],
    ['templo-t4', undefined, 'Beholder', 1500, 'olho'],
    ['ashforge', undefined, 'Titã da Forja', 4400, 'fornalha'],
    ['ashforge-t1', undefined, 'Titã da Forja', 1650, 'fornalha'],
    ['sporemire-t3', undefined, 'Matriarca Micélia', 3000, 'esporos'],
    ['saltcrypt-t7', undefined, 'Rei Sepulcral', 5850, 'sepulcro'],
    ['prismdeep', 10, 'Colosso Prismático', 8400, 'prisma'],
    ['eclipsecitadel-t2', undefined, 'Imperador do Eclipse', 3000, 'eclipse'],
  ];
  for (const [id, tier, nome, vida, skill] of casos) {
    const boss = bossDoMapa(id, tier);
    assert.deepEqual([boss.id, boss.hp, boss.bossSkill], [nome, vida, skill], id);
  }
  assert.equal(bossDoMapa('nowhere').danoMix, MIX_DOS_CHEFES.rainwood);
  assert.equal(bossDoMapa('sporemire').projetil, true);
  for (const mapa of Object.keys(BOSSES)) {
    for (let tier = 0; tier <= 10; tier++) assert.ok(Number.isInteger(bossDoMapa(mapa, tier).hp), `${mapa} ${tier}`);
  }

  const copia = bossDoMapa('templo');
  copia.hp = 1;
  copia.res.fisico = 0;
  copia.id = 'outro';
  assert.deepEqual([BOSSES.templo.id, BOSSES.templo.res.fisico, bossDoMapa('templo').hp], ['Beholder', 0.4, 1000]);
});

test('a foe blows and resists through its own profile, a boss through its mix', () => {
  const amazona = FOES.find((f) => f.id === 'Amazona');
  assert.equal(mixDoInimigo(amazona), PERFIL_ELEMENTAL.Amazona.mix);
  assert.equal(mixDoInimigo(amazona), mixDoInimigo(amazona));
  assert.deepEqual(resDoInimigo(amazona), {
    fisico: -0.05, fogo: 0.1, terra: 0.15, sangue: -0.1, crit: 0.2, gelo: -0.1, magico: 0.15,
  });

  const beholder = bossDoMapa('templo');
  assert.equal(mixDoInimigo(beholder), MIX_DOS_CHEFES.templo);
  assert.deepEqual(resDoInimigo(beholder), {
    fisico: 0.4, fogo: -0.2, terra: 0.3, sangue: 0.75, crit: -0.15, gelo: 0.1, magico: 0.6,
  });
  // the amber sub-boss keeps the blow of the boss it copies, with its own extra resistances
  const aranha = { ...bossDoMapa('carvena'), id: 'Matriarca Âmbar' };
  assert.equal(mixDoInimigo(aranha), MIX_DOS_CHEFES.carvena);
  assert.deepEqual([resDoInimigo(aranha).fisico, resDoInimigo(aranha).gelo, resDoInimigo(aranha).magico], [0.3, -0.1, 0.2]);

  const propria = { fisico: 1 };
  assert.equal(mixDoInimigo({ id: 'Goblin', danoMix: propria }), propria);
  const soRes = { id: 'desconhecido', res: { fisico: 0.1 } };
  assert.equal(mixDoInimigo(soRes), null);
  assert.deepEqual(resDoInimigo(soRes), { fisico: 0.1 });
  assert.notEqual(resDoInimigo(soRes), soRes.res);
  assert.deepEqual(resDoInimigo({ id: 'Sombra' }), { gelo: 0.2, magico: 0.5 });
  for (const t of [{ id: 'desconhecido' }, { id: 'constructor' }, {}, undefined, null]) {
    assert.equal(mixDoInimigo(t), null, JSON.stringify(t));
    assert.equal(resDoInimigo(t), null, JSON.stringify(t));
  }
});
