import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pixel, rgb } from './helpers/node-canvas.js';
import { skillIcon } from '../dist/src/art/skill-icons.js';
import { SKILLS } from '../dist/src/game/skills.js';

const RIVETE = [0xd7, 0xc9, 0xa2, 255];
const perto = (a, b, tol = 40) => a.slice(0, 3).every((v, i) => Math.abs(v - b[i]) <= tol);

/** How many pixels of the icon are close to `cor`. */
function quantosDaCor(canvas, cor) {
  const d = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  let n = 0;
  for (let i = 0; i < d.length; i += 4) if (perto([d[i], d[i + 1], d[i + 2]], rgb(cor), 24)) n++;
  return n;
}

test('every skill gets a framed 96-pixel icon with its symbol in its own colour, drawn once', () => {
  for (const skill of Object.values(SKILLS).flat()) {
    const icone = skillIcon(skill);
    assert.equal(icone.width, 96);
    assert.equal(icone.height, 96);
    assert.deepEqual(pixel(icone, 5, 5), RIVETE, `${skill.id}: the frame's corner rivet`);
    // The fury's colour is a translucent aura behind its axe, never solid.
    if (skill.id !== 'furia') assert.ok(quantosDaCor(icone, skill.cor) > 60, `${skill.id}: the symbol in ${skill.cor}`);
    assert.equal(skillIcon({ ...skill }), icone, `${skill.id}: cached by id and colour`);
  }
});

test('the same skill in another colour is another icon; an unknown skill gets the crescent', () => {
  const verde = skillIcon({ id: 'fireball', cor: '#30e060' });
  assert.notEqual(verde, skillIcon({ id: 'fireball', cor: '#ff983e' }));
  assert.ok(quantosDaCor(verde, '#30e060') > 60);
  const desconhecida = skillIcon({ id: 'nada', cor: '#3060ff' });
  const lamina = skillIcon({ id: 'lamina', cor: '#3060ff' });
  const dados = (c) => [...c.getContext('2d').getImageData(0, 0, 96, 96).data];
  assert.deepEqual(dados(desconhecida), dados(lamina));
  // The crescent bulges right of the centre line, where the blade's colour lies.
  assert.ok(perto(pixel(desconhecida, Math.round(16 * 0.91 * 4 + 4), 48), rgb('#3060ff'), 60));
});
