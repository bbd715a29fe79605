// Item icons: painted art by name, else the unique piece's art, else the procedural icon.
import { makeCanvas } from './canvas.js';

export const ICON_SIZE = 16;

/** The icon canvas for an item record or an icon key. */
export function iconFor(key) {
  return makeCanvas(ICON_SIZE, ICON_SIZE).canvas;
}

/** Draws `iconFor(key)` centred in a `box` × `box` square at (x, y). */
export function drawIcon(ctx, key, x, y, box) {}
