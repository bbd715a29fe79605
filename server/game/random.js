// The seeded source of a character's simulation. Its state travels in the save, so a hunt
// re-simulated from the last save rolls exactly what the live one rolled; the page never sees
// it, or a player could tell the next drops.
import { randomInt } from 'node:crypto';
import { uniformFloat64 } from 'pure-rand/distribution/uniformFloat64';
import { xoroshiro128plus, xoroshiro128plusFromState } from 'pure-rand/generator/xoroshiro128plus';

const ehEstado = (e) => Array.isArray(e) && e.length === 4 && e.every(Number.isInteger) && e.some((v) => v !== 0);

/** A fresh, unpredictable state. */
export function novoEstado() {
  return xoroshiro128plus(randomInt(2 ** 31)).getState();
}

/**
 * A uniform source in [0, 1) that continues from `estado`; `guarda()` gives the state to store.
 * A missing or broken state starts a fresh one.
 * @param {unknown} estado
 */
export function fonteDe(estado) {
  const gerador = xoroshiro128plusFromState(ehEstado(estado) ? estado : novoEstado());
  const random = () => uniformFloat64(gerador);
  random.guarda = () => gerador.getState();
  return random;
}
