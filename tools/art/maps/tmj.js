// Tiled map files (.tmj) for the backdrops: the fields Tiled itself writes, so the maps open in
// the editor, with the custom properties the game reads.

const TILE = 16;

const property = (name, value) => ({
  name,
  type: typeof value === 'boolean' ? 'bool' : Number.isInteger(value) ? 'int' : 'float',
  value,
});

// Tiled lists custom properties sorted by name.
const properties = (values) => Object.entries(values)
  .sort(([a], [b]) => a.localeCompare(b)).map(([name, value]) => property(name, value));

function imageLayer(id, name, image, { w, h }, extra = {}, props = {}) {
  return {
    id, name, type: 'imagelayer', image, imagewidth: w, imageheight: h,
    opacity: 1, visible: true, x: 0, y: 0, offsetx: 0, offsety: 0, repeatx: false, repeaty: false,
    ...extra,
    ...(Object.keys(props).length ? { properties: properties(props) } : {}),
  };
}

function map(width, height, layers, nextobjectid, props) {
  return {
    compressionlevel: -1, infinite: false, orientation: 'orthogonal', renderorder: 'right-down',
    tiledversion: '1.10.2', type: 'map', version: '1.10',
    width, height, tilewidth: TILE, tileheight: TILE,
    ...(props ? { properties: properties(props) } : {}),
    layers, nextlayerid: layers.length + 1, nextobjectid, tilesets: [],
  };
}

const text = (value) => `${JSON.stringify(value, null, 1)}\n`;

/** The size the game bakes a panorama to. */
export const bakedSize = ({ size, renderWidth }) => ({ w: renderWidth, h: Math.round((size.h * renderWidth) / size.w) });

/** A hunt map: one visible panorama layer with the game's placement properties. */
export function huntMap(hunt) {
  const { image, size, renderWidth, groundY, chromaKey } = hunt;
  const baked = bakedSize(hunt);
  const layer = imageLayer(1, 'Panorama', image, size, { parallaxx: 0.25, parallaxy: 1 },
    { renderWidth, groundY, mirrorRepeat: true, chromaKey });
  return text(map(Math.ceil(baked.w / TILE), Math.ceil(baked.h / TILE), [layer], 1));
}

/** The cabin: its architecture picture, the lights and the six furniture places. */
export function homeMap({ image, size, floorRatio, lights, slots }) {
  let next = 1;
  const point = (type, x, y, props) => ({
    id: next++, name: '', type, x, y, width: 0, height: 0, rotation: 0, visible: true, point: true,
    ...(props ? { properties: properties(props) } : {}),
  });
  const group = (id, name, objects) => ({
    id, name, type: 'objectgroup', draworder: 'topdown', opacity: 1, visible: true, x: 0, y: 0, objects,
  });
  const layers = [
    imageLayer(1, 'Arquitetura', image, size),
    group(2, 'Ambiente', lights.map(({ type, x, y }) => point(type, x, y))),
    group(3, 'Mobiliario', slots.map(({ x, y }, slot) => point('furniture', x, y, { slot }))),
  ];
  return text(map(40, 14, layers, next, { floorRatio }));
}
