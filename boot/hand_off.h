// The jump into the kernel.
#pragma once

#include <stdint.h>

// What the boot monitor left in a0-a3. It means nothing to the loader.
struct boot_args {
  uint32_t a0, a1, a2, a3;
};

// Jumps to the address with the arguments in a0-a3, the address in t9 and sp as startup set it.
extern "C" [[noreturn]] void enter_kernel(const boot_args& args, uint32_t address);
