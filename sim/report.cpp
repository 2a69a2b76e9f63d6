/*
 * Turns values of a report into text for messages: 0x41 becomes 0x00000041, and an ending picks
 * its words by position, in the enum's order.
 */
#include "sim/report.h"

#include <iomanip>
#include <sstream>

namespace sim {

std::string hex(uint32_t value) {
  std::ostringstream text;
  text << "0x" << std::hex << std::setfill('0') << std::setw(8) << value;
  return text.str();
}

std::ostream& operator<<(std::ostream& out, ending end) {
  constexpr std::array texts{"arrived", "stopped", "faulted", "used up its instruction budget"};
  return out << texts.at(static_cast<size_t>(end));
}

}  // namespace sim
