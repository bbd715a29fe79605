// Log lines are short markup fragments. Item and jewel names reach them from saves and, through
// the market, from other players, so every such text is escaped and every colour checked before
// it enters a line.

const ENTIDADES = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' };

/** `texto` as plain text inside markup. */
export function escapa(texto) {
  return String(texto).replace(/[&<>"']/g, (c) => ENTIDADES[c]);
}

/** A piece of text in its own colour, bold or not; a colour that is not #rrggbb is left out. */
export function colorido(texto, cor, negrito = false) {
  const tag = negrito ? 'b' : 'span';
  const estilo = /^#[0-9a-fA-F]{6}$/.test(cor) ? ` style="color:${cor}"` : '';
  return `<${tag}${estilo}>${escapa(texto)}</${tag}>`;
}
