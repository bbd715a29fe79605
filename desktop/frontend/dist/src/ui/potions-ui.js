// The potions tab: one button per kind that drinks it, the shared cooldown, and the automatic
// heal settings with their statistics. The server applies every change; the panel shows the
// state it gets and, while a settings request is out, leaves the controls as the player set them.
import { potionIcon, POTION_ART } from '../art/potion-art.js';
import {
  calculaCura,
  configAutoHeal,
  normalizaAutoHeal,
  POTION_COOLDOWN,
  POTION_IDS,
  POTION_TYPES,
  potionCount,
  totalPotions,
  usePotion,
} from '../game/potions.js';
import { el, poeTexto } from './dom.js';
import { ligaDica } from './tooltip.js';

const MENSAGEM_MS = 2000;
const CONFIG_INVALIDA = 'Configuração inválida.';
const NOTA =
  'Cura manual e automatica usam somente pocoes compradas. Estoque antigo sem registro de compra fica indisponivel.';

/**
 * The cooldown bar: the share of the bar still filled and its text.
 * @param {number} cooldown seconds left
 * @returns {{fracao: number, texto: string}}
 */
export function estadoDoCooldown(cooldown) {
  if (!(cooldown > 0)) return { fracao: 0, texto: 'Pronto' };
  return { fracao: Math.min(1, cooldown / POTION_COOLDOWN), texto: `${cooldown.toFixed(1)}s` };
}

/**
 * What the settings controls take from the saved settings. Nothing while a request of the
 * player's is out (a poll may still carry the old settings); a control the player holds keeps
 * its value: the slider (`foco` 'limiar', which also keeps its number) or the choice ('minimo').
 * @param {object} autoHeal the saved settings
 * @param {{pendentes: number, foco: 'limiar'|'minimo'|null}} situacao
 * @returns {{enabled?: boolean, limiar?: number, minTier?: string}} `limiar` in whole percent
 */
export function controlesDoAutoHeal(autoHeal, { pendentes, foco }) {
  if (pendentes > 0) return {};
  const cfg = normalizaAutoHeal(autoHeal);
  const controles = { enabled: cfg.enabled };
  if (foco !== 'limiar') controles.limiar = Math.round(cfg.threshold * 100);
  if (foco !== 'minimo') controles.minTier = cfg.minTier;
  return controles;
}

function dicaDaPocao(id, maxHp) {
  const t = POTION_TYPES[id];
  const nome = el('b', { texto: t.nome });
  nome.style.color = t.cor;
  const cura = el('span', { class: 'pc-dica-cura', texto: `${calculaCura(id, maxHp)} HP` });
  return el('div', { class: 'pc-dica' }, [
    nome,
    el('div', {}, ['Cura: ', cura]),
    el('div', { texto: `Cooldown: ${POTION_COOLDOWN}s` }),
    el('div', { texto: `Valor: ${t.valor} ouro` }),
  ]);
}

/** One kind's cell: the button with its art and count badge, and the name under it. */
function criaCelula(id, aoBeber, maxHp) {
  const t = POTION_TYPES[id];
  const arte = el('canvas', { class: 'pc-arte', width: POTION_ART, height: POTION_ART });
  const contagem = el('span', { class: 'pc-contagem', texto: '0' });
  const botao = el('button', { type: 'button', class: 'pc-botao', 'aria-label': t.nome }, [arte, contagem]);
  botao.addEventListener('click', () => aoBeber(id));
  ligaDica(botao, () => dicaDaPocao(id, maxHp()));
  const nome = el('span', { class: 'pc-nome', texto: t.nome });
  nome.style.color = t.cor;
  const caixa = el('div', { class: 'pc-celula' }, [botao, nome]);
  return {
    caixa,
    pinta(n, esperando) {
      poeTexto(contagem, String(n));
      botao.disabled = n === 0 || esperando;
      caixa.classList.toggle('vazia', n === 0);
      const ctx = arte.getContext('2d');
      ctx.imageSmoothingEnabled = false;
      ctx.clearRect(0, 0, POTION_ART, POTION_ART);
      ctx.drawImage(potionIcon(id, n === 0), 0, 0);
    },
  };
}

const estatistica = (rotulo) => {
  const valor = el('b', { texto: '0' });
  return { valor, linha: el('div', { class: 'pc-stat' }, [el('span', { texto: rotulo }), valor]) };
};

/**
 * Builds the tab in `host`; `desenha()` shows the potion state of `jogo`.
 * @param {HTMLElement} host
 * @param {object} jogo the page's game record; without `command` (previews) the rules run here
 * @param {() => {maxHp: number}} getStats the hero's derived stats
 */
export function createPotionsUI(host, jogo, getStats) {
  const maxHp = () => getStats().maxHp;
  let pendentes = 0;

  const total = el('b', { class: 'pc-total', texto: '0' });
  const celulas = POTION_IDS.map((id) => criaCelula(id, bebe, maxHp));
  const cdValor = el('div', { class: 'pc-cd-valor' });
  const cdTexto = el('span', { class: 'pc-cd-texto', texto: 'Pronto' });

  const ativa = el('input', { type: 'checkbox' });
  const limiar = el('input', { type: 'range', min: 5, max: 50, step: 5, value: 10 });
  const limiarTexto = el('b', { class: 'pc-limiar', texto: '10%' });
  const minimo = el('select', {}, POTION_IDS.map((id) => el('option', { value: id, texto: POTION_TYPES[id].nome })));
  const disparos = estatistica('Disparos:');
  const usadas = estatistica('Pocoes usadas:');
  const curado = estatistica('HP curado:');
  const mensagens = el('div', { class: 'pc-mensagens', role: 'status' });

  host.replaceChildren(
    el('div', { class: 'pocoes' }, [
      el('div', { class: 'pc-cabeca' }, [el('h3', { class: 'pc-titulo', texto: 'Pocoes' }), total]),
      el('p', { class: 'pc-nota', texto: NOTA }),
      el('div', { class: 'pc-grade' }, celulas.map((c) => c.caixa)),
      el('div', { class: 'pc-cd' }, [cdValor, cdTexto]),
      el('fieldset', { class: 'pc-auto' }, [
        el('legend', { texto: 'Auto-Heal' }),
        el('label', { class: 'pc-linha' }, [ativa, 'Ativar auto-heal']),
        // The number sits outside the label so that it is not part of the slider's name.
        el('div', { class: 'pc-linha' }, [el('label', { class: 'pc-rotulo-limiar' }, ['Usar quando vida <', limiar]), limiarTexto]),
        el('label', { class: 'pc-linha' }, ['Pocao minima:', minimo]),
        el('div', { class: 'pc-stats' }, [disparos.linha, usadas.linha, curado.linha]),
      ]),
      mensagens,
    ]),
  );

  limiar.addEventListener('input', () => {
    limiarTexto.textContent = `${limiar.value}%`;
  });
  limiar.addEventListener('change', () => configura({ threshold: Number(limiar.value) / 100 }));
  ativa.addEventListener('change', () => configura({ enabled: ativa.checked }));
  minimo.addEventListener('change', () => configura({ minTier: minimo.value }));

  function mostraErro(texto) {
    const linha = el('div', { class: 'pc-erro', texto });
    mensagens.append(linha);
    setTimeout(() => linha.remove(), MENSAGEM_MS);
  }

  function bebe(id) {
    if (!jogo.command) {
      const r = usePotion(jogo.potions, id, jogo.heroi.hp, maxHp());
      if (r.erro) {
        mostraErro(r.erro);
        return;
      }
      jogo.heroi.hp = r.novo;
      jogo.heroi.flash = 0.5;
      desenha();
      return;
    }
    jogo.command('usePotion', { tier: id }).then((r) => r?.erro && mostraErro(r.erro));
  }

  function configura(patch) {
    if (!jogo.command) {
      if (!configAutoHeal(jogo.potions, patch).ok) mostraErro(CONFIG_INVALIDA);
      sincroniza();
      return;
    }
    pendentes++;
    jogo.command('configPotion', patch).then((r) => {
      pendentes--;
      if (r?.erro) mostraErro(r.erro);
      // The reply's state was drawn while this request still counted; a refused change must
      // now give way to the saved settings.
      sincroniza();
    });
  }

  function sincroniza() {
    const foco = document.activeElement === limiar ? 'limiar' : document.activeElement === minimo ? 'minimo' : null;
    const c = controlesDoAutoHeal(jogo.potions?.autoHeal, { pendentes, foco });
    if (c.enabled !== undefined) ativa.checked = c.enabled;
    if (c.limiar !== undefined) {
      limiar.value = String(c.limiar);
      poeTexto(limiarTexto, `${c.limiar}%`);
    }
    if (c.minTier !== undefined) minimo.value = c.minTier;
  }

  function desenha() {
    const p = jogo.potions;
    poeTexto(total, String(totalPotions(p)));
    const cd = estadoDoCooldown(p?.cooldown);
    for (const [i, id] of POTION_IDS.entries()) celulas[i].pinta(potionCount(p, id), cd.fracao > 0);
    cdValor.style.width = `${(cd.fracao * 100).toFixed(1)}%`;
    poeTexto(cdTexto, cd.texto);
    const s = p?.stats ?? {};
    poeTexto(disparos.valor, String(s.autoTriggers ?? 0));
    poeTexto(usadas.valor, String(s.used ?? 0));
    poeTexto(curado.valor, String(Math.round(s.healed ?? 0)));
    sincroniza();
  }

  return { desenha };
}
