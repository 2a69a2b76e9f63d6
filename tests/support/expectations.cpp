/*
 * Prints board events and address ranges for failed expectations, and builds the event lists and
 * serial text that tests compare with.
 */
#include "tests/support/expectations.h"

namespace sim {

std::ostream& operator<<(std::ostream& out, const event& seen) {
  // The action's numeric value is the index here, so the names must keep the order of its
  // enumerators; at() throws for a value beyond them.
  constexpr std::array names{"store", "uart_load", "uart_store", "cache",
                             "sync",  "ehb",       "mfc0",       "mtc0"};
  return out << names.at(static_cast<size_t>(seen.what)) << '(' << hex(seen.where) << ", "
             << hex(seen.value) << ')';
}

std::ostream& operator<<(std::ostream& out, const range& seen) {
  return out << hex(seen.begin) << ".." << hex(seen.end);
}

}  // namespace sim

events cache_pass(uint32_t first_line, uint32_t lines) {
  events pass;
  // Both operations reach a line before the next line's turn. Two lines from 0x81800000 give two
  // events there and then two at 0x81800020.
  for (uint32_t i = 0; i < lines; ++i) {
    pass.push_back({action::cache, first_line + 32 * i, 0x15});
    pass.push_back({action::cache, first_line + 32 * i, 0x10});
  }
  return pass;
}

std::string on_the_wire(std::string_view text) {
  std::string wire;
  for (const char c : text) {
    wire += c == '\n' ? std::string("\n\r") : std::string(1, c);
  }
  return wire;
}
