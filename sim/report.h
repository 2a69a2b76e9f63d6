// What the board saw during a run.
#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace sim {

enum class ending {
  arrived,      // about to run the instruction at the run's goal, as a rule the kernel's entry
  stopped,      // in a branch to itself
  fault,        // a CPU exception, or an access where there is neither RAM nor the UART
  over_budget,  // a hang
};

enum class action { store, uart_load, uart_store, cache, sync, ehb, mfc0, mtc0 };

struct event {
  action what;
  uint32_t where = 0;  // a virtual address, or the number of a coprocessor 0 register
  uint32_t value = 0;  // what was written, or the code of a cache operation
  bool operator==(const event&) const = default;
};

struct range {
  uint32_t begin;
  uint32_t end;
  bool operator==(const range&) const = default;
};

// Indexed by register number.
using register_file = std::array<uint32_t, 32>;
enum general_register { v0 = 2, a0 = 4, a1, a2, a3, t0, t1, t2, t3, t9 = 25, k0, sp = 29, ra = 31 };

struct report {
  ending end = ending::fault;
  std::string serial;                    // the bytes that left the UART
  std::vector<std::string> uart_misuse;  // each access that a console must not make
  std::vector<event> events;             // in their order
  std::vector<range> written;            // every byte of RAM stored to, merged and ascending
  register_file registers{};             // at the end
  uint32_t lowest_sp = UINT32_MAX;       // the bottom of the deepest stack frame
  uint64_t instructions = 0;
};

std::string hex(uint32_t value);
std::ostream& operator<<(std::ostream& out, ending end);

}  // namespace sim
