// Ramps written as one string of colours, darkest first like the shared palette's.

export const ramp = (colours) => colours.split(' ');
