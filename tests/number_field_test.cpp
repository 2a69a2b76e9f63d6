// The fields that format_number lays out.
#include "tests/support/bench.h"

namespace {

TEST(number_field, has_its_layout_and_touches_nothing_around_it) {
  // The value is a magnitude and the sign a flag of its own, which counts towards the width. Zeros
  // go between sign and digits, other padding in front of the sign, and left adjustment pads with
  // blanks even if the pad is '0'. The 0x100 flags have an empty low byte, so they must be tested
  // as whole words. A base outside 2 to 36 yields an empty field.
  const struct {
    uint32_t value;
    int base, negative, width, left_adjust;
    char pad_char;
    int upper_case;
    std::string field;
  } cases[] = {
      {0, 10, 0, 0, 0, ' ', 0, "0"},
      {0, 10, 1, 4, 0, '0', 0, "-000"},
      {42, 10, 0, 5, 0, ' ', 0, "   42"},
      {42, 10, 0, 5, 0, '0', 0, "00042"},
      {42, 10, 1, 5, 0, ' ', 0, "  -42"},
      {42, 10, 1, 5, 0, '*', 0, "**-42"},
      {42, 10, 1, 3, 0, '0', 0, "-42"},
      {42, 10, 1, 4, 0, '0', 0, "-042"},
      {42, 10, 1, 5, 1, '0', 0, "-42  "},
      {42, 10, 1, INT32_MIN, 0, '0', 0, "-42"},
      {0x80000000, 10, 1, 12, 0, '0', 0, "-02147483648"},
      {0xFFFFFFFF, 2, 0, 0, 0, ' ', 0, std::string(32, '1')},
      {0xFFFFFFFF, 8, 0, 0, 0, ' ', 0, "37777777777"},
      {0xDEADBEEF, 16, 0, 0, 0, ' ', 0, "deadbeef"},
      {0x9A, 16, 0, 3, 0, 'x', 1, "x9A"},
      {35 * 36, 36, 0, 0, 0, ' ', 0, "z0"},
      {0xAB, 16, 0x100, 5, 0x100, ' ', 0x100, "-AB  "},
      {1, 10, 0, 300, 0, ' ', 0, std::string(299, ' ') + "1"},
      {7, 0, 1, 5, 0, ' ', 0, ""},
      {7, 1, 1, 5, 0, ' ', 0, ""},
      {7, 37, 1, 5, 0, ' ', 0, ""},
  };
  // The odd address leaves a byte in front of the field to watch and rules out word-aligned
  // stores.
  constexpr uint32_t buf = 0x80300001;
  bench console;
  for (const auto& [value, base, negative, width, left_adjust, pad_char, upper_case, field] :
       cases) {
    SCOPED_TRACE('"' + field + "\" in base " + std::to_string(base));
    console.board.write(buf - 1, bytes(400, '#'));
    const auto seen = console.call(
        "format_number", {buf, value, base, negative, width, left_adjust, pad_char, upper_case});
    EXPECT_EQ(seen.end, ending::arrived);
    EXPECT_EQ(seen.registers[sim::v0], field.size());
    // One '#' on either side must survive, so not even a terminating NUL may follow the field.
    EXPECT_EQ(console.board.read(buf - 1, field.size() + 2), to_bytes('#' + field + '#'));
  }
}

}  // namespace
