// LZMA decoding, from the image straight into the kernel region.
#pragma once

#include <stdint.h>

// The properties byte and the dictionary size, as they stand in the stream.
using properties_block = uint8_t[5];

extern "C" {

// Keeps lc, lp and pb for decode_kernel. Returns false, and keeps nothing, for a properties byte
// of 225 or more. The dictionary size has no effect.
[[nodiscard]] bool decode_properties(const properties_block& block);

// Decodes to the kernel address until `limit` bytes are there or the stream's end marker is met.
// Returns false if the input runs out first, or a match reaches back beyond the first byte.
// Takes 4 * (1846 + (768 << (lc + lp))) bytes of RAM at decoder_workspace.
[[nodiscard]] bool decode_kernel(const uint8_t* input, uint32_t input_size, uint32_t limit);
}
