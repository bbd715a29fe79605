// The way into the game for browser tests: a new account through the page's own form, then
// the character selection's "Entrar".
export const SENHA = 'frase boa 12';

/**
 * Registers `usuario` through the login screen (ending any session an earlier test left) and
 * waits for the character selection; `classe` is the label of the class card to pick.
 */
export async function cadastra(pagina, usuario, { nick = usuario, classe } = {}) {
  await pagina.waitForSelector('.auth-cartao, .cliente');
  if (await pagina.$('.cliente')) {
    await pagina.evaluate(() => globalThis.PALEWORK_AUTH.sair());
    await pagina.waitForSelector('.auth-cartao');
  }
  await pagina.getByRole('tab', { name: 'Criar conta' }).click();
  await pagina.fill('input[name=usuario]', usuario);
  await pagina.fill('input[name=senha]', SENHA);
  await pagina.fill('input[name=confirmacao]', SENHA);
  await pagina.fill('input[name=nick]', nick);
  if (classe) await pagina.locator('.auth-classe', { hasText: classe }).click();
  await pagina.click('.auth-enviar');
  await pagina.waitForSelector('.cliente.selecao-aberta');
}

/** Registers and enters the game with the new character. */
export async function entraNoJogo(pagina, usuario, opcoes) {
  await cadastra(pagina, usuario, opcoes);
  await pagina.locator('#selecao').getByRole('button', { name: 'Entrar', exact: true }).click();
  await pagina.waitForFunction(() => !globalThis.document.querySelector('.cliente').classList.contains('selecao-aberta'));
}
