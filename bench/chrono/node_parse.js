// Times the same call the bridge's wrapper makes (QuorbelChrono.parse and
// JSON.stringify) on the same bundle in node, and prints the medians of the
// wall-clock time and of the process's CPU time per call, in ms.
// Usage: node node_parse.js BUNDLE TEXT_FILE REF TZ WARM_UP SAMPLES
"use strict";
const fs = require("fs");
const path = require("path");
const vm = require("vm");

const [bundlePath, textPath, ref, tz, warmUp, samples] = process.argv.slice(2);
vm.runInThisContext("var window = this; var self = this; var global = this;");
// As the bridge does, the other languages' parsers' script on first need.
globalThis.loadChronoLocales = () =>
  vm.runInThisContext(fs.readFileSync(path.join(path.dirname(bundlePath), "chrono-locales.bundle.js"), "utf8"));
vm.runInThisContext(fs.readFileSync(bundlePath, "utf8"));
const text = fs.readFileSync(textPath, "utf8");
const offset = Number(tz);
const call = () => JSON.stringify(QuorbelChrono.parse(text, ref, offset));

for (let i = 0; i < Number(warmUp); ++i) call();
const wall = [];
const cpu = [];
for (let i = 0; i < Number(samples); ++i) {
  const cpuStart = process.cpuUsage();
  const start = process.hrtime.bigint();
  call();
  wall.push(Number(process.hrtime.bigint() - start) / 1e6);
  const used = process.cpuUsage(cpuStart);
  cpu.push((used.user + used.system) / 1e3);
}
const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
console.log(median(wall), median(cpu));
