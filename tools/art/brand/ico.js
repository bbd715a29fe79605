// Windows icon container holding PNG images, which every current reader (browsers included)
// accepts in place of the old bitmap entries.

/**
 * An .ico file of square PNG images, smallest first.
 * @param {{size: number, png: Buffer}[]} images sizes from 1 to 256
 */
export function encodeIco(images) {
  const header = Buffer.alloc(6 + images.length * 16);
  header.writeUInt16LE(0, 0);
  header.writeUInt16LE(1, 2); // icon
  header.writeUInt16LE(images.length, 4);
  let offset = header.length;
  images.forEach(({ size, png }, i) => {
    const at = 6 + i * 16;
    header[at] = size % 256; // 0 stands for 256
    header[at + 1] = size % 256;
    header.writeUInt16LE(1, at + 4); // colour planes
    header.writeUInt16LE(32, at + 6); // bits per pixel
    header.writeUInt32LE(png.length, at + 8);
    header.writeUInt32LE(offset, at + 12);
    offset += png.length;
  });
  return Buffer.concat([header, ...images.map((image) => image.png)]);
}
