// Foot baselines of hero frames, so figures painted at different heights in their cells all
// stand on the ground line. Keyed weakly by frame canvas: a sheet dropped from its cache takes
// its measurements with it.

const baselines = new WeakMap();

// The lowest row, from the bottom up to 65% of the height, with at least two solid pixels in
// the central band (which leaves out a weapon held forward and the faint alpha fringe), plus one.
function measure(frame) {
  const { width: w, height: h } = frame;
  const x0 = Math.floor(0.15 * w);
  const x1 = Math.ceil(0.72 * w);
  const y0 = Math.floor(0.65 * h);
  const bandWidth = x1 - x0;
  const d = frame.getContext('2d').getImageData(x0, y0, bandWidth, h - y0).data;
  for (let y = h - 1; y >= y0; y--) {
    let solid = 0;
    for (let x = 0; x < bandWidth; x++) {
      if (d[((y - y0) * bandWidth + x) * 4 + 3] >= 128 && ++solid === 2) return y + 1;
    }
  }
  return h;
}

/**
 * Measures the foot baseline of every frame of `sheet.rows[].frames` not measured before.
 * @returns the same sheet
 */
export function registerGrounding(sheet) {
  for (const row of sheet.rows) {
    for (const frame of row.frames) {
      if (!baselines.has(frame)) baselines.set(frame, measure(frame));
    }
  }
  return sheet;
}

/** Rows between the frame's foot baseline and its bottom edge; 0 for a frame never measured. */
export function groundOffset(frame) {
  return baselines.has(frame) ? frame.height - baselines.get(frame) : 0;
}
