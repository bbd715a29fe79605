export const CASTER_FILES = {};
