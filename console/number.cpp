#include "console/number.h"

namespace {

void reverse(char* first, char* last) {
  for (; first < last; ++first, --last) {
    const char saved = *first;
    *first = *last;
    *last = saved;
  }
}

}  // namespace

// Division yields the last digit first, so the field is built backwards and then turned round.
int32_t format_number(char* buf, uint32_t value, uint32_t base, int32_t negative, int32_t width,
                      int32_t left_adjust, char pad_char, int32_t upper_case) {
  if (base < 2 || base > 36) {
    return 0;
  }

  const char letter_for_ten = upper_case != 0 ? 'A' : 'a';
  int32_t length = 0;
  do {
    const auto digit = static_cast<int32_t>(value % base);
    buf[length++] = static_cast<char>(digit < 10 ? '0' + digit : letter_for_ten + digit - 10);
    value /= base;
  } while (value != 0);

  if (negative != 0) {
    // Zeros belong between the sign and the digits; any other padding stays outside the sign.
    while (left_adjust == 0 && pad_char == '0' && length + 1 < width) {
      buf[length++] = '0';
    }
    buf[length++] = '-';
  }
  while (left_adjust == 0 && length < width) {
    buf[length++] = pad_char;
  }

  reverse(buf, buf + length - 1);
  while (length < width) {
    buf[length++] = ' ';
  }
  return length;
}
