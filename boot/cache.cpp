#include "boot/cache.h"

#include "image/memory_map.h"

namespace {

uint32_t line_of(uint32_t address) {
  return address & ~(cache_line_size - 1);
}

template <int operation>
void cache_operation(uint32_t line) {
  asm volatile("cache %0, 0(%1)" : : "i"(operation), "r"(line) : "memory");
}

}  // namespace

void make_caches_coherent(uint32_t address, uint32_t size) {
  const uint32_t end = line_of(address + size - 1) + cache_line_size;
  uint32_t line = line_of(address);
  do {
    cache_operation<DATA_HIT_WRITEBACK_INVALIDATE>(line);
    cache_operation<INSTRUCTION_HIT_INVALIDATE>(line);
    line += cache_line_size;
  } while (line != end);
}
