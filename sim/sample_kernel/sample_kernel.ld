/* A flat kernel that runs from its first byte. */
#include "image/memory_map.h"

SECTIONS
{
  .text KERNEL_ADDRESS : { *(.text.sample_kernel) *(.text .text.* .rodata .rodata.*) }
  /DISCARD/ : { *(*) }
}
