// One boot of a stream, from the boot monitor's jump to whatever end it comes to.
#pragma once

#include "tests/support/expectations.h"
#include "tests/support/stream_builder.h"
#include "tests/support/workshop.h"

enum class outcome { kernel_started, bad_properties, bad_size, data_error };

class whole_boot {
 public:
  // Fails the test unless the boot keeps what every boot must: it has one of the four outcomes with
  // its exact log, misuses no register, and stores only where this stream entitles it to. The board
  // gets no more RAM than the stream calls for.
  explicit whole_boot(const bytes& stream, const sim::settings& settings = {});

  // The bytes of the kernel region that were written.
  [[nodiscard]] bytes output() const;

  // The value of a word in the zeroed data.
  [[nodiscard]] uint32_t variable(const std::string& name, uint32_t offset = 0) const;

  sim::boot_image image;
  sim::range table;  // where the decoder's table belongs
  sim::board board;
  sim::report seen;       // from boot_kernel on
  events cpu_operations;  // the same, less the UART
  outcome result{};

 private:
  void check_ending();
  void check_stores(const bytes& stream) const;
};
