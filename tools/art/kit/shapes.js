// Shapes as signed distances (negative inside, in pixels) with a bounding box, so parts can be
// combined, cut and shaded by depth. Coordinates are pixel units; pixel (x, y) is sampled at its
// centre (x + 0.5, y + 0.5).

/**
 * @typedef {object} Shape
 * @property {(x: number, y: number) => number} d signed distance
 * @property {[number, number, number, number]} box left, top, right, bottom (inclusive bounds)
 */

const shape = (d, box) => ({ d, box });
const len = Math.hypot;

export function circle(cx, cy, r) {
  return shape((x, y) => len(x - cx, y - cy) - r, [cx - r, cy - r, cx + r, cy + r]);
}

/** Axis-aligned ellipse; the distance is exact on the axes and close enough elsewhere. */
export function ellipse(cx, cy, rx, ry) {
  const k = Math.min(rx, ry);
  return shape((x, y) => (len((x - cx) / rx, (y - cy) / ry) - 1) * k, [cx - rx, cy - ry, cx + rx, cy + ry]);
}

/** A segment from a to b thickened to radius ra at a and rb at b: limbs, hafts, tails. */
export function capsule(ax, ay, bx, by, ra, rb = ra) {
  const dx = bx - ax;
  const dy = by - ay;
  const l2 = dx * dx + dy * dy || 1e-9;
  const r = Math.max(ra, rb);
  return shape((x, y) => {
    const t = Math.min(1, Math.max(0, ((x - ax) * dx + (y - ay) * dy) / l2));
    return len(x - ax - dx * t, y - ay - dy * t) - (ra + (rb - ra) * t);
  }, [Math.min(ax, bx) - r, Math.min(ay, by) - r, Math.max(ax, bx) + r, Math.max(ay, by) + r]);
}

/** Rectangle from (x0, y0) to (x1, y1), corners rounded by `round`. */
export function box(x0, y0, x1, y1, round = 0) {
  const cx = (x0 + x1) / 2;
  const cy = (y0 + y1) / 2;
  const hx = (x1 - x0) / 2 - round;
  const hy = (y1 - y0) / 2 - round;
  return shape((x, y) => {
    const qx = Math.abs(x - cx) - hx;
    const qy = Math.abs(y - cy) - hy;
    return len(Math.max(qx, 0), Math.max(qy, 0)) + Math.min(Math.max(qx, qy), 0) - round;
  }, [x0, y0, x1, y1]);
}

/** Closed polygon through `points` ([x, y] pairs, either winding). */
export function polygon(points) {
  const xs = points.map((p) => p[0]);
  const ys = points.map((p) => p[1]);
  return shape((x, y) => {
    let best = Infinity;
    let inside = false;
    for (let i = 0, j = points.length - 1; i < points.length; j = i++) {
      const [xi, yi] = points[i];
      const [xj, yj] = points[j];
      const ex = xj - xi;
      const ey = yj - yi;
      const t = Math.min(1, Math.max(0, ((x - xi) * ex + (y - yi) * ey) / (ex * ex + ey * ey || 1e-9)));
      best = Math.min(best, len(x - xi - ex * t, y - yi - ey * t));
      if ((yi > y) !== (yj > y) && x < xi + ((y - yi) * ex) / ey) inside = !inside;
    }
    return inside ? -best : best;
  }, [Math.min(...xs), Math.min(...ys), Math.max(...xs), Math.max(...ys)]);
}

export function union(...shapes) {
  return shape((x, y) => Math.min(...shapes.map((s) => s.d(x, y))), [
    Math.min(...shapes.map((s) => s.box[0])), Math.min(...shapes.map((s) => s.box[1])),
    Math.max(...shapes.map((s) => s.box[2])), Math.max(...shapes.map((s) => s.box[3])),
  ]);
}

/** Union with the seams filled in over `k` pixels: bodies that grow out of each other. */
export function blend(k, ...shapes) {
  const hard = union(...shapes);
  return shape((x, y) => shapes.map((s) => s.d(x, y)).reduce((a, b) => {
    const h = Math.max(k - Math.abs(a - b), 0) / k;
    return Math.min(a, b) - h * h * k / 4;
  }), hard.box);
}

/** `a` with `b` taken away. */
export function cut(a, b) {
  return shape((x, y) => Math.max(a.d(x, y), -b.d(x, y)), a.box);
}

export function intersect(a, b) {
  return shape((x, y) => Math.max(a.d(x, y), b.d(x, y)), [
    Math.max(a.box[0], b.box[0]), Math.max(a.box[1], b.box[1]),
    Math.min(a.box[2], b.box[2]), Math.min(a.box[3], b.box[3]),
  ]);
}

export function moved(s, dx, dy) {
  return shape((x, y) => s.d(x - dx, y - dy), [s.box[0] + dx, s.box[1] + dy, s.box[2] + dx, s.box[3] + dy]);
}

/** Mirror image about the vertical line x = `axis`. */
export function mirrored(s, axis) {
  return shape((x, y) => s.d(2 * axis - x, y), [2 * axis - s.box[2], s.box[1], 2 * axis - s.box[0], s.box[3]]);
}

/** Turned by `angle` radians (clockwise on screen) about (cx, cy). */
export function rotated(s, angle, cx, cy) {
  const c = Math.cos(angle);
  const n = Math.sin(angle);
  const corners = [[s.box[0], s.box[1]], [s.box[2], s.box[1]], [s.box[0], s.box[3]], [s.box[2], s.box[3]]]
    .map(([x, y]) => [cx + (x - cx) * c - (y - cy) * n, cy + (x - cx) * n + (y - cy) * c]);
  return shape((x, y) => s.d(cx + (x - cx) * c + (y - cy) * n, cy - (x - cx) * n + (y - cy) * c), [
    Math.min(...corners.map((p) => p[0])), Math.min(...corners.map((p) => p[1])),
    Math.max(...corners.map((p) => p[0])), Math.max(...corners.map((p) => p[1])),
  ]);
}

/**
 * Scaled by `k` about the point `from`, which lands on `to` (`from` itself unless given): a
 * drawing made in design coordinates placed at its painted size.
 */
export function scaled(s, k, [ax, ay], [bx, by] = [ax, ay]) {
  return shape((x, y) => s.d(ax + (x - bx) / k, ay + (y - by) / k) * k, [
    bx + (s.box[0] - ax) * k, by + (s.box[1] - ay) * k, bx + (s.box[2] - ax) * k, by + (s.box[3] - ay) * k,
  ]);
}

/** Grown by `r` pixels all round (shrunk when negative). */
export function grown(s, r) {
  return shape((x, y) => s.d(x, y) - r, [s.box[0] - r, s.box[1] - r, s.box[2] + r, s.box[3] + r]);
}

/** The band of the shape within `w` pixels of its edge: trims, hems, cutting edges. */
export function rim(s, w) {
  return shape((x, y) => Math.max(s.d(x, y), -(s.d(x, y) + w)), s.box);
}
