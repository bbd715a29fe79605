import { test } from 'node:test';
import assert from 'node:assert/strict';
import { ambienteDeNavegador } from '../support/ambiente.js';

const amb = ambienteDeNavegador();

// The character selection opens over the game on the first state and offers the logout.
const saiDaConta = (pagina) => pagina.getByRole('button', { name: 'Sair da conta' }).click();

const erroDe = (pagina, campo) => pagina.locator(`.auth-campo-${campo} .auth-erro`).textContent();

async function preencheCriacao(pagina, { usuario, senha, confirmacao = senha, nick }) {
  await pagina.getByRole('tab', { name: 'Criar conta' }).click();
  await pagina.fill('input[name=usuario]', usuario);
  await pagina.fill('input[name=senha]', senha);
  await pagina.fill('input[name=confirmacao]', confirmacao);
  await pagina.fill('input[name=nick]', nick);
  await enviaEEspera(pagina);
}

/** Submits the form and waits for the answer: the button is enabled again once it is in. */
async function enviaEEspera(pagina) {
  await pagina.click('.auth-enviar');
  await pagina.waitForFunction(() => !document.querySelector('.auth-enviar')?.disabled);
}

test('the registration fields show only on the "Criar conta" tab', async () => {
  const { pagina } = await amb.novaPagina();
  await pagina.waitForSelector('.auth-cartao');
  const soCriando = ['input[name=nick]', 'input[name=confirmacao]', '.auth-classes'];
  const visiveis = () => Promise.all(soCriando.map((s) => pagina.locator(s).isVisible()));
  assert.deepEqual(await visiveis(), [false, false, false]);
  await pagina.getByRole('tab', { name: 'Criar conta' }).click();
  assert.deepEqual(await visiveis(), [true, true, true]);
  await pagina.getByRole('tab', { name: 'Entrar' }).click();
  assert.deepEqual(await visiveis(), [false, false, false]);
  await pagina.close();
});

test('registration errors land under their fields, and a taken name under the user name', async () => {
  const { pagina, problemas, violacoes } = await amb.novaPagina();
  await pagina.waitForSelector('.auth-cartao');
  const casos = [
    [{ usuario: '.ana', senha: 'frase boa 12', nick: 'Ana' }, 'usuario', 'Usuário inválido: Comece com letra ou numero. Escolha um nome de 3 a 20 caracteres, sem espaços.'],
    [{ usuario: 'ana', senha: 'abababab', nick: 'Ana' }, 'senha', 'Senha inválida: Use pelo menos três caracteres diferentes. Use uma frase curta ou palavras diferentes, com pelo menos 8 caracteres.'],
    [{ usuario: 'ana', senha: 'frase boa 12', confirmacao: 'frase boa 13', nick: 'Ana' }, 'confirmacao', 'A confirmação está diferente da senha. Digite a mesma senha nos dois campos.'],
    [{ usuario: 'ana', senha: 'frase boa 12', nick: '' }, 'nick', 'Nome do personagem inválido: Minimo de 2 caracteres. Use de 2 a 16 caracteres.'],
  ];
  for (const [dados, campo, texto] of casos) {
    await preencheCriacao(pagina, dados);
    assert.equal(await erroDe(pagina, campo), texto);
  }

  // Markup typed into a field is shown as text, never parsed.
  await preencheCriacao(pagina, { usuario: '<b>x</b>', senha: 'frase boa 12', nick: 'Ana' });
  assert.equal(await pagina.locator('.auth-cartao b').count(), 0);

  await preencheCriacao(pagina, { usuario: 'Bruna', senha: 'frase boa 12', nick: 'Bruna' });
  await pagina.waitForSelector('#hud-conta b');
  await saiDaConta(pagina);
  await pagina.waitForSelector('.auth-cartao');
  await preencheCriacao(pagina, { usuario: 'bruna', senha: 'outra frase 3', nick: 'Outra' });
  assert.equal(
    await erroDe(pagina, 'usuario'),
    'Este usuário já está cadastrado. Escolha outro nome ou use Entrar se a conta é sua.',
  );
  assert.deepEqual(problemas, []);
  assert.equal((await violacoes()).length, 0);
  await pagina.close();
});

test('login survives a reload, polls save, the server going away shows and recovers, logout ends at login', async () => {
  const { pagina, problemas, violacoes } = await amb.novaPagina();
  await preencheCriacao(pagina, { usuario: 'carla', senha: 'frase boa 12', nick: 'Carla' });
  await pagina.waitForSelector('#hud-conta b');
  await saiDaConta(pagina);
  await pagina.waitForSelector('.auth-cartao');

  await pagina.fill('input[name=usuario]', 'Carla');
  await pagina.fill('input[name=senha]', 'frase errada 1');
  await pagina.click('.auth-enviar');
  await pagina.waitForFunction(() => document.querySelector('.auth-campo-senha .auth-erro')?.textContent !== '');
  assert.equal(await erroDe(pagina, 'senha'), 'Usuário ou senha incorretos.');
  assert.equal(await pagina.inputValue('input[name=usuario]'), 'Carla', 'typed values stay');

  await pagina.fill('input[name=senha]', 'frase boa 12');
  await pagina.click('.auth-enviar');
  await pagina.waitForSelector('#hud-conta b');
  assert.equal(await pagina.textContent('#hud-conta b'), 'carla');
  await pagina.waitForFunction(() => document.querySelector('#save-status')?.textContent === 'Progresso salvo');
  assert.equal(await pagina.evaluate(() => document.cookie), '', 'the session cookie stays in the shell');

  await pagina.reload();
  await pagina.waitForSelector('#hud-conta b');

  await amb.jogo.para();
  await pagina.waitForFunction(
    () => document.querySelector('#save-status')?.textContent === 'Sem conexão com o servidor. Tente novamente.',
  );
  await amb.jogo.volta();
  await pagina.waitForFunction(() => document.querySelector('#save-status')?.textContent === 'Progresso salvo', null, {
    timeout: 10_000,
  });

  await saiDaConta(pagina);
  await pagina.waitForSelector('.auth-cartao');
  await pagina.reload();
  await pagina.waitForSelector('.auth-cartao');
  assert.deepEqual(problemas, []);
  assert.deepEqual(await violacoes(), []);
  await pagina.close();
});
