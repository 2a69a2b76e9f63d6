// The main flow, which startup enters at the link address.
#include "console/stop.h"

extern "C" [[noreturn]] void boot_kernel() {
  stop();
}
