// Turns freshly written memory into code that the CPU can fetch.
#pragma once

// Each line gets these two operations, in this order. startup uses them as well.
#define DATA_HIT_WRITEBACK_INVALIDATE 0x15
#define INSTRUCTION_HIT_INVALIDATE 0x10

#ifdef __cplusplus
#include <stdint.h>

// Treats every line that the range touches. The size must not be 0. No sync follows.
extern "C" void make_caches_coherent(uint32_t address, uint32_t size);
#endif
