// Checks our move notation against chess.js on seeded random games and a few fixed positions:
//  - every SAN that PGNCreator writes is accepted by chess.js and names the move that was played,
//    and equals chess.js's own SAN except where our notation deliberately differs;
//  - PGNLoader reads chess.js's movetext of each game back to the moves that were played, and
//    chess.js's SAN of every legal move of the fixed positions back to that move.
// Usage: node san_vs_chessjs.mjs <path of zelvar-san-games>
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

let Chess;
try {
  ({ Chess } = await import('chess.js'));
} catch {
  console.error('chess.js is not installed: run npm install --prefix tests/reference/js');
  process.exit(1);
}

const GAMES = 300;
const SEED = 20261223;
const MAX_PLIES = 120;
const FAILURES_SHOWN = 20;

// Positions that random games seldom reach: three pieces of a kind that reach one square (the
// notation then needs the start file, the rank or both), a knight that need not be named because
// the other one is pinned, castling that gives check or mate, and promotions by capture that
// check or mate.
const FIXTURES = [
  '4k3/8/8/8/8/5N2/8/1N2KN2 w - - 0 1',
  '7k/8/8/8/Q1Q5/8/Q7/4K3 w - - 0 1',
  '1k6/8/8/R7/8/2R5/8/R3K3 w - - 0 1',
  'r2qkbnr/ppp2ppp/2n5/1B2pQ2/4P3/8/PPP2PPP/RNB1K2R b KQkq - 3 7',
  '5k2/8/8/8/8/8/8/4K2R w K - 0 1',
  '4rkr1/4p1p1/8/8/8/8/8/4K2R w K - 0 1',
  'r3k3/8/8/8/8/8/8/3K4 b q - 0 1',
  '3r2k1/4Pppp/8/8/8/8/8/4K3 w - - 0 1',
  '1n1r2k1/2P2ppp/8/8/8/8/8/4K3 w - - 0 1',
];

// Piece letter, disambiguation file and rank, capture sign, target, promotion, check or mate sign.
const PIECE_SAN = /^([KQRBN])([a-h]?)([1-8]?)(x?)([a-h][1-8])(=[QRBN])?([+#]?)$/;

function runHelper(helper, dataFolder, args, input) {
  const result = spawnSync(helper, args, {
    input,
    encoding: 'utf8',
    maxBuffer: 1 << 28,
    env: { ...process.env, ZELVAR_DATA_DIR: dataFolder },
  });
  if (result.status !== 0) {
    throw new Error(`${helper} ${args.join(' ')} failed (${result.status ?? result.signal}): ${result.stderr}`);
  }
  return result.stdout.trim().split('\n').map((line) => JSON.parse(line));
}

function count(tally, key) {
  tally.set(key, (tally.get(key) ?? 0) + 1);
}

// Castling is written without a check or mate sign: the one place where our notation differs
// from chess.js's on purpose. Any other difference is a fault.
function expectedDifference(ours, theirs) {
  if ((ours === 'O-O' || ours === 'O-O-O') && (theirs === ours + '+' || theirs === ours + '#')) {
    return `castling written without its ${theirs.endsWith('#') ? 'mate' : 'check'} sign`;
  }
  return null;
}

function describeKinds(move, tally) {
  if (move.isKingsideCastle() || move.isQueensideCastle()) count(tally, 'castling');
  if (move.isEnPassant()) count(tally, 'en passant');
  if (move.isPromotion()) count(tally, move.promotion === 'q' ? 'promotion to a queen' : 'under-promotion');
  if (move.isCapture()) count(tally, 'capture');
  if (move.san.endsWith('+')) count(tally, 'check');
  if (move.san.endsWith('#')) count(tally, 'mate');
  const disambiguation = PIECE_SAN.exec(move.san)?.slice(2, 4).join('');
  if (disambiguation) count(tally, `piece move naming its start ${disambiguation.length === 2 ? 'square' : 'file or rank'}`);
}

function tryMove(chess, move) {
  try {
    return { move: chess.move(move) };
  } catch (error) {
    return { error: error.message };
  }
}

// Checks our SAN of one move in chess.js's current position and leaves the move made there;
// returns false when chess.js does not know the move.
function checkNotation(chess, uci, ours, report, where) {
  const fen = chess.fen();
  const fail = (what) => report.failures.push(`${where} (${fen}): ${uci} ${what}`);
  // Reading our SAN first is the acceptance test, and in the usual case also finds chess.js's SAN.
  const read = tryMove(chess, ours);
  let played = read.move;
  if (played?.lan !== uci) {
    if (played) chess.undo();
    played = tryMove(chess, { from: uci.slice(0, 2), to: uci.slice(2, 4), promotion: uci[4] }).move;
    if (!played) {
      fail('is not a legal move for chess.js');
      return false;
    }
  }
  report.sanChecked++;
  describeKinds(played, report.moveKinds);
  if (ours === played.san) return true;

  const difference = expectedDifference(ours, played.san);
  if (difference) count(report.expected, difference);
  else fail(`is written "${ours}", chess.js writes "${played.san}"`);
  if (read.move?.lan !== uci) {
    fail(`is written "${ours}", which chess.js ${read.move ? `reads as ${read.move.lan}` : `rejects: ${read.error}`}`);
  }
  return true;
}

// Plays one game of ours through chess.js, checking each SAN; returns the chess.js game.
function checkGame(gameIndex, moves, report) {
  const chess = new Chess();
  for (const [ply, [uci, ours]] of moves.entries()) {
    if (!checkNotation(chess, uci, ours, report, `game ${gameIndex} ply ${ply}`)) break;
  }
  return chess;
}

// Every legal move of each fixture, both ways: our SAN read by chess.js, chess.js's SAN read by us.
function checkFixtures(helper, dataFolder, report) {
  const requests = FIXTURES.map((fen) => ({ fen, theirs: new Chess(fen).moves({ verbose: true }) }));
  const input = requests.map(({ fen, theirs }) => JSON.stringify({ fen, read: theirs.map((m) => m.san) })).join('\n');
  runHelper(helper, dataFolder, ['notate'], input + '\n').forEach(({ moves, read }, i) => {
    const { fen, theirs } = requests[i];
    const chess = new Chess(fen);
    for (const [uci, ours] of moves) {
      if (checkNotation(chess, uci, ours, report, `fixture ${i}`)) chess.undo();
    }
    theirs.forEach((move, j) => {
      report.fixtureSansRead++;
      if (read[j] !== move.lan) {
        report.failures.push(`fixture ${i} (${fen}): PGNLoader reads "${move.san}" as "${read[j]}" instead of ${move.lan}`);
      }
    });
  });
}

// chess.js's movetext of the game: no tag pairs; a mate ends with its result, any other game
// with nothing (our reader skips only the three decisive and drawn results, not "*").
function movetext(chess) {
  if (chess.isCheckmate()) chess.setHeader('Result', chess.turn() === 'w' ? '0-1' : '1-0');
  const text = chess.pgn().split('\n').filter((line) => !line.startsWith('[')).join(' ').trim();
  return text.endsWith(' *') ? text.slice(0, -2) : text;
}

function checkReading(helper, dataFolder, games, pgns, report) {
  const readBack = runHelper(helper, dataFolder, ['read'], pgns.map((pgn) => JSON.stringify({ pgn })).join('\n') + '\n');
  readBack.forEach(({ moves }, gameIndex) => {
    const played = games[gameIndex].moves.map(([uci]) => uci);
    report.pgnsRead++;
    if (moves.join(' ') === played.join(' ')) return;
    const ply = played.findIndex((uci, i) => moves[i] !== uci);
    report.failures.push(
      `game ${gameIndex}: PGNLoader reads ply ${ply} as ${moves[ply] ?? 'nothing'} instead of ${played[ply]}; PGN: ${pgns[gameIndex]}`,
    );
  });
}

function printTally(title, tally) {
  const entries = [...tally.entries()].sort();
  console.log(`${title}: ${entries.length ? entries.map(([key, n]) => `${key} ${n}`).join(', ') : 'none'}`);
}

function main() {
  const helper = process.argv[2];
  if (!helper) {
    console.error('usage: node san_vs_chessjs.mjs <zelvar-san-games>');
    return 2;
  }
  const started = Date.now();
  const dataFolder = fs.mkdtempSync(path.join(os.tmpdir(), 'zelvar-san-'));
  const report = { sanChecked: 0, pgnsRead: 0, fixtureSansRead: 0, failures: [], expected: new Map(), moveKinds: new Map() };
  try {
    const games = runHelper(helper, dataFolder, ['play', String(GAMES), String(SEED), String(MAX_PLIES)]);
    const pgns = games.map(({ moves }, i) => movetext(checkGame(i, moves, report)));
    checkReading(helper, dataFolder, games, pgns, report);
    checkFixtures(helper, dataFolder, report);
  } finally {
    fs.rmSync(dataFolder, { recursive: true, force: true });
  }

  console.log(`games: ${GAMES}, fixtures: ${FIXTURES.length}; our SANs checked: ${report.sanChecked}; ` +
    `PGNs read back: ${report.pgnsRead}; chess.js SANs of the fixtures read back: ${report.fixtureSansRead}`);
  printTally('moves checked, by kind', report.moveKinds);
  printTally('expected differences from chess.js', report.expected);
  console.log(`time: ${((Date.now() - started) / 1000).toFixed(1)} s`);

  const required = ['castling', 'en passant', 'promotion to a queen', 'under-promotion', 'check', 'mate',
    'piece move naming its start file or rank', 'piece move naming its start square'];
  const missing = required.filter((kind) => !report.moveKinds.has(kind));
  if (missing.length) console.log(`the games contain no ${missing.join(', ')}: adjust the seed or the weights`);
  for (const failure of report.failures.slice(0, FAILURES_SHOWN)) console.log(`FAIL ${failure}`);
  if (report.failures.length) console.log(`${report.failures.length} failures`);
  return report.failures.length || missing.length ? 1 : 0;
}

process.exitCode = main();
