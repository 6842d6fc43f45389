var QuorbelChrono = { parse: function () { return []; } };
throw new Error("late failure");
