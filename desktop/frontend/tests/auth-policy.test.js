import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  SENHAS_FRACAS,
  forcaSenha,
  normalizaUsuario,
  validaNick,
  validaSenha,
  validaUsuario,
} from '../dist/src/game/auth/policy.js';

test('user names: accepted forms and the refusal of each rule', () => {
  const casos = [
    ['Ana', { ok: true, valor: 'Ana', chave: 'ana' }],
    ['  jo.ao_9-x  ', { ok: true, valor: 'jo.ao_9-x', chave: 'jo.ao_9-x' }],
    ['ＡＢＣ', { ok: true, valor: 'ABC', chave: 'abc' }],
    ['ab', { ok: false, erro: 'Minimo de 3 caracteres.' }],
    ['   ab   ', { ok: false, erro: 'Minimo de 3 caracteres.' }],
    ['a'.repeat(21), { ok: false, erro: 'Maximo de 20 caracteres.' }],
    ['.ana', { ok: false, erro: 'Comece com letra ou numero.' }],
    ['_ana', { ok: false, erro: 'Comece com letra ou numero.' }],
    ['ana maria', { ok: false, erro: 'Use apenas letras, numeros, ponto, hifen e sublinhado.' }],
    ['joão', { ok: false, erro: 'Use apenas letras, numeros, ponto, hifen e sublinhado.' }],
    [undefined, { ok: false, erro: 'Minimo de 3 caracteres.' }],
    [{ length: 5 }, { ok: false, erro: 'Minimo de 3 caracteres.' }],
  ];
  for (const [entrada, esperado] of casos) assert.deepEqual(validaUsuario(entrada), esperado, String(entrada));
  assert.equal(normalizaUsuario(' ＭaRiA '), 'maria');
});

test('passwords: each rule in its order', () => {
  const casos = [
    ['abc1234', 'Minimo de 8 caracteres.'],
    ['x'.repeat(201), 'Maximo de 200 caracteres.'],
    ['PassWord123', 'Essa senha aparece em vazamentos conhecidos.'],
    ['Vellumhold', 'Essa senha aparece em vazamentos conhecidos.'],
    ['aaaaaaaa', 'A senha nao pode ser um caractere repetido.'],
    ['abababab', 'Use pelo menos três caracteres diferentes.'],
    ['abcabcab', null],
    ['x'.repeat(199) + 'yz', 'Maximo de 200 caracteres.'],
    ['🙂🙂🙂🙂', 'A senha nao pode ser um caractere repetido.'],
  ];
  for (const [senha, erro] of casos) {
    assert.deepEqual(validaSenha(senha), erro ? { ok: false, erro } : { ok: true }, senha);
  }
});

test('the weak list holds 23 leaked passwords and the two game names, all lower case', () => {
  assert.equal(SENHAS_FRACAS.length, 25);
  assert.equal(new Set(SENHAS_FRACAS).size, 25);
  for (const s of SENHAS_FRACAS) assert.equal(s, s.toLowerCase());
});

test('password strength: points, level, label and colour', () => {
  const casos = [
    ['', 0, 0, 'muito fraca', '#d1466f'],
    ['abcdefgh', 2, 1, 'fraca', '#d1466f'],
    ['abcd1234', 3, 2, 'razoavel', '#e3a44b'],
    ['abcd1234efgh56', 4, 3, 'boa', '#9fc48f'],
    ['abcd1234efgh56X', 5, 4, 'forte', '#7bb06a'],
    ['aB3$eF6&iJ9*mN0!qR2@', 6, 4, 'forte', '#7bb06a'],
  ];
  for (const [senha, pontos, nivel, rotulo, cor] of casos) {
    assert.deepEqual(forcaSenha(senha), { pontos, nivel, rotulo, cor }, senha);
  }
});

test('character names: normalised spaces, any script, and the refusal of each rule', () => {
  const casos = [
    ['  Ána   Bé\t Çé  ', { ok: true, valor: 'Ána Bé Çé' }],
    ["D'Arc o-Bravo", { ok: true, valor: "D'Arc o-Bravo" }],
    ['Ωμέγα 7', { ok: true, valor: 'Ωμέγα 7' }],
    ['A', { ok: false, erro: 'Minimo de 2 caracteres.' }],
    ['a'.repeat(17), { ok: false, erro: 'Maximo de 16 caracteres.' }],
    ['-Ana', { ok: false, erro: 'Comece com letra ou numero.' }],
    ['Ana<b>', { ok: false, erro: 'Use letras, numeros, espaco, ponto, hifen ou apostrofo.' }],
    ['Ana🙂', { ok: false, erro: 'Use letras, numeros, espaco, ponto, hifen ou apostrofo.' }],
  ];
  for (const [entrada, esperado] of casos) assert.deepEqual(validaNick(entrada), esperado, entrada);
});
