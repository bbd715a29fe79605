// A keep-alive client straight to the bench's upstream, in a process of its own as the desktop is:
// prints its sequential round trip (p50 of runs of 20), the part of the proxy's added time any
// client of that upstream pays, and its requests per second FLUXOS at a time (median of 3 runs).
// Usage: node direto.js ORIGIN N FLUXOS
import { Agent, get } from 'node:http';
import { quantil } from '../percentis.js';

const [origem, n, fluxos] = [process.argv[2], Number(process.argv[3]), Number(process.argv[4])];
const agente = new Agent({ keepAlive: true, maxSockets: fluxos });

const um = () =>
  new Promise((ok, falha) => {
    get(`${origem}/api/echo`, { agent: agente }, (res) => {
      res.on('data', () => {});
      res.on('end', ok);
    }).on('error', falha);
  });
const sequencia = async (k) => {
  for (let i = 0; i < k; i++) await um();
};

await sequencia(2000);
const idas = [];
for (let i = 0; i < n / 20; i++) {
  const inicio = performance.now();
  await sequencia(20);
  idas.push((performance.now() - inicio) / 20);
}
const vazoes = [];
for (let i = 0; i < 3; i++) {
  const inicio = performance.now();
  await Promise.all(Array.from({ length: fluxos }, () => sequencia(n / fluxos)));
  vazoes.push(n / ((performance.now() - inicio) / 1000));
}
agente.destroy();
console.log(JSON.stringify({ ida: quantil(idas, 0.5), porSegundo: quantil(vazoes, 0.5) }));
