#include "console/print.h"

#include "console/number.h"
#include "console/stop.h"
#include "console/uart.h"

namespace {

constexpr int32_t length_limit = 256;

struct directive {
  bool left_adjust = false;
  char pad_char = ' ';
  int32_t width = 0;
};

void send(const char* text, int32_t length) {
  serial_write(0, text, length);
}

void stop_if_too_long(int32_t length) {
  if (length > length_limit) {
    static constexpr char message[] = "fatal error in lp_Print!";
    send(message, sizeof message - 1);
    stop();
  }
}

// The number of characters in front of the first `delimiter` or NUL.
int32_t length_before(const char* text, char delimiter) {
  int32_t length = 0;
  while (text[length] != '\0' && text[length] != delimiter) {
    ++length;
  }
  return length;
}

bool take(const char*& fmt, char wanted) {
  if (*fmt != wanted) {
    return false;
  }
  ++fmt;
  return true;
}

// Unsigned, so that any number of digits wraps round instead of overflowing.
uint32_t take_number(const char*& fmt) {
  uint32_t number = 0;
  for (; *fmt >= '0' && *fmt <= '9'; ++fmt) {
    number = number * 10 + static_cast<uint32_t>(*fmt - '0');
  }
  return number;
}

// Leaves fmt at the conversion character.
directive take_directive(const char*& fmt) {
  directive layout;
  take(fmt, 'l');
  layout.left_adjust = take(fmt, '-');
  layout.pad_char = take(fmt, '0') ? '0' : ' ';
  layout.width = static_cast<int32_t>(take_number(fmt));
  if (take(fmt, '.')) {
    take_number(fmt);
  }
  return layout;
}

// 0 for a conversion that is not numeric.
uint32_t base_of(char conversion) {
  constexpr int lower_case_bit = 'a' - 'A';
  switch (conversion | lower_case_bit) {
    case 'b':
      return conversion == 'b' ? 2 : 0;  // The one with no upper-case form.
    case 'o':
      return 8;
    case 'd':
    case 'u':
      return 10;
    case 'x':
      return 16;
    default:
      return 0;
  }
}

int32_t number_field(char* buffer, const directive& layout, char conversion, uint32_t word) {
  // Digits and sign always fit, so only the width can be too much.
  stop_if_too_long(layout.width);
  const bool negative = (conversion == 'd' || conversion == 'D') && static_cast<int32_t>(word) < 0;
  return format_number(buffer, negative ? 0 - word : word, base_of(conversion), negative,
                       layout.width, layout.left_adjust, layout.pad_char, conversion == 'X');
}

int32_t text_field(char* buffer, const directive& layout, const char* text, int32_t length) {
  const int32_t field = layout.width > length ? layout.width : length;
  stop_if_too_long(field);
  const int32_t start = layout.left_adjust ? 0 : field - length;
  for (int32_t i = 0; i < field; ++i) {
    buffer[i] = i >= start && i < start + length ? text[i - start] : ' ';
  }
  return field;
}

}  // namespace

void lp_Print(const char* fmt, va_list args) {
  char buffer[length_limit];
  for (;;) {
    const int32_t run = length_before(fmt, '%');
    stop_if_too_long(run);
    send(fmt, run);
    fmt += run;
    if (!take(fmt, '%')) {
      break;
    }

    const directive layout = take_directive(fmt);
    const char conversion = *fmt;
    if (conversion == '\0') {
      continue;  // The format ends inside the directive.
    }
    if (base_of(conversion) != 0) {
      send(buffer, number_field(buffer, layout, conversion, va_arg(args, uint32_t)));
    } else if (conversion == 'c') {
      const auto character = static_cast<char>(va_arg(args, uint32_t));
      send(buffer, text_field(buffer, layout, &character, 1));
    } else if (conversion == 's') {
      const char* const text = va_arg(args, const char*);
      send(buffer, text_field(buffer, layout, text, length_before(text, '\0')));
    } else {
      send(fmt, 1);
    }
    ++fmt;
  }
  send("", 1);  // The end marker, which the console drops.
}

void serial_printf(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  lp_Print(fmt, args);
  va_end(args);
}
