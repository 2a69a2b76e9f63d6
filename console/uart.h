// Polled output to the SoC's UART, on the settings that the boot monitor left in it.
#pragma once

#include <stdint.h>

extern "C" {

// Returns once the UART has taken the character and has room again. There is no time-out.
void serial_put_byte(int8_t character);

// Sends count bytes, and a carriage return after each line feed. A write of just one NUL, with
// which the formatter ends every format, sends nothing. The context is not used.
void serial_write(uint32_t context, const char* bytes, int32_t count);
}
