// Boots a built image on the board, shows the serial log and says whether the kernel arrived whole.
#include <iomanip>
#include <iostream>
#include <sstream>

#include "sim/board.h"

namespace {

using std::filesystem::path;

// Data that does not compress at all takes about a fifth of this.
constexpr uint64_t budget_per_kernel_byte = 1000;

// Prints the serial output before it checks anything, so that the log of a failed run is seen too.
// Of several misuses only the first is reported.
void show_and_check(const sim::report& seen, sim::ending expected, const std::string& who) {
  std::cout << seen.serial << std::flush;
  if (seen.end != expected) {
    std::ostringstream message;
    message << who << ' ' << seen.end << " after " << seen.instructions << " instructions";
    throw std::runtime_error(message.str());
  }
  if (!seen.uart_misuse.empty()) {
    throw std::runtime_error(who + " misused the UART: " + seen.uart_misuse.front());
  }
}

// Needs a boot that stored to RAM, as it takes the last written range. The ranges ascend, so the
// end of that one is the highest of all, and taking off kseg0 makes it physical.
void summarise(const sim::boot_image& image, const sim::report& boot, size_t kernel_size) {
  // The decoder fills the whole of its table, and that lies above everything else.
  const uint32_t ram_needed = boot.written.back().end - sim::kseg0;
  const double per_byte = static_cast<double>(boot.instructions) / static_cast<double>(kernel_size);

  std::cout << "Image:        " << image.flat.size() << " bytes, of which "
            << image.symbols.at("payload_start") - link_address << " are code and strings\n"
            << "RAM needed:   " << ram_needed << " bytes, up to physical " << sim::hex(ram_needed)
            << "\nStack used:   " << image.symbols.at("stack_top") - boot.lowest_sp << " bytes\n"
            << "Instructions: " << boot.instructions << ", or " << std::fixed
            << std::setprecision(1) << per_byte << " per kernel byte\n";
}

void run(const path& folder, const path& kernel_file, bool enter_kernel) {
  const auto image = sim::read_boot_image(folder);
  const auto kernel = sim::read_file(kernel_file);

  sim::settings settings;
  // The allowance grows with the kernel: 2,000 bytes add 2,000,000 instructions to the default.
  settings.instruction_budget += budget_per_kernel_byte * kernel.size();
  sim::board board(settings);

  const auto boot = board.boot(image.elf_form);
  show_and_check(boot, sim::ending::arrived, "the loader");
  // Compared before the kernel runs, as a running kernel may change its own memory. The verdict
  // waits until the summary is out, so that a damaged copy still gets its figures.
  const bool intact = board.read(kernel_address, kernel.size()) == kernel;
  if (enter_kernel) {
    show_and_check(board.run(kernel_address, kernel_address), sim::ending::stopped, "the kernel");
    std::cout << '\n';
  }

  // These figures come from the loader's run alone, even when the kernel ran after it.
  summarise(image, boot, kernel.size());
  if (!intact) {
    throw std::runtime_error("memory does not hold " + kernel_file.string() + " byte for byte");
  }
  std::cout << "Kernel:       " << kernel.size() << " bytes, in memory byte for byte\n";
}

}  // namespace

int main(int argc, char** argv) {
  // argv[3] is read only once argc is known to be 4. Any other word in its place leads to the
  // usage text and status 2, while a failed run gives 1.
  const bool enter_kernel = argc == 4 && argv[3] == std::string_view("--enter");
  if (argc != 3 && !enter_kernel) {
    std::cerr << "Usage: run_board IMAGE_FOLDER KERNEL [--enter]\n"
                 "With --enter the kernel runs too, and must end in a stop.\n";
    return 2;
  }
  try {
    run(argv[1], argv[2], enter_kernel);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return 1;
  }
}
