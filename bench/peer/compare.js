// Reads the three result files of bench/money-vs-peer, checks that both sides
// reached the same brick-mix total, and prints the per-operation table. The
// last line is the brick mix's time ratio.
//
//   node compare.js OURS_TOTAL.json OURS_BENCH.json PEER.json
'use strict';

const fs = require('fs');

// Both sides add the same 65536 products to a running total, each step
// rounding to a few units in the last place (about 1e-15 relative), so even
// with every rounding on the same side they stay within 65536 * 4 * 1.1e-16,
// about 3e-11. 1e-9 leaves ample room for that and still catches any real
// disagreement in the terms that make up the total (a prefix step is a factor
// of 1000, a wrong operand or factor among the large terms shows at 1e-4 or more).
const TOLERANCE = 1e-9;

const [oursTotalFile, oursBenchFile, peerFile] = process.argv.slice(2);
const oursTotal = JSON.parse(fs.readFileSync(oursTotalFile, 'utf8'));
const oursBench = JSON.parse(fs.readFileSync(oursBenchFile, 'utf8'));
const peer = JSON.parse(fs.readFileSync(peerFile, 'utf8'));

function fail(message) {
  process.stderr.write(`money-vs-peer: ${message}\n`);
  process.exit(1);
}

// Our total is value x 1000^moneyPrefix, the peer's mantissa x 10^exponent.
function check(label, oursSide, peerSide) {
  const ours = oursSide.total;
  const ratioOfTotals =
    (ours.value / peerSide.total.mantissa) * Math.pow(10, 3 * ours.moneyPrefix - peerSide.total.exponent);
  const relative = Math.abs(ratioOfTotals - 1);
  const oursText = `${ours.value}e${3 * ours.moneyPrefix}`;
  const peerText = `${peerSide.total.mantissa}e${peerSide.total.exponent}`;
  if (!(relative <= TOLERANCE)) {
    fail(`${label} totals differ: ours ${oursText}, peer ${peerText}, relative difference ${relative}`);
  }
  if (oursSide.affordable !== peerSide.affordable) {
    fail(`${label} CanMinus answers differ: ours ${oursSide.affordable}, peer ${peerSide.affordable} of ${peer.steps}`);
  }
  return { oursText, peerText, relative, affordable: peerSide.affordable };
}
if (oursTotal.steps !== peer.steps) fail(`step counts differ: ${oursTotal.steps} vs ${peer.steps}`);
const wide = check('brick-mix', oursTotal, peer);
const game = peer.game && oursTotal.game ? check('game brick-mix', oursTotal.game, peer.game) : null;

// The best repetition of each benchmark, as the peer reports its best round.
const ns = {};
for (const b of oursBench.benchmarks) {
  if (b.run_type === 'aggregate' || b.time_unit !== 'ns') continue;
  const name = b.run_name || b.name;
  ns[name] = Math.min(ns[name] ?? Infinity, b.real_time);
}
const rows = [
  ['Add', 'Add', 'AddDouble'],
  ['Multiply(Money, double)', 'Multiply', 'MultiplyDouble'],
  ['Greater', 'Greater', 'GreaterDouble'],
  ['ToString', 'ToString', 'ToStringDouble'],
  ['brick mix, every prefix', 'BrickMixMoney', 'BrickMixDouble'],
  ['brick mix, K to aa', 'BrickMixGameMoney', 'BrickMixGameDouble'],
];
const peerKey = {
  Add: 'Add',
  Multiply: 'Multiply',
  Greater: 'Greater',
  ToString: 'ToString',
  BrickMixMoney: 'BrickMix',
  BrickMixGameMoney: 'BrickMixGame',
};
const cell = (x, width) => (x === undefined ? 'n/a' : x.toFixed(2)).padStart(width);
console.log(`${'operation (ns per call)'.padEnd(26)}${'ours'.padStart(10)}${'double'.padStart(10)}${'peer'.padStart(10)}${'peer/ours'.padStart(11)}`);
for (const [label, oursName, doubleName] of rows) {
  const o = ns[oursName];
  const p = peer.ns[peerKey[oursName]];
  console.log(`${label.padEnd(26)}${cell(o, 10)}${cell(ns[doubleName], 10)}${cell(p, 10)}${cell(p / o, 11)}`);
}
for (const [label, side] of [['brick-mix', wide], ['game brick-mix', game]]) {
  if (!side) continue;
  console.log(`${label} total after ${peer.steps} steps: ours ${side.oursText}, peer ${side.peerText}`);
  console.log(`  relative difference ${side.relative.toExponential(2)} (tolerance ${TOLERANCE}); CanMinus true ${side.affordable} times on both sides`);
}
console.log('(double: the same operation on plain doubles; peer ToString is its own text form, toString())');
if (game) {
  console.log(`game brick-mix ratio (peer/ours): ${(peer.ns.BrickMixGame / ns.BrickMixGameMoney).toFixed(2)}`);
}
console.log(`brick-mix ratio (peer/ours): ${(peer.ns.BrickMix / ns.BrickMixMoney).toFixed(2)}`);
