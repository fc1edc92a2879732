#include "engine/proof_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

using Chess::Proof;
using Chess::ProofTable;

std::vector<uint64_t> RandomKeys(size_t count, uint32_t seed) {
  std::mt19937_64 random(seed);
  std::vector<uint64_t> keys(count);
  for (uint64_t& key : keys) {
    do key = random();
    while (key == 0);  // the empty slot's key
  }
  return keys;
}

TEST(ProofTable, KeepsEveryResultWhileItMayGrow) {
  // A run of full slots makes the table grow, well before it is half full, so nothing is lost below
  // the cap.
  ProofTable table(size_t{1} << 24);
  const std::vector<uint64_t> keys = RandomKeys(20000, 1);
  for (size_t i = 0; i < keys.size(); i++) {
    Proof& proof = table.Entry(keys[i]);
    proof.refutedUpTo = static_cast<uint8_t>(i % 7);
    proof.move = Chess::Move(static_cast<uint16_t>(i));
  }
  for (size_t i = 0; i < keys.size(); i++) {
    const Proof* proof = table.Find(keys[i]);
    ASSERT_NE(proof, nullptr) << i;
    EXPECT_EQ(proof->refutedUpTo, i % 7);
    EXPECT_EQ(proof->move.Value(), i);
    EXPECT_EQ(proof->provenWithin, Proof::unproven);
  }
  EXPECT_EQ(table.Find(2), nullptr);
  // Asking for an entry that exists gives it back as it was, not a fresh one.
  EXPECT_EQ(table.Entry(keys[5]).move.Value(), 5);
}

TEST(ProofTable, AFullTableGivesUpItsShallowestResultsFirst) {
  ProofTable table(1024);
  const std::vector<uint64_t> shallow = RandomKeys(4096, 2);
  const std::vector<uint64_t> deep = RandomKeys(16, 3);
  for (size_t i = 0; i < 1024; i++) table.Entry(shallow[i]).refutedUpTo = 1;
  for (const uint64_t key : deep) table.Entry(key).provenWithin = 5;
  for (size_t i = 1024; i < shallow.size(); i++) table.Entry(shallow[i]).refutedUpTo = 1;
  for (const uint64_t key : deep) {
    const Proof* proof = table.Find(key);
    ASSERT_NE(proof, nullptr);
    EXPECT_EQ(proof->provenWithin, 5);
  }
}

}  // namespace
