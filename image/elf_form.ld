/* The finished boot image, wrapped for a boot monitor that loads ELF files. */
#include "image/memory_map.h"

ENTRY(startup)

SECTIONS
{
  .text KERNEL_ADDRESS : {
    startup = .;
    *(.text)
  }
}
