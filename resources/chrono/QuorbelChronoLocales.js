// chrono's French and German parsers, a script of their own
// (chrono-locales.bundle.js) that defines the global QuorbelChronoLocales.
export { casual as fr } from "chrono-node/fr";
export { casual as de } from "chrono-node/de";
