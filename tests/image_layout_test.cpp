// Where everything lies in the boot image, behind it, and in its ELF form.
#include "tests/support/expectations.h"
#include "tests/support/workshop.h"

namespace {

using namespace std::string_view_literals;

// Adding unit - 1 before the division carries a partial unit up to the next one and leaves exact
// multiples alone: with a unit of 4, 13 becomes 16 and 16 stays 16.
uint32_t aligned_up(uint32_t value, uint32_t unit) {
  return (value + unit - 1) / unit * unit;
}

// Written out field by field, with two half-word fields to a word where they meet.
bytes elf_form_of(const bytes& image) {
  // The base stands in the file as entry point, segment address and section address alike, so the
  // image is loaded and entered at its first byte.
  const uint32_t base = 0x80060000;
  const auto size = static_cast<uint32_t>(image.size());
  const uint32_t symtab = aligned_up(0x1000 + size, 4);
  // The symbol table holds six entries of 16 bytes, the empty first one included. The 81 and 33
  // below are the lengths of the two name tables, NULs counted, so a changed name moves everything
  // behind it.
  const uint32_t strtab = symtab + 96;
  const uint32_t shstrtab = strtab + 81;
  const uint32_t sections = aligned_up(shstrtab + 33, 4);

  // The ELF header's 13 words make the 52 bytes that it gives as the program header's offset. The
  // 8 words of the program header follow directly.
  bytes file = big_endian({0x7F454C46, 0x01020100, 0, 0, 2 << 16 | 8, 1, base, 52, sections, 0,
                           52 << 16 | 32, 1 << 16 | 40, 5 << 16 | 4}) +
               big_endian({1, 0x1000, base, base, size, size, 5, 0x1000});
  // Zeros fill the gap from byte 84 up to the offset that the program header gives for the image.
  file.resize(0x1000);
  file = file + image;
  file.resize(symtab);
  file = file + bytes(16) +                              //
         big_endian({0, base, 0, 0x03000001}) +          // .text
         big_endian({1, base, 0, 0x10000001}) +          // startup
         big_endian({9, size, 0, 0x1000FFF1}) +          // _size
         big_endian({33, base, 0, 0x10000001}) +         // _start
         big_endian({58, base + size, 0, 0x10000001}) +  // _end
         to_bytes("\0startup\0_binary_loader_bin_size\0_binary_loader_bin_start\0"sv) +
         to_bytes("_binary_loader_bin_end\0\0.symtab\0.strtab\0.shstrtab\0.text\0"sv);
  file.resize(sections);
  // Five headers of 40 bytes, the first all zero. Each begins with its name's offset in the last
  // name table, where .text stands at 27. The symbol table's 2 is the index of its first global
  // symbol, behind the empty entry and .text.
  return file + bytes(40) +                                        //
         big_endian({27, 1, 6, base, 0x1000, size, 0, 0, 1, 0}) +  //
         big_endian({1, 2, 0, 0, symtab, 96, 3, 2, 4, 16}) +       //
         big_endian({9, 3, 0, 0, strtab, 81, 0, 0, 1, 0}) +        //
         big_endian({17, 3, 0, 0, shstrtab, 33, 0, 0, 1, 0});
}

TEST(image_layout, follows_the_map_and_the_elf_tables_at_every_alignment) {
  // One small link supplies payload_start for all the cases below, so they also show that the
  // stream's length does not move it.
  const uint32_t payload_start = image_with_stream(noise(13)).symbols.at("payload_start");
  EXPECT_EQ(payload_start % 4, 0);
  EXPECT_LE(payload_start - 0x81800000, 11 * 1024) << "code and strings";

  for (const uint32_t past_a_line : {0U, 1U, 2U, 31U}) {
    SCOPED_TRACE(past_a_line);
    // The payload ends this many bytes past a 32-byte boundary and still has at least 13 bytes.
    // With 0, bss_start equals payload_end; with 1, a gap of 31 bytes lies between them.
    const uint32_t payload_end = aligned_up(payload_start + 13, 32) + past_a_line;
    const uint32_t bss_start = aligned_up(payload_end, 32);
    const bytes stream = noise(payload_end - payload_start);
    const workshop shop;
    require(shop.link_stream(stream));
    const auto image = sim::read_boot_image(shop.folder());

    const std::map<std::string, uint32_t> expected{{"startup", 0x81800000},
                                                   {"payload_start", payload_start},
                                                   {"payload_end", payload_end},
                                                   {"bss_start", bss_start},
                                                   {"bss_end", bss_start + 32},
                                                   {"stack_top", bss_start + 0x2020},
                                                   {"decoder_workspace", bss_start + 0x2020}};
    EXPECT_THAT(image.symbols, testing::IsSupersetOf(expected));
    // The flat image stops at payload_end, so the zeroed data and the stack take no room in it.
    // The size is asserted because the next check counts back from the end.
    ASSERT_EQ(image.flat.size(), payload_end - 0x81800000);
    EXPECT_EQ(bytes(image.flat.end() - std::ssize(stream), image.flat.end()), stream);
    EXPECT_EQ(sim::read_file(shop.folder() / "loader.elf"), elf_form_of(image.flat));
  }
}

TEST(image_layout, a_debugger_finds_the_source_line_of_an_address) {
  const workshop shop;
  require(shop.link_stream(noise(13)));
  // The address comes from the linked image and the answer from the debug file, so the two must
  // agree about where the code lies.
  const uint32_t address = sim::read_boot_image(shop.folder()).symbols.at("serial_write");
  const auto result =
      shop.run({"gdb-multiarch", "-nx", "-batch", "-ex", "info line *" + sim::hex(address),
                shop.folder() / "loader.debug.elf"});
  require(result);
  EXPECT_THAT(result.output, testing::HasSubstr("console/uart.cpp"));
}

TEST(image_layout, the_stream_header_states_the_settings_and_the_true_size) {
  const bytes stream = compressed(bytes(0x012345, 'k'));
  const auto header = stream.begin();
  // The byte packs the settings as (pb * 5 + lp) * 9 + lc, here (2 * 5 + 2) * 9 + 1 = 109.
  EXPECT_EQ(header[0], 0x6D) << "lc 1, lp 2, pb 2";
  // The size is little-endian and follows the properties byte and four bytes of dictionary size.
  // Its three low bytes differ, so a swapped order would show.
  EXPECT_EQ(bytes(header + 5, header + 13), (bytes{0x45, 0x23, 0x01, 0, 0, 0, 0, 0}));
}

}  // namespace
