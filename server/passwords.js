// scrypt password hashes, stored as "scrypt$N$r$p$salt$hash" (base64) so the cost can rise
// later without breaking the hashes already stored.
import { randomBytes, scrypt, timingSafeEqual } from 'node:crypto';
import { promisify } from 'node:util';

const scryptAsync = promisify(scrypt);
const CUSTO = { N: 2 ** 15, r: 8, p: 1 };
const TAMANHO = 32;
const memoria = ({ N, r, p }) => 128 * N * r * (p + 1);

export async function geraHash(senha) {
  const sal = randomBytes(16);
  const hash = await scryptAsync(senha, sal, TAMANHO, { ...CUSTO, maxmem: memoria(CUSTO) });
  return ['scrypt', CUSTO.N, CUSTO.r, CUSTO.p, sal.toString('base64'), hash.toString('base64')].join('$');
}

/** Whether `senha` matches `guardado`; a malformed stored hash never matches. */
export async function confere(senha, guardado) {
  const [tipo, N, r, p, sal, hash] = String(guardado).split('$');
  if (tipo !== 'scrypt' || hash === undefined) return false;
  const custo = { N: Number(N), r: Number(r), p: Number(p) };
  const esperado = Buffer.from(hash, 'base64');
  const obtido = await scryptAsync(senha, Buffer.from(sal, 'base64'), esperado.length, {
    ...custo,
    maxmem: memoria(custo),
  });
  return timingSafeEqual(obtido, esperado);
}
