// However a stream is damaged, the boot ends in a stop or in the kernel, and keeps to its memory.
#include <random>
#include <set>

#include "tests/support/whole_boot.h"

namespace {

void damage(bytes& stream, std::mt19937& random) {
  const auto any_byte = [&] { return static_cast<uint8_t>(random()); };
  const size_t in_data = 13 + random() % (stream.size() - 13);
  switch (random() % 6) {
    case 0:
      stream[0] = any_byte();
      break;
    case 1:
      stream[1 + random() % 12] = any_byte();
      break;
    case 2:
      std::generate_n(stream.begin(), 13, any_byte);
      break;
    case 3:
      stream[in_data] ^= static_cast<uint8_t>(1 << random() % 8);
      break;
    case 4:
      std::fill(stream.begin() + static_cast<ptrdiff_t>(in_data), stream.end(),
                random() % 2 == 0 ? 0x00 : 0xFF);  // as a failed write to flash leaves it
      break;
    default:
      stream.resize(in_data + 1);
  }
}

// One test for each seed, so that they run side by side.
class damaged_stream : public testing::TestWithParam<uint32_t> {};

TEST_P(damaged_stream, never_faults_hangs_or_strays) {
  const bytes whole = compressed(sim::read_file(CROSS_BUILD_DIR "/sample_kernel.bin"));
  std::mt19937 random(GetParam());
  std::set<outcome> outcomes;
  for (int round = 0; round < 60 && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    bytes stream = whole;
    for (int blow = 0; blow <= round % 2; ++blow) {
      damage(stream, random);
    }
    outcomes.insert(whole_boot(stream).result);
  }
  EXPECT_GE(outcomes.size(), 3) << "the damage is too much alike to show anything";
}

INSTANTIATE_TEST_SUITE_P(seeds, damaged_stream, testing::Values(1, 2, 3, 4));

}  // namespace
