// The transmit side of the SoC's UART, strict about how it is used.
#pragma once

#include "sim/report.h"

namespace sim {

// Enters each access, each byte sent and each misuse in the report that it is given.
class uart {
 public:
  // The holding register stays full for busy_polls polls, at the start and after every byte.
  uart(report& log, uint32_t busy_polls)
      : log_(log), busy_polls_(busy_polls), polls_left_(busy_polls) {}

  // Addresses are virtual, so that an access through the cache can be told apart.
  uint32_t load(uint32_t address, int size);
  void store(uint32_t address, int size, uint32_t value);

 private:
  bool expect_word_at(uint32_t expected, const char* access, uint32_t address, int size);

  report& log_;
  uint32_t busy_polls_;
  uint32_t polls_left_;
  bool seen_empty_ = false;
};

}  // namespace sim
