// What a build leaves behind, read back as a boot monitor and a debugger would read it.
#pragma once

#include <map>
#include <string>

#include "sim/files.h"

namespace sim {

// Bytes for the boot monitor to place, and the address that it then jumps to.
struct program {
  bytes content;
  uint32_t load_address;
  uint32_t entry;
};

struct boot_image {
  bytes flat;                               // loader.bin
  program elf_form;                         // loader.elf, by its header and its program header
  std::map<std::string, uint32_t> symbols;  // loader.debug.elf
};

boot_image read_boot_image(const std::filesystem::path& folder);

}  // namespace sim
