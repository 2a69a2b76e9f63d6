// The other tests mostly expect the board to have no complaint. These show that it can have one.
#include "tests/support/expectations.h"
#include "tests/support/workshop.h"

namespace {

using testing::ElementsAre;

constexpr uint32_t stop = 0x1000FFFF;  // b .
constexpr uint32_t nop = 0;

sim::report run_words(const std::vector<uint32_t>& words, const sim::settings& settings) {
  return sim::board(settings).boot({big_endian(words), 0x80001000, 0x80001000});
}

TEST(board, tells_the_endings_apart) {
  const struct {
    const char* name;
    std::vector<uint32_t> words;
    ending end;
  } cases[] = {
      {"jump to the kernel", {0x08018000, nop}, ending::arrived},
      {"branch to itself", {stop, nop}, ending::stopped},
      {"loop that counts", {stop, 0x25080001}, ending::over_budget},
      {"break", {0x0000000D}, ending::fault},
      {"jump to 0", {0x00000008, nop}, ending::fault},
      {"store beyond RAM", {0x3C088800, 0xAD000000, stop, nop}, ending::fault},
      {"release 2 instruction", {0x7C084420, stop, nop}, ending::fault},
  };
  for (const auto& [name, words, end] : cases) {
    EXPECT_EQ(run_words(words, {.core = UC_CPU_MIPS32_4KC, .instruction_budget = 1000}).end, end)
        << name;
  }
}

TEST(board, counts_instructions_with_their_delay_slots) {
  const auto seen = run_words(
      {
          0x24080005,  // li t0, 5
          0x1500FFFF,  // bnez t0, .  (six times)
          0x2508FFFF,  //  addiu t0, -1
          0x08018000,  // j kernel
          nop,
      },
      {});
  EXPECT_EQ(seen.instructions, 1 + 6 * 2 + 2);
}

// The run's end is left open: under Unicorn 2.0 the store is recorded, and under 2.1 it faults.
TEST(board, never_takes_an_uncached_store_for_a_cached_one) {
  const auto seen = run_words(
      {
          0x3C088010,  // t0 = RAM through the cache
          0x3C09A010,  // t1 = the same RAM, uncached
          0xAD000000,  // sw to 0(t0)
          0x8D2A0004,  // lw from 4(t1), after which the emulator knows that page
          0xAD200004,  // sw to 4(t1)
          stop,
          nop,
      },
      {});
  EXPECT_EQ(seen.written.at(0), (sim::range{0x80100000, 0x80100004}));
}

TEST(board, reports_misuse_of_the_uart) {
  const auto seen = run_words(
      {
          0x3C08B802,  // t0 = the UART
          0x3C099802,  // t1 = the UART through the cache
          0x8D0A0000,  // lw from the receive buffer
          0x910A0017,  // lbu from the line status
          0x8D2A0014,  // lw from the line status, cached
          0xAD00000C,  // sw to the line control
          0x8D0A0014,  // lw from the line status, which says busy
          0xAD000000,  // sw to the holding register all the same
          stop,
          nop,
      },
      {.uart_busy_polls = 1});
  EXPECT_THAT(seen.uart_misuse,
              ElementsAre("4-byte load at 0xb8020000", "1-byte load at 0xb8020017",
                          "4-byte load at 0x98020014", "4-byte store at 0xb802000c",
                          "store of 0x00000000 without waiting for room"));
}

}  // namespace
