// Turns a recipe (a list of layers) into samples. A layer is one source shaped by an optional
// filter, envelope, tremolo and saturation, placed at a time and optionally repeated:
//   { at, dur, gain, src: 'sine'|'triangle'|'saw'|'square'|'noise'|'crackle',
//     freq: [Hz…] (tones), partials, vibrato: [Hz, depth], density (crackle, clicks per second),
//     filter: [type, [Hz…], q], env: [attack s, decay s], tremolo: [Hz, depth], drive,
//     repeat: { n, every s, gain ratio, pitch ratio } }

import {
  addInto, crackle, envelope, fadeEnds, filter, glide, multiply, normalise, oscillator,
  samplesFor, saturate, tremolo, whiteNoise,
} from './synth.js';
import { fnv1a32, semeado } from '../../../desktop/frontend/dist/src/game/seeded-random.js';

function source(layer, n, pitch, random) {
  if (layer.src === 'noise') return whiteNoise(n, random);
  if (layer.src === 'crackle') return crackle(n, layer.density, random);
  return oscillator(layer.src, glide(layer.freq, n, pitch), layer.partials, layer.vibrato);
}

function renderLayer(layer, pitch, random) {
  const n = samplesFor(layer.dur);
  let out = source(layer, n, pitch, random);
  if (layer.filter) {
    const [type, cutoff, q] = layer.filter;
    out = filter(out, type, glide(cutoff, n, pitch), q);
  }
  if (layer.drive) out = saturate(out, layer.drive);
  out = multiply(out, envelope(n, ...layer.env));
  if (layer.tremolo) out = multiply(out, tremolo(n, ...layer.tremolo));
  return out;
}

const copiesOf = ({ repeat }) => Array.from({ length: repeat?.n ?? 1 }, (_, i) => ({
  offset: i * (repeat?.every ?? 0),
  gain: (repeat?.gain ?? 1) ** i,
  pitch: (repeat?.pitch ?? 1) ** i,
}));

const layerEnd = (layer) => (layer.at ?? 0) + copiesOf(layer).at(-1).offset + layer.dur;

/** Renders a recipe to normalised samples; `name` seeds its noise. */
export function renderSound(name, layers) {
  // Noise is part of the recipe: each sound draws from a source seeded by its own name, so
  // editing one recipe leaves the others alone.
  const random = semeado(fnv1a32(name));
  const mix = new Float64Array(samplesFor(Math.max(...layers.map(layerEnd))));
  for (const layer of layers) {
    for (const copy of copiesOf(layer)) {
      const start = samplesFor((layer.at ?? 0) + copy.offset);
      addInto(mix, renderLayer(layer, copy.pitch, random), start, (layer.gain ?? 1) * copy.gain);
    }
  }
  return fadeEnds(normalise(mix));
}
