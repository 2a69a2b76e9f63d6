// The fixed addresses and sizes of the loader, for C++, assembly and the linker scripts alike.
// Those that depend on the size of the image are worked out from these in loader.ld.
#pragma once

// The kernel is decompressed to this address and started there. The ELF form loads there too.
#define KERNEL_ADDRESS 0x80060000

// In decimal, because the build quotes it in its refusals.
#define KERNEL_REGION_SIZE 24772608

// 0x81800000: the loader runs directly above the largest kernel.
#define LINK_ADDRESS (KERNEL_ADDRESS + KERNEL_REGION_SIZE)

#define STREAM_HEADER_SIZE 13
#define ZEROED_DATA_SIZE 32
#define STACK_SIZE 0x2000

// The o32 convention has a caller leave this much room above sp for four arguments.
#define ARGUMENT_AREA_SIZE 16

#define CACHE_LINE_SIZE 32

// In KSEG1, so that no access is cached.
#define UART_ADDRESS 0xB8020000

#ifdef __cplusplus
#include <stdint.h>

constexpr uint32_t kernel_address = KERNEL_ADDRESS;
constexpr uint32_t kernel_region_size = KERNEL_REGION_SIZE;
constexpr uint32_t link_address = LINK_ADDRESS;
constexpr uint32_t cache_line_size = CACHE_LINE_SIZE;
constexpr uint32_t uart_address = UART_ADDRESS;
#endif
