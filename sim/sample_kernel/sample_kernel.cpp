// The least that can show a hand-off: prints what it was given, on the stack that it was given.
#include <stdint.h>

#include "console/print.h"
#include "console/stop.h"

extern "C" [[noreturn]] void sample_kernel(uint32_t a0, uint32_t a1, uint32_t a2, uint32_t a3) {
  serial_printf("Sample kernel: a0=%08x a1=%08x a2=%08x a3=%08x\n", a0, a1, a2, a3);
  stop();
}
