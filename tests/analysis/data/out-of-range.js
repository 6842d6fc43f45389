// Answers a fixed list: one good token and several that do not fit the text.
var QuorbelTagger = {
  tag: function (text) {
    if (text === 'throw') throw new Error('boom');
    return [[0, 4, 'place'], [-1, 2, 'place'], [2, 0, ''], [3, 99, 'organization'], [1, 2], 'junk', [1.5, 1, '']];
  }
};
