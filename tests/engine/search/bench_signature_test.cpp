// The bench's node counts are the search's signature: any change to what the search, the move
// generator, the ordering or the evaluation compute changes them. A change here must be meant,
// and then these numbers and the ones quoted for "bench" change with it.
#include "engine/search_bench.h"

#include <gtest/gtest.h>

namespace {

TEST(BenchSignature, NodeCountsAreTheSearchsSignature) {
  EXPECT_EQ(Chess::SearchBench::Run(4).nodes, 327854u);
  EXPECT_EQ(Chess::SearchBench::Run().nodes, 6313021u);
}

}  // namespace
