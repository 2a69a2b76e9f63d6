#include "console/uart.h"

#include "image/memory_map.h"

namespace {

// The registers of a 16550, each in the low byte of a word.
constexpr uint32_t transmit_holding = 0x00;
constexpr uint32_t line_status = 0x14;
constexpr uint32_t transmit_holding_empty = 0x20;

volatile uint32_t& uart_register(uint32_t offset) {
  return *reinterpret_cast<volatile uint32_t*>(uart_address + offset);
}

void wait_for_room() {
  while ((uart_register(line_status) & transmit_holding_empty) == 0) {
  }
}

}  // namespace

void serial_put_byte(int8_t character) {
  wait_for_room();
  uart_register(transmit_holding) = static_cast<uint32_t>(int32_t{character});
  wait_for_room();
}

void serial_write(uint32_t /*context*/, const char* bytes, int32_t count) {
  if (count == 1 && bytes[0] == '\0') {
    return;
  }
  for (int32_t i = 0; i < count; ++i) {
    serial_put_byte(static_cast<int8_t>(bytes[i]));
    if (bytes[i] == '\n') {
      serial_put_byte('\r');
    }
  }
}
