// The hideout panel below the strip while the character is at home.
export function createHideoutUI(host, game) {
  return { draw() {} };
}
