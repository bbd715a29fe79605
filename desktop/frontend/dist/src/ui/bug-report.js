// The "Reportar bug" button and dialog, on every screen from the login on. Screenshots are
// reduced and re-encoded as JPEG here, so three of them and the text fit the proxy's body limit.
import { el } from './dom.js';

const MAX_IMAGENS = 3;
const MAX_BYTES = 10_000_000;
const LADO_MAXIMO = 1280;
const MAX_BASE64 = 400_000;
const QUALIDADES = [0.8, 0.6, 0.4, 0.2];
const TIPOS = ['image/png', 'image/jpeg', 'image/webp'];

const TEXTO_FALHA = 'Não foi possível enviar. Tente novamente.';

/** A failure whose text is meant for the player; any other error shows the general text. */
class FalhaDoRelato extends Error {}

/**
 * The size a picture is drawn at: its longer side reduced to 1,280 pixels, never enlarged.
 * @returns {{largura: number, altura: number}}
 */
function tamanhoReduzido(largura, altura) {
  const escala = Math.min(1, LADO_MAXIMO / Math.max(largura, altura));
  return { largura: Math.max(1, Math.round(largura * escala)), altura: Math.max(1, Math.round(altura * escala)) };
}

/** Whether a chosen file may be sent: PNG, JPEG or WebP of at most 10,000,000 bytes. */
const arquivoAceito = (arquivo) => TIPOS.includes(arquivo.type) && arquivo.size <= MAX_BYTES;

/**
 * Decodes `arquivo`, draws it reduced on white and encodes it as JPEG at the first quality whose
 * base64 fits; the base64 text without its data prefix.
 * @param {File} arquivo
 * @returns {Promise<string>}
 */
async function reduz(arquivo) {
  // Decoding from the file itself needs no object URL, which the page's policy would refuse.
  const imagem = await createImageBitmap(arquivo);
  const tela = document.createElement('canvas');
  try {
    const { largura, altura } = tamanhoReduzido(imagem.width, imagem.height);
    tela.width = largura;
    tela.height = altura;
    const g = tela.getContext('2d');
    g.fillStyle = '#fff';
    g.fillRect(0, 0, largura, altura);
    g.drawImage(imagem, 0, 0, largura, altura);
    for (const q of QUALIDADES) {
      const dados = tela.toDataURL('image/jpeg', q);
      const base64 = dados.slice(dados.indexOf(',') + 1);
      if (base64.length <= MAX_BASE64) return base64;
    }
    throw new FalhaDoRelato('Uma imagem ficou muito grande. Recorte o print e tente novamente.');
  } finally {
    imagem.close();
    tela.width = 0;
    tela.height = 0;
  }
}

async function envia(description, images) {
  const r = await fetch('/api/bug-report', {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify({ description, images }),
  });
  const corpo = await r.json();
  if (!r.ok) throw new FalhaDoRelato(typeof corpo?.erro === 'string' && corpo.erro ? corpo.erro : TEXTO_FALHA);
  return corpo;
}

/** Adds the button and its dialog to the page body; called once, at boot. */
export function mountBugReport() {
  const descricao = el('textarea', { name: 'description', required: true, minLength: 20, maxLength: 4000, rows: 6 });
  const arquivos = el('input', { type: 'file', name: 'images', multiple: true, accept: 'image/png,image/jpeg,image/webp' });
  const situacao = el('p', { class: 'bug-situacao', role: 'status', 'aria-live': 'polite' });
  const enviar = el('button', { type: 'submit', class: 'principal', texto: 'Enviar relato' });
  const cancelar = el('button', { type: 'button', texto: 'Cancelar' });
  const form = el('form', { class: 'bug-form' }, [
    el('h2', { id: 'bug-titulo', texto: 'Reportar bug' }),
    el('p', { class: 'bug-ajuda', texto: 'Conte o que aconteceu e como repetir o problema. Não inclua senhas ou dados pessoais.' }),
    el('label', { class: 'bug-campo' }, ['Descrição', descricao]),
    el('label', { class: 'bug-campo' }, ['Prints (opcional)', arquivos]),
    el('p', { class: 'bug-ajuda', texto: 'Até 3 imagens PNG, JPEG ou WebP. As imagens serão reduzidas para envio.' }),
    situacao,
    el('div', { class: 'bug-botoes' }, [cancelar, enviar]),
  ]);
  const dialogo = el('dialog', { class: 'bug-dialogo', 'aria-labelledby': 'bug-titulo' }, [form]);
  const botao = el('button', { type: 'button', class: 'bug-botao', texto: 'Reportar bug' });

  botao.addEventListener('click', () => dialogo.showModal());
  cancelar.addEventListener('click', () => dialogo.close());
  form.addEventListener('submit', async (e) => {
    e.preventDefault();
    enviar.disabled = true;
    situacao.textContent = 'Preparando imagens…';
    try {
      const escolhidos = [...arquivos.files];
      if (escolhidos.length > MAX_IMAGENS) throw new FalhaDoRelato('Escolha no máximo 3 imagens.');
      const images = [];
      for (const arquivo of escolhidos) {
        if (!arquivoAceito(arquivo)) throw new FalhaDoRelato('Use imagens PNG, JPEG ou WebP de até 10 MB.');
        images.push({ data: await reduz(arquivo) });
      }
      situacao.textContent = 'Enviando relato…';
      const { message, id } = await envia(descricao.value, images);
      form.reset();
      situacao.textContent = `${message} Protocolo: ${id}`;
    } catch (erro) {
      if (!(erro instanceof FalhaDoRelato)) console.error(erro);
      situacao.textContent = erro instanceof FalhaDoRelato ? erro.message : TEXTO_FALHA;
    } finally {
      enviar.disabled = false;
    }
  });

  document.body.append(botao, dialogo);
}
