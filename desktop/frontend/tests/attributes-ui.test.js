import { test } from 'node:test';
import assert from 'node:assert/strict';
import { linhaDeExperiencia, rodapeDosAtributos } from '../dist/src/ui/attributes-ui.js';

test('experience line: progress abbreviated, "nivel maximo" at the cap or when the wire lost Infinity', () => {
  assert.equal(linhaDeExperiencia({ nivel: 12, xp: 12345, xpProx: 2_500_000 }), 'Exp: 12.3k/2.50M');
  assert.equal(linhaDeExperiencia({ nivel: 100, xp: 9, xpProx: Infinity }), 'Exp: nivel maximo');
  // JSON turns the cap's Infinity into null.
  assert.equal(linhaDeExperiencia({ nivel: 100, xp: 9, xpProx: null }), 'Exp: nivel maximo');
});

test('footer: the piercing stats in whole percent', () => {
  assert.equal(
    rodapeDosAtributos({ armorPen: 0.15, armorIgnore: 0.046, pen: 0 }),
    'Pen. armadura: 15% · Ignorar armadura: 5% · Pen. resistência: 0%',
  );
});
