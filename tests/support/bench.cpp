/*
 * Boots an image up to boot_kernel and then plays the part of a C caller for single functions in
 * it. Each call places the arguments in registers, on the stack and in a text area, and runs until
 * the function comes back to a fixed return address. RAM keeps its content between the calls of
 * one bench.
 */
#include "tests/support/bench.h"

namespace {

constexpr uint32_t return_address = 0x80100000;
constexpr uint32_t texts_address = 0x80200000;

}  // namespace

bench::bench(const sim::settings& settings) : board(settings) {
  EXPECT_EQ(board.boot(image_.elf_form, image_.symbols.at("boot_kernel")).end, ending::arrived);
}

sim::report bench::call(const std::string& function, const std::vector<argument>& arguments) {
  // The arguments lie from here upwards and the called function's own stack grows downwards.
  const uint32_t frame = image_.symbols.at("stack_top") - 256;
  uint32_t next_text = texts_address;
  for (uint32_t i = 0; i < arguments.size(); ++i) {
    uint32_t word = next_text;
    if (const auto* text = std::get_if<std::string>(&arguments[i])) {
      board.write(next_text, to_bytes(*text + '\0'));
      // Texts are packed without alignment: behind "ab", NUL included, the next one starts three
      // bytes on.
      next_text += static_cast<uint32_t>(text->size()) + 1;
    } else {
      // Keeping the low 32 bits lets both -1 and 0xFFFFFFFF be passed as the same word.
      word = static_cast<uint32_t>(std::get<int64_t>(arguments[i]));
    }
    if (i < 4) {
      board.set_register(sim::a0 + i, word);
    } else {
      // The first four slots belong to the register arguments, so the fifth argument goes to sp +
      // 16.
      board.write(frame + 4 * i, big_endian({word}));
    }
  }
  board.set_register(sim::sp, frame);
  board.set_register(sim::ra, return_address);

  auto seen = board.run(image_.symbols.at(function), return_address);
  EXPECT_THAT(seen.uart_misuse, testing::IsEmpty());
  return seen;
}
