// The shipped catalogue as the web tests read it: a group's level records, in the game's own
// numbering (square = rank * 8 + file; a move is start, target, flag).
import {readFileSync} from 'node:fs';
import path from 'node:path';
import {Chess} from 'chess.js';
import {sourceRoot} from './site.mjs';

export function squareName(square) {
  return 'abcdefgh'[square % 8] + '12345678'[Math.floor(square / 8)];
}

// The records of a group (0 = mate in 1), in level order: FEN, the solver's moves and the
// defender's replies as [start, target, flag].
export function levels(group) {
  const file = path.join(sourceRoot, 'assets', 'levels', `mate_in_${group + 1}.txt`);
  return readFileSync(file, 'utf8')
    .split('\n')
    .filter((line) => line.trim() && !line.startsWith('#'))
    .map((line) => {
      const fields = line.trim().split(',');
      const numbers = fields.slice(2).map(Number);
      const triples = [];
      for (let i = 0; i + 2 < numbers.length; i += 3) triples.push(numbers.slice(i, i + 3));
      return {fen: fields[1], solver: triples.slice(0, group + 1), replies: triples.slice(group + 1, 2 * group + 1)};
    });
}

// Every move of the record is an ordinary one (no castling, promotion or en passant).
export function plain(record) {
  return [...record.solver, ...record.replies].every(([, , flag]) => flag === 0);
}

// A legal first move that is not the stored one and neither castles nor promotes, as names.
export function wrongFirstMove(record) {
  const [start, target] = record.solver[0].map(squareName);
  const move = new Chess(record.fen)
    .moves({verbose: true})
    .find((m) => !(m.from === start && m.to === target) && !m.promotion && !m.isKingsideCastle() && !m.isQueensideCastle());
  if (!move) throw new Error('the level has no other move');
  return [move.from, move.to];
}

// The piece letters of the position after the record's moves so far, by square name.
export function piecesAfter(record, moves) {
  const game = new Chess(record.fen);
  for (const [start, target] of moves) game.move({from: squareName(start), to: squareName(target)});
  const pieces = {};
  for (const row of game.board()) {
    for (const square of row) {
      if (square) pieces[square.square] = square.color === 'w' ? square.type.toUpperCase() : square.type;
    }
  }
  return pieces;
}
