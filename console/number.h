// Numbers as text.
#pragma once

#include <stdint.h>

// Writes the magnitude `value` at `buf`, padded to `width`, and returns the field's length: the
// larger of the width and the text, which takes at most 33 characters. It writes nothing else, not
// even a NUL. Any non-zero value sets a flag. A left-adjusted field is always padded with spaces.
// With a base outside 2 to 36 it writes nothing and returns 0.
extern "C" [[nodiscard]] int32_t format_number(char* buf, uint32_t value, uint32_t base,
                                               int32_t negative, int32_t width, int32_t left_adjust,
                                               char pad_char, int32_t upper_case);
