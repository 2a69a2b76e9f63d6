// Formatted output to the serial console.
//
// A directive is %[l][-][0][width][.digits] and a conversion, strictly in that order. "-" adjusts
// to the left and "0" pads a number with zeros; "l" and ".digits" have no effect.
//
//   d D  signed decimal     u U  unsigned decimal     o O  octal     b  binary
//   x X  hexadecimal        c    character            s    string
//
// Each of these takes one 32-bit argument. Any other character takes none and prints itself. That
// is not quite printf's language, so the compiler is not asked to check the formats.
//
// A field, or a run of text between directives, of more than 256 characters prints
// "fatal error in lp_Print!" in its place and stops the CPU.
#pragma once

#include <stdarg.h>

extern "C" {

void serial_printf(const char* fmt, ...);
void lp_Print(const char* fmt, va_list args);
}
