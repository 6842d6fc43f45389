// Builds tagger.bundle.js: the wrapper and compromise as one script for
// JavaScriptCore. Usage: node build.mjs OUTPUT
//
// Most of compromise's start-up goes into unpacking and expanding its word
// list. That result never changes for a pinned version, so it is computed here,
// once, and the bundle carries it as data instead of the code that makes it.
import * as esbuild from 'esbuild'
import { fileURLToPath } from 'node:url'
import path from 'node:path'

const here = path.dirname(fileURLToPath(import.meta.url))
const modelModule = path.join(here, 'node_modules/compromise/src/2-two/preTagger/model/index.js')

// JavaScript source for a value made of plain objects, arrays, strings, numbers,
// booleans, null, undefined and regular expressions; anything else stops the build.
function source(value) {
  if (value === undefined) return 'void 0'
  if (value === null || typeof value === 'string' || typeof value === 'number' || typeof value === 'boolean') {
    return JSON.stringify(value)
  }
  if (value instanceof RegExp) return value.toString()
  if (Array.isArray(value)) return '[' + value.map(source).join(',') + ']'
  if (Object.getPrototypeOf(value) === Object.prototype) {
    // Engines read JSON text much faster than the same object as a literal.
    if (isJson(value)) return 'JSON.parse(' + JSON.stringify(JSON.stringify(value)) + ')'
    return '{' + Object.entries(value).map(([k, v]) => JSON.stringify(k) + ':' + source(v)).join(',') + '}'
  }
  throw new Error('cannot carry a ' + Object.prototype.toString.call(value) + ' in the bundle')
}

function isJson(value) {
  if (value === null || typeof value === 'string' || typeof value === 'boolean') return true
  if (typeof value === 'number') return Number.isFinite(value)
  if (Array.isArray(value)) return value.every(isJson)
  if (typeof value === 'object' && Object.getPrototypeOf(value) === Object.prototype) {
    return Object.values(value).every(isJson)
  }
  return false
}

const { default: model } = await import(modelModule)
const precomputed = {
  name: 'precomputed-model',
  setup(build) {
    build.onLoad({ filter: /preTagger[\\/]model[\\/]index\.js$/ }, args => {
      if (path.resolve(args.path) !== modelModule) return undefined
      return { contents: 'export default ' + source(model), loader: 'js' }
    })
  },
}

await esbuild.build({
  entryPoints: [path.join(here, 'tagger.js')],
  bundle: true,
  format: 'iife',
  target: 'es2020',
  minify: true,
  legalComments: 'none',
  plugins: [precomputed],
  outfile: process.argv[2],
  logLevel: 'warning',
})
