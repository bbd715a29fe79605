// The ranking overlay: the server's characters by level, with filters. Loads run beside the
// command queue and may overlap; each answer is applied when it arrives, and a failed one keeps
// the last good list on screen with the error under it.
import { CLASS_IDS, CLASSES } from '../game/classes.js';
import { el, poeTexto } from './dom.js';

const ESPERA_DA_BUSCA_MS = 300;
const SEM_NOME = '(sem nome)';

const nomeDe = (nick) => nick || SEM_NOME;
const nomeDaClasse = (cls) => CLASSES[cls]?.nome ?? cls;

/** The top line: the server's highest character, or empty without one. */
export function linhaDoTopo(resposta) {
  const t = resposta?.topo;
  return t ? `maior nivel: ${nomeDe(t.nick)} · ${nomeDaClasse(t.cls)} · Lv ${t.nivel}` : '';
}

/** The status line's text and whether it shows an error. */
export function linhaDeStatus({ resposta, carregando, erro }) {
  if (erro) return { texto: erro, falha: true };
  if (carregando) return { texto: 'atualizando…', falha: false };
  if (!resposta) return { texto: '', falha: false };
  return { texto: `${resposta.total} personagens no placar · mostrando ate ${resposta.limite}`, falha: false };
}

/** A level box's text for the filter: null when empty. */
const nivelDaCaixa = (caixa) => (caixa.value.trim() === '' ? null : caixa.value.trim());

function linhaDoRanking(l) {
  const classe = el('span', { class: 'rk-classe', texto: `${nomeDaClasse(l.cls)} · #${l.posicaoClasse} da classe` });
  if (CLASSES[l.cls]) classe.style.color = CLASSES[l.cls].cor;
  return el('li', { class: l.meu ? 'rk-linha rk-meu' : 'rk-linha' }, [
    el('span', { class: 'rk-pos', texto: `#${l.posicao}` }),
    el('span', { class: 'rk-nick', texto: nomeDe(l.nick) }),
    classe,
    el('span', { class: 'rk-nivel', texto: `Lv ${l.nivel}` }),
    el('span', { class: 'rk-tier', texto: `tier ${l.tier}` }),
  ]);
}

/**
 * Builds the overlay in `host`.
 * @param {HTMLElement} host
 * @param {object} _jogo the page's game record (the server marks the viewer's rows itself)
 * @param {{buscar: (filtro: object) => Promise<object>, fechar: () => void}} api `buscar`
 *   resolves with the ranking page or `{erro}`, never rejects
 * @returns {{desenha: () => void, abrir: () => void}}
 */
export function createRankingUI(host, _jogo, api) {
  const info = el('div', { class: 'rk-info' });
  const fechar = el('button', { type: 'button', class: 'btn-mini', texto: 'Fechar' });
  const classe = el('select', { class: 'rk-select', 'aria-label': 'Classe' }, [
    el('option', { value: '', texto: 'todas as classes' }),
    ...CLASS_IDS.map((id) => el('option', { value: id, texto: CLASSES[id].nome })),
  ]);
  const caixaDeNivel = (placeholder, rotulo) =>
    el('input', { type: 'number', min: '1', max: '999', step: '1', placeholder, 'aria-label': rotulo, class: 'rk-nivel-caixa' });
  const nivelMin = caixaDeNivel('1', 'Nivel minimo');
  const nivelMax = caixaDeNivel('100', 'Nivel maximo');
  const busca = el('input', {
    type: 'search', maxLength: 40, placeholder: 'buscar nome...', 'aria-label': 'Buscar nome', class: 'rk-busca',
  });
  const atualizar = el('button', { type: 'button', texto: 'Atualizar' });
  const meus = el('section', { class: 'rk-meus', hidden: true });
  const lista = el('div', { class: 'rk-lista' });
  const status = el('div', { class: 'rk-status', role: 'status' });

  host.replaceChildren(
    el('div', { class: 'janela-sobre rk-janela', role: 'dialog', 'aria-label': 'Ranking' }, [
      el('div', { class: 'rk-cabeca' }, [
        el('span', { class: 'rk-marca', texto: 'RANKING' }),
        el('h2', { class: 'rk-titulo', texto: 'Maiores do servidor' }),
        fechar,
      ]),
      info,
      el('div', { class: 'rk-filtros' }, [
        classe,
        el('label', { class: 'rk-rotulo' }, ['nivel', nivelMin]),
        el('label', { class: 'rk-rotulo' }, ['ate', nivelMax]),
        busca,
        atualizar,
      ]),
      meus,
      lista,
      status,
    ]),
  );

  let resposta = null;
  let erro = null;
  // Loads may overlap: the status says "atualizando…" while any is out.
  let pendentes = 0;
  let desenhada;
  let espera = null;

  const filtro = () => ({
    cls: classe.value,
    nivelMin: nivelDaCaixa(nivelMin),
    nivelMax: nivelDaCaixa(nivelMax),
    busca: busca.value.trim(),
  });

  async function carrega() {
    clearTimeout(espera);
    espera = null;
    pendentes++;
    desenha();
    const r = await api.buscar(filtro());
    pendentes--;
    if (typeof r?.erro === 'string') {
      erro = r.erro;
    } else {
      erro = null;
      resposta = r;
    }
    desenha();
  }

  function desenhaLinhas() {
    if (!resposta) {
      lista.replaceChildren(el('p', { class: 'rk-vazio', texto: erro ?? 'Carregando o placar…' }));
      desenhada = undefined;
      return;
    }
    if (desenhada === resposta) return;
    desenhada = resposta;
    const proprios = resposta.meus ?? [];
    meus.hidden = proprios.length === 0;
    meus.replaceChildren(
      el('h3', { class: 'rk-meus-titulo', texto: 'Seus personagens' }),
      el('ol', { class: 'rk-linhas' }, proprios.map(linhaDoRanking)),
    );
    const linhas = resposta.linhas ?? [];
    lista.replaceChildren(
      linhas.length === 0
        ? el('p', { class: 'rk-vazio', texto: 'Ninguem com esse filtro ainda.' })
        : el('ol', { class: 'rk-linhas' }, linhas.map(linhaDoRanking)),
    );
  }

  function desenha() {
    poeTexto(info, linhaDoTopo(resposta));
    desenhaLinhas();
    const s = linhaDeStatus({ resposta, carregando: pendentes > 0, erro });
    poeTexto(status, s.texto);
    status.classList.toggle('rk-falha', s.falha);
  }

  fechar.addEventListener('click', () => api.fechar());
  host.addEventListener('click', (ev) => {
    if (ev.target === host) api.fechar();
  });
  classe.addEventListener('change', carrega);
  nivelMin.addEventListener('input', carrega);
  nivelMax.addEventListener('input', carrega);
  atualizar.addEventListener('click', carrega);
  busca.addEventListener('input', () => {
    clearTimeout(espera);
    espera = setTimeout(carrega, ESPERA_DA_BUSCA_MS);
  });

  return { desenha, abrir: carrega };
}
