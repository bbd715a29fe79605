import { test } from 'node:test';
import assert from 'node:assert/strict';
import { criarAuth, entrar, registrar, retomarSessao, sair, validaFonte, CONTRATO } from '../dist/src/game/auth/index.js';

/** A source that records its calls and answers from a script. */
function fonteDeTeste(respostas = {}) {
  const chamadas = [];
  const fonte = { tipo: 'teste' };
  for (const nome of CONTRATO) {
    fonte[nome] = async (...args) => {
      chamadas.push([nome, ...args]);
      return typeof respostas[nome] === 'function' ? respostas[nome](...args) : respostas[nome];
    };
  }
  return { fonte, chamadas };
}

test('validaFonte names every missing operation in contract order', () => {
  const { fonte } = fonteDeTeste();
  assert.equal(validaFonte(fonte), fonte);
  const incompleta = { ...fonte };
  delete incompleta.entrar;
  delete incompleta.esquecer;
  assert.throws(() => validaFonte(incompleta), { message: 'Fonte de contas incompleta: falta entrar, esquecer' });
  assert.throws(() => criarAuth({}), /falta listarContas, registrar, entrar, lembrar/);
});

test('registration checks each field in order before anything is sent', async () => {
  const ok = ['ana.b_1', 'frase longa 9', 'frase longa 9', '  Ana   da  Silva ', 'mage'];
  const casos = [
    [['.ana', ...ok.slice(1)], 'usuario', 'Usuário inválido: Comece com letra ou numero. Escolha um nome de 3 a 20 caracteres, sem espaços.'],
    [[ok[0], 'aaaaaaaa', 'aaaaaaaa', ok[3], ok[4]], 'senha', 'Senha inválida: A senha nao pode ser um caractere repetido. Use uma frase curta ou palavras diferentes, com pelo menos 8 caracteres.'],
    [[ok[0], ok[1], 'outra coisa', ok[3], ok[4]], 'confirmacao', 'A confirmação está diferente da senha. Digite a mesma senha nos dois campos.'],
    [[ok[0], ok[1], ok[2], '', ok[4]], 'nick', 'Nome do personagem inválido: Minimo de 2 caracteres. Use de 2 a 16 caracteres.'],
    [[ok[0], ok[1], ok[2], ok[3], ''], 'cls', 'Escolha uma classe.'],
    // The first failing field wins even when later ones fail too.
    [['a', 'x', 'y', '', ''], 'usuario', 'Usuário inválido: Minimo de 3 caracteres. Escolha um nome de 3 a 20 caracteres, sem espaços.'],
  ];
  for (const [args, campo, erro] of casos) {
    const { fonte, chamadas } = fonteDeTeste();
    const auth = criarAuth(fonte);
    assert.deepEqual(await registrar(auth, ...args), { erro, campo });
    assert.deepEqual(chamadas, [], 'nothing sent');
    assert.equal(auth.conta, null);
  }
});

test('registration sends the normalised nick, then logs in with what was typed', async () => {
  const conta = { usuario: 'Ana.B_1', chave: 'ana.b_1' };
  const { fonte, chamadas } = fonteDeTeste({ registrar: {}, entrar: { conta } });
  const auth = criarAuth(fonte);
  const mudancas = [];
  auth.aoMudar = (c) => mudancas.push(c);
  assert.deepEqual(await registrar(auth, 'Ana.B_1', 'frase longa 9', 'frase longa 9', '  Ana   da  Silva ', 'mage'), { conta });
  assert.deepEqual(chamadas, [
    ['registrar', 'Ana.B_1', 'frase longa 9', 'Ana da Silva', 'mage'],
    ['entrar', 'Ana.B_1', 'frase longa 9'],
  ]);
  assert.deepEqual(mudancas, [conta]);
});

test('registration failures from the server', async () => {
  const args = ['ana', 'frase longa 9', 'frase longa 9', 'Ana', 'mage'];
  const casos = [
    [{ registrar: { erro: 'Nome indisponível.' } }, { erro: 'Este usuário já está cadastrado. Escolha outro nome ou use Entrar se a conta é sua.', campo: 'usuario' }],
    [{ registrar: { erro: 'Sem conexão com o servidor.' } }, { erro: 'Sem conexão com o servidor.' }],
    [{ registrar: {}, entrar: { erro: 'Usuário ou senha incorretos.', campo: 'senha' } }, { erro: 'Usuário ou senha incorretos.', campo: 'senha' }],
  ];
  for (const [respostas, esperado] of casos) {
    const { fonte } = fonteDeTeste(respostas);
    const auth = criarAuth(fonte);
    assert.deepEqual(await registrar(auth, ...args), esperado);
    assert.equal(auth.conta, null);
  }
});

test('login, session restore and logout keep the account and tell aoMudar', async () => {
  const conta = { usuario: 'ana', chave: 'ana' };
  const { fonte, chamadas } = fonteDeTeste({ entrar: { conta, token: 't' }, sessaoLembrada: conta });
  const auth = criarAuth(fonte);
  const mudancas = [];
  auth.aoMudar = (c) => mudancas.push(c);

  assert.deepEqual(await entrar(auth, 'ana', 'senha', true), { conta });
  assert.deepEqual(chamadas.at(-1), ['lembrar', 'ana', 't']);
  await sair(auth);
  assert.equal(auth.conta, null);
  assert.deepEqual(await retomarSessao(auth), conta);
  assert.deepEqual(mudancas, [conta, null, conta]);

  const semSessao = criarAuth(fonteDeTeste({ sessaoLembrada: null }).fonte);
  assert.equal(await retomarSessao(semSessao), null);
  assert.equal(semSessao.conta, null);
});
