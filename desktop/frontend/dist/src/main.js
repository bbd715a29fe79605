// Boot stand-in until the front-end is built: proves the module graph loads.
const raiz = document.getElementById('app');
const titulo = document.createElement('h1');
titulo.textContent = 'Vellumhold';
raiz.replaceChildren(titulo);
raiz.dataset.pronto = 'sim';
