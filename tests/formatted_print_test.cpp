// The format language of serial_printf, and its limit.
#include "tests/support/bench.h"

namespace {

using namespace std::string_literals;

struct print_case {
  std::vector<argument> arguments;  // the format first
  std::string text;
};

// All cases of one call share the expected end. The first argument must hold a std::string, or
// std::get throws.
void expect_prints(const std::vector<print_case>& cases, ending end) {
  bench console;
  for (const auto& [arguments, text] : cases) {
    SCOPED_TRACE(std::get<std::string>(arguments.front()));
    const auto seen = console.call("serial_printf", arguments);
    EXPECT_EQ(seen.end, end);
    EXPECT_EQ(seen.serial, on_the_wire(text));
  }
}

std::string times(size_t count, char c) {
  std::string text(count, c);
  return text;
}

// %c keeps the low byte, so 0x1234 prints as 4. Zeros pad only numbers, and only on the left:
// %03c, %05s and %-05d get spaces. A string is not cut, neither by %1s nor by %.2s.
TEST(formatted_print, converts_each_kind_of_field) {
  expect_prints(
      {
          {{"at %08x...\n\n", 0x80060000}, "at 80060000...\n\n"},
          {{"[%d][%D][%d][%d]", -5, -1, 0, INT32_MIN}, "[-5][-1][0][-2147483648]"},
          {{"[%u][%U][%x]", -1, -1, -1}, "[4294967295][4294967295][ffffffff]"},
          {{"[%o][%O][%b][%x][%X]", 8, 8, 5, 255, 255}, "[10][10][101][ff][FF]"},
          {{"[%5d][%-5d][%05d][%-05d][%d]", -42, -42, -42, -42, 1},
           "[  -42][-42  ][-0042][-42  ][1]"},
          {{"[%c][%3c][%-3c][%03c][%0c]", 0x1234, 'A', 'B', 'C', 'D'}, "[4][  A][B  ][  C][D]"},
          {{"[%c][%3c][%-2c][%3c]", 0, 0, 0, '\n'}, "[][  \0][\0 ][  \n]"s},
          {{"[%5s][%-5s][%05s][%1s][%.2s][%s]", "ab", "cd", "ef", "ghi", "%d%", ""},
           "[   ab][cd   ][   ef][ghi][%d%][]"},
      },
      ending::arrived);
}

// The order is l, minus, zero, width, precision, and the precision has no effect. A character out
// of turn is taken for the conversion: %0-5d prints -5d and uses up no argument, as the closing %d
// shows by printing 1. Widths wrap at 32 bits: 4294967299 becomes 3, and 4294967295 becomes -1,
// which pads nothing.
TEST(formatted_print, parses_directives_in_one_fixed_order) {
  expect_prints(
      {
          {{"[%lx][%l-04d][%005d][%.3d][%5.2d]", 0xABC, 5, 3, 7, 8},
           "[abc][5   ][00003][7][    8]"},
          {{"[%llx][%0-5d][%--5d][%-lx][%.5.3d]%d", 1}, "[lx][-5d][-5d][lx][.3d]1"},
          {{"[%%][%5q][%-08%][%B%C%S%i%p][%\xE9\xC4%\xE4]%d", 1},
           "[%][q][%][BCSip][\xE9\xC4\xE4]1"},
          {{""}, ""},
          {{"abc%\0beyond"s}, "abc"},
          {{"abc%l-05.5\0beyond"s}, "abc"},
          {{"[%4294967299d][%4294967295d][%2147483648s]", 12, 12, "ab"}, "[ 12][12][ab]"},
          {{"[%4294967295c][%-2147483648c]", 'A', 'B'}, "[A][B]"},
      },
      ending::arrived);
}

// The limit holds for each run and each field, not for the whole: the first case prints 513
// characters. An unknown conversion ignores its width, so %257q passes.
TEST(formatted_print, passes_runs_and_fields_of_256_characters) {
  const std::string full = times(256, 'x');
  expect_prints(
      {
          {{full + "%%" + full}, full + "%" + full},
          {{"%256d%-256d", 1, 2}, times(255, ' ') + "12" + times(255, ' ')},
          {{"%256c%-256c", 'a', 'b'}, times(255, ' ') + "ab" + times(255, ' ')},
          {{"%256s%s", "a", full}, times(255, ' ') + "a" + full},
          {{"%257q"}, "q"},
      },
      ending::arrived);
}

// What stands before the offending field is already out, hence the [, but nothing of the field
// itself follows. 4294967553 wraps to 257 and is therefore fatal too.
TEST(formatted_print, stops_the_cpu_at_257_characters) {
  const std::string fatal = "fatal error in lp_Print!";
  expect_prints(
      {
          {{times(257, 'x')}, fatal},
          {{"[%257d]", 1}, "[" + fatal},
          {{"[%-257c]", 'a'}, "[" + fatal},
          {{"[%257s]", "a"}, "[" + fatal},
          {{"[%s]", times(257, 'x')}, "[" + fatal},
          {{"[%4294967553x]", 1}, "[" + fatal},
          {{"[%2147483647x]", 1}, "[" + fatal},
      },
      ending::stopped);
}

}  // namespace
