// From the boot monitor's jump to the first instruction of boot_kernel.
#include "tests/support/expectations.h"
#include "tests/support/workshop.h"

namespace {

constexpr uint32_t linked_at = 0x81800000;

// These are the coprocessor accesses in their exact order. Status and config are read before they
// are written because some of their bits are kept.
events cp0_set_up(uint32_t status, uint32_t config) {
  return {{action::mtc0, sim::watch_lo, 0},
          {action::mtc0, sim::watch_hi, 0},
          {action::mtc0, sim::cause, 0},
          {action::mfc0, sim::status},
          {action::mtc0, sim::status, status},
          {action::ehb},
          {action::mfc0, sim::config},
          {action::mtc0, sim::config, config},
          {action::mtc0, sim::count, 0},
          {action::mtc0, sim::compare, 0},
          {action::ehb}};
}

class startup : public testing::Test {
 protected:
  sim::report start(sim::board& board, uint32_t address) const {
    return board.boot({image.flat, address, address}, image.symbols.at("boot_kernel"));
  }

  // What the copy must store, if the board is started at the address.
  events copy_from(sim::board& board, uint32_t address) const {
    // The image has to be in RAM before the words are read back below. They come from the board
    // and not from image.flat because the copy runs on to bss_start, past the image's end, and
    // takes along whatever lies there.
    board.write(address, image.flat);
    events stores;
    for (uint32_t offset = 0; linked_at + offset < bss_start; offset += 4) {
      stores.push_back({action::store, linked_at + offset, board.word(address + offset)});
    }
    return stores;
  }

  // 1001 bytes from a word-aligned start end in the middle of a word, so the copy's last words are
  // tested too. The image must stay declared before bss_start, which is read from it.
  const sim::boot_image image = image_with_stream(noise(1001));
  const uint32_t bss_start = image.symbols.at("bss_start");
};

TEST_F(startup, does_exactly_its_steps_in_order_from_any_address) {
  // The ELF form's address, the link address, KSEG1, the link range seen through KSEG1, and an
  // address above the link range that is aligned only to a word.
  for (const uint32_t address : {0x80060000, linked_at, 0xA0400000, 0xA1800000, 0x82000004}) {
    SCOPED_TRACE(sim::hex(address));
    sim::board board({.list_stores = true});

    // Only the low three bits of config change, to 3; the rest is whatever this core starts with.
    events expected = cp0_set_up(0x10400000, (board.cp0(sim::config) & ~7U) | 3);
    // An image that already lies at its link address is neither copied nor flushed. Otherwise the
    // cache pass must come after the last copied word and before the sync. The division is exact,
    // as both ends lie on 32-byte boundaries.
    if (address != linked_at) {
      expected = expected + copy_from(board, address) +
                 cache_pass(linked_at, (bss_start - linked_at) / 32) + events{{action::sync}};
    }
    // The zeroed data is cleared on either path, word by word.
    for (uint32_t offset = 0; offset < 32; offset += 4) {
      expected.push_back({action::store, bss_start + offset, 0});
    }

    const auto seen = start(board, address);
    EXPECT_EQ(seen.end, ending::arrived);
    EXPECT_EQ(seen.events, expected);
    EXPECT_EQ(board.read(linked_at, image.flat.size()), image.flat);
  }
}

TEST_F(startup, changes_only_sp_ra_and_its_temporaries) {
  sim::board board;
  auto expected = board.registers();
  const auto seen = board.boot(image.elf_form, image.symbols.at("boot_kernel"));

  ASSERT_EQ(seen.end, ending::arrived);
  // The subtraction is unsigned, so an ra below the load address wraps to a huge number and one
  // comparison checks both ends.
  EXPECT_LT(seen.registers[sim::ra] - 0x80060000, image.flat.size()) << "ra is in the load copy";
  // These registers may end with any value, so the expectation takes over what was seen. All the
  // others must match their state before the boot.
  for (const auto free : {sim::t0, sim::t1, sim::t2, sim::t3, sim::ra}) {
    expected.at(free) = seen.registers.at(free);
  }
  // The 16 bytes are the argument area that the MIPS calling convention has a caller reserve for
  // the function it calls.
  expected[sim::sp] = image.symbols.at("stack_top") - 16;
  EXPECT_EQ(seen.registers, expected);
}

TEST_F(startup, sets_kernel_mode_and_caching_and_keeps_the_other_bits) {
  const struct {
    uc_cpu_mips32 core;
    uint32_t status, k0, status_after;
  } cases[] = {
      {UC_CPU_MIPS32_4KC, 0x00400004, 2, 0x10400000},
      {UC_CPU_MIPS32_24KC, 0x00000000, 0, 0x10000000},
      {UC_CPU_MIPS32_74KF, 0x1040FF1F, 7, 0x1040FF00},
  };
  for (const auto& [core, status, k0, status_after] : cases) {
    SCOPED_TRACE(sim::hex(status));
    sim::board board({.core = core, .status = status, .config = k0});
    const uint32_t config = board.cp0(sim::config);
    ASSERT_EQ(board.cp0(sim::status), status);
    ASSERT_EQ(config & 7, k0);

    EXPECT_EQ(start(board, 0x80060000).end, ending::arrived);
    EXPECT_EQ(board.cp0(sim::status), status_after);
    // Since the low three bits were just found to equal k0, this swaps them for 3 without a borrow
    // from the bits above.
    EXPECT_EQ(board.cp0(sim::config), config - k0 + 3);
  }
}

}  // namespace
