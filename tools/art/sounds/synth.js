// Synthesis building blocks over Float64Array buffers at the output sample rate.

import { SAMPLE_RATE } from './wav.js';

const TAU = 2 * Math.PI;


export const samplesFor = (seconds) => Math.round(seconds * SAMPLE_RATE);

/**
 * A value per sample gliding through evenly spaced points. Interpolation is exponential, so
 * pitch and cutoff sweeps move evenly in musical terms.
 */
export function glide(points, n, scale = 1) {
  const out = new Float64Array(n);
  const segments = points.length - 1;
  for (let i = 0; i < n; i++) {
    if (segments === 0) {
      out[i] = points[0] * scale;
      continue;
    }
    const pos = (i / Math.max(1, n - 1)) * segments;
    const k = Math.min(segments - 1, Math.floor(pos));
    out[i] = points[k] * (points[k + 1] / points[k]) ** (pos - k) * scale;
  }
  return out;
}

// PolyBLEP smooths the saw and square steps, which would otherwise alias into audible whistles.
function polyBlep(t, dt) {
  if (t < dt) {
    const x = t / dt;
    return x + x - x * x - 1;
  }
  if (t > 1 - dt) {
    const x = (t - 1) / dt;
    return x * x + x + x + 1;
  }
  return 0;
}

const WAVES = {
  sine: (t) => Math.sin(TAU * t),
  triangle: (t) => 1 - 4 * Math.abs(t - 0.5),
  saw: (t, dt) => 2 * t - 1 - polyBlep(t, dt),
  square: (t, dt) => (t < 0.5 ? 1 : -1) + polyBlep(t, dt) - polyBlep((t + 0.5) % 1, dt),
};

/**
 * Sum of partials of one waveform following a frequency curve. `partials` lists
 * [frequency ratio, gain]; inharmonic ratios give bells and metal.
 */
export function oscillator(wave, freq, partials = [[1, 1]], vibrato = null) {
  const shape = WAVES[wave];
  if (!shape) throw new Error(`unknown waveform ${wave}`);
  const n = freq.length;
  const out = new Float64Array(n);
  const phases = partials.map(() => 0);
  for (let i = 0; i < n; i++) {
    const wobble = vibrato ? 1 + vibrato[1] * Math.sin((TAU * vibrato[0] * i) / SAMPLE_RATE) : 1;
    let sum = 0;
    partials.forEach(([ratio, gain], p) => {
      const dt = Math.min(0.5, (freq[i] * wobble * ratio) / SAMPLE_RATE);
      sum += gain * shape(phases[p], dt);
      phases[p] = (phases[p] + dt) % 1;
    });
    out[i] = sum;
  }
  return out;
}

export function whiteNoise(n, random) {
  const out = new Float64Array(n);
  for (let i = 0; i < n; i++) out[i] = random() * 2 - 1;
  return out;
}

/** Sparse clicks that die in about a millisecond: fire crackle, ice and static. */
export function crackle(n, perSecond, random) {
  const out = new Float64Array(n);
  const chance = perSecond / SAMPLE_RATE;
  let level = 0;
  for (let i = 0; i < n; i++) {
    if (random() < chance) level = random() * 2 - 1;
    out[i] = level;
    level *= 0.93;
  }
  return out;
}

/**
 * Topology-preserving state-variable filter (stable under fast cutoff sweeps). The band output
 * is scaled to unity gain at its centre so the resonance does not change a layer's level.
 */
export function filter(input, type, cutoff, q = 0.707) {
  const k = 1 / q;
  const out = new Float64Array(input.length);
  let ic1 = 0;
  let ic2 = 0;
  for (let i = 0; i < input.length; i++) {
    const g = Math.tan((Math.PI * Math.min(cutoff[i], SAMPLE_RATE * 0.45)) / SAMPLE_RATE);
    const a1 = 1 / (1 + g * (g + k));
    const a2 = g * a1;
    const a3 = g * a2;
    const v3 = input[i] - ic2;
    const v1 = a1 * ic1 + a2 * v3;
    const v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    if (type === 'lowpass') out[i] = v2;
    else if (type === 'bandpass') out[i] = k * v1;
    else if (type === 'highpass') out[i] = input[i] - k * v1 - v2;
    else throw new Error(`unknown filter ${type}`);
  }
  return out;
}

/**
 * Attack as a half cosine, then exponential decay with the given time constant, closed by a
 * short fade so a layer cut off mid-decay does not click.
 */
export function envelope(n, attack, decay) {
  const out = new Float64Array(n);
  const a = Math.max(1, samplesFor(attack));
  const tail = Math.min(n, samplesFor(0.005));
  for (let i = 0; i < n; i++) {
    const rise = i < a ? 0.5 - 0.5 * Math.cos((Math.PI * i) / a) : Math.exp(-(i - a) / (decay * SAMPLE_RATE));
    out[i] = rise * Math.min(1, (n - i) / tail);
  }
  return out;
}

/** Amplitude wobble between 1 and 1 - depth: growl, wind gusts, flicker. */
export function tremolo(n, rate, depth) {
  const out = new Float64Array(n);
  for (let i = 0; i < n; i++) out[i] = 1 - depth * (0.5 - 0.5 * Math.cos((TAU * rate * i) / SAMPLE_RATE));
  return out;
}

/** tanh saturation normalised to keep full scale at full scale: weight for thumps and roars. */
export function saturate(input, amount) {
  const norm = Math.tanh(amount);
  return input.map((x) => Math.tanh(x * amount) / norm);
}

export function multiply(a, b) {
  return a.map((x, i) => x * b[i]);
}

export function addInto(target, source, offset, gain) {
  const end = Math.min(target.length, offset + source.length);
  for (let i = offset; i < end; i++) target[i] += source[i - offset] * gain;
}

/**
 * Gain that brings the loudest 50 ms to a common loudness, capped so the peak stays at -1 dBFS:
 * short clicks and long drones then sit at similar levels next to each other in the game.
 */
export function normalise(samples, targetRms = 0.28, ceiling = 0.89) {
  const win = samplesFor(0.05);
  let peak = 0;
  let sum = 0;
  let loudest = 0;
  for (let i = 0; i < samples.length; i++) {
    peak = Math.max(peak, Math.abs(samples[i]));
    sum += samples[i] * samples[i];
    if (i >= win) sum -= samples[i - win] * samples[i - win];
    loudest = Math.max(loudest, sum);
  }
  if (peak === 0) return samples;
  const rms = Math.sqrt(loudest / Math.min(win, samples.length));
  const gain = Math.min(ceiling / peak, targetRms / rms);
  return samples.map((x) => x * gain);
}

/** Raised-cosine fades at both ends so playback starts and stops without a click. */
export function fadeEnds(samples, fadeIn = 0.003, fadeOut = 0.02) {
  const out = Float64Array.from(samples);
  const fin = Math.min(out.length, samplesFor(fadeIn));
  const fout = Math.min(out.length, samplesFor(fadeOut));
  for (let i = 0; i < fin; i++) out[i] *= 0.5 - 0.5 * Math.cos((Math.PI * i) / fin);
  for (let i = 0; i < fout; i++) out[out.length - 1 - i] *= 0.5 - 0.5 * Math.cos((Math.PI * i) / fout);
  return out;
}
