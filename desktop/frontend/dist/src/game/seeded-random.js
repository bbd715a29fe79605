// Deterministic random sources: the stored-item repair draws from the item's id, so the same
// item gets the same repair on every server; previews, tests and the asset generators replay a
// seed.

/** 32-bit FNV-1a over the UTF-16 code units of `texto`. */
export function fnv1a32(texto) {
  let h = 2166136261;
  for (let i = 0; i < texto.length; i++) {
    h ^= texto.charCodeAt(i);
    h = Math.imul(h, 16777619) >>> 0;
  }
  return h;
}

/**
 * Random source seeded by an item id: a 32-bit xorshift (13, 17, 5) whose draws are
 * (state mod 10000) / 10000, a uniform number in [0, 1).
 * @param {string} [id] a missing id seeds like the empty text
 * @returns {() => number}
 */
export function sementeDoId(id) {
  let estado = fnv1a32(typeof id === 'string' ? id : '');
  return () => {
    estado ^= estado << 13;
    estado ^= estado >>> 17;
    estado ^= estado << 5;
    estado >>>= 0;
    return (estado % 10000) / 10000;
  };
}

/**
 * Uniform source in [0, 1) from a 32-bit seed (mulberry32): tiny, and identical on every
 * platform, so a seed reproduces every draw.
 * @param {number} semente
 * @returns {() => number}
 */
export function semeado(semente) {
  let a = semente >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}
