// The hunts' map themes: what the shell names and colours, and the plain sky of each scenery.
import { congela, proprio } from '../game/table.js';

const tema = (id, name, climate, accent, sky, horizon, underground = false) => ({
  id, name, climate, accent, sky, horizon, underground,
});

/** In this order; the first is the initial theme. */
export const MAPS = congela([
  tema('rainwood', 'Mata da Garoa', 'Chuva suave', '#8dbba7', '#142c36', '#547572'),
  tema('sunscar', 'Dunas do Poente', 'Sol e areia', '#e2b47f', '#563b4d', '#d49979'),
  tema('frostpass', 'Passo Boreal', 'Neve leve', '#a9d5e4', '#1d304c', '#7897ac'),
  tema('templo', 'Templo Submerso', 'Ar denso e vaga-lumes', '#7fd3c4', '#101526', '#414d66', true),
  tema('carvena', 'Carvena', 'Névoa subterrânea', '#8dd8d0', '#101422', '#303e51', true),
  tema('ashforge', 'Forja das Cinzas', 'Cinzas e calor', '#ed995d', '#211620', '#634033', true),
  tema('sporemire', 'Pântano dos Esporos', 'Esporos e névoa', '#8fd7ab', '#102522', '#35574b', true),
  tema('saltcrypt', 'Necrópole de Sal', 'Poeira salina', '#ddcdb1', '#222033', '#645865', true),
  tema('prismdeep', 'Abismo Prismático', 'Cristais ressonantes', '#b4a0ef', '#18162e', '#46446e', true),
  tema('eclipsecitadel', 'Cidadela do Eclipse', 'Braseiros e sombras', '#d5ae79', '#141526', '#444056', true),
]);

const POR_ID = congela(Object.fromEntries(MAPS.map((m) => [m.id, m])));

/** The theme of a map id; the first theme for an unknown one. */
export function temaDoMapa(id) {
  return proprio(POR_ID, id) ?? MAPS[0];
}

/**
 * Torches painted into each underground panorama, in baked-layer pixels, with a phase in seconds
 * so they do not all die at once.
 */
export const TORCHES = congela({
  ashforge: [[22, 74, 0], [608, 74, 7], [227, 53, 14]],
  sporemire: [[36, 42, 2], [153, 39, 11], [588, 47, 5]],
  saltcrypt: [[271, 67, 5], [371, 72, 15], [456, 64, 1]],
  prismdeep: [[163, 76, 1], [334, 41, 9], [525, 61, 18]],
  eclipsecitadel: [[154, 42, 3], [234, 60, 13], [467, 58, 22]],
  carvena: [[52, 82, 0], [288, 95, 7], [367, 88, 13], [591, 72, 3]],
  templo: [[18, 97, 2], [166, 94, 11], [351, 100, 5], [536, 92, 18]],
});

/** Lamp colour of the themed caves; the others burn the default warm lamp. */
export const LAMP_COLOURS = congela({
  ashforge: '#ed995d',
  sporemire: '#8fd7ab',
  saltcrypt: '#ddcdb1',
  prismdeep: '#b4a0ef',
  eclipsecitadel: '#d5ae79',
});
