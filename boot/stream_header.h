// The 13 bytes in front of the compressed kernel: one of properties, four of dictionary size and
// eight of uncompressed size.
#pragma once

#include <stdint.h>

extern "C" {

// The next byte of the stream, and how many there are from it to the end of the image.
extern const uint8_t* payload_cursor;
extern uint32_t payload_remaining;

// The low half of the uncompressed size.
extern uint32_t kernel_image_size;

// Tests no bound: the link refuses a stream that is shorter than its header.
uint8_t payload_next_byte();

// Reads the whole header, leaving the cursor behind it, and fills in kernel_image_size and the
// decoder's properties. Returns false if the properties byte is not valid.
[[nodiscard]] bool read_stream_header();
}
