/*
 * Boots a stream in two legs, through startup to boot_kernel and from there to the kernel's entry
 * or a halt, and judges the second leg. The serial log decides the outcome, and the outcome
 * decides which stores are allowed, so the ending is checked before the stores. Table and output
 * ranges are worked out from the stream's header, independently of the loader.
 */
#include "tests/support/whole_boot.h"

#include <algorithm>

namespace {

constexpr uint32_t kernel = 0x80060000;

sim::range table_for(const bytes& stream, uint32_t start) {
  const uint32_t lc = stream[0] % 9;
  const uint32_t lp = stream[0] / 9 % 5;
  // The table has 1846 words and 768 more for each of the 2^(lc + lp) literal contexts. With 0x6D,
  // lc + lp is 3, so 7990 words or 31,960 bytes. Refused properties get an empty range.
  return {start, start + (stream[0] < 225 ? 4 * (1846 + (768U << (lc + lp))) : 0)};
}

sim::range output_for(const bytes& stream) {
  const uint32_t size =
      stream[5] + 0x100U * stream[6] + 0x10000U * stream[7] + 0x1000000U * stream[8];
  // The limit, 0x17A0000, is the distance from the kernel's address to the loader's link address
  // at 0x81800000. A larger output would overwrite the loader, so it is entitled to no store at
  // all.
  return {kernel, kernel + (size <= 24'772'608 ? size : 0)};
}

sim::settings with_ram_up_to(uint32_t end, sim::settings settings) {
  // RAM is counted from the start of KSEG0 and rounded up to whole 4 KiB pages.
  settings.ram_size = (end - sim::kseg0 + 0xFFF) & ~0xFFFU;
  return settings;
}

}  // namespace

whole_boot::whole_boot(const bytes& stream, const sim::settings& settings)
    : image(image_with_stream(stream)),
      table(table_for(stream, image.symbols.at("stack_top"))),
      board(with_ram_up_to(table.end, settings)) {
  const uint32_t main_flow = image.symbols.at("boot_kernel");
  EXPECT_EQ(board.boot(image.elf_form, main_flow).end, ending::arrived);
  seen = board.run(main_flow, kernel);
  std::ranges::copy_if(seen.events, std::back_inserter(cpu_operations), [](const sim::event& e) {
    return e.what != action::uart_load && e.what != action::uart_store;
  });

  check_ending();
  check_stores(stream);
  EXPECT_THAT(seen.uart_misuse, testing::IsEmpty());
  EXPECT_LT(image.symbols.at("stack_top") - seen.lowest_sp, 512) << "stack depth";
}

bytes whole_boot::output() const {
  const sim::range lowest = seen.written.at(0);
  // The lowest written range is kernel output only if it begins at the kernel's address; otherwise
  // nothing was unpacked.
  return lowest.begin == kernel ? board.read(kernel, lowest.end - kernel) : bytes();
}

uint32_t whole_boot::variable(const std::string& name, uint32_t offset) const {
  return board.word(image.symbols.at(name) + offset);
}

void whole_boot::check_ending() {
  const std::string banner =
      "\n\nKetrane kernel loader for AR7XXX/AR9XXX\n"
      "Decompresses the kernel in this image and starts it\n";
  const auto log = [&](const char* rest) { return on_the_wire(banner + rest); };
  // The whole log is the key, so one extra or missing character already makes the outcome unknown.
  const std::map<std::string, outcome> logs{
      {log("Decompressing kernel... done!\nStarting kernel at 80060000...\n\n"),
       outcome::kernel_started},
      {log("Incorrect LZMA stream properties!\n\nSystem halted!\n"), outcome::bad_properties},
      {log("Incorrect kernel size!\n\nSystem halted!\n"), outcome::bad_size},
      {log("Decompressing kernel... failed, data error!\n\nSystem halted!\n"), outcome::data_error},
  };
  ASSERT_TRUE(logs.contains(seen.serial)) << "the CPU " << seen.end << " after: " << seen.serial;
  result = logs.at(seen.serial);

  EXPECT_EQ(seen.end, result == outcome::kernel_started ? ending::arrived : ending::stopped);
  if (result != outcome::kernel_started) {
    // A halted boot must not have touched caches or coprocessor registers on its way.
    EXPECT_THAT(cpu_operations, testing::IsEmpty());
  }
}

void whole_boot::check_stores(const bytes& stream) const {
  std::vector<sim::range> allowed{{image.symbols.at("bss_start"), image.symbols.at("bss_end")},
                                  {seen.lowest_sp, image.symbols.at("stack_top") - 16}};
  // Table and output count only once the header was accepted. A data error may come after part of
  // the kernel has been written.
  if (result == outcome::kernel_started || result == outcome::data_error) {
    allowed.insert(allowed.end(), {table, output_for(stream)});
  }
  for (const sim::range& written : seen.written) {
    const auto holds_it = [&](const sim::range& region) {
      // A range has to fit into one region whole; straddling two is a stray store.
      return region.begin <= written.begin && written.end <= region.end;
    };
    EXPECT_TRUE(std::ranges::any_of(allowed, holds_it)) << "stray store at " << written;
  }
}
