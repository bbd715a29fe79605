import { test } from 'node:test';
import assert from 'node:assert/strict';
import { controlesDoAutoHeal, estadoDoCooldown } from '../dist/src/ui/potions-ui.js';

const salvo = { enabled: false, threshold: 0.15, minTier: 'greater' };

test('settings sync: saved values reach the controls unless a request is out or the player holds one', () => {
  const casos = [
    [{ pendentes: 0, foco: null }, { enabled: false, limiar: 15, minTier: 'greater' }],
    // a poll may still carry the settings from before the player's change
    [{ pendentes: 1, foco: null }, {}],
    [{ pendentes: 2, foco: 'limiar' }, {}],
    // dragging the slider: it and its number stay where the player has them
    [{ pendentes: 0, foco: 'limiar' }, { enabled: false, minTier: 'greater' }],
    [{ pendentes: 0, foco: 'minimo' }, { enabled: false, limiar: 15 }],
  ];
  for (const [situacao, esperado] of casos) {
    assert.deepEqual(controlesDoAutoHeal(salvo, situacao), esperado, JSON.stringify(situacao));
  }
});

test('settings sync: a threshold past the slider shows its own percentage; broken settings show the defaults', () => {
  const livre = { pendentes: 0, foco: null };
  assert.equal(controlesDoAutoHeal({ ...salvo, threshold: 0.6 }, livre).limiar, 60);
  assert.deepEqual(controlesDoAutoHeal(undefined, livre), { enabled: true, limiar: 10, minTier: 'minor' });
  assert.deepEqual(controlesDoAutoHeal({ threshold: 2, minTier: 'constructor' }, livre), {
    enabled: true, limiar: 10, minTier: 'minor',
  });
});

test('cooldown bar: the share left of 3.5 s with one decimal, else empty and "Pronto"', () => {
  assert.deepEqual(estadoDoCooldown(3.5), { fracao: 1, texto: '3.5s' });
  assert.deepEqual(estadoDoCooldown(1.75), { fracao: 0.5, texto: '1.8s' });
  for (const parado of [0, -1, undefined, NaN]) assert.deepEqual(estadoDoCooldown(parado), { fracao: 0, texto: 'Pronto' });
});
