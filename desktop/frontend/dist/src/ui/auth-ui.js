// The login and registration screen. Whatever the player types comes back on screen only as
// text, never as markup.
import { entrar, forcaSenha, NICK_MAX, registrar, SENHA_MIN, USUARIO_MAX } from '../game/auth/index.js';
import { CLASSES, CLASS_IDS } from '../game/classes.js';
import { el } from './dom.js';

const FALHA = 'Falhou ao processar. Recarregue a pagina.';
const CAMPOS = ['usuario', 'senha', 'confirmacao', 'nick', 'cls'];

/**
 * Fills `host` with the account screen; `aoEntrar(conta)` runs once per successful login or
 * registration.
 */
export function createAuthUI(host, auth, aoEntrar) {
  let modo = 'entrar';
  let classeEscolhida = CLASS_IDS[0];

  const erros = Object.fromEntries([...CAMPOS, 'geral'].map((c) => [c, el('p', { class: 'auth-erro', role: 'alert' })]));
  const campo = (rotulo, entrada, nome) =>
    el('label', { class: `auth-campo auth-campo-${nome}` }, [el('span', { texto: rotulo }), entrada, erros[nome]]);

  const usuario = el('input', {
    type: 'text',
    name: 'usuario',
    maxLength: USUARIO_MAX,
    spellcheck: false,
    autocomplete: 'username',
    autocapitalize: 'off',
  });
  const senha = el('input', { type: 'password', name: 'senha', minLength: SENHA_MIN, autocomplete: 'current-password' });
  const nick = el('input', { type: 'text', name: 'nick', maxLength: NICK_MAX, spellcheck: false });
  const confirmacao = el('input', { type: 'password', name: 'confirmacao', autocomplete: 'new-password' });
  const lembrar = el('input', { type: 'checkbox', checked: true, disabled: true });

  const barra = el('div', { class: 'auth-forca-barra' });
  const rotuloForca = el('span', { class: 'auth-forca-rotulo' });
  const forca = el('div', { class: 'auth-forca' }, [el('div', { class: 'auth-forca-trilho' }, [barra]), rotuloForca]);

  const botoesClasse = CLASS_IDS.map((id) => {
    const c = CLASSES[id];
    const botao = el('button', { type: 'button', class: 'auth-classe' }, [
      el('strong', { texto: c.nome }),
      el('span', { texto: c.papel }),
    ]);
    botao.style.color = c.cor;
    botao.addEventListener('click', () => {
      classeEscolhida = id;
      erros.cls.textContent = '';
      marcaClasses();
    });
    return { id, botao };
  });
  const classes = el('div', { class: 'auth-campo auth-campo-cls' }, [
    el('span', { texto: 'Classe' }),
    el('div', { class: 'auth-classes' }, botoesClasse.map((b) => b.botao)),
    erros.cls,
  ]);

  const abaEntrar = el('button', { type: 'button', class: 'auth-aba', role: 'tab', texto: 'Entrar' });
  const abaCriar = el('button', { type: 'button', class: 'auth-aba', role: 'tab', texto: 'Criar conta' });
  const enviar = el('button', { type: 'submit', class: 'auth-enviar' });

  const soCriando = [forca, campo('Nick no jogo', nick, 'nick'), classes, campo('Confirmar senha', confirmacao, 'confirmacao')];
  const formulario = el('form', { class: 'auth-cartao', noValidate: true }, [
    el('header', { class: 'auth-cabeca' }, [
      el('div', { class: 'auth-marca', texto: 'VELLUMHOLD' }),
      el('div', { class: 'auth-sub', texto: 'Perfil de jogo' }),
    ]),
    el('div', { class: 'auth-abas', role: 'tablist' }, [abaEntrar, abaCriar]),
    campo('Usuario', usuario, 'usuario'),
    campo('Senha', senha, 'senha'),
    ...soCriando,
    el('label', { class: 'auth-lembrar' }, [lembrar, el('span', { texto: 'Lembrar neste navegador' })]),
    enviar,
    erros.geral,
    el('p', {
      class: 'auth-aviso',
      texto:
        'Conta no servidor: seu herói, itens e casa ficam salvos. Contas antigas deste navegador precisam ser cadastradas no servidor.',
    }),
  ]);
  host.replaceChildren(el('div', { class: 'auth-fundo' }, [formulario]));

  function marcaClasses() {
    for (const { id, botao } of botoesClasse) botao.setAttribute('aria-pressed', String(id === classeEscolhida));
  }

  function limpaErros() {
    for (const e of Object.values(erros)) e.textContent = '';
    usuario.removeAttribute('aria-invalid');
    senha.removeAttribute('aria-invalid');
  }

  function atualizaForca() {
    if (modo !== 'criar') return;
    const { nivel, rotulo, cor } = forcaSenha(senha.value);
    barra.style.width = `${((nivel + 1) / 5) * 100}%`;
    barra.style.background = cor;
    rotuloForca.textContent = senha.value ? rotulo : '';
    rotuloForca.style.color = cor;
  }

  function rotuloEnviar() {
    enviar.textContent = modo === 'criar' ? 'Criar conta' : 'Entrar';
  }

  function mudaModo(novo) {
    modo = novo;
    limpaErros();
    const criando = modo === 'criar';
    abaEntrar.setAttribute('aria-selected', String(!criando));
    abaCriar.setAttribute('aria-selected', String(criando));
    for (const e of soCriando) e.hidden = !criando;
    rotuloEnviar();
    senha.autocomplete = criando ? 'new-password' : 'current-password';
    confirmacao.required = criando;
    atualizaForca();
  }

  function mostraErro({ erro, campo: nome }) {
    const linha = CAMPOS.includes(nome) ? erros[nome] : erros.geral;
    linha.textContent = erro;
    if (nome === 'usuario') usuario.setAttribute('aria-invalid', 'true');
    if (nome === 'senha') senha.setAttribute('aria-invalid', 'true');
  }

  abaEntrar.addEventListener('click', () => mudaModo('entrar'));
  abaCriar.addEventListener('click', () => mudaModo('criar'));
  senha.addEventListener('input', atualizaForca);
  formulario.addEventListener('submit', async (evento) => {
    evento.preventDefault();
    limpaErros();
    enviar.disabled = true;
    enviar.textContent = 'Aguarde...';
    try {
      const r =
        modo === 'criar'
          ? await registrar(auth, usuario.value, senha.value, confirmacao.value, nick.value, classeEscolhida)
          : await entrar(auth, usuario.value, senha.value, lembrar.checked);
      if (r.erro) {
        mostraErro(r);
      } else {
        senha.value = '';
        confirmacao.value = '';
        aoEntrar(r.conta);
      }
    } catch (e) {
      erros.geral.textContent = FALHA;
      console.error(e);
    } finally {
      enviar.disabled = false;
      rotuloEnviar();
    }
  });

  marcaClasses();
  mudaModo('entrar');
  usuario.focus();
  return { listaContas: () => [] };
}
