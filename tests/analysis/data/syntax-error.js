var QuorbelTagger = { tag: function (text) { return [ ;
