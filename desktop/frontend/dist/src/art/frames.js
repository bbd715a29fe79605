// Animation frame choice from a running time.

/** Frame index in 0..n−1 for time `t`; negative times wrap backwards (t −1 of 4 is frame 3). */
export const wrapFrame = (t, n) => ((Math.floor(t) % n) + n) % n;
