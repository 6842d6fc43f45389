var QuorbelChrono = { parse: function ( };
