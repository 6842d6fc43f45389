var QuorbelChrono = { parse: function () { return "café"; } };
