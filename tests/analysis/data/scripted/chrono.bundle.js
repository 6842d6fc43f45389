// The text is the JavaScript expression whose value parse returns, with the
// reference instant and the offset in scope as `ref` and `tz`.
var QuorbelChrono = {
  parse: function (text, ref, tz) {
    return new Function("ref", "tz", "return (" + text + ");")(ref, tz);
  },
};
