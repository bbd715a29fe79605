// The commands of /api/game: the JSON schema of each one's arguments, whether it is allowed
// only at home, and what it does to the game record. Schemas run before any rule, so a rule
// only ever sees arguments of the right type and range.
import { validaNick } from '../../desktop/frontend/dist/src/game/auth/policy.js';
import { ATRIBUTO_IDS } from '../../desktop/frontend/dist/src/game/attributes.js';
import { CLASSES } from '../../desktop/frontend/dist/src/game/classes.js';
import { HUNTS, VELOCIDADES } from '../../desktop/frontend/dist/src/game/hunts.js';
import {
  MOVEIS_PADRAO,
  moveMovel,
  POSICOES_DE_MOVEIS,
  TAMANHO_DO_BAU,
} from '../../desktop/frontend/dist/src/game/hideout.js';
import { depositAll, goHunt, returnHome, transferChest } from '../../desktop/frontend/dist/src/game/expedition.js';
import { resetHunt } from '../../desktop/frontend/dist/src/game/hunt-analyser.js';
import { buyPotion, configAutoHeal, usePotion } from '../../desktop/frontend/dist/src/game/potions.js';
import { statsLembrados } from '../../desktop/frontend/dist/src/game/stats-cache.js';
import { RARITIES, SLOT_IDS } from '../../desktop/frontend/dist/src/game/items.js';
import { gastaPonto } from '../../desktop/frontend/dist/src/game/attribute-points.js';
import { desequipa, equipa } from '../../desktop/frontend/dist/src/game/inventory.js';
import { JOIA_IDS } from '../../desktop/frontend/dist/src/game/jewels.js';
import {
  aplicaJoiaNoJogo,
  desmontaPackNoJogo,
  empacotaJoiasNoJogo,
} from '../../desktop/frontend/dist/src/game/jewel-commands.js';
import { vendeAoNPC, vendeTudoAoNPC } from '../../desktop/frontend/dist/src/game/market/feira.js';
import { MAX_PERSONAGENS } from './characters.js';

export const INDISPONIVEL = 'Ação indisponível por enquanto.';

const args = (properties = {}, required = Object.keys(properties)) => ({
  type: 'object',
  additionalProperties: false,
  required,
  properties,
});
/** Exactly one of the given fields. */
const umDe = (properties) => ({ ...args(properties, []), minProperties: 1, maxProperties: 1 });
const inteiro = (minimum, maximum) => ({ type: 'integer', minimum, maximum });
const booleano = { type: 'boolean' };
// Ids of tables that later rules own; their own rules check them against their tables.
const idDeTabela = { type: 'string', minLength: 1, maxLength: 32, pattern: '^[A-Za-z0-9_-]+$' };
const indiceMochila = inteiro(0, 255);
const idPersonagem = inteiro(1, Number.MAX_SAFE_INTEGER);
const textoDigitado = { type: 'string', maxLength: 200 };

const indisponivel = () => ({ erro: INDISPONIVEL });
/**
 * A rule that throws its refusal: the message becomes the command's `error`, and what the rule
 * returns its `result`. Rules refuse with a plain Error; anything else (a bug, a database
 * failure) goes on up and rolls the command back.
 */
const lanca = (aplica) => (ctx, a) => {
  try {
    const result = aplica(ctx, a);
    return result && typeof result === 'object' ? { result } : undefined;
  } catch (e) {
    if (!(e instanceof Error) || Object.getPrototypeOf(e) !== Error.prototype) throw e;
    return { erro: e.message };
  }
};
/** The acting character as the market store names it. */
const quem = ({ jogo, contaId, ativo }) => ({ jogo, contaId, personagemId: ativo });
const idDeAnuncio = inteiro(1, Number.MAX_SAFE_INTEGER);
const CONFIGURACAO_INVALIDA = 'Configuração inválida.';
const PECAS = Object.keys(MOVEIS_PADRAO);
/** A command-style rule's refusal becomes the command's `error`; its success changes the record. */
const regra = (aplica) => (ctx, a) => {
  const r = aplica(ctx.jogo, a);
  if (!r.ok) return { erro: r.erro };
};
const tipoJoia = { enum: JOIA_IDS };

/**
 * @typedef {object} Contexto
 * @property {object} jogo the active character's game record
 * @property {number} contaId
 * @property {number} ativo the active character's id
 * @property {ReturnType<import('./characters.js').criaPersonagens>} personagens
 * @property {number} agora
 * @typedef {{erro?: string, result?: object}} Saida
 * @typedef {{args: object, soEmCasa?: boolean, mudaConta?: boolean, aplica: (ctx: Contexto, args: object) => Saida | void}} Comando
 * `mudaConta` marks the commands that can change the account summary (the characters' list).
 */

/** @type {Record<string, Comando>} */
export const COMANDOS = {
  sync: { args: args(), aplica: () => {} },
  pause: {
    args: args(),
    aplica: ({ jogo }) => {
      jogo.rodando = !jogo.rodando;
    },
  },
  speed: {
    args: args(),
    aplica: ({ jogo }) => {
      const i = VELOCIDADES.indexOf(jogo.velocidade);
      jogo.velocidade = VELOCIDADES[(i + 1) % VELOCIDADES.length];
    },
  },
  autoEquip: {
    args: args(),
    aplica: ({ jogo }) => {
      jogo.autoEquipar = !jogo.autoEquipar;
    },
  },

  charSelect: {
    mudaConta: true,
    args: args({ id: idPersonagem, extract: booleano }),
    aplica: ({ jogo, contaId, ativo, personagens }, { id, extract }) => {
      if (id === ativo) return;
      if (!personagens.linha(id, contaId)) return { erro: 'Personagem não encontrado.' };
      // Leaving a hunt is the hunt rules' extraction, which brings the backpack home first.
      if (jogo.hideout.location !== 'home') {
        if (!extract) return { erro: 'Volte para casa antes de trocar de personagem.' };
        returnHome(jogo, 'extract');
      }
      personagens.ativa(id, contaId);
    },
  },
  charCreate: {
    mudaConta: true,
    args: args({ nick: textoDigitado, cls: { type: 'string', maxLength: 32 } }),
    aplica: ({ contaId, personagens, agora }, { nick, cls }) => {
      const n = validaNick(nick);
      if (!n.ok) return { erro: `Nome do personagem inválido: ${n.erro} Use de 2 a 16 caracteres.` };
      if (!Object.hasOwn(CLASSES, cls)) return { erro: 'Escolha uma classe.' };
      if (personagens.quantos(contaId) >= MAX_PERSONAGENS) {
        return { erro: `Limite de ${MAX_PERSONAGENS} personagens por conta.` };
      }
      return { result: { id: personagens.cria(contaId, n.valor, cls, agora) } };
    },
  },
  charDelete: {
    mudaConta: true,
    args: args({ id: idPersonagem, nick: textoDigitado }),
    aplica: ({ contaId, ativo, personagens, mercado }, { id, nick }) => {
      const alvo = personagens.linha(id, contaId);
      if (!alvo) return { erro: 'Personagem não encontrado.' };
      if (id === ativo) return { erro: 'Esse personagem está em jogo: entre com outro para apagar este.' };
      // Its escrowed items and unpaid sales would go with it.
      if (mercado.naFeira(id) > 0) {
        return { erro: 'Esse personagem tem itens ou vendas na feira: entre com ele para retirar e receber antes de apagar.' };
      }
      const digitado = nick.trim();
      if (digitado === '' || digitado.toLowerCase() !== alvo.nick.toLowerCase()) {
        return { erro: 'O nome digitado não confere com o do personagem.' };
      }
      personagens.apaga(id, contaId);
    },
  },

  go: {
    args: args({ index: inteiro(0, HUNTS.length - 1) }),
    aplica: lanca(({ jogo }, { index }) => goHunt(jogo, index)),
  },
  extract: { args: args(), aplica: ({ jogo }) => returnHome(jogo, 'extract') },
  autoNext: {
    args: args({ value: booleano }),
    aplica: ({ jogo }, { value }) => {
      jogo.hideout.autoNext = value;
    },
  },
  resetHunt: {
    args: args(),
    aplica: ({ jogo, agora }) => {
      jogo.hunt = resetHunt(jogo.hunt, agora);
    },
  },
  usePotion: {
    args: args({ tier: idDeTabela }),
    aplica: ({ jogo }, { tier }) => {
      const r = usePotion(jogo.potions, tier, jogo.heroi.hp, statsLembrados(jogo).maxHp);
      if (r.erro) return { erro: r.erro };
      jogo.heroi.hp = r.novo;
    },
  },
  buyPotion: {
    args: args({ tier: idDeTabela, qtd: { enum: [1, 5, 10] } }),
    soEmCasa: true,
    aplica: ({ jogo }, { tier, qtd }) => {
      const r = buyPotion(jogo.potions, tier, jogo.inv.ouro, qtd);
      if (!r.ok) return { erro: r.erro };
      jogo.inv.ouro -= r.gasto;
    },
  },
  configPotion: {
    args: umDe({ enabled: booleano, threshold: { type: 'number', minimum: 0.05, maximum: 0.5 }, minTier: idDeTabela }),
    aplica: ({ jogo }, config) => {
      if (!configAutoHeal(jogo.potions, config).ok) return { erro: CONFIGURACAO_INVALIDA };
    },
  },
  botConfig: {
    args: umDe({
      comprar: booleano,
      pocao: idDeTabela,
      manter: inteiro(0, 9999),
      voltarAposMorrer: booleano,
      vender: { type: 'array', uniqueItems: true, maxItems: RARITIES.length, items: { enum: RARITIES.map((r) => r.id) } },
    }),
    aplica: indisponivel,
  },
  attr: { args: args({ id: { enum: ATRIBUTO_IDS } }), aplica: regra((jogo, { id }) => gastaPonto(jogo.heroi, id)) },
  look: {
    args: umDe(
      Object.fromEntries(
        ['height', 'build', 'skin', 'dye', 'metal', 'cape', 'crest'].map((k) => [
          k,
          { anyOf: [{ type: 'string', maxLength: 32 }, { type: 'number', minimum: -100, maximum: 100 }, booleano] },
        ]),
      ),
    ),
    aplica: indisponivel,
  },
  equip: {
    args: args({ index: indiceMochila }),
    aplica: regra((jogo, { index }) => equipa(jogo.inv, index, jogo.heroi.cls, jogo.heroi.attr)),
  },
  unequip: { args: args({ slot: { enum: SLOT_IDS } }), aplica: regra((jogo, { slot }) => desequipa(jogo.inv, slot)) },
  // The chest rules refuse away from home with their own text.
  deposit: {
    args: args({ index: indiceMochila }),
    aplica: lanca(({ jogo }, { index }) => transferChest(jogo, 'deposit', index)),
  },
  depositAll: { args: args(), aplica: lanca(({ jogo }) => depositAll(jogo)) },
  withdraw: {
    args: args({ index: inteiro(0, TAMANHO_DO_BAU - 1) }),
    aplica: lanca(({ jogo }, { index }) => transferChest(jogo, 'withdraw', index)),
  },
  furniture: {
    args: args({ item: { enum: PECAS }, position: inteiro(0, POSICOES_DE_MOVEIS - 1) }),
    aplica: ({ jogo }, { item, position }) => {
      moveMovel(jogo.hideout, item, position);
    },
  },
  sell: {
    args: args({ index: indiceMochila }),
    soEmCasa: true,
    aplica: lanca(({ jogo, agora }, { index }) => {
      vendeAoNPC(jogo, index, agora);
    }),
  },
  sellAll: { args: args(), soEmCasa: true, aplica: lanca(({ jogo, agora }) => vendeTudoAoNPC(jogo, agora)) },
  applyJewel: {
    args: {
      oneOf: [
        args({ tipo: tipoJoia, origem: { const: 'equipado' }, slot: { enum: SLOT_IDS } }),
        args({ tipo: tipoJoia, origem: { const: 'mochila' }, index: indiceMochila }),
      ],
    },
    soEmCasa: true,
    aplica: regra(aplicaJoiaNoJogo),
  },
  packJewel: {
    args: args({ tipo: tipoJoia }),
    soEmCasa: true,
    aplica: regra((jogo, { tipo }) => empacotaJoiasNoJogo(jogo, tipo)),
  },
  unpackJewel: {
    args: args({ tipo: tipoJoia }),
    soEmCasa: true,
    aplica: regra((jogo, { tipo }) => desmontaPackNoJogo(jogo, tipo)),
  },
  // Price, currency and place are the rules' to refuse, each with its own text and in its order.
  marketList: {
    args: args(
      {
        origem: { type: 'string', maxLength: 16 },
        index: { type: 'number' },
        itemId: { type: 'string', minLength: 1, maxLength: 64 },
        price: { type: 'number' },
        currency: { type: 'string', maxLength: 16 },
      },
      ['origem', 'index', 'price'],
    ),
    aplica: lanca((ctx, { origem, index, itemId, price, currency }) =>
      ctx.mercado.anuncia(quem(ctx), { origem, index, itemId, preco: price, moeda: currency }),
    ),
  },
  marketBuy: {
    args: args({ id: idDeAnuncio }),
    aplica: lanca((ctx, { id }) => {
      ctx.mercado.compra(quem(ctx), id);
    }),
  },
  marketCancel: {
    args: args({ id: idDeAnuncio }),
    aplica: lanca((ctx, { id }) => {
      ctx.mercado.cancela(quem(ctx), id);
    }),
  },
};
