// What the loader takes from the stream's header, and which headers it refuses.
#include "tests/support/whole_boot.h"

namespace {

// The first symbol is coded alike under all properties, so this suits any of them.
bytes one_byte_stream(uint8_t properties) {
  bytes stream = stream_builder().literals("k").finish(1);
  // The builder codes for properties 0, and only the header byte is replaced afterwards.
  stream[0] = properties;
  return stream;
}

// The byte is (pb * 5 + lp) * 9 + lc. For 0x80, or 128, that gives lc 2, then 14 = 2 * 5 + 4, so
// lp 4 and pb 2. The cases run from the smallest byte to 224, the largest valid one.
TEST(stream_header, the_properties_are_split_and_size_the_table) {
  const struct {
    uint8_t properties;
    uint32_t lc, lp, pb, table_size;
  } cases[] = {
      {0, 0, 0, 0, 10'456},     {45, 0, 0, 1, 10'456},      {0x6D, 1, 2, 2, 31'960},
      {0x80, 2, 4, 2, 203'992}, {224, 8, 4, 4, 12'590'296},
  };
  for (const auto& [properties, lc, lp, pb, table_size] : cases) {
    SCOPED_TRACE(int{properties});
    const whole_boot boot(one_byte_stream(properties));
    const uint32_t workspace = boot.image.symbols.at("decoder_workspace");

    EXPECT_EQ(boot.result, outcome::kernel_started);
    EXPECT_EQ(boot.board.read(boot.image.symbols.at("decode_state"), 16),
              big_endian({lc, lp, pb, workspace}));
    // The table lies above everything else that is written, so it is the last range, and it must
    // be filled to its exact end.
    EXPECT_EQ(boot.seen.written.back(), (sim::range{workspace, workspace + table_size}));
  }
}

TEST(stream_header, only_the_low_half_of_the_size_counts_and_the_cursor_stays_behind_it) {
  // The low half, 0x00EE7195, is 15,626,645. The end marker finishes the decoding long before that
  // many bytes, so the boot still succeeds.
  const bytes stream = with_size(stream_builder().end_marker().finish(0), 0xFFFFFFFF'00EE7195);
  const whole_boot boot(stream);
  EXPECT_EQ(boot.result, outcome::kernel_started);
  EXPECT_EQ(boot.variable("kernel_image_size"), 15'626'645);
  EXPECT_EQ(boot.variable("kernel_load_address"), 0x80060000);
  // The cursor stands behind the 13 header bytes even after a whole boot, so the decoding does not
  // move it.
  EXPECT_EQ(boot.variable("payload_cursor"), boot.image.symbols.at("payload_start") + 13);
  EXPECT_EQ(boot.variable("payload_remaining"), stream.size() - 13);
}

TEST(stream_header, bad_properties_or_else_a_bad_size_stop_the_boot_before_any_decoding) {
  // 225 is the first invalid byte, as 9 * 5 * 5 combinations end at 224. Where properties and size
  // are both bad, the properties are reported. A size of 1 << 32 counts as 0, and 24,772,609 is
  // one above the limit.
  const struct {
    uint8_t properties;
    outcome result;
    uint64_t size;
  } cases[] = {
      {225, outcome::bad_properties, 1},   {255, outcome::bad_properties, 1},
      {225, outcome::bad_properties, 0},   {45, outcome::bad_size, 0},
      {45, outcome::bad_size, 1ULL << 32}, {45, outcome::bad_size, 24'772'609},
      {45, outcome::bad_size, 0x80000000}, {45, outcome::bad_size, UINT64_MAX},
  };
  for (const auto& [properties, result, size] : cases) {
    SCOPED_TRACE(testing::Message() << "properties " << int{properties} << ", size " << size);
    const whole_boot boot(with_size(one_byte_stream(properties), size));
    EXPECT_EQ(boot.result, result);
    EXPECT_EQ(boot.variable("payload_cursor"), boot.image.symbols.at("payload_start") + 13);
    // Properties 45 mean pb 1. It is stored before the size is judged, but not if the properties
    // themselves are refused.
    EXPECT_EQ(boot.variable("decode_state", 8), result == outcome::bad_size ? 1 : 0) << "pb";
  }
}

}  // namespace
