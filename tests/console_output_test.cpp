// The way from serial_write to the UART.
#include "tests/support/bench.h"

namespace {

using namespace std::string_literals;

TEST(console_output, waits_for_room_before_and_after_each_sign_extended_word) {
  for (const uint32_t busy : {0U, 3U}) {
    const auto polls = [](uint32_t count) {
      return events(count, {action::uart_load, 0xB8020014});
    };
    events expected = polls(busy);
    for (const uint32_t word : {0x00000041U, 0xFFFFFFE9U, 0x0000000AU, 0x0000000DU}) {
      // With busy at 3, the first word takes 3 polls that say full, 1 that says empty, the store,
      // and 4 more polls. The next word then needs just 1 poll in front, since the wait behind the
      // last store has already seen room.
      expected =
          expected + polls(1) + events{{action::uart_store, 0xB8020000, word}} + polls(busy + 1);
    }
    const auto seen = bench({.uart_busy_polls = busy}).call("serial_write", {0, "A\xE9\n", 3});
    EXPECT_EQ(seen.events, expected) << "busy for " << busy;
  }
}

TEST(console_output, never_gives_up_on_a_busy_uart) {
  // The UART outlasts the budget by far: 500,000 instructions cannot make 4,294,967,295 polls.
  const auto seen = bench({.uart_busy_polls = UINT32_MAX, .instruction_budget = 500'000})
                        .call("serial_put_byte", {'A'});
  EXPECT_EQ(seen.end, ending::over_budget);
  EXPECT_EQ(seen.serial, "");
}

// The count decides, not a terminator: "abc" with 2 sends "ab". A newline gets its carriage return
// whatever stands next to it, and a NUL is dropped only as the sole byte. With a count of 0 or -1
// the call must return normally, though the address is 0.
TEST(console_output, adds_carriage_returns_and_drops_only_a_lone_nul) {
  constexpr int64_t unreadable = 0;
  const struct {
    argument data;
    int count;
    std::string wire;
  } cases[] = {
      {"abc", 2, "ab"},        {"\n", 1, "\n\r"},
      {"\n\n", 2, "\n\r\n\r"}, {"\r\n\r", 3, "\r\n\r\r"},
      {"\0"s, 1, ""},          {"\0\0"s, 2, "\0\0"s},
      {"a\0b"s, 3, "a\0b"s},   {std::string(300, 'x'), 300, std::string(300, 'x')},
      {unreadable, 0, ""},     {unreadable, -1, ""},
  };
  bench console;
  for (const auto& [data, count, wire] : cases) {
    SCOPED_TRACE(testing::PrintToString(data));
    const auto seen = console.call("serial_write", {0xBADC0DE, data, count});
    EXPECT_EQ(seen.end, ending::arrived);
    EXPECT_EQ(seen.serial, wire);
    EXPECT_EQ(seen.events.empty(), wire.empty()) << "with nothing to send, the UART is left alone";
  }
}

}  // namespace
