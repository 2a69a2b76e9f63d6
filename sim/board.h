// A board to run the loader on: a big-endian MIPS32 core, RAM, the UART and a boot monitor.
#pragma once

#include <unicorn/unicorn.h>

#include <memory>

#include "image/memory_map.h"
#include "sim/boot_image.h"
#include "sim/report.h"
#include "sim/uart.h"

namespace sim {

constexpr uint32_t kseg0 = 0x80000000;
constexpr uint32_t kseg1 = 0xA0000000;

enum cp0_register { count = 9, compare = 11, status, cause, config = 16, watch_lo = 18, watch_hi };

struct settings {
  uc_cpu_mips32 core = UC_CPU_MIPS32_24KC;
  uint32_t ram_size = 64 << 20;  // enough for the largest image with the largest table
  std::array<uint32_t, 4> arguments{0x00000002, 0x80001000, 0x80002000, 0x04000000};
  uint32_t status = 0x00400004;  // as after a reset
  uint32_t config = 0x80000082;  // KSEG0 uncached
  uint32_t uart_busy_polls = 2;
  uint64_t instruction_budget = 50'000'000;
  bool list_stores = false;  // as events too; a real kernel takes a hundred million of them
};

class board {
 public:
  // RAM, and every register that the settings leave out, start as non-zero rubbish.
  explicit board(const settings& chosen = {});

  // The emulator's hooks hold the board's address.
  board(const board&) = delete;
  board& operator=(const board&) = delete;

  // What the boot monitor does: places the program and jumps to it.
  report boot(const program& image, uint32_t goal = kernel_address);

  // Runs from entry until a jump to goal, or another ending.
  report run(uint32_t entry, uint32_t goal);

  // Addresses are in KSEG0 or KSEG1.
  void write(uint32_t address, const bytes& content);
  [[nodiscard]] bytes read(uint32_t address, size_t size) const;
  [[nodiscard]] uint32_t word(uint32_t address) const;

  [[nodiscard]] register_file registers() const;
  void set_register(uint32_t number, uint32_t value);
  [[nodiscard]] uint32_t cp0(cp0_register number);

 private:
  void install_monitor();
  uint32_t run_monitor(uint32_t move, uint32_t k0_value);
  [[nodiscard]] uint32_t get_register(uint32_t number) const;

  template <auto handler, typename... arguments>
  void hook(int type, uint64_t first, uint64_t last);
  void watch_code(const program& image);

  void on_block(uint64_t address, uint32_t size);
  void on_watched_instruction(uint64_t address, uint32_t size);
  void on_ram_store(uc_mem_type type, uint64_t address, int size, int64_t value);
  void on_uart_access(uc_mem_type type, uint64_t address, int size, int64_t value);
  void finish(ending end);

  settings settings_;
  std::unique_ptr<uc_engine, decltype(&uc_close)> engine_{nullptr, uc_close};
  report report_;
  uart uart_;
  uint32_t uart_answer_ = 0;
  uint32_t goal_ = 0;
  uint64_t previous_block_ = 0;
};

}  // namespace sim
