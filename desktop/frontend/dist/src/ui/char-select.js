// Character selection: the account's characters on pedestals, entering with one, creating and
// deleting. The server owns every rule; this screen only asks and shows the answer. Nicks come
// from players and go into the page as text only.

import { wrapFrame } from '../art/frames.js';
import { groundOffset } from '../art/grounding.js';
import { buildCharacter, lookInicial } from '../art/heroes.js';
import { NICK_MAX } from '../game/auth/policy.js';
import { CLASSES, CLASS_IDS, classeDe } from '../game/classes.js';
import { el, poeTexto } from './dom.js';

const MAX_PADRAO = 5;
const SEM_NOME = '(sem nome)';
const COR_VAZIO = '#5b506a';
const COR_RESERVA = '#e3a44b';
const FONTE_PIX = 'Silkscreen, "Courier New", monospace';
const FPS = 6;

const PED_W = 136;
const PED_H = 176;
const CARTAO_W = 120;
const CARTAO_H = 112;

const TXT_EM_JOGO = 'Esse personagem está em jogo: entre com outro para apagar este.';
const TXT_EXTRACAO = 'Seu personagem atual voltará para casa com os itens da mochila antes da troca.';
const TXT_FALHA_TROCA = 'Não foi possível trocar agora. Tente novamente.';
const TXT_FALHA_APAGAR = 'Não foi possível apagar agora. Tente novamente.';
const TXT_FALHA_CRIAR = 'Não foi possível criar agora. Tente novamente.';
const TXT_AVISO_FIM =
  ' será apagado para sempre: nível, pontos, equipamento, mochila, ouro, poções, joias e o progresso das hunts. O baú da casa é da conta e continua. Não dá para desfazer.';

/** The account's characters, an empty list when the summary has not arrived. */
export const personagensDe = (conta) => (Array.isArray(conta?.personagens) ? conta.personagens : []);

/** Most characters the account may hold. */
export const maxDe = (conta) => (Number.isInteger(conta?.max) && conta.max > 0 ? conta.max : MAX_PADRAO);

/** The nick as shown: a nameless character still needs something on screen. */
export const nomeVisivel = (nick) => (nick == null || nick === '' ? SEM_NOME : String(nick));

/** Colour of a class; an empty place or a class without one gets the fallbacks. */
export const corDe = (cls) => (cls == null ? COR_VAZIO : (classeDe(cls).cor ?? COR_RESERVA));

/** Whether the current character is out on a hunt, so switching must extract it first. */
export const emHunt = (jogo) => jogo?.hideout?.location === 'dungeon';

/**
 * Id of the character in play, or null (right after login none is). The account's `ativo`
 * wins; the per-character flag covers a summary that names none.
 */
export function idEmJogo(conta) {
  const lista = personagensDe(conta);
  if (conta?.ativo != null && lista.some((p) => p.id === conta.ativo)) return conta.ativo;
  return lista.find((p) => p.ativo === true)?.id ?? null;
}

/**
 * What the pedestal row is built from. The place count is part of it, since a change of `max`
 * adds or removes empty places even when no character changed.
 */
export function assinaturaPersonagens(conta) {
  const lista = personagensDe(conta).map((p) => [p.id, p.nick, p.cls, p.nivel, p.look ?? null]);
  return JSON.stringify([maxDe(conta), lista]);
}

/** Keeps the selection while it is still a character, else falls back to the one in play, the first, or none. */
export function corrigeSelecao(selecionado, conta) {
  const lista = personagensDe(conta);
  if (selecionado != null && lista.some((p) => p.id === selecionado)) return selecionado;
  return idEmJogo(conta) ?? lista[0]?.id ?? null;
}

/** Switching away from a character that is hunting brings it home first, and the button says so. */
export function rotuloEntrar(conta, selecionado, naHunt) {
  return selecionado != null && selecionado !== idEmJogo(conta) && naHunt ? 'Extrair e entrar' : 'Entrar';
}

/**
 * State of the screen's buttons for an already corrected selection.
 * @returns {{entrar: {desabilitado: boolean, rotulo: string}, criar: {desabilitado: boolean},
 *   apagar: {desabilitado: boolean, titulo: string}, extracao: boolean, voltar: boolean}}
 *   `extracao`: show the notice that the current character goes home; `voltar`: show "Voltar ao jogo".
 */
export function estadoBotoes({ conta, selecionado, ocupado, naHunt }) {
  const ativo = idEmJogo(conta);
  const cheia = personagensDe(conta).length >= maxDe(conta);
  const semSelecao = selecionado == null;
  const ehAtivo = !semSelecao && selecionado === ativo;
  const rotulo = rotuloEntrar(conta, selecionado, naHunt);
  return {
    entrar: { desabilitado: semSelecao || ocupado, rotulo },
    criar: { desabilitado: cheia || ocupado },
    apagar: { desabilitado: semSelecao || ehAtivo || ocupado, titulo: ehAtivo ? TXT_EM_JOGO : '' },
    extracao: rotulo === 'Extrair e entrar',
    voltar: ativo != null,
  };
}

/** The deletion confirmation: the typed text, trimmed and non-empty, is the nick up to letter case. */
export function confirmacaoConfere(digitado, nick) {
  const texto = String(digitado ?? '').trim();
  return texto !== '' && texto.toLowerCase() === String(nick ?? '').toLowerCase();
}

/** The deletion warning for one character. */
export function avisoApagar(p) {
  return `${nomeVisivel(p.nick)} · ${classeDe(p.cls).nome} · Level ${p.nivel}${TXT_AVISO_FIM}`;
}

// "#rrggbb" with a two-digit alpha; other colour forms fall back to the gold, which is hex.
const comAlfa = (cor, aa) => (/^#[0-9a-f]{6}$/i.test(cor) ? cor : COR_RESERVA) + aa;

function elipse(ctx, x, y, rx, ry, cor) {
  ctx.fillStyle = cor;
  ctx.beginPath();
  ctx.ellipse(x, y, rx, ry, 0, 0, Math.PI * 2);
  ctx.fill();
}

function pintaPedestal(ctx, cor, aceso, t) {
  const { width: w, height: h } = ctx.canvas;
  const cx = w / 2;
  const topo = h - 30;
  if (aceso) {
    const brilho = ctx.createRadialGradient(cx, topo, 4, cx, topo, 0.55 * w);
    brilho.addColorStop(0, comAlfa(cor, '66'));
    brilho.addColorStop(1, comAlfa(cor, '00'));
    ctx.fillStyle = brilho;
    ctx.fillRect(0, 0, w, h);
  }
  ctx.fillStyle = '#1a1620';
  ctx.fillRect(cx - 44, topo, 88, 18);
  elipse(ctx, cx, topo + 18, 44, 7, '#2b2533');
  elipse(ctx, cx, topo, 44, 9, '#3b3345');
  elipse(ctx, cx, topo - 1, 38, 6.5, '#4c4258');
  ctx.save();
  ctx.globalAlpha = aceso ? 0.65 + 0.35 * Math.sin(3 * t) : 0.5;
  ctx.strokeStyle = aceso ? cor : COR_VAZIO;
  ctx.lineWidth = 1;
  ctx.beginPath();
  ctx.ellipse(cx, topo - 1, 26, 4.2, 0, 0, Math.PI * 2);
  ctx.stroke();
  ctx.restore();
}

/** The idle row's frames of a class in a look (the class's own look when none is stored). */
const quadrosOciosos = (cls, look) => buildCharacter(cls, look ?? lookInicial(cls)).rows[0].frames;

/** A hero's frame at `escala`, centred on `x`, its measured feet on `chao`, hard pixel edges. */
function pintaHeroi(ctx, frame, x, chao, escala, alfa) {
  const w = frame.width * escala;
  const h = frame.height * escala;
  ctx.save();
  ctx.imageSmoothingEnabled = false;
  ctx.globalAlpha = alfa;
  ctx.drawImage(frame, Math.round(x - w / 2), Math.round(chao + groundOffset(frame) * escala - h), w, h);
  ctx.restore();
}

/**
 * Builds the selection overlay in `host`.
 * @param {HTMLElement} host
 * @param {{conta?: object, hideout?: {location?: string}}} jogo local game record, read afresh on every call
 * @param {{selecionar(id: unknown, extract: boolean): Promise<object>, criar(nick: string, cls: string): Promise<object>,
 *   apagar(id: unknown, nick: string): Promise<object>, fechar(): void, sair(): void}} api
 * @returns {{desenha(): void, abrir(): void, parar(): void}}
 */
export function createCharSelect(host, jogo, api) {
  let selecionado = null;
  let classeEscolhida = CLASS_IDS[0];
  let ocupado = false;
  let pedestais = [];
  let assinatura = null;
  let animacao = null;
  let ouvindo = false;
  let alvoApagar = null;
  let focoAntes = null;

  const botao = (texto, classe, aoClicar) => {
    const b = el('button', { type: 'button', class: classe, texto });
    b.addEventListener('click', aoClicar);
    return b;
  };

  // Screen.
  const fila = el('div', { class: 'sel-fila' });
  const infoNome = el('div', { class: 'sel-info-nome' });
  const infoLinha = el('div', { class: 'sel-info-linha' });
  const infoDesc = el('p', { class: 'sel-info-desc' });
  const infoExtracao = el('p', { class: 'sel-info-extracao', texto: TXT_EXTRACAO, hidden: true });
  const erro = el('p', { class: 'sel-erro', role: 'alert' });
  const btCriar = botao('Criar personagem', 'sel-bt', () => abreCriacao());
  const btEntrar = botao('Entrar', 'sel-bt principal', () => entrar());
  const btApagar = botao('Apagar personagem', 'sel-bt sel-perigo', () => abreApagar());
  const btVoltar = botao('Voltar ao jogo', 'sel-bt sel-discreto', () => api.fechar());
  const btSair = botao('Sair da conta', 'sel-bt sel-discreto', () => api.sair());

  // Creation form.
  const campoNick = el('input', {
    type: 'text',
    class: 'sel-campo',
    maxLength: NICK_MAX,
    autocomplete: 'off',
    spellcheck: false,
  });
  const cartoes = CLASS_IDS.map((id) => {
    const c = CLASSES[id];
    const canvas = el('canvas', { class: 'sel-cartao-arte', width: CARTAO_W, height: CARTAO_H });
    const nome = el('strong', { class: 'sel-cartao-nome', texto: c.nome });
    nome.style.color = c.cor ?? COR_RESERVA;
    const b = el('button', { type: 'button', class: 'sel-cartao', 'aria-pressed': 'false' }, [
      canvas,
      nome,
      el('span', { class: 'sel-cartao-papel', texto: c.papel }),
    ]);
    b.addEventListener('click', () => {
      classeEscolhida = id;
      marcaClasse();
    });
    return { id, botao: b, ctx: canvas.getContext('2d'), quadros: null, pintado: null };
  });
  const descClasse = el('p', { class: 'sel-classe-desc' });
  const erroCriar = el('p', { class: 'sel-erro', role: 'alert' });
  const btCriarVoltar = botao('Voltar', 'sel-bt sel-discreto', () => fechaCriacao());
  const btCriarOk = botao('Criar', 'sel-bt principal', () => criar());
  const tituloCriar = el('h2', { class: 'sel-janela-titulo', id: 'sel-titulo-criar', texto: 'Novo personagem' });
  const janelaCriar = el('div', { class: 'sel-fundo', hidden: true }, [
    el('div', { class: 'sel-janela sel-janela-criar', role: 'dialog', 'aria-labelledby': tituloCriar.id }, [
      tituloCriar,
      el('label', { class: 'sel-rotulo' }, [el('span', { texto: 'Nome do personagem' }), campoNick]),
      el('div', { class: 'sel-cartoes' }, cartoes.map((c) => c.botao)),
      descClasse,
      erroCriar,
      el('div', { class: 'sel-botoes' }, [btCriarVoltar, btCriarOk]),
    ]),
  ]);

  // Deletion form.
  const aviso = el('p', { class: 'sel-aviso' });
  const campoConfirma = el('input', {
    type: 'text',
    class: 'sel-campo',
    maxLength: NICK_MAX,
    autocomplete: 'off',
    spellcheck: false,
  });
  const erroApagar = el('p', { class: 'sel-erro', role: 'alert' });
  const btApagarCancela = botao('Cancelar', 'sel-bt sel-discreto', () => fechaApagar());
  const btApagarOk = botao('Apagar para sempre', 'sel-bt sel-perigo', () => apagar());
  const janelaApagar = el('div', { class: 'sel-fundo', hidden: true }, [
    el('div', { class: 'sel-janela sel-janela-apagar', role: 'alertdialog', 'aria-label': 'Apagar personagem' }, [
      el('h2', { class: 'sel-janela-titulo', texto: 'Apagar personagem' }),
      aviso,
      el('label', { class: 'sel-rotulo' }, [el('span', { texto: 'Digite o nome do personagem para confirmar' }), campoConfirma]),
      erroApagar,
      el('div', { class: 'sel-botoes' }, [btApagarCancela, btApagarOk]),
    ]),
  ]);

  host.append(
    el('div', { class: 'sel-tela' }, [
      el('header', { class: 'sel-cabeca' }, [
        el('div', { class: 'sel-marca', texto: 'QUILLANMARCH' }),
        el('h1', { class: 'sel-titulo', texto: 'Selecione o personagem' }),
      ]),
      fila,
      el('section', { class: 'sel-info' }, [infoNome, infoLinha, infoDesc, infoExtracao]),
      erro,
      el('div', { class: 'sel-botoes' }, [btCriar, btEntrar, btApagar, btVoltar, btSair]),
    ]),
    janelaCriar,
    janelaApagar,
  );

  const criacaoAberta = () => !janelaCriar.hidden;
  const apagarAberto = () => !janelaApagar.hidden;

  function montaFila(conta) {
    const lista = personagensDe(conta);
    const lugares = Math.max(maxDe(conta), lista.length);
    pedestais = Array.from({ length: lugares }, (_, i) => {
      const p = lista[i];
      const canvas = el('canvas', { class: 'sel-pedestal-arte', width: PED_W, height: PED_H });
      const nome = el('div', { class: 'sel-pedestal-nome' });
      const sub = el('div', { class: 'sel-pedestal-sub' });
      const b = el('button', { type: 'button', class: 'sel-pedestal' }, [canvas, nome, sub]);
      // Only what the signature covers is kept, so a later state cannot disagree with the drawing.
      const pedestal = { botao: b, ctx: canvas.getContext('2d'), p: null, cor: COR_VAZIO, quadros: null, pintado: null };
      if (p) {
        pedestal.p = { id: p.id, nick: p.nick, cls: p.cls, nivel: p.nivel, look: p.look };
        pedestal.cor = corDe(p.cls);
        nome.textContent = nomeVisivel(p.nick);
        nome.style.color = pedestal.cor;
        sub.textContent = `${classeDe(p.cls).nome} · Lv ${p.nivel}`;
        b.addEventListener('click', () => {
          selecionado = p.id;
          desenha();
        });
        b.addEventListener('dblclick', () => {
          selecionado = p.id;
          entrar();
        });
      } else {
        b.classList.add('sel-pedestal-vazio');
        nome.textContent = 'Vazio';
        sub.textContent = 'criar personagem';
        b.addEventListener('click', () => abreCriacao());
      }
      return pedestal;
    });
    fila.replaceChildren(...pedestais.map((x) => x.botao));
  }

  function mostraInfo(conta, estado) {
    const p = personagensDe(conta).find((x) => x.id === selecionado);
    if (!p) {
      poeTexto(infoNome, '');
      poeTexto(infoLinha, '');
      poeTexto(infoDesc, '');
      infoExtracao.hidden = true;
      return;
    }
    const classe = classeDe(p.cls);
    poeTexto(infoNome, nomeVisivel(p.nick));
    infoNome.style.color = corDe(p.cls);
    poeTexto(infoLinha, `${classe.nome} · Level ${p.nivel}${p.id === idEmJogo(conta) ? ' · em jogo' : ''}`);
    poeTexto(infoDesc, classe.desc ?? '');
    infoExtracao.hidden = !estado.extracao;
  }

  function desenha() {
    const conta = jogo.conta;
    const nova = assinaturaPersonagens(conta);
    if (nova !== assinatura) {
      assinatura = nova;
      montaFila(conta);
    }
    selecionado = corrigeSelecao(selecionado, conta);
    for (const { botao: b, p } of pedestais) {
      if (p) b.setAttribute('aria-pressed', String(p.id === selecionado));
    }
    const estado = estadoBotoes({ conta, selecionado, ocupado, naHunt: emHunt(jogo) });
    mostraInfo(conta, estado);
    poeTexto(btEntrar, estado.entrar.rotulo);
    btEntrar.disabled = estado.entrar.desabilitado;
    btCriar.disabled = estado.criar.desabilitado;
    btApagar.disabled = estado.apagar.desabilitado;
    btApagar.title = estado.apagar.titulo;
    btVoltar.hidden = !estado.voltar;
    btCriarOk.disabled = ocupado;
    avaliaConfirmacao();
  }

  async function entrar() {
    if (selecionado == null || ocupado) return;
    erro.textContent = '';
    const id = selecionado;
    if (id === idEmJogo(jogo.conta)) {
      api.fechar();
      return;
    }
    ocupado = true;
    desenha();
    try {
      const r = await api.selecionar(id, emHunt(jogo));
      if (r?.erro) erro.textContent = String(r.erro);
      else api.fechar();
    } catch {
      erro.textContent = TXT_FALHA_TROCA;
    } finally {
      ocupado = false;
      desenha();
    }
  }

  function guardaFoco() {
    focoAntes = globalThis.document?.activeElement ?? null;
  }

  function devolveFoco() {
    if (focoAntes?.isConnected && !focoAntes.disabled) focoAntes.focus();
    focoAntes = null;
  }

  function marcaClasse() {
    for (const c of cartoes) c.botao.setAttribute('aria-pressed', String(c.id === classeEscolhida));
    descClasse.textContent = CLASSES[classeEscolhida]?.desc ?? '';
  }

  function abreCriacao() {
    const conta = jogo.conta;
    if (personagensDe(conta).length >= maxDe(conta)) return;
    erroCriar.textContent = '';
    campoNick.value = '';
    marcaClasse();
    if (!criacaoAberta()) guardaFoco();
    janelaCriar.hidden = false;
    campoNick.focus();
  }

  function fechaCriacao() {
    if (!criacaoAberta()) return;
    janelaCriar.hidden = true;
    devolveFoco();
  }

  async function criar() {
    if (ocupado) return;
    ocupado = true;
    erroCriar.textContent = '';
    desenha();
    try {
      const r = await api.criar(campoNick.value, classeEscolhida);
      if (r?.erro) {
        erroCriar.textContent = String(r.erro);
      } else {
        fechaCriacao();
        if (r?.id != null) selecionado = r.id;
      }
    } catch {
      erroCriar.textContent = TXT_FALHA_CRIAR;
    } finally {
      ocupado = false;
      desenha();
    }
  }

  function avaliaConfirmacao() {
    btApagarOk.disabled = ocupado || !alvoApagar || !confirmacaoConfere(campoConfirma.value, alvoApagar.nick);
  }

  function abreApagar() {
    const conta = jogo.conta;
    const p = personagensDe(conta).find((x) => x.id === selecionado);
    if (!p || p.id === idEmJogo(conta) || ocupado) return;
    alvoApagar = { id: p.id, nick: p.nick };
    aviso.textContent = avisoApagar(p);
    campoConfirma.value = '';
    erroApagar.textContent = '';
    avaliaConfirmacao();
    if (!apagarAberto()) guardaFoco();
    janelaApagar.hidden = false;
    campoConfirma.focus();
  }

  function fechaApagar() {
    if (!apagarAberto()) return;
    janelaApagar.hidden = true;
    alvoApagar = null;
    avaliaConfirmacao();
    devolveFoco();
  }

  async function apagar() {
    if (ocupado || !alvoApagar || !confirmacaoConfere(campoConfirma.value, alvoApagar.nick)) return;
    ocupado = true;
    erroApagar.textContent = '';
    desenha();
    try {
      const r = await api.apagar(alvoApagar.id, campoConfirma.value.trim());
      if (r?.erro) {
        erroApagar.textContent = String(r.erro);
      } else {
        fechaApagar();
        selecionado = idEmJogo(jogo.conta);
      }
    } catch {
      erroApagar.textContent = TXT_FALHA_APAGAR;
    } finally {
      ocupado = false;
      avaliaConfirmacao();
      desenha();
    }
  }

  campoNick.addEventListener('keydown', (e) => {
    if (e.key !== 'Enter') return;
    e.preventDefault();
    criar();
  });
  campoConfirma.addEventListener('input', avaliaConfirmacao);
  campoConfirma.addEventListener('keydown', (e) => {
    if (e.key !== 'Enter') return;
    e.preventDefault();
    apagar();
  });

  // Escape is handled here (in the field too) and nowhere else while the screen is open: it
  // peels one layer at a time, and with no character in play there is no game to go back to.
  function aoTeclar(e) {
    if (e.key !== 'Escape') return;
    e.preventDefault();
    e.stopPropagation();
    if (apagarAberto()) fechaApagar();
    else if (criacaoAberta()) fechaCriacao();
    else if (idEmJogo(jogo.conta) != null) api.fechar();
  }

  // Only the lit pedestal and the chosen card move. The others are painted again only when their
  // picture changes: the selection moved, or the row was built anew.
  function anima(ms) {
    const t = ms / 1000;
    const quadro = Math.floor(t * FPS);
    for (const pedestal of pedestais) {
      const { ctx, p, cor } = pedestal;
      const aceso = p != null && p.id === selecionado;
      if (!aceso && pedestal.pintado === 'apagado') continue;
      pedestal.pintado = aceso ? 'aceso' : 'apagado';
      const { width: w, height: h } = ctx.canvas;
      ctx.clearRect(0, 0, w, h);
      pintaPedestal(ctx, cor, aceso, t);
      if (p) {
        pedestal.quadros ??= quadrosOciosos(p.cls, p.look);
        const frame = pedestal.quadros[wrapFrame(aceso ? quadro : 0, pedestal.quadros.length)];
        pintaHeroi(ctx, frame, w / 2, h - 30, 2, aceso ? 1 : 0.72);
      } else {
        ctx.fillStyle = COR_VAZIO;
        ctx.font = `bold 26px ${FONTE_PIX}`;
        ctx.textAlign = 'center';
        ctx.textBaseline = 'middle';
        ctx.fillText('+', w / 2, h - 64);
      }
    }
    if (criacaoAberta()) {
      for (const cartao of cartoes) {
        cartao.quadros ??= quadrosOciosos(cartao.id, null);
        const i = wrapFrame(cartao.id === classeEscolhida ? quadro : 0, cartao.quadros.length);
        if (cartao.pintado === i) continue;
        cartao.pintado = i;
        const { ctx } = cartao;
        ctx.clearRect(0, 0, CARTAO_W, CARTAO_H);
        ctx.imageSmoothingEnabled = false;
        ctx.drawImage(cartao.quadros[i], 0, 0, CARTAO_W, CARTAO_H);
      }
    }
  }

  function quadro(ms) {
    if (animacao == null) return;
    anima(ms);
    animacao = globalThis.requestAnimationFrame(quadro);
  }

  function abrir() {
    erro.textContent = '';
    fechaApagar();
    fechaCriacao();
    selecionado = idEmJogo(jogo.conta) ?? selecionado;
    if (!ouvindo) {
      globalThis.addEventListener('keydown', aoTeclar, true);
      ouvindo = true;
    }
    desenha();
    if (animacao == null) animacao = globalThis.requestAnimationFrame(quadro);
  }

  function parar() {
    if (ouvindo) {
      globalThis.removeEventListener('keydown', aoTeclar, true);
      ouvindo = false;
    }
    if (animacao != null) {
      globalThis.cancelAnimationFrame(animacao);
      animacao = null;
    }
  }

  return { desenha, abrir, parar };
}
