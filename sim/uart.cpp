/*
 * Plays the transmit side of a UART to the code on the board. Loads of the line status count down
 * the busy polls and then report room; a store sends its low byte and starts the count anew. Each
 * access is logged before it is checked, so that misuse shows among the events as well.
 */
#include "sim/uart.h"

#include "image/memory_map.h"

namespace sim {
namespace {

constexpr uint32_t holding_register = uart_address;
constexpr uint32_t line_status_register = uart_address + 0x14;
constexpr uint32_t holding_register_empty = 0x20;

}  // namespace

uint32_t uart::load(uint32_t address, int size) {
  log_.events.push_back({action::uart_load, address});
  if (!expect_word_at(line_status_register, "load", address, size)) {
    return 0;
  }
  // Every other bit says the opposite, to catch a console that tests the wrong one.
  if (polls_left_ > 0) {
    --polls_left_;
    // With two busy polls the loads give 0xFFFFFFDF twice, then 0x20.
    return ~holding_register_empty;
  }
  seen_empty_ = true;
  return holding_register_empty;
}

void uart::store(uint32_t address, int size, uint32_t value) {
  log_.events.push_back({action::uart_store, address, value});
  if (!expect_word_at(holding_register, "store", address, size)) {
    return;
  }
  // The byte goes out all the same, so the serial log stays complete.
  if (!seen_empty_) {
    log_.uart_misuse.push_back("store of " + hex(value) + " without waiting for room");
  }
  log_.serial += static_cast<char>(value);
  polls_left_ = busy_polls_;
  seen_empty_ = false;
}

bool uart::expect_word_at(uint32_t expected, const char* access, uint32_t address, int size) {
  const bool as_expected = address == expected && size == 4;
  if (!as_expected) {
    log_.uart_misuse.push_back(std::to_string(size) + "-byte " + access + " at " + hex(address));
  }
  return as_expected;
}

}  // namespace sim
