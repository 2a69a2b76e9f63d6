#include "boot/stream_header.h"

#include "boot/decoder.h"

// Fixed by the link.
extern "C" const uint8_t payload_start[];
extern "C" const uint8_t payload_end[];

const uint8_t* payload_cursor;
uint32_t payload_remaining;
uint32_t kernel_image_size;

namespace {

uint32_t next_little_endian_word() {
  uint32_t word = 0;
  for (uint32_t shift = 0; shift < 32; shift += 8) {
    word |= uint32_t{payload_next_byte()} << shift;
  }
  return word;
}

}  // namespace

uint8_t payload_next_byte() {
  --payload_remaining;
  return *payload_cursor++;
}

bool read_stream_header() {
  payload_cursor = payload_start;
  payload_remaining =
      reinterpret_cast<uintptr_t>(payload_end) - reinterpret_cast<uintptr_t>(payload_start);

  properties_block properties;
  for (uint8_t& byte : properties) {
    byte = payload_next_byte();
  }
  kernel_image_size = next_little_endian_word();
  next_little_endian_word();  // The size's high half has no meaning here.

  return decode_properties(properties);
}
