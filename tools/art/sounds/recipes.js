// Every sound the game and the launcher play, as layers for render.js, keyed by the file it is
// written to (relative to the repository root). Layers shared by several sounds are named once.

const SOUNDS_DIR = 'desktop/frontend/dist/assets/sounds/';

// Bells and struck metal: inharmonic partials that decay together.
const BELL = [[1, 1], [2.76, 0.4], [5.4, 0.2], [8.93, 0.08]];
const CLANG = [[1, 1], [2.32, 0.6], [4.1, 0.4], [6.3, 0.2]];
const WARM = [[1, 1], [2, 0.25], [3, 0.1]];

const bowTwang = { src: 'triangle', freq: [220, 196], partials: WARM, vibrato: [18, 0.012], env: [0.002, 0.09], dur: 0.3 };
const stringSlap = { src: 'noise', filter: ['bandpass', [3000], 2], env: [0.001, 0.008], dur: 0.04, gain: 0.8 };
const arrowHiss = { at: 0.03, src: 'noise', filter: ['bandpass', [1800, 3600], 3], env: [0.04, 0.05], dur: 0.25, gain: 0.5 };
const triggerClick = { src: 'noise', filter: ['highpass', [3000]], env: [0.0005, 0.006], dur: 0.03 };
const totemThud = { src: 'sine', freq: [110, 50], drive: 1.5, env: [0.002, 0.08], dur: 0.3 };
const thud = (hz, decay) => ({ src: 'sine', freq: [hz, hz * 0.4], drive: 2, env: [0.002, decay], dur: decay * 4 });
const fireCrackle = (at, dur, density) => (
  { at, src: 'crackle', density, filter: ['bandpass', [2200], 0.8], env: [0.05, dur / 3], dur, gain: 0.5 });
const chimeNote = (at, hz, decay) => ({ at, src: 'sine', freq: [hz], partials: WARM, env: [0.004, decay], dur: decay * 4 });

export const SOUNDS = {
  // Class basic attacks.
  [`${SOUNDS_DIR}warrior-basic.mp3`]: [
    { src: 'noise', filter: ['bandpass', [500, 2800, 900], 1.5], env: [0.09, 0.07], dur: 0.32 },
    { at: 0.02, src: 'noise', filter: ['highpass', [4000, 7000]], env: [0.07, 0.05], dur: 0.25, gain: 0.25 },
    { at: 0.08, src: 'sine', freq: [2400, 2300], partials: CLANG, env: [0.04, 0.08], dur: 0.3, gain: 0.06 },
  ],
  [`${SOUNDS_DIR}barbaro-basic.mp3`]: [
    { src: 'noise', filter: ['bandpass', [250, 1200, 400], 1.2], env: [0.12, 0.05], dur: 0.22, gain: 0.7 },
    { at: 0.18, ...thud(140, 0.07) },
    { at: 0.18, src: 'noise', filter: ['lowpass', [2500, 500]], env: [0.001, 0.03], dur: 0.15 },
    { at: 0.18, src: 'noise', filter: ['bandpass', [1700], 4], env: [0.001, 0.015], dur: 0.06, gain: 0.8 },
  ],
  [`${SOUNDS_DIR}archer-basic.mp3`]: [bowTwang, stringSlap, arrowHiss],
  [`${SOUNDS_DIR}crossbowman-basic.mp3`]: [
    triggerClick,
    { at: 0.01, ...thud(180, 0.045) },
    { at: 0.01, src: 'noise', filter: ['bandpass', [600], 3], env: [0.001, 0.035], dur: 0.15 },
    { at: 0.01, src: 'saw', freq: [110, 100], filter: ['lowpass', [900]], env: [0.001, 0.05], dur: 0.2, gain: 0.25 },
    { ...arrowHiss, filter: ['bandpass', [2500, 4000], 3], gain: 0.3 },
  ],
  [`${SOUNDS_DIR}mage-basic.wav`]: [
    { src: 'noise', filter: ['lowpass', [400, 2500, 800]], env: [0.12, 0.18], dur: 0.7 },
    { src: 'sine', freq: [90, 60], drive: 2, env: [0.05, 0.18], dur: 0.6, gain: 0.4 },
    fireCrackle(0.02, 0.65, 60),
  ],
  [`${SOUNDS_DIR}shaman-basic.wav`]: [
    thud(120, 0.09),
    { src: 'noise', filter: ['lowpass', [300]], env: [0.005, 0.08], dur: 0.3, gain: 0.6 },
    { at: 0.03, src: 'noise', filter: ['bandpass', [4500], 2], env: [0.001, 0.012], dur: 0.04,
      repeat: { n: 6, every: 0.035, gain: 0.8, pitch: 0.95 }, gain: 0.6 },
  ],

  [`${SOUNDS_DIR}jewel_drop.mp3`]: [
    { src: 'sine', freq: [1568], partials: BELL, env: [0.002, 0.2], dur: 0.8 },
    { at: 0.07, src: 'sine', freq: [2093], partials: BELL, env: [0.002, 0.22], dur: 0.8, gain: 0.8 },
    { at: 0.14, src: 'sine', freq: [2637], partials: BELL, env: [0.002, 0.25], dur: 0.85, gain: 0.7 },
    { src: 'noise', filter: ['highpass', [7000]], env: [0.001, 0.02], dur: 0.1, gain: 0.15 },
  ],

  // Bosses.
  [`${SOUNDS_DIR}boss/ogre.mp3`]: [
    { src: 'saw', freq: [95, 115, 70], vibrato: [7, 0.03], filter: ['lowpass', [600, 1400, 450]], drive: 3,
      env: [0.15, 0.55], tremolo: [23, 0.35], dur: 1.8 },
    { src: 'noise', filter: ['bandpass', [500, 900, 350], 1.2], env: [0.15, 0.5], tremolo: [17, 0.4], dur: 1.8, gain: 0.6 },
    { src: 'sine', freq: [48, 40], env: [0.2, 0.6], dur: 1.8, gain: 0.5 },
  ],
  [`${SOUNDS_DIR}boss/ceifa.wav`]: [
    { src: 'noise', filter: ['bandpass', [300, 2200, 500], 1.3], env: [0.15, 0.12], dur: 0.55 },
    { at: 0.18, src: 'sine', freq: [1100, 1050], partials: CLANG, env: [0.01, 0.2], dur: 0.8, gain: 0.3 },
  ],
  [`${SOUNDS_DIR}boss/chama-das-dunas.wav`]: [
    { src: 'noise', filter: ['lowpass', [300, 1800, 600]], env: [0.2, 0.3], dur: 1.1 },
    { src: 'noise', filter: ['highpass', [5000]], env: [0.1, 0.35], tremolo: [13, 0.6], dur: 1.1, gain: 0.3 },
    fireCrackle(0.1, 1.0, 40),
  ],
  [`${SOUNDS_DIR}boss/eclipse.wav`]: [
    { src: 'saw', freq: [220, 110], vibrato: [5, 0.01], filter: ['lowpass', [1200, 300]], env: [0.3, 0.4], dur: 1.4 },
    { src: 'sine', freq: [660, 330], partials: [[1, 1], [1.5, 0.5], [2.01, 0.3]], env: [0.3, 0.4], tremolo: [6, 0.5], dur: 1.4, gain: 0.4 },
    { src: 'sine', freq: [55], env: [0.2, 0.5], dur: 1.4, gain: 0.6 },
  ],
  [`${SOUNDS_DIR}boss/esporos.wav`]: [
    { src: 'noise', filter: ['bandpass', [1200], 1.5], env: [0.01, 0.05], dur: 0.2, repeat: { n: 5, every: 0.11, pitch: 1.15 } },
    { src: 'sine', freq: [300, 600], env: [0.005, 0.035], dur: 0.12, repeat: { n: 5, every: 0.11, pitch: 1.12 }, gain: 0.3 },
    { src: 'noise', filter: ['highpass', [3000]], env: [0.2, 0.3], dur: 1.0, gain: 0.15 },
  ],
  [`${SOUNDS_DIR}boss/fornalha.wav`]: [
    { src: 'noise', filter: ['lowpass', [200, 900, 400]], drive: 2, env: [0.15, 0.45], tremolo: [9, 0.3], dur: 1.3 },
    { src: 'sine', freq: [55, 45], env: [0.1, 0.45], dur: 1.3, gain: 0.6 },
    fireCrackle(0.05, 1.2, 80),
  ],
  [`${SOUNDS_DIR}boss/geada.wav`]: [
    { src: 'sine', freq: [2600, 3200], partials: BELL, env: [0.005, 0.15], dur: 0.6, repeat: { n: 4, every: 0.07, pitch: 1.12 }, gain: 0.3 },
    { src: 'noise', filter: ['highpass', [6000, 3000]], env: [0.02, 0.25], dur: 0.9, gain: 0.5 },
    { src: 'crackle', density: 120, filter: ['highpass', [4000]], env: [0.01, 0.25], dur: 0.9, gain: 0.7 },
  ],
  [`${SOUNDS_DIR}boss/nevasca.wav`]: [
    { src: 'noise', filter: ['bandpass', [400, 1200, 700], 6], env: [0.3, 0.6], tremolo: [3, 0.4], dur: 1.5 },
    { src: 'noise', filter: ['bandpass', [900, 1600, 1100], 8], env: [0.35, 0.6], tremolo: [2.3, 0.5], dur: 1.5, gain: 0.7 },
    { src: 'noise', filter: ['highpass', [4000]], env: [0.2, 0.5], dur: 1.5, gain: 0.3 },
  ],
  [`${SOUNDS_DIR}boss/olho.wav`]: [
    { src: 'sine', freq: [880, 1320], vibrato: [9, 0.02], env: [0.15, 0.35], dur: 1.0 },
    { src: 'sine', freq: [587], env: [0.15, 0.35], tremolo: [11, 0.7], dur: 1.0, gain: 0.5 },
    { src: 'sine', freq: [70], env: [0.002, 0.06], dur: 0.25, repeat: { n: 2, every: 0.25 }, gain: 0.8 },
  ],
  [`${SOUNDS_DIR}boss/prisma.wav`]: [
    { src: 'sine', freq: [1318], partials: [[1, 1], [2, 0.5], [3.01, 0.3]], env: [0.002, 0.15], dur: 0.6,
      repeat: { n: 5, every: 0.06, pitch: 1.122 } },
    { src: 'noise', filter: ['highpass', [8000]], env: [0.05, 0.3], tremolo: [20, 0.8], dur: 0.9, gain: 0.12 },
  ],
  [`${SOUNDS_DIR}boss/raio-arcano.wav`]: [
    { src: 'square', freq: [1800, 200], filter: ['lowpass', [6000, 800]], env: [0.003, 0.1], dur: 0.45 },
    { src: 'sine', freq: [600, 1200, 300], vibrato: [30, 0.05], env: [0.01, 0.13], dur: 0.5, gain: 0.6 },
    { src: 'crackle', density: 200, filter: ['highpass', [3000]], env: [0.001, 0.1], dur: 0.4 },
  ],
  [`${SOUNDS_DIR}boss/rocha.wav`]: [
    thud(90, 0.12),
    { src: 'noise', filter: ['lowpass', [1500]], env: [0.002, 0.04], dur: 0.15, repeat: { n: 5, every: 0.045, gain: 0.7, pitch: 0.9 } },
    { src: 'noise', filter: ['lowpass', [400]], env: [0.01, 0.2], dur: 0.7, gain: 0.5 },
  ],
  [`${SOUNDS_DIR}boss/sepulcro.wav`]: [
    { src: 'noise', filter: ['lowpass', [300, 500]], env: [0.2, 0.25], tremolo: [25, 0.6], dur: 0.6 },
    { at: 0.5, ...thud(60, 0.25) },
    { at: 0.5, src: 'noise', filter: ['bandpass', [800], 1], env: [0.002, 0.12], dur: 0.5, gain: 0.6 },
  ],
  [`${SOUNDS_DIR}boss/sismo.wav`]: [
    { src: 'noise', filter: ['lowpass', [120, 200, 80]], drive: 2, env: [0.1, 0.45], tremolo: [14, 0.7], dur: 1.4 },
    { src: 'sine', freq: [40, 32], env: [0.05, 0.5], dur: 1.4 },
    { at: 0.05, src: 'noise', filter: ['bandpass', [1200], 1], env: [0.001, 0.05], dur: 0.2, repeat: { n: 3, every: 0.2, gain: 0.8 }, gain: 0.6 },
  ],
  [`${SOUNDS_DIR}boss/teia.wav`]: [
    { src: 'noise', filter: ['bandpass', [2000, 800], 3], env: [0.002, 0.05], dur: 0.2 },
    { src: 'sine', freq: [400, 900], vibrato: [40, 0.03], env: [0.01, 0.08], dur: 0.3, gain: 0.5 },
    { at: 0.08, src: 'triangle', freq: [330], partials: WARM, env: [0.002, 0.12], dur: 0.45, gain: 0.3 },
    { at: 0.15, src: 'noise', filter: ['lowpass', [700]], env: [0.001, 0.04], dur: 0.15 },
  ],

  // Hero skills.
  [`${SOUNDS_DIR}skills/chuva.wav`]: [
    bowTwang,
    { at: 0.12, src: 'noise', filter: ['bandpass', [3000, 1800], 5], env: [0.02, 0.05], dur: 0.2,
      repeat: { n: 8, every: 0.06, pitch: 0.97 }, gain: 0.5 },
    { at: 0.55, ...thud(150, 0.04), repeat: { n: 3, every: 0.2, gain: 0.85 } },
  ],
  [`${SOUNDS_DIR}skills/escudo.wav`]: [
    { src: 'sine', freq: [420], partials: CLANG, env: [0.001, 0.15], dur: 0.6 },
    thud(110, 0.07),
    { src: 'noise', filter: ['bandpass', [2500], 1], env: [0.001, 0.02], dur: 0.08 },
  ],
  [`${SOUNDS_DIR}skills/explosivo.wav`]: [
    triggerClick,
    { at: 0.12, src: 'noise', filter: ['lowpass', [3000, 200]], drive: 2, env: [0.002, 0.18], dur: 0.85 },
    { at: 0.12, ...thud(80, 0.22) },
    fireCrackle(0.15, 0.7, 50),
  ],
  [`${SOUNDS_DIR}skills/fireball.wav`]: [
    { src: 'noise', filter: ['lowpass', [300, 3000, 700]], env: [0.1, 0.22], dur: 0.8 },
    { src: 'sine', freq: [70, 45], drive: 2, env: [0.08, 0.22], dur: 0.8, gain: 0.5 },
    fireCrackle(0.03, 0.75, 70),
  ],
  [`${SOUNDS_DIR}skills/firetriple.wav`]: [
    { src: 'noise', filter: ['lowpass', [500, 2500, 800]], env: [0.05, 0.09], dur: 0.35, repeat: { n: 3, every: 0.16, pitch: 1.08 } },
    fireCrackle(0.03, 0.8, 70),
  ],
  [`${SOUNDS_DIR}skills/furia.wav`]: [
    { src: 'saw', freq: [150, 190, 170], vibrato: [6, 0.02], filter: ['lowpass', [1200]], drive: 2, env: [0.08, 0.3], dur: 0.8 },
    { src: 'sine', freq: [60], env: [0.002, 0.06], dur: 0.2, repeat: { n: 2, every: 0.2 }, gain: 0.8 },
    { src: 'noise', filter: ['bandpass', [300, 1500], 1.5], env: [0.2, 0.25], dur: 0.8, gain: 0.4 },
  ],
  [`${SOUNDS_DIR}skills/giro.wav`]: [
    { src: 'noise', filter: ['bandpass', [600, 1800, 600], 2], env: [0.06, 0.07], dur: 0.28, repeat: { n: 3, every: 0.14, pitch: 1.1 } },
    { at: 0.3, ...thud(120, 0.06) },
  ],
  [`${SOUNDS_DIR}skills/healtotem.wav`]: [
    totemThud,
    { at: 0.05, ...chimeNote(0, 523.25, 0.35), env: [0.1, 0.35], tremolo: [5, 0.25] },
    { ...chimeNote(0.17, 659.25, 0.33), gain: 0.8 },
    { ...chimeNote(0.29, 783.99, 0.3), gain: 0.7 },
    { src: 'noise', filter: ['highpass', [6000]], env: [0.2, 0.4], dur: 1.4, gain: 0.06 },
  ],
  [`${SOUNDS_DIR}skills/lamina.wav`]: [
    { src: 'noise', filter: ['bandpass', [1500, 5000, 2500], 3], env: [0.03, 0.07], dur: 0.35 },
    { src: 'sine', freq: [1200, 2400], vibrato: [25, 0.02], env: [0.01, 0.1], dur: 0.4, gain: 0.35 },
    { src: 'sine', freq: [2600], partials: CLANG, env: [0.005, 0.15], dur: 0.6, gain: 0.12 },
  ],
  [`${SOUNDS_DIR}skills/perfurante.wav`]: [
    bowTwang,
    stringSlap,
    { at: 0.03, src: 'sine', freq: [2400, 3600], env: [0.01, 0.15], dur: 0.55, gain: 0.3 },
    { at: 0.03, src: 'noise', filter: ['bandpass', [4000, 2500], 8], env: [0.02, 0.15], dur: 0.55 },
  ],
  [`${SOUNDS_DIR}skills/stormtotem.wav`]: [
    totemThud,
    { src: 'crackle', density: 150, filter: ['highpass', [2500]], env: [0.05, 0.5], tremolo: [8, 0.5], dur: 1.6, gain: 0.5 },
    { at: 0.3, src: 'square', freq: [1600, 300], filter: ['lowpass', [4000]], env: [0.002, 0.07], dur: 0.25,
      repeat: { n: 3, every: 0.3, pitch: 0.9 }, gain: 0.5 },
    { at: 0.35, src: 'noise', filter: ['lowpass', [800, 150]], env: [0.01, 0.35], dur: 1.2, gain: 0.7 },
  ],
  [`${SOUNDS_DIR}skills/triplo.wav`]: [
    { ...bowTwang, repeat: { n: 3, every: 0.07, pitch: 1.06 } },
    { ...stringSlap, repeat: { n: 3, every: 0.07 } },
    { ...arrowHiss, repeat: { n: 3, every: 0.07, gain: 0.9 } },
  ],
  [`${SOUNDS_DIR}skills/wildroots.wav`]: [
    { src: 'saw', freq: [90, 70, 110], vibrato: [12, 0.05], filter: ['bandpass', [700], 3], env: [0.1, 0.35], dur: 1.0, gain: 0.5 },
    { src: 'noise', filter: ['lowpass', [250]], drive: 2, env: [0.05, 0.35], dur: 1.0 },
    { src: 'noise', filter: ['bandpass', [3500], 1], env: [0.1, 0.25], tremolo: [17, 0.8], dur: 1.0, gain: 0.4 },
    { src: 'crackle', density: 40, filter: ['lowpass', [2000]], env: [0.05, 0.3], dur: 1.0, gain: 0.6 },
  ],

  // The launcher's play button: a warm rising major arpeggio, over well before the launcher closes.
  'launcher/ui/jogar.mp3': [
    chimeNote(0, 523.25, 0.14),
    { ...chimeNote(0.06, 659.25, 0.14), gain: 0.9 },
    { ...chimeNote(0.12, 783.99, 0.15), gain: 0.85 },
    { ...chimeNote(0.18, 1046.5, 0.12), gain: 0.6 },
    { src: 'triangle', freq: [261.63], env: [0.01, 0.15], dur: 0.6, gain: 0.35 },
  ],
};
