// What the decoder accepts and writes, above all where the SDK alone would answer otherwise.
#include "tests/support/whole_boot.h"

namespace {

stream_builder abc() {
  return stream_builder().literals("abc");
}

TEST(decompression, ends_at_the_size_the_marker_or_the_first_bad_symbol) {
  constexpr auto started = outcome::kernel_started;
  constexpr auto error = outcome::data_error;
  const struct {
    const char* name;
    bytes stream;
    outcome result;
    const char* output;
  } cases[] = {
      {"size inside a match", abc().match(2, 9).finish(6), started, "abcbcb"},
      {"size in front of a bad symbol", abc().match(4, 2).finish(3), started, "abc"},
      {"marker at the size", abc().short_repeat().end_marker().finish(4), started, "abcc"},
      {"marker before the size", abc().end_marker().finish(100), started, "abc"},
      {"marker with a code left over", abc().end_marker().finish(100, 1), started, "abc"},
      {"match back to the first byte", abc().match(3, 4).finish(7), started, "abcabca"},
      {"match one byte further", abc().match(4, 4).end_marker().finish(7), error, "abc"},
      {"short repeat as the first symbol", stream_builder().short_repeat().finish(1), error, ""},
  };
  for (const auto& [name, stream, result, output] : cases) {
    SCOPED_TRACE(name);
    const whole_boot boot(stream);
    EXPECT_EQ(boot.result, result);
    EXPECT_EQ(boot.output(), to_bytes(output));
  }
}

TEST(decompression, ignores_the_dictionary_size_and_the_first_coded_byte) {
  // The second half is one match, from further back than the SDK's smallest dictionary.
  const bytes kernel = noise(6000) + noise(6000);
  const bytes stream = compressed(kernel);
  ASSERT_LT(stream.size(), 7000);

  const std::pair<int, bytes> patches[] = {
      {1, {0, 0, 0, 0}}, {1, {0xFF, 0xFF, 0xFF, 0xFF}}, {13, {0x01}}, {13, {0xFF}}};
  for (const auto& [offset, patch] : patches) {
    SCOPED_TRACE(testing::PrintToString(patch) + " at " + std::to_string(offset));
    bytes patched = stream;
    std::ranges::copy(patch, patched.begin() + offset);
    const whole_boot boot(patched);
    EXPECT_EQ(boot.result, outcome::kernel_started);
    EXPECT_EQ(boot.output(), kernel);
  }
}

TEST(decompression, a_stream_cut_short_anywhere_is_a_data_error) {
  const std::string text = "abcabcabc";
  for (bytes stream = abc().match(3, 6).end_marker().finish(100); stream.size() > 13;) {
    stream.pop_back();
    SCOPED_TRACE(stream.size());
    const whole_boot boot(stream);
    EXPECT_EQ(boot.result, outcome::data_error);
    EXPECT_EQ(boot.output(), to_bytes(text.substr(0, boot.output().size())));
    EXPECT_EQ(boot.variable("decode_state", 12), boot.table.begin) << "workspace";
  }
}

// Each literal moves the end of the data on by about nine bits. For some of these lengths the last
// byte is therefore wanted only to top up the range coder once the output is complete.
TEST(decompression, needs_the_last_byte_and_none_behind_it) {
  for (uint32_t size = 1; size <= 9; ++size) {
    SCOPED_TRACE(size);
    const bytes kernel = noise(size);
    bytes stream =
        stream_builder().literals(std::string(kernel.begin(), kernel.end())).finish(size);
    EXPECT_EQ(whole_boot(stream).result, outcome::kernel_started);
    stream.pop_back();
    EXPECT_EQ(whole_boot(stream).result, outcome::data_error);
  }
}

}  // namespace
