// Ways to say what the board should have seen, and to print what it saw instead.
#pragma once

#include <gmock/gmock.h>

#include "sim/board.h"

namespace sim {

std::ostream& operator<<(std::ostream& out, const event& seen);
std::ostream& operator<<(std::ostream& out, const range& seen);

}  // namespace sim

using sim::action;
using sim::ending;
using events = std::vector<sim::event>;

// The pair of cache operations on each of that many lines.
events cache_pass(uint32_t first_line, uint32_t lines);

// The text as it leaves the UART, with a carriage return behind each line feed.
std::string on_the_wire(std::string_view text);

template <typename element>
std::vector<element> operator+(std::vector<element> front, const std::vector<element>& back) {
  front.insert(front.end(), back.begin(), back.end());
  return front;
}
