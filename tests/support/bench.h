// Calls single functions of the shipped image, on a board that has been through startup.
#pragma once

#include <variant>

#include "tests/support/expectations.h"
#include "tests/support/workshop.h"

// A word, or a text that is put in RAM with a NUL behind it and passed by its address.
using argument = std::variant<int64_t, std::string>;

class bench {
 public:
  explicit bench(const sim::settings& settings = {});

  // The run has "arrived" if the function returned. Any misuse of the UART fails the test.
  sim::report call(const std::string& function, const std::vector<argument>& arguments);

  sim::board board;

 private:
  sim::boot_image image_ = image_with_stream(bytes(13));
};
