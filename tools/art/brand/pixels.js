// Bridges between painted canvases and the bytes the writers take.

/** The canvas's RGBA bytes, enlarged `scale` times with hard edges and cut to width × height. */
export function enlarged(canvas, scale, width = canvas.width * scale, height = canvas.height * scale) {
  const src = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  const out = Buffer.alloc(width * height * 4);
  for (let y = 0; y < height; y++) {
    const row = Math.floor(y / scale) * canvas.width;
    for (let x = 0; x < width; x++) {
      const from = (row + Math.floor(x / scale)) * 4;
      out.set(src.subarray(from, from + 4), (y * width + x) * 4);
    }
  }
  return out;
}
