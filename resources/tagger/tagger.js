// Defines the global QuorbelTagger: tag(text) lists the word tokens of the text
// in order as [start, length, kind], kind "place", "organization" or "".
// Adjacent tokens of one name kind are joined into one token. Positions are
// JavaScript string indexes (UTF-16 code units) into the text.
import nlp from 'compromise/two'

function kindOf(term) {
  if (term.tags.has('Place')) return 'place'
  if (term.tags.has('Organization')) return 'organization'
  return ''
}

// Only spaces between two name words keep them one name; a comma, a full stop
// or a line break ends it.
const joinable = /^[ \t\u00a0]+$/

function tag(text) {
  const doc = nlp(text)
  doc.compute('offset')
  const tokens = []
  for (const sentence of doc.docs) {
    let previous = null
    for (const term of sentence) {
      if (!term.offset || term.text === '') continue
      const kind = kindOf(term)
      const start = term.offset.start
      const length = term.offset.length
      if (kind !== '' && previous && previous.kind === kind && joinable.test(previous.post)) {
        previous.token[1] = start + length - previous.token[0]
        previous.post = term.post
        continue
      }
      const token = [start, length, kind]
      tokens.push(token)
      previous = { token, kind, post: term.post }
    }
  }
  return tokens
}

globalThis.QuorbelTagger = { tag }
