// Small waits shared by the tests that drive real processes.

/** Ends a child process and resolves once it has exited (at once if it already had). */
export function encerra(processo) {
  return new Promise((ok) => {
    if (processo.exitCode !== null || processo.signalCode !== null) return ok();
    processo.once('exit', ok);
    processo.kill();
  });
}

/** Polls `condicao` every 100 ms until it holds; fails naming `oque` after `ms`. */
export async function espera(condicao, oque, ms = 10_000) {
  const limite = Date.now() + ms;
  while (!(await condicao())) {
    if (Date.now() > limite) throw new Error(`${oque}: não aconteceu em ${ms} ms`);
    await new Promise((ok) => setTimeout(ok, 100));
  }
}
