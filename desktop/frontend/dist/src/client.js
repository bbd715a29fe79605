// The in-game screen: the 1200 × 800 client box with the strip, the HUD, the hunt controls, the
// log, the side tabs and the overlays. The server simulates; the shell applies each state it
// sends to the page's own record, redraws what changed and turns clicks and keys into commands.
import { buildCharacter, lookInicial } from './art/heroes.js';
import { temaDoMapa } from './art/map-themes.js';
import { pedeRanking } from './engine/api.js';
import { connectGame } from './engine/connection.js';
import { criaFeira } from './engine/feira.js';
import { createLoop } from './engine/loop.js';
import { advanceVisualFrame, resolveAnimDe, setAnim } from './game/hero-clips.js';
import { emCasa } from './game/hideout.js';
import { formataTempo } from './game/hunt-analyser.js';
import { HUNTS } from './game/hunts.js';
import { criarMercado } from './game/market/index.js';
import { escapa } from './game/markup.js';
import { POTION_IDS } from './game/potions.js';
import { ABATES_ATE_CHEFE, createGame, TICK } from './game/state.js';
import { statsLembrados } from './game/stats-cache.js';
import { createAnalyser } from './ui/analyser.js';
import { createAttributesUI } from './ui/attributes-ui.js';
import { createCharSelect } from './ui/char-select.js';
import { createFichaCombate } from './ui/combat-sheet.js';
import { el } from './ui/dom.js';
import { createHideoutUI } from './ui/hideout.js';
import { createHuntSelect } from './ui/hunt-select.js';
import { criaEscritor, criaHud, linhaDoChefe } from './ui/hud.js';
import { createInventoryUI } from './ui/inventory-ui.js';
import { createLogPanel } from './ui/log-panel.js';
import { createMarketUI } from './ui/market-ui.js';
import { createPotionsUI } from './ui/potions-ui.js';
import { createRankingUI } from './ui/ranking-ui.js';
import { createServerStatus } from './ui/server-status.js';
import { fechaDetalhes } from './ui/skill-details.js';
import {
  criaSomDasSkills, criaSomDeJoia, criaSomDosAtaquesBasicos, criaSomDosBosses, definirSomLigado, somLigado,
} from './ui/sons.js';
import { createSkillHud } from './ui/skill-hud.js';
import { assinaturaDaCasa, assinaturaDasPocoes, assinaturaDoInventario, criaAssinaturas } from './ui/signatures.js';
import { aplicaEstado } from './ui/state-apply.js';
import { createStrip } from './ui/strip.js';
import { zoomDaJanela } from './ui/zoom.js';

const POLL_NA_HUNT = 250;
const POLL_PARADO = 1000;
const CHAVE_DO_MAPA = 'palework-map';
const CELEBRACAO_MS = 6000;
const PAINEIS_DE_TEXTO_S = 0.25;
// A map that failed to load is tried again after a wait that doubles, up to a minute.
const ESPERA_DO_MAPA_MS = 2000;
const ESPERA_DO_MAPA_MAX_MS = 60_000;

/** The wait before loading a map again after `falhas` failures in a row. */
export const esperaDoMapa = (falhas) => Math.min(ESPERA_DO_MAPA_MAX_MS, ESPERA_DO_MAPA_MS * 2 ** falhas);

const OVERLAYS = [
  ['mercado', 'mercado-aberto'],
  ['atributos', 'atributos-aberto'],
  ['bot-config', 'bot-aberto'],
  ['ranking', 'ranking-aberto'],
  ['arena', 'arena-aberta'],
  ['selecao', 'selecao-aberta'],
];

const botao = (id, texto, extra = {}) => el('button', { type: 'button', id, texto, ...extra });

function montaLayout(usuario) {
  const hudNum = (rotulo, id) => el('span', { class: 'hud-num' }, [el('small', { texto: rotulo }), el('b', { id })]);
  const aba = (texto, alvo, selecionada) =>
    el('button', {
      type: 'button', class: 'aba', role: 'tab', texto, 'data-alvo': alvo, 'aria-selected': String(selecionada),
    });

  const marca = el('div', { class: 'marca' }, [
    el('img', { src: '/assets/brand/logo.png', alt: 'Logo Vellumhold', width: 70, height: 38 }),
    el('span', { class: 'marca-nome', texto: 'VELLUMHOLD' }),
    // In the desktop window the menu's switch is the only one.
    botao('bt-som', 'Som ligado', { hidden: !location.pathname.startsWith('/gameplay'), 'aria-pressed': 'false' }),
    el('span', { id: 'server-status', class: 'server-status' }),
  ]);
  const topo = el('div', { class: 'topo' }, [
    el('div', { id: 'hud-conta', class: 'hud-conta' }, [
      el('b', { texto: usuario }),
      botao('bt-chars', 'Trocar personagem', { title: 'Voltar para a tela de seleção de personagem' }),
      botao('bt-sair', 'Sair'),
    ]),
    el('b', { id: 'hud-cls', class: 'hud-cls' }),
    hudNum('LV', 'hud-lv'),
    hudNum('STAGE', 'hud-stage'),
    hudNum('OURO', 'hud-ouro'),
    el('span', { class: 'topo-espaco' }),
    el('button', { type: 'button', id: 'bt-attr' }, ['Atributos', el('span', { id: 'bt-attr-n', class: 'pontos' })]),
    botao('bt-mercado', 'Mercado'),
    botao('bt-ranking', 'Ranking'),
    botao('bt-arena', 'Arena'),
    botao('bt-pausa', 'Pausar', { disabled: true }),
    botao('bt-vel', '1.1x'),
    botao('bt-auto', 'Auto-equipar', { hidden: true }),
  ]);

  const barra = (id, classe) => el('div', { class: `barra ${classe}` }, [el('div', { id, class: 'barra-valor' })]);
  const painelAnalise = el('div', { class: 'painel painel-analise' }, [
    el('div', { class: 'abas', role: 'tablist' }, [aba('Hunt analyser', 'pane-hunt', true), aba('Registro', 'pane-log', false)]),
    el('div', { id: 'pane-hunt', class: 'pane', role: 'tabpanel' }),
    el('div', { id: 'pane-log', class: 'pane', role: 'tabpanel', hidden: true }, [el('div', { id: 'log', class: 'log' })]),
  ]);
  const jogoCol = el('div', { class: 'col-jogo' }, [
    el('div', { class: 'mapa-barra' }, [
      el('label', { class: 'rotulo', for: 'map-select', texto: 'EXPEDIÇÃO' }),
      el('select', { id: 'map-select' }),
      el('span', { id: 'map-climate', class: 'clima', texto: 'Carregando mapa…' }),
      el('span', { id: 'map-progress', class: 'progresso' }),
    ]),
    el('div', { class: 'expedicao' }, [
      botao('go-hunt', 'Go hunt', { disabled: true, class: 'principal' }),
      botao('extract', 'Extrair · voltar para casa', { hidden: true }),
      el('label', { class: 'auto-next' }, [el('input', { type: 'checkbox', id: 'auto-next', checked: true }), 'Próxima hunt automática']),
      el('a', { id: 'bt-bot', href: '#', texto: 'Configurar bot' }),
      el('span', { id: 'hunt-progress', class: 'hunt-progress' }),
    ]),
    el('div', { id: 'boss-profile', class: 'boss-profile' }),
    el('div', { class: 'faixa-caixa' }, [
      el('canvas', { id: 'faixa' }),
      el('div', { class: 'hud-barras' }, [
        el('div', { class: 'barra barra-hp' }, [el('div', { id: 'bar-hp', class: 'barra-valor' }), el('span', { id: 'txt-hp' })]),
        el('div', { id: 'barra-mana', class: 'barra barra-mana', hidden: true }, [
          el('div', { id: 'bar-mana', class: 'barra-valor' }),
          el('span', { id: 'txt-mana' }),
        ]),
        barra('bar-xp', 'barra-xp'),
      ]),
      el('div', { id: 'skill-bar', class: 'skill-bar' }),
    ]),
    el('div', { id: 'hideout-panel', class: 'painel' }),
    painelAnalise,
  ]);
  const lado = el('div', { class: 'col-lado' }, [
    el('div', { class: 'abas', role: 'tablist' }, [
      aba('Equipamento', 'pane-inv', true),
      aba('Pocoes', 'pane-potions', false),
      aba('Heroi', 'pane-heroi', false),
    ]),
    el('div', { id: 'pane-inv', class: 'pane', role: 'tabpanel' }),
    el('div', { id: 'pane-potions', class: 'pane', role: 'tabpanel', hidden: true }),
    el('div', { id: 'pane-heroi', class: 'pane', role: 'tabpanel', hidden: true }),
  ]);
  const caixa = el('div', { class: 'cliente' }, [
    marca,
    topo,
    el('div', { class: 'corpo' }, [jogoCol, lado]),
    el('div', { id: 'save-status', class: 'save-status', role: 'status', texto: 'Conectando ao servidor…' }),
    ...OVERLAYS.map(([id]) => el('div', { id, class: `overlay overlay-${id}` })),
  ]);
  const ids = Object.fromEntries([...caixa.querySelectorAll('[id]')].map((e) => [e.id, e]));
  return { caixa, ids, painelAnalise };
}

/**
 * @param {HTMLElement} raiz
 * @param {{auth: object, conta: {usuario: string}}} ctx
 */
export function bootClient(raiz, ctx) {
  const limpezas = [];
  const ouve = (alvo, evento, f) => {
    alvo.addEventListener(evento, f);
    limpezas.push(() => alvo.removeEventListener(evento, f));
  };
  const depois = (f, ms) => {
    const id = setTimeout(f, ms);
    limpezas.push(() => clearTimeout(id));
  };

  const ajustaZoom = () =>
    document.documentElement.style.setProperty('--zoom', String(zoomDaJanela(innerWidth, innerHeight)));
  ajustaZoom();
  const { caixa, ids, painelAnalise } = montaLayout(ctx.conta?.usuario ?? '');
  const pagina = el('div', { class: 'pagina-cliente' }, [caixa]);
  raiz.replaceChildren(pagina);
  limpezas.push(createServerStatus(ids['server-status']).stop);

  const jogo = createGame('warrior');
  jogo.look = lookInicial('warrior');
  const faixa = createStrip(ids.faixa, jogo);
  let sheet = buildCharacter(jogo.cls, jogo.look);
  const seletor = createHuntSelect(ids['map-select']);
  seletor.atualiza(jogo.hideout.unlocked);
  try {
    const lembrado = localStorage.getItem(CHAVE_DO_MAPA);
    const primeira = HUNTS.findIndex((h) => h.mapa === lembrado);
    if (primeira >= 0) seletor.indice = primeira;
  } catch {
    // Storage may be unavailable; the first hunt stays selected.
  }
  jogo.mercado = criarMercado();
  jogo.feira = criaFeira();
  const log = createLogPanel(ids.log);
  const pintaHud = criaHud({
    cls: ids['hud-cls'], lv: ids['hud-lv'], stage: ids['hud-stage'], ouro: ids['hud-ouro'],
    barHp: ids['bar-hp'], txtHp: ids['txt-hp'], barraMana: ids['barra-mana'], barMana: ids['bar-mana'],
    txtMana: ids['txt-mana'], barXp: ids['bar-xp'],
  });
  const escreve = criaEscritor();
  const mudou = criaAssinaturas();
  // Panels of later screens mount here: the first three redraw when their signature changes,
  // `heroi` panels when the class or the look changes, `estado` panels see every state, `texto`
  // panels refresh four times a second.
  const paineis = { inventario: [], casa: [], pocoes: [], heroi: [], estado: [], texto: [] };
  // Each compares a state with the one before, so every state goes through them.
  const vigiasDeSom = [criaSomDeJoia(), criaSomDasSkills(), criaSomDosAtaquesBasicos(), criaSomDosBosses()];

  let pronto = false;
  let destruido = false;
  let mapaMostrado = null;
  let falhasDoMapa = 0;
  let chefeDe = null;

  // Overlays: one class on the client box each.
  const aberto = (id) => caixa.classList.contains(OVERLAYS.find(([o]) => o === id)[1]);
  function mostra(id, sim) {
    // A screen not mounted yet would open as an empty cover over the whole client.
    if (sim && !ids[id].hasChildNodes()) return;
    caixa.classList.toggle(OVERLAYS.find(([o]) => o === id)[1], sim);
  }

  const canal = connectGame(aoEstado, aoStatus, {
    intervalo: () =>
      document.visibilityState === 'visible' && jogo.hideout?.location === 'dungeon' ? POLL_NA_HUNT : POLL_PARADO,
  });
  jogo.command = canal.command;
  jogo.zerarSessao = () => canal.command('resetHunt', {});

  const selecao = createCharSelect(ids.selecao, jogo, {
    selecionar: (id, extract) => canal.command('charSelect', { id, extract }),
    criar: (nick, cls) => canal.command('charCreate', { nick, cls }),
    apagar: (id, nick) => canal.command('charDelete', { id, nick }),
    fechar: () => abreSelecao(false),
    sair: () => globalThis.PALEWORK_AUTH?.sair(),
  });
  function abreSelecao(sim) {
    if (sim) {
      abreMercado(false);
      mostra('atributos', false);
      mostra('selecao', true);
      selecao.abrir();
    } else {
      mostra('selecao', false);
      selecao.parar();
    }
  }

  const inventario = createInventoryUI(ids['pane-inv'], jogo);
  const pocoes = createPotionsUI(ids['pane-potions'], jogo, () => statsLembrados(jogo));
  const ficha = createFichaCombate(pagina, jogo, () => statsLembrados(jogo));
  const barraDeSkills = createSkillHud(ids['skill-bar'], jogo, { stats: () => statsLembrados(jogo) });
  const analise = createAnalyser(ids['pane-hunt'], jogo);
  const atributos = createAttributesUI(ids.atributos, jogo, {
    stats: () => statsLembrados(jogo),
    gastar: (id) => canal.command('attr', { id }),
    fechar: () => mostra('atributos', false),
  });
  const ranking = createRankingUI(ids.ranking, jogo, { buscar: pedeRanking, fechar: () => mostra('ranking', false) });
  const mercado = createMarketUI(ids.mercado, jogo, jogo.mercado);
  mercado.fechar = () => abreMercado(false);
  // Every way in or out goes through here, so the screen always knows whether it shows.
  function abreMercado(sim) {
    if (sim && !emCasa(jogo)) return;
    mostra('mercado', sim);
    ids['bt-mercado'].setAttribute('aria-pressed', String(aberto('mercado')));
    mercado.aberto(aberto('mercado'));
  }
  const desenhaMercado = () => {
    if (aberto('mercado')) mercado.desenha();
  };
  // The hook the game rules call when they change the inventory themselves.
  jogo.aoMudarInventario = () => {
    inventario.desenha();
    pocoes.desenha();
    desenhaMercado();
  };
  paineis.inventario.push(() => inventario.desenha());
  paineis.pocoes.push(() => pocoes.desenha());
  paineis.estado.push(() => ficha.atualiza(), desenhaMercado);
  paineis.texto.push(() => {
    if (!emCasa(jogo)) analise.desenha();
    desenhaMercado();
    if (aberto('atributos')) atributos.desenha();
  });

  const loop = createLoop({
    tickDuracao: TICK,
    aoTick: () => {},
    aoRender,
    estaRodando: () => false,
    velocidade: () => jogo.velocidade,
  });
  faixa.ajusta(sheet);
  setAnim(jogo.heroi, 'idle');
  jogo.hunt.inicio = Date.now();
  jogo.rodando = false;
  loop.sincroniza();
  log.registra('<span class="dim">Client iniciado.</span>');
  log.desenha(jogo);
  const casaUI = createHideoutUI(ids['hideout-panel'], jogo);
  paineis.casa.push(() => casaUI.draw());

  ouve(globalThis, 'resize', () => {
    ajustaZoom();
    faixa.ajusta(sheet);
  });

  // Expedition controls and the top bar.
  const comando = (acao, args = {}) => canal.command(acao, args);
  ouve(ids['go-hunt'], 'click', () => comando('go', { index: seletor.indice }));
  ouve(ids.extract, 'click', () => comando('extract'));
  ouve(ids['auto-next'], 'change', () => comando('autoNext', { value: ids['auto-next'].checked }));
  ouve(ids['bt-pausa'], 'click', () => comando('pause'));
  ouve(ids['bt-vel'], 'click', () => comando('speed'));
  ouve(ids['bt-auto'], 'click', () => comando('autoEquip'));
  ouve(ids['bt-chars'], 'click', () => abreSelecao(true));
  ouve(ids['bt-sair'], 'click', () => globalThis.PALEWORK_AUTH?.sair());
  ouve(ids['bt-bot'], 'click', (e) => {
    e.preventDefault();
    mostra('bot-config', !aberto('bot-config'));
  });
  ouve(ids['bt-attr'], 'click', () => {
    mostra('atributos', !aberto('atributos'));
    if (aberto('atributos')) atributos.desenha();
  });
  ouve(ids['bt-mercado'], 'click', () => abreMercado(!aberto('mercado')));
  ouve(ids['bt-ranking'], 'click', () => {
    abreMercado(false);
    mostra('atributos', false);
    mostra('ranking', !aberto('ranking'));
    if (aberto('ranking')) ranking.abrir();
  });
  ouve(ids['bt-arena'], 'click', () => {
    abreMercado(false);
    for (const o of ['atributos', 'ranking']) mostra(o, false);
    mostra('arena', !aberto('arena'));
  });
  const mostraSom = () => {
    const ligado = somLigado();
    escreve.texto(ids['bt-som'], ligado ? 'Som ligado' : 'Som desligado');
    ids['bt-som'].setAttribute('aria-label', ligado ? 'Desligar som' : 'Ligar som');
    ids['bt-som'].setAttribute('aria-pressed', String(!ligado));
  };
  mostraSom();
  ouve(ids['bt-som'], 'click', () => {
    definirSomLigado(!somLigado());
    mostraSom();
  });
  ouve(ids['map-select'], 'change', () => {
    mostraCompletado();
    falhasDoMapa = 0;
  });

  // Tabs: each tab shows its pane and hides its siblings'.
  for (const grupo of caixa.querySelectorAll('.abas')) {
    ouve(grupo, 'click', (e) => {
      const aba = e.target.closest('[data-alvo]');
      if (!aba) return;
      for (const outra of grupo.querySelectorAll('[data-alvo]')) {
        const sim = outra === aba;
        outra.setAttribute('aria-selected', String(sim));
        ids[outra.dataset.alvo].hidden = !sim;
      }
    });
  }

  ouve(document, 'keydown', (e) => {
    if (e.key === 'Escape') {
      abreMercado(false);
      for (const o of ['ranking', 'arena', 'atributos']) mostra(o, false);
      return;
    }
    const n = Number(e.key);
    if (!Number.isInteger(n) || n < 1 || n > POTION_IDS.length || e.key.length !== 1) return;
    if (e.target instanceof Element && e.target.closest('input, select, textarea')) return;
    e.preventDefault();
    comando('usePotion', { tier: POTION_IDS[n - 1] });
  });

  function mostraCompletado() {
    const vezes = jogo.hideout.completed?.[seletor.indice] ?? 0;
    escreve.texto(ids['map-progress'], emCasa(jogo) && vezes > 0 ? `✓ Completado ${vezes}x` : '');
  }

  // The climate line's text and, when given, its colour, written only when they change.
  function poeClima(texto, cor) {
    escreve.texto(ids['map-climate'], texto);
    if (cor !== undefined) escreve.estilo(ids['map-climate'], 'color', cor);
  }

  // At home the strip shows the cabin, whose art comes with the map's load: the load runs there
  // too, but only a hunt's map shows its loading on the climate line.
  async function mudaMapa(id) {
    mapaMostrado = id;
    const naHunt = () => !emCasa(jogo);
    if (naHunt()) {
      ids['map-select'].disabled = true;
      poeClima('Carregando…');
    }
    try {
      const ativo = await faixa.selectMap(id);
      if (destruido || !ativo) return;
      falhasDoMapa = 0;
      if (!naHunt()) return;
      const tema = temaDoMapa(id);
      poeClima(tema.climate, tema.accent);
      try {
        localStorage.setItem(CHAVE_DO_MAPA, id);
      } catch {
        // Not remembering the map is harmless.
      }
    } catch (e) {
      console.error(e);
      if (naHunt()) poeClima('Falha ao carregar. Selecione para tentar novamente.');
      // Tried again after a wait that grows, never on every state.
      depois(() => {
        if (mapaMostrado === id) mapaMostrado = null;
      }, esperaDoMapa(falhasDoMapa++));
    } finally {
      if (!destruido) ids['map-select'].disabled = naHunt();
    }
  }

  function celebraDesbloqueio() {
    const hunt = HUNTS[jogo.hideout.unlocked];
    ids['map-select'].classList.add('newly-unlocked');
    depois(() => ids['map-select'].classList.remove('newly-unlocked'), CELEBRACAO_MS);
    log.registra(
      `<b class="gold">🎉 Nova hunt desbloqueada!</b> <span style="color:${temaDoMapa(hunt.mapa).accent}">${escapa(hunt.name)} · Tier ${hunt.tier}</span>`,
    );
  }

  function aoEstado(estado) {
    if (destruido) return;
    const desbloqueioAntes = jogo.hideout.unlocked;
    const { trocouClasse, trocouAparencia } = aplicaEstado(jogo, estado, {
      agora: performance.now(),
      resolveAnim: resolveAnimDe,
    });
    // A record without a look of its own wears its class's colours.
    if (trocouClasse && !Object.hasOwn(estado, 'look')) jogo.look = lookInicial(jogo.cls);
    // Class and look are what the hero's sheet and the appearance panels show.
    const trocouHeroi = trocouClasse || trocouAparencia;
    if (trocouHeroi) {
      sheet = buildCharacter(jogo.cls, jogo.look);
      faixa.ajusta(sheet);
    }
    const casa = jogo.hideout;
    const naCasa = emCasa(jogo);
    if (jogo.mapId !== mapaMostrado) mudaMapa(jogo.mapId);

    ids['map-select'].disabled = !naCasa;
    seletor.atualiza(casa.unlocked);
    if (!pronto || !naCasa) seletor.indice = casa.huntIndex;
    else if (seletor.indice > casa.unlocked) seletor.indice = 0;
    // The first state is not a change: only a later one celebrates.
    if (pronto && naCasa && casa.unlocked > desbloqueioAntes) celebraDesbloqueio();
    if (naCasa) poeClima('HOME · zona segura', '');
    else if (mapaMostrado === jogo.mapId && ids['map-climate'].textContent !== 'Carregando…') {
      poeClima(temaDoMapa(jogo.mapId).climate);
    }
    mostraCompletado();

    ids['go-hunt'].hidden = !naCasa;
    ids['go-hunt'].disabled = !naCasa;
    ids.extract.hidden = naCasa;
    ids['auto-next'].checked = casa.autoNext !== false;
    escreve.texto(ids['hunt-progress'], progressoDaHunt(jogo));

    painelAnalise.hidden = naCasa;
    ids['bt-mercado'].disabled = !naCasa;
    ids['bt-pausa'].disabled = naCasa;
    escreve.texto(ids['bt-pausa'], jogo.rodando ? 'Pausar' : 'Continuar');
    escreve.texto(ids['bt-vel'], `${jogo.velocidade}x`);
    if (!naCasa && aberto('mercado')) abreMercado(false);

    const assinaturaDoInv = assinaturaDoInventario(jogo);
    if (mudou('inventario', assinaturaDoInv)) for (const p of paineis.inventario) p(jogo);
    if (mudou('casa', assinaturaDaCasa(jogo, assinaturaDoInv))) for (const p of paineis.casa) p(jogo);
    if (mudou('pocoes', assinaturaDasPocoes(jogo))) for (const p of paineis.pocoes) p(jogo);
    if (trocouHeroi) for (const p of paineis.heroi) p(jogo);
    for (const p of paineis.estado) p(jogo);
    for (const vigia of vigiasDeSom) vigia(estado);
    log.desenha(jogo);

    if (!pronto) {
      pronto = true;
      abreSelecao(true);
    } else if (aberto('selecao')) {
      selecao.desenha();
    }
  }

  function aoStatus(texto, erro) {
    if (destruido) return;
    escreve.texto(ids['save-status'], texto);
    ids['save-status'].classList.toggle('erro', erro);
    if (erro) ids['go-hunt'].disabled = true;
  }

  let acumuladoDeTexto = 0;
  function aoRender(dt) {
    if (destruido) return;
    const S = statsLembrados(jogo);
    const h = jogo.heroi;
    if (h.anim && jogo.rodando) {
      const ritmo = h.estado === 'attacking' ? S.ritmo : 1;
      h.at = advanceVisualFrame(h.at, h.anim, dt, jogo.velocidade * ritmo);
    }
    if (!aberto('mercado') && !aberto('arena')) {
      faixa.render(sheet, false, dt);
      barraDeSkills.desenha();
    }
    pintaHud(jogo, S);
    pintaChefe();
    acumuladoDeTexto += dt;
    if (acumuladoDeTexto >= PAINEIS_DE_TEXTO_S) {
      acumuladoDeTexto = 0;
      for (const p of paineis.texto) p(jogo);
      const pontos = h.pontos ?? 0;
      escreve.texto(ids['bt-attr-n'], pontos > 0 ? String(pontos) : '');
      if (ids['bt-attr'].classList.contains('tem-ponto') !== pontos > 0) ids['bt-attr'].classList.toggle('tem-ponto');
    }
  }

  function pintaChefe() {
    const indice = emCasa(jogo) ? seletor.indice : jogo.hideout.huntIndex;
    const hunt = HUNTS[indice] ?? HUNTS[0];
    if (hunt === chefeDe) return;
    chefeDe = hunt;
    const { texto, titulo } = linhaDoChefe(hunt);
    ids['boss-profile'].textContent = texto;
    ids['boss-profile'].title = titulo;
  }

  let destruindo = false;
  return {
    jogo,
    loop,
    formataTempo,
    /**
     * Later screens mount their panels here: `redesenha(jogo)` runs now and then whenever the
     * panel's kind says (its signature changed, class or look changed, every state, or four times
     * a second).
     * @param {'inventario'|'casa'|'pocoes'|'heroi'|'estado'|'texto'} tipo
     */
    montaPainel(tipo, redesenha) {
      paineis[tipo].push(redesenha);
      redesenha(jogo);
    },
    destroy() {
      if (destruindo) return;
      destruindo = true;
      destruido = true;
      canal.stop();
      loop.parar();
      selecao.parar();
      ficha.destroy();
      fechaDetalhes();
      for (const limpa of limpezas.splice(0)) limpa();
    },
  };
}

function progressoDaHunt(jogo) {
  if (emCasa(jogo)) return '';
  if (jogo.inimigos.some((f) => f.subBoss && !(f.morto > 0) && !f.sumiu)) return 'Matriarca Âmbar · Sub-boss · Anel 10%';
  const abates = Math.min(jogo.killsNoStage ?? 0, ABATES_ATE_CHEFE);
  return `${abates}/${ABATES_ATE_CHEFE} · ${abates >= ABATES_ATE_CHEFE ? 'Chefe' : 'Abates'}`;
}
