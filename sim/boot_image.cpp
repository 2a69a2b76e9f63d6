/*
 * Reads the three files of a build into one boot_image: the flat binary as it is, the program to
 * load from one ELF file and the symbol table from another. Both ELF files are big-endian, so each
 * field passes through be32toh before use. Every read of their content goes through slice, which
 * throws when the range reaches past the end of the file.
 */
#include "sim/boot_image.h"

#include <elf.h>
#include <endian.h>

#include <cstring>
#include <span>
#include <stdexcept>

namespace sim {
namespace {

class elf_file {
 public:
  explicit elf_file(const std::filesystem::path& path) : path_(path), content_(read_file(path)) {}

  // Takes p_filesz bytes, so memory that the segment would only have zeroed is not in the content.
  [[nodiscard]] program first_segment() const {
    const auto header = record<Elf32_Ehdr>(0);
    const auto segment = record<Elf32_Phdr>(be32toh(header.e_phoff));
    const auto content = slice(be32toh(segment.p_offset), be32toh(segment.p_filesz));
    return {{content.begin(), content.end()}, be32toh(segment.p_paddr), be32toh(header.e_entry)};
  }

  [[nodiscard]] std::map<std::string, uint32_t> symbols() const {
    size_t index = 0;
    while (be32toh(section(index).sh_type) != SHT_SYMTAB) {
      ++index;
    }
    const auto table = section(index);
    const size_t names = be32toh(section(be32toh(table.sh_link)).sh_offset);

    std::map<std::string, uint32_t> found;
    for (size_t at = 0; at < be32toh(table.sh_size); at += sizeof(Elf32_Sym)) {
      const auto symbol = record<Elf32_Sym>(be32toh(table.sh_offset) + at);
      // Of symbols that share a name the last one wins. That favours globals, as ELF puts them
      // behind the locals.
      found[text(names + be32toh(symbol.st_name))] = be32toh(symbol.st_value);
    }
    return found;
  }

 private:
  [[nodiscard]] std::span<const uint8_t> slice(size_t offset, size_t size) const {
    if (offset + size > content_.size()) {
      throw std::runtime_error(path_.string() + " is not a whole ELF file");
    }
    return std::span(content_).subspan(offset, size);
  }

  // Copies the bytes out, since the offset need not be aligned for the type. The fields stay
  // big-endian.
  template <typename type>
  [[nodiscard]] type record(size_t offset) const {
    type value;
    std::memcpy(&value, slice(offset, sizeof value).data(), sizeof value);
    return value;
  }

  [[nodiscard]] Elf32_Shdr section(size_t index) const {
    return record<Elf32_Shdr>(be32toh(record<Elf32_Ehdr>(0).e_shoff) + index * sizeof(Elf32_Shdr));
  }

  [[nodiscard]] std::string text(size_t offset) const {
    std::string result;
    while (const char c = record<char>(offset++)) {
      result += c;
    }
    return result;
  }

  std::filesystem::path path_;
  bytes content_;
};

}  // namespace

boot_image read_boot_image(const std::filesystem::path& folder) {
  return {read_file(folder / "loader.bin"), elf_file(folder / "loader.elf").first_segment(),
          elf_file(folder / "loader.debug.elf").symbols()};
}

}  // namespace sim
