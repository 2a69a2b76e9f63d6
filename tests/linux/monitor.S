// The boot monitor for QEMU: passes a device tree in the way that Linux expects one.

#include "image/memory_map.h"

        li      $a0, -2                         // says that a1 is a device tree
        li      $a1, TREE_ADDRESS
        li      $t0, KERNEL_ADDRESS
        jr      $t0
