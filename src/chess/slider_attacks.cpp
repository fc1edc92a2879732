/*
 * Fills the tables behind the constant-time rook and bishop lookups. For each square and slider
 * the constructor finds the squares that can block, enumerates their subsets, walks the rays for
 * each subset and stores the result in the slot its multiplier picks. Lookup repeats the same
 * mask, multiplication and shift, so the two must change together. The ray tables are
 * constant-initialised and therefore ready when this constructor runs at start-up.
 */
#include "chess/slider_attacks.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>

#include "chess/bitboard_utility.h"
#include "chess/ray_attacks.h"

namespace Chess {
namespace {

constexpr uint64_t fileA = 0x0101010101010101ull;
constexpr uint64_t fileH = fileA << 7;
constexpr uint64_t rank1 = 0xffull;
constexpr uint64_t rank8 = rank1 << 56;

// Multipliers under which every subset of a square's blockers lands on a slot of its own, or on
// one shared only with subsets of the same attacks. They were found once by trying sparse random
// numbers (the AND of three xorshift64* draws from a fixed seed) until one fit; the tables below
// are checked against them as they are built.
constexpr std::array<uint64_t, 64> rookMagics = {
    0x0880008020104004ull, 0x50c0100060004000ull, 0x8080200010008009ull, 0x8100200500081000ull,
    0x0980040080080012ull, 0x210001000400c802ull, 0x0400020120940830ull, 0xa080010004482080ull,
    0x0810800040002080ull, 0x4402002102420c80ull, 0x8010802000100084ull, 0x0000800800801005ull,
    0x0802000806002010ull, 0x4090804400800200ull, 0x2801000200040100ull, 0x4002000c00451086ull,
    0x003220800a400080ull, 0x0000414000201000ull, 0x2810002004002800ull, 0x8000808010000800ull,
    0x0428008004008008ull, 0x0d02808004000200ull, 0x1000040082104801ull, 0x0890020008892444ull,
    0x0380004040002002ull, 0x0040200240100040ull, 0x0028100080802000ull, 0x1030080080100080ull,
    0x0008020040400400ull, 0x1000020080800400ull, 0x0104100400020108ull, 0x0060008200004401ull,
    0x9210800049002100ull, 0x4210002000400040ull, 0x5090402001001109ull, 0x000d080180801000ull,
    0x4008800400800801ull, 0x0002000402000810ull, 0x0010500204004801ull, 0x0402013082000044ull,
    0x9400804001218000ull, 0x3000200050004001ull, 0x01c0200100110041ull, 0x0002030820420010ull,
    0x7001000800850010ull, 0x9421000204010008ull, 0x0042006144020048ull, 0xa0008c1040820021ull,
    0x2040800040002080ull, 0x0002400020008180ull, 0x4200801000200080ull, 0x00100d0020100100ull,
    0x0028080080040080ull, 0x000e820080040080ull, 0x0048011002080400ull, 0x0440040461108200ull,
    0x1000104080082101ull, 0x0000400010802101ull, 0x0140090420004011ull, 0x0182890500201001ull,
    0x8001005028002205ull, 0x0042001001048802ull, 0x0082411002280084ull, 0x4800004821041082ull,
};
// Indexed by square, like the rook multipliers. A replacement must pass the collision check in the
// constructor, or the program aborts at start-up.
constexpr std::array<uint64_t, 64> bishopMagics = {
    0x6040411c01020120ull, 0x00283004089f2800ull, 0x0404042c82104248ull, 0x30080a0828400000ull,
    0x41011140000060d8ull, 0x0084220840405001ull, 0x110c009209204100ull, 0x0181004208c44000ull,
    0x6002200802082058ull, 0x0000024801211200ull, 0x0150508492850042ull, 0x9004441042010300ull,
    0x2400040420022030ull, 0x00c0020211640208ull, 0x0820020124224120ull, 0x902084a51802500dull,
    0x0810040704100400ull, 0x4010006212085500ull, 0x00500002002a0020ull, 0x8210c00c04048000ull,
    0x0449000820081482ull, 0x000c088202090408ull, 0x0008600884042040ull, 0x4300804c24010880ull,
    0x0404040012200800ull, 0x0024200904480080ull, 0x0002410910110202ull, 0x0644010804009080ull,
    0x0100848004002000ull, 0x8108022041100800ull, 0x0049010000541000ull, 0x103b1208004c4400ull,
    0x2002082120402324ull, 0x0410882000050408ull, 0x0ac0220800410800ull, 0x8000020080880080ull,
    0x8200540400184100ull, 0x1110100420004404ull, 0x020a242104025800ull, 0x00040c0080004c51ull,
    0x4201010840142000ull, 0x0422210402082048ull, 0x0402010128014481ull, 0x9000830141050800ull,
    0x2420200208848400ull, 0x0001200800408080ull, 0x3044080084001120ull, 0x8008420082021020ull,
    0x4001280210040000ull, 0x0180840401040009ull, 0x4080020513210001ull, 0x0020028a10440000ull,
    0x0200011102120000ull, 0x0020400314010410ull, 0x1040021252020020ull, 0x0008500400802010ull,
    0x0102240052082080ull, 0x0800404108903080ull, 0x0122024212190400ull, 0x1101002442460803ull,
    0x8400101520c24400ull, 0x0020800820188220ull, 0x1204840410141104ull, 0x0a21040900510200ull,
};

// Takes four consecutive directions: from 0 the rook's, from 4 the bishop's. This is the slow form
// that the tables are filled from.
uint64_t WalkedAttacks(int square, uint64_t occupancy, int firstDirection) {
  uint64_t attacks = 0;
  for (int direction = firstDirection; direction < firstDirection + 4; direction++)
    attacks |= RayAttacks::Along(square, direction, occupancy);
  return attacks;
}

// The last square of each ray never blocks anything behind it.
uint64_t Blockers(int square, int firstDirection) {
  // An edge rank or file is left out of the mask unless the slider stands on it, where squares
  // along that edge do block. A rook on square 0 keeps 1 to 6 and 8 to 48 in steps of 8, twelve
  // blockers; on square 27 it keeps ten.
  const uint64_t edges = ((rank1 | rank8) & ~(rank1 << (square & ~7))) | ((fileA | fileH) & ~(fileA << (square & 7)));
  return WalkedAttacks(square, 0, firstDirection) & ~edges;
}

}  // namespace

SliderAttacks::Tables::Tables() {
  // Sizes first, so the entries can point into one table that never moves.
  std::size_t total = 0;
  // A square with n blockers needs 2^n slots, so the rook on square 0 takes 4096.
  for (int square = 0; square < 64; square++)
    total += (std::size_t{1} << BitBoardUtility::Count(Blockers(square, 0))) +
             (std::size_t{1} << BitBoardUtility::Count(Blockers(square, 4)));
  attacks.assign(total, 0);
  std::vector<bool> filled(total, false);

  std::size_t next = 0;
  for (int square = 0; square < 64; square++) {
    for (const int firstDirection : {0, 4}) {
      Entry& entry = firstDirection == 0 ? rook[square] : bishop[square];
      entry.blockers = Blockers(square, firstDirection);
      entry.magic = firstDirection == 0 ? rookMagics[square] : bishopMagics[square];
      // The shift keeps the top n bits of the product as the index. A slider has at least five
      // blockers on any square, so the shift never reaches 64, which would be undefined.
      entry.shift = 64 - BitBoardUtility::Count(entry.blockers);
      // Entries point into this object's own vector, so it must not be resized afterwards, and a
      // copied Tables would still point into the original.
      entry.attacks = attacks.data() + next;
      uint64_t subset = 0;
      // The empty subset comes first and is also the end mark, so the test has to follow the body.
      do {  // every subset of the blockers, by the carry-rippler trick
        const std::size_t slot = next + ((subset * entry.magic) >> entry.shift);
        const uint64_t reached = WalkedAttacks(square, subset, firstDirection);
        // Two subsets may share a slot when their attacks agree, for instance when they differ
        // only in a square behind a nearer blocker. Different attacks would make lookups silently
        // wrong, so the program stops.
        if (filled[slot] && attacks[slot] != reached) {
          std::fprintf(stderr, "slider attacks: the multiplier of square %d does not fit\n", square);
          std::abort();
        }
        filled[slot] = true;
        attacks[slot] = reached;
        // Subtracting the mask carries through the bits outside it and steps to the next subset.
        // For mask 1010 in binary the order is 0000, 0010, 1000, 1010, then 0000 again.
        subset = (subset - entry.blockers) & entry.blockers;
      } while (subset != 0);
      // Advances by the 2^n slots counted for this entry above, so the tables neither overlap nor
      // run past the total.
      next += std::size_t{1} << (64 - entry.shift);
    }
  }
}

// Initialisation order across source files is unspecified, so initialisers of globals elsewhere
// must not look up slider attacks.
const SliderAttacks::Tables SliderAttacks::tables;

}  // namespace Chess
