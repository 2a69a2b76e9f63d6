// The state in which a good boot leaves the machine to the kernel.
#include <span>

#include "tests/support/whole_boot.h"

namespace {

constexpr uint32_t entry = 0x80060000;

TEST(hand_off, enters_the_kernel_with_the_monitors_arguments_on_each_core) {
  const bytes kernel = sim::read_file(CROSS_BUILD_DIR "/sample_kernel.bin");
  const bytes stream = compressed(kernel);
  const sim::settings cases[] = {
      {.core = UC_CPU_MIPS32_4KC, .arguments{0xFFFFFFFE, 0x80001234, 3, 0x7FFFFFFF}},
      {.core = UC_CPU_MIPS32_24KC, .arguments{0, 0, 0, 0}, .uart_busy_polls = 0},
      {.core = UC_CPU_MIPS32_74KF, .arguments{~0U, ~0U, ~0U, ~0U}, .uart_busy_polls = 50},
  };
  for (const auto& settings : cases) {
    SCOPED_TRACE(settings.core);
    const whole_boot boot(stream, settings);
    const auto& registers = boot.seen.registers;

    EXPECT_EQ(boot.result, outcome::kernel_started);
    EXPECT_EQ(boot.output(), kernel);
    EXPECT_THAT(std::span(registers).subspan(sim::a0, 4),
                testing::ElementsAreArray(settings.arguments));
    // Position-independent MIPS code expects its own address in t9, and the o32 convention has a
    // caller leave 16 bytes of stack for the four register arguments.
    EXPECT_EQ(registers[sim::t9], entry);
    EXPECT_EQ(registers[sim::sp], boot.image.symbols.at("stack_top") - 16);
  }
}

// The stream yields a single byte, yet the lines follow the stated size, rounded up to 32 bytes
// each: 33 takes 2 lines and 1000 takes 32.
TEST(hand_off, treats_each_line_of_the_stated_size_between_done_and_the_start_message) {
  const std::pair<uint32_t, uint32_t> cases[] = {{1, 1}, {32, 1}, {33, 2}, {1000, 32}};
  for (const auto& [size, lines] : cases) {
    SCOPED_TRACE(size);
    const whole_boot boot(stream_builder().literals("k").end_marker().finish(size));
    EXPECT_EQ(boot.cpu_operations, cache_pass(entry, lines));

    std::string timeline;
    for (const sim::event& event : boot.seen.events) {
      // Every event but a poll adds one character, so anything else between the two messages would
      // break the match. With two operations a line, size 33 gives ####.
      if (event.what != action::uart_load) {
        timeline += event.what == action::cache ? '#' : static_cast<char>(event.value);
      }
    }
    EXPECT_THAT(timeline,
                testing::HasSubstr("done!\n\r" + std::string(size_t{2} * lines, '#') + "Starting"));
  }
}

// Noise at both ends shows that each lands in its place, while the zeros between them compress
// well. The kernel ends just below 0x81800000, and 24,772,608 / 32 gives the 774,144 lines.
TEST(hand_off, a_kernel_may_fill_the_region_to_its_last_byte) {
  bytes kernel = noise(1000);
  kernel.resize(24'772'608 - 1000);
  kernel = kernel + noise(1000);
  const whole_boot boot(compressed(kernel), {.instruction_budget = 300'000'000});

  EXPECT_EQ(boot.result, outcome::kernel_started);
  // Not EXPECT_EQ, which has nothing useful to print of so much.
  EXPECT_TRUE(boot.output() == kernel);
  EXPECT_TRUE(boot.cpu_operations == cache_pass(entry, 774'144));
}

}  // namespace
