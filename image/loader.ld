/* The loader at its link address: code, strings and stream, which make up the boot image, and
   behind them the memory that takes no room in it. */
#include "image/memory_map.h"

/* An ASSERT whose message has the map's constants replaced by their values. */
#define QUOTED(...) #__VA_ARGS__
#define REQUIRE(condition, ...) ASSERT(condition, QUOTED(error: __VA_ARGS__))

ENTRY(startup)

/* Left to itself, ld makes one segment that is both writable and executable, and may warn of it. */
PHDRS
{
  image PT_LOAD;
  zeroed_data PT_LOAD;
}

SECTIONS
{
  /* SUBALIGN overrides the 16 bytes to which the assembler aligns even its empty sections. */
  .text LINK_ADDRESS : SUBALIGN(4) {
    KEEP(*(.entry))
    *(.text .text.*)
  } :image
  .rodata : SUBALIGN(4) { *(.rodata .rodata.*) }

  .payload ALIGN(4) (READONLY) : {
    payload_start = .;
    KEEP(stream(.data))
    payload_end = .;
  }

  /* Aligned so that startup copies and flushes whole cache lines. */
  .bss ALIGN(CACHE_LINE_SIZE) (NOLOAD) : SUBALIGN(4) {
    bss_start = .;
    KEEP(*(.bss .bss.* COMMON))
  } :zeroed_data
  bss_end = bss_start + ZEROED_DATA_SIZE;
  stack_top = bss_end + STACK_SIZE;
  initial_stack_pointer = stack_top - ARGUMENT_AREA_SIZE;

  /* Last of all, because its size depends on the stream. */
  decoder_workspace = stack_top;

  /* Gathered only to be refused below. */
  .constructors : { KEEP(*(.init_array* .ctors*)) }
  .data : {
    KEEP(*(.data .data.*))
    /* And what is writable under any other name. ld crashes if the raw stream is asked too. */
    INPUT_SECTION_FLAGS(SHF_WRITE) *libloader.a:*(*)
  }

  /DISCARD/ : {
    *(.MIPS.abiflags .reginfo .pdr .comment)
    /* Only an index, but gdb misreads it for addresses in KSEG0 and then finds no source line. */
    *(.debug_aranges)
  }
}

REQUIRE(startup == LINK_ADDRESS,
        startup must be at offset 0 of the image, where the boot monitor enters it)
REQUIRE(SIZEOF(.data) == 0,
        the loader has initialised writable data; it may have none, as its image is only read)
REQUIRE(SIZEOF(.constructors) == 0,
        the loader has static constructors; it may have none, as nothing would run them)
REQUIRE(SIZEOF(.bss) <= ZEROED_DATA_SIZE,
        the zeroed data of the loader exceeds its limit of ZEROED_DATA_SIZE bytes)
REQUIRE(payload_end - payload_start >= STREAM_HEADER_SIZE,
        the LZMA stream is shorter than its STREAM_HEADER_SIZE-byte header)
REQUIRE(bss_start <= LINK_ADDRESS + KERNEL_REGION_SIZE,
        the image exceeds its limit of KERNEL_REGION_SIZE bytes, so that once loaded it would
        reach the link range; use a kernel that is smaller or compresses better)
