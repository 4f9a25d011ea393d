// The money benchmark's operations on the peer big-number library, over the
// operand file the C++ benchmark wrote. Prints one JSON object: nanoseconds
// per operation and the brick mix's total after the same check run.
//
//   node money-peer.js OPERAND_FILE [GAME_OPERAND_FILE]
// With the second file the brick mix also runs on the game-like set (BrickMixGame).
'use strict';

const fs = require('fs');
const Decimal = require('break_infinity.js');

const MIX_PASSES = 16; // as the C++ check run
const TIMED_ROUNDS = 7; // the best round counts, as the C++ side reports its best steady state
const TARGET_NS = 200e6; // time per round

function readOperands(path) {
  const operands = [];
  for (const line of fs.readFileSync(path, 'utf8').split('\n')) {
    if (line === '' || line.startsWith('#')) continue;
    const [mantissa, prefix, factor] = line.trim().split(/\s+/);
    const p = Number(prefix);
    operands.push({
      amount: Decimal.fromMantissaExponent(Number(mantissa), 3 * p),
      factor: Number(factor),
    });
  }
  if (operands.length === 0 || (operands.length & (operands.length - 1)) !== 0) {
    throw new Error(`${path}: expected a power-of-two count of operands, got ${operands.length}`);
  }
  return operands;
}

const operands = readOperands(process.argv[2]);
const n = operands.length;
const mask = n - 1;
const amounts = operands.map((o) => o.amount);
const factors = operands.map((o) => o.factor);
const game = process.argv[3] ? readOperands(process.argv[3]) : null;
if (game && game.length !== n) throw new Error('the two operand files differ in length');
const gameAmounts = game ? game.map((o) => o.amount) : null;
const gameFactors = game ? game.map((o) => o.factor) : null;

let sink = 0;

// Runs body(i) for successive operand indexes; returns nanoseconds per call (best round).
function time(body) {
  let iterations = 1 << 14;
  // Warm up and size a round.
  for (;;) {
    const start = process.hrtime.bigint();
    for (let k = 0; k < iterations; k++) body(k & mask);
    const elapsed = Number(process.hrtime.bigint() - start);
    if (elapsed > TARGET_NS / 4) {
      iterations = Math.max(1, Math.round((iterations * TARGET_NS) / elapsed));
      break;
    }
    iterations *= 4;
  }
  let best = Infinity;
  for (let round = 0; round < TIMED_ROUNDS; round++) {
    const start = process.hrtime.bigint();
    for (let k = 0; k < iterations; k++) body(k & mask);
    best = Math.min(best, Number(process.hrtime.bigint() - start) / iterations);
  }
  return best;
}

let timedTotal = new Decimal(0);
const ns = {
  Add: time((i) => {
    sink += amounts[i].add(amounts[(i + 1) & mask]).exponent;
  }),
  Multiply: time((i) => {
    sink += amounts[i].mul(factors[i]).exponent;
  }),
  Greater: time((i) => {
    sink += amounts[i].gt(amounts[(i + 1) & mask]) ? 1 : 0;
  }),
  ToString: time((i) => {
    sink += amounts[i].toString().length;
  }),
  BrickMix: time((i) => {
    timedTotal = timedTotal.add(amounts[i].mul(factors[i]));
    sink += timedTotal.gte(amounts[(i + 1) & mask]) ? 1 : 0;
  }),
};
if (game) {
  let gameTotal = new Decimal(0);
  ns.BrickMixGame = time((i) => {
    gameTotal = gameTotal.add(gameAmounts[i].mul(gameFactors[i]));
    sink += gameTotal.gte(gameAmounts[(i + 1) & mask]) ? 1 : 0;
  });
}

// The check run: the same steps as the C++ side's --mix-total.
function mix(set, scale) {
  let total = new Decimal(0);
  let affordable = 0;
  for (let pass = 0; pass < MIX_PASSES; pass++) {
    for (let i = 0; i < n; i++) {
      total = total.add(set[i].mul(scale[i]));
      if (total.gte(set[(i + 1) & mask])) affordable++;
    }
  }
  return { total, affordable };
}
const { total, affordable } = mix(amounts, factors);
const gameMix = game ? mix(gameAmounts, gameFactors) : null;

process.stdout.write(
  JSON.stringify({
    ns,
    total: { mantissa: total.mantissa, exponent: total.exponent },
    affordable,
    steps: MIX_PASSES * n,
    game: gameMix
      ? { total: { mantissa: gameMix.total.mantissa, exponent: gameMix.total.exponent }, affordable: gameMix.affordable }
      : null,
    sink: sink % 2,
  }) + '\n',
);
