#include "sim/board.h"

#include <endian.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

namespace sim {
namespace {

constexpr uint32_t page_size = 0x1000;
constexpr uint32_t monitor_address = 0xBFC00000;

// A hook on every instruction would be far too slow, so the ones to record are looked for
// beforehand, in this much of the image. All of the loader's code lies well within it.
constexpr size_t watched_size = 0x4000;

constexpr uint32_t nop_word = 0x00000000;
constexpr uint32_t sync_word = 0x0000000F;
constexpr uint32_t ehb_word = 0x000000C0;
constexpr uint32_t branch_to_itself_word = 0x1000FFFF;
constexpr uint32_t mfc0_word = 0x40000000;
constexpr uint32_t mtc0_word = 0x40800000;

struct instruction {
  uint32_t word;

  [[nodiscard]] uint32_t rs() const { return word >> 21 & 31; }
  [[nodiscard]] uint32_t rt() const { return word >> 16 & 31; }
  [[nodiscard]] uint32_t rd() const { return word >> 11 & 31; }
  [[nodiscard]] uint32_t offset() const { return (word & 0x7FFF) - (word & 0x8000); }

  [[nodiscard]] bool is_cache() const { return word >> 26 == 0x2F; }
  [[nodiscard]] bool is_mfc0() const { return (word & 0xFFE007FF) == mfc0_word; }
  [[nodiscard]] bool is_mtc0() const { return (word & 0xFFE007FF) == mtc0_word; }
  [[nodiscard]] bool opens_frame() const { return word >> 15 == 0x27BD8000 >> 15; }  // sp -= n

  [[nodiscard]] bool is_watched() const {
    return is_cache() || is_mfc0() || is_mtc0() || opens_frame() || word == sync_word ||
           word == ehb_word;
  }
};

constexpr uint32_t physical(uint32_t address) {
  return address & 0x1FFFFFFF;
}

void check(uc_err error) {
  if (error != UC_ERR_OK) {
    throw std::runtime_error(std::string("the emulator failed: ") + uc_strerror(error));
  }
}

// mapped() says where the emulator keeps what the CPU finds at an address.
#if UC_API_MINOR == 0
constexpr uint32_t mapped(uint32_t address) {
  return physical(address);
}
#else
// From Unicorn 2.1 on, a memory hook is told the translated address. So the board translates for
// itself and leaves each address as it is, except that both views of RAM share one mapping.
constexpr uint32_t mapped(uint32_t address) {
  return physical(address) < physical(uart_address) ? kseg0 + physical(address) : address;
}

// Asked for each page that the emulator does not know; false is a fault. RAM is read-only through
// KSEG1, because a store there would be recorded as a cached one.
bool translate(uc_engine* /*engine*/, uint64_t page, uc_mem_type type, uc_tlb_entry* entry,
               void* /*self*/) {
  const auto address = static_cast<uint32_t>(page);
  const bool writable = mapped(address) == address;
  *entry = {mapped(address),
            writable ? UC_PROT_ALL : static_cast<uc_prot>(UC_PROT_READ | UC_PROT_EXEC)};
  const uint32_t segment = address - physical(address);
  return (segment == kseg0 || segment == kseg1) && (writable || type != UC_MEM_WRITE);
}
#endif

// The monitor's ROM holds a move to and a move from each coprocessor 0 register, through k0.
uint32_t cp0_move(uint32_t direction, uint32_t number) {
  return direction | k0 << 16 | number << 11;
}

uint32_t place_in_rom(instruction move) {
  return monitor_address + move.rd() * 16 + (move.is_mtc0() ? 8 : 0);
}

void merge_into(std::vector<range>& ranges, range added) {
  auto first = std::ranges::lower_bound(ranges, added.begin, {}, &range::end);
  if (first == ranges.end() || added.end < first->begin) {
    ranges.insert(first, added);
    return;
  }
  first->begin = std::min(first->begin, added.begin);
  first->end = std::max(first->end, added.end);
  for (auto next = first + 1; next != ranges.end() && next->begin <= first->end;) {
    first->end = std::max(first->end, next->end);
    next = ranges.erase(next);
  }
}

}  // namespace

board::board(const settings& chosen) : settings_(chosen), uart_(report_, chosen.uart_busy_polls) {
  uc_engine* engine = nullptr;
  check(uc_open(UC_ARCH_MIPS, static_cast<uc_mode>(UC_MODE_MIPS32 | UC_MODE_BIG_ENDIAN), &engine));
  engine_.reset(engine);
  check(uc_ctl_set_cpu_model(engine, settings_.core));
#if UC_API_MINOR > 0
  check(uc_ctl_tlb_mode(engine, UC_TLB_VIRTUAL));
  uc_hook handle = 0;
  check(uc_hook_add(engine, &handle, UC_HOOK_TLB_FILL, reinterpret_cast<void*>(translate), nullptr,
                    0, UINT64_MAX));
#endif

  check(uc_mem_map(engine, mapped(kseg0), settings_.ram_size, UC_PROT_ALL));
  bytes rubbish(page_size);
  std::ranges::generate(rubbish, [n = 0]() mutable { return n++ * 37 % 251 + 1; });
  for (uint32_t page = 0; page < settings_.ram_size; page += page_size) {
    write(kseg0 + page, rubbish);
  }

  // Only a memory hook learns the virtual address, and only the mapping can answer a load. So the
  // hook, which runs first, does the work, and the mapping hands over its answer.
  const uc_cb_mmio_read_t answer = [](uc_engine*, uint64_t, unsigned, void* self) -> uint64_t {
    return static_cast<board*>(self)->uart_answer_;
  };
  const uc_cb_mmio_write_t accept = [](uc_engine*, uint64_t, unsigned, uint64_t, void*) {};
  // A set, because under Unicorn 2.0 the cached and the uncached view are the same page.
  for (const uint32_t page :
       std::set{mapped(kseg0 + physical(uart_address)), mapped(uart_address)}) {
    check(uc_mmio_map(engine, page, page_size, answer, this, accept, this));
  }

  for (const uint32_t segment : {kseg0, kseg1}) {
    const uint32_t uart_page = segment + physical(uart_address);
    hook<&board::on_uart_access, uc_mem_type, uint64_t, int, int64_t>(
        UC_HOOK_MEM_READ | UC_HOOK_MEM_WRITE, uart_page, uart_page + page_size - 1);
    hook<&board::on_ram_store, uc_mem_type, uint64_t, int, int64_t>(
        UC_HOOK_MEM_WRITE, segment, segment + settings_.ram_size - 1);
  }
  hook<&board::on_block, uint64_t, uint32_t>(UC_HOOK_BLOCK, 0, monitor_address - 1);

  install_monitor();
  run_monitor(cp0_move(mtc0_word, status), settings_.status);
  run_monitor(cp0_move(mtc0_word, config), settings_.config);
  for (uint32_t number = 1; number < 32; ++number) {
    set_register(number, 0xDEAD0001 + 0x100 * number);
  }
  for (uint32_t i = 0; i < 4; ++i) {
    set_register(a0 + i, settings_.arguments.at(i));
  }
}

report board::boot(const program& image, uint32_t goal) {
  write(image.load_address, image.content);
  watch_code(image);
  return run(image.entry, goal);
}

report board::run(uint32_t entry, uint32_t goal) {
  goal_ = goal;
  // Whatever ends the run without passing through finish() is a fault, as the report assumes.
  uc_emu_start(engine_.get(), entry, 0, 0, 0);
  report_.registers = registers();
  return std::exchange(report_, {});
}

void board::write(uint32_t address, const bytes& content) {
  check(uc_mem_write(engine_.get(), mapped(address), content.data(), content.size()));
}

bytes board::read(uint32_t address, size_t size) const {
  bytes content(size);
  check(uc_mem_read(engine_.get(), mapped(address), content.data(), size));
  return content;
}

uint32_t board::word(uint32_t address) const {
  uint32_t value = 0;
  check(uc_mem_read(engine_.get(), mapped(address), &value, sizeof value));
  return be32toh(value);
}

register_file board::registers() const {
  register_file values{};
  for (uint32_t number = 0; number < values.size(); ++number) {
    values.at(number) = get_register(number);
  }
  return values;
}

uint32_t board::get_register(uint32_t number) const {
  uint32_t value = 0;
  check(uc_reg_read(engine_.get(), UC_MIPS_REG_0 + static_cast<int>(number), &value));
  return value;
}

void board::set_register(uint32_t number, uint32_t value) {
  check(uc_reg_write(engine_.get(), UC_MIPS_REG_0 + static_cast<int>(number), &value));
}

uint32_t board::cp0(cp0_register number) {
  return run_monitor(cp0_move(mfc0_word, number), 0);
}

// The emulator has no call that reaches coprocessor 0, so the CPU has to do it.
void board::install_monitor() {
  check(uc_mem_map(engine_.get(), mapped(monitor_address), page_size, UC_PROT_EXEC));
  for (uint32_t number = 0; number < 32; ++number) {
    for (const uint32_t move : {cp0_move(mfc0_word, number), cp0_move(mtc0_word, number)}) {
      const uint32_t stored = htobe32(move);
      check(uc_mem_write(engine_.get(), mapped(place_in_rom({move})), &stored, sizeof stored));
    }
  }
}

uint32_t board::run_monitor(uint32_t move, uint32_t k0_value) {
  const uint32_t saved = get_register(k0);
  set_register(k0, k0_value);
  const uint32_t address = place_in_rom({move});
  check(uc_emu_start(engine_.get(), address, address + 4, 0, 0));
  const uint32_t result = get_register(k0);
  set_register(k0, saved);
  return result;
}

template <auto handler, typename... arguments>
void board::hook(int type, uint64_t first, uint64_t last) {
  const auto callback = +[](uc_engine*, arguments... values, void* self) {
    (static_cast<board*>(self)->*handler)(values...);
  };
  uc_hook handle = 0;
  check(uc_hook_add(engine_.get(), &handle, type, reinterpret_cast<void*>(callback), this, first,
                    last));
}

void board::watch_code(const program& image) {
  const size_t size = std::min(image.content.size(), watched_size);
  for (uint32_t offset = 0; offset + 4 <= size; offset += 4) {
    if (instruction{word(image.load_address + offset)}.is_watched()) {
      for (const uint32_t base : std::set{image.load_address, link_address}) {
        hook<&board::on_watched_instruction, uint64_t, uint32_t>(UC_HOOK_CODE, base + offset,
                                                                 base + offset);
      }
    }
  }
}

void board::on_block(uint64_t address, uint32_t size) {
  const auto start = static_cast<uint32_t>(address);
  // The ELF form starts at the very address at which the kernel will.
  if (start == goal_ && report_.instructions > 0) {
    finish(ending::arrived);
  } else if (start == previous_block_ && size == 8 && word(start) == branch_to_itself_word &&
             word(start + 4) == nop_word) {
    finish(ending::stopped);
  } else if (report_.instructions >= settings_.instruction_budget) {
    finish(ending::over_budget);
  } else {
    report_.instructions += size / 4;
    previous_block_ = start;
  }
}

void board::on_watched_instruction(uint64_t address, uint32_t /*size*/) {
  const instruction next{word(static_cast<uint32_t>(address))};
  if (next.is_cache()) {
    report_.events.push_back({action::cache, get_register(next.rs()) + next.offset(), next.rt()});
  } else if (next.is_mfc0()) {
    report_.events.push_back({action::mfc0, next.rd()});
  } else if (next.is_mtc0()) {
    report_.events.push_back({action::mtc0, next.rd(), get_register(next.rt())});
  } else if (next.word == sync_word) {
    report_.events.push_back({action::sync});
  } else if (next.word == ehb_word) {
    report_.events.push_back({action::ehb});
  } else if (next.opens_frame()) {
    report_.lowest_sp = std::min(report_.lowest_sp, get_register(sp) + next.offset());
  }
}

void board::on_ram_store(uc_mem_type /*type*/, uint64_t address, int size, int64_t value) {
  const auto start = static_cast<uint32_t>(address);
  merge_into(report_.written, {start, start + static_cast<uint32_t>(size)});
  if (settings_.list_stores) {
    report_.events.push_back({action::store, start, static_cast<uint32_t>(value)});
  }
}

void board::on_uart_access(uc_mem_type type, uint64_t address, int size, int64_t value) {
  if (type == UC_MEM_READ) {
    uart_answer_ = uart_.load(static_cast<uint32_t>(address), size);
  } else {
    uart_.store(static_cast<uint32_t>(address), size, static_cast<uint32_t>(value));
  }
}

// Called only at the start of a block, so never inside a delay slot, and a run can be resumed.
void board::finish(ending end) {
  report_.end = end;
  uc_emu_stop(engine_.get());
}

}  // namespace sim
