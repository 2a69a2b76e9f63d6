// The main flow, which startup enters at the link address. It starts the kernel, or says why not.
#include "boot/cache.h"
#include "boot/decoder.h"
#include "boot/hand_off.h"
#include "boot/stream_header.h"
#include "console/print.h"
#include "console/stop.h"
#include "image/memory_map.h"

uint32_t kernel_load_address;

namespace {

// Inlined, so that its frame does not add to the deepest chain of calls.
[[noreturn, gnu::always_inline]] inline void halt() {
  serial_printf("\nSystem halted!\n");
  stop();
}

}  // namespace

extern "C" [[noreturn]] void boot_kernel(uint32_t a0, uint32_t a1, uint32_t a2, uint32_t a3) {
  const boot_args args{a0, a1, a2, a3};

  serial_printf("\n\nKetrane kernel loader for AR7XXX/AR9XXX\n");
  serial_printf("Decompresses the kernel in this image and starts it\n");
  kernel_load_address = kernel_address;

  if (!read_stream_header()) {
    serial_printf("Incorrect LZMA stream properties!\n");
    halt();
  }
  // A larger kernel would be decoded over the running loader, and an empty one has no entry.
  if (kernel_image_size == 0 || kernel_image_size > kernel_region_size) {
    serial_printf("Incorrect kernel size!\n");
    halt();
  }

  serial_printf("Decompressing kernel... ");
  if (!decode_kernel(payload_cursor, payload_remaining, kernel_image_size)) {
    serial_printf("failed, ");
    serial_printf("data error!\n");
    halt();
  }
  serial_printf("done!\n");

  const uint32_t entry = kernel_load_address;
  make_caches_coherent(entry, kernel_image_size);
  serial_printf("Starting kernel at %08x...\n\n", entry);
  enter_kernel(args, entry);
}
