export const ITEM_FILES = {};
