// The main flow, which startup enters at the link address.
#include "console/print.h"
#include "console/stop.h"

extern "C" [[noreturn]] void boot_kernel() {
  serial_printf("\n\nKetrane kernel loader for AR7XXX/AR9XXX\n");
  serial_printf("Decompresses the kernel in this image and starts it\n");
  stop();
}
