// The launcher screen: draws the progress the program sends ("progresso") and sends back
// "pronto" (run the update) and "jogar" (start the game) through the shell's bridge.

const MIB = 1048576;
// The click sound never holds the player back longer than this.
const ESPERA_MAXIMA_MS = 1200;

const $ = (id) => document.getElementById(id);
const barra = $('barra');
const enche = $('enche');
const texto = $('texto');
const detalhe = $('detalhe');
const jogar = $('jogar');
const tentar = $('tentar');

/** A byte count in megabytes with one decimal and a decimal comma: 12,3. */
const megas = (bytes) => (bytes / MIB).toFixed(1).replace('.', ',');

/** @param {{fase: string, texto: string, feito: number, total: number}} p */
function progresso(p) {
  const { fase, feito, total } = p;
  document.body.dataset.fase = fase;
  texto.textContent = p.texto;

  const cheio = fase === 'pronto' || fase === 'offline';
  const pct = total > 0 ? Math.min(100, (feito / total) * 100) : cheio ? 100 : null;
  const indeterminada = pct === null && fase !== 'erro';
  barra.classList.toggle('indeterminada', indeterminada);
  if (indeterminada) {
    enche.style.width = '';
    barra.removeAttribute('aria-valuenow');
  } else {
    enche.style.width = `${pct ?? 0}%`;
    barra.setAttribute('aria-valuenow', String(Math.round(pct ?? 0)));
  }

  detalhe.textContent = fase === 'baixando' && total > 0 ? `${megas(feito)} de ${megas(total)} MB` : '';
  tentar.hidden = fase !== 'erro';
  jogar.hidden = !cheio;
  jogar.disabled = false;
  jogar.textContent = 'Jogar';
  if (cheio) jogar.focus();
}

// The sound is fetched and decoded once; media elements cannot load from the window's scheme,
// Web Audio can.
let audio = null;
const som = (async () => {
  audio = new AudioContext();
  const dados = await (await fetch('jogar.mp3')).arrayBuffer();
  return audio.decodeAudioData(dados);
})();
som.catch(() => {});

/** Plays the click from its start; resolves when it ends, rejects if it cannot play. */
async function tocaClique() {
  const buffer = await som;
  if (audio.state === 'suspended') await audio.resume();
  const fonte = audio.createBufferSource();
  fonte.buffer = buffer;
  fonte.connect(audio.destination);
  const fim = new Promise((ok) => (fonte.onended = ok));
  fonte.start(0);
  await fim;
}

jogar.addEventListener('click', () => {
  if (jogar.disabled) return;
  jogar.disabled = true;
  jogar.textContent = 'Abrindo…';
  let enviado = false;
  const envia = () => {
    if (enviado) return;
    enviado = true;
    window.shell.emit('jogar');
  };
  setTimeout(envia, ESPERA_MAXIMA_MS);
  tocaClique().then(envia, envia);
});

tentar.addEventListener('click', () => {
  tentar.hidden = true;
  window.shell.emit('pronto');
});

window.shell.on('progresso', progresso);
window.shell.emit('pronto');
