// Makes boot images for the tests, with the build's own commands.
#pragma once

#include <string>
#include <vector>

#include "sim/boot_image.h"

using sim::bytes;
using std::filesystem::path;

struct command_result {
  bool succeeded;
  std::string output;
  std::string errors;
};

// A temporary folder, with a space in its name, that lasts as long as the object.
class workshop {
 public:
  workshop();
  ~workshop();
  workshop(const workshop&) = delete;
  workshop& operator=(const workshop&) = delete;

  [[nodiscard]] const path& folder() const { return folder_; }
  [[nodiscard]] path write(const path& name, const bytes& content) const;
  [[nodiscard]] command_result run(const std::vector<std::string>& command) const;

  // Both leave the image in folder().
  [[nodiscard]] command_result pack_kernel(const path& kernel) const;
  [[nodiscard]] command_result link_stream(const bytes& stream) const;

 private:
  path folder_;
};

// Throws the command's errors if it failed.
void require(const command_result& result);

// The stream, header and all, that the build makes of this kernel.
bytes compressed(const bytes& kernel);

sim::boot_image image_with_stream(const bytes& stream);

bytes to_bytes(std::string_view text);
bytes big_endian(const std::vector<uint32_t>& words);

// Incompressible, and the same on every run.
bytes noise(size_t size);
