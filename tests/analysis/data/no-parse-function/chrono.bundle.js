var QuorbelChrono = { version: 2 };
