// Builds the date parser's scripts for JavaScriptCore. Usage: node build.mjs OUTPUT
//
// OUTPUT is our wrapper with chrono's English parsers, evaluated when the bridge
// starts. chrono's parsers of the other languages go into chrono-locales.bundle.js
// beside it, which the bridge evaluates only when a text in one of them comes:
// start-up pays for English alone. That script carries its own copy of chrono's
// common code, which the wrapper only reaches through the parsers' methods.
import * as esbuild from 'esbuild'
import { writeFile } from 'node:fs/promises'
import { fileURLToPath } from 'node:url'
import path from 'node:path'

const here = path.dirname(fileURLToPath(import.meta.url))
const output = process.argv[2]
const scripts = [
  { entry: 'QuorbelChrono.js', outfile: output },
  { entry: 'QuorbelChronoLocales.js', outfile: path.join(path.dirname(output), 'chrono-locales.bundle.js'),
    globalName: 'QuorbelChronoLocales' },
]

// JavaScriptCore keeps an all-ASCII source in one byte per character and reads
// it faster; esbuild leaves characters such as "–" in regular expression
// literals as they are. An escape means the same there and in strings.
function ascii(code) {
  return code.replace(/(\\*)([^\x00-\x7f])/g, (match, backslashes, character) => {
    if (backslashes.length % 2 === 1) throw new Error(`cannot escape the escaped character ${character}`)
    return backslashes + '\\u' + character.charCodeAt(0).toString(16).padStart(4, '0')
  })
}

for (const { entry, outfile, globalName } of scripts) {
  const result = await esbuild.build({
    entryPoints: [path.join(here, entry)],
    bundle: true,
    format: 'iife',
    globalName,
    target: 'es2020',
    write: false,
    logLevel: 'warning',
  })
  await writeFile(outfile, ascii(result.outputFiles[0].text))
}
