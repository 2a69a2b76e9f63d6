/*
 * Gives a test a temporary folder of its own, runs the build tools in it through the shell, and
 * reads back what they made. The helpers at the end build on that: they link or pack in a
 * short-lived workshop and return the result in memory, so nothing depends on the folder after it
 * is gone.
 */
#include "tests/support/workshop.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>
#include <stdexcept>

namespace {

std::string for_shell(const std::string& word) {
  std::string quoted = "'";
  for (const char c : word) {
    // A single quote cannot stand inside single quotes, so it closes them, adds an escaped quote
    // and opens them again: it's becomes 'it'\''s'. The blank at the end separates the words.
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  }
  return quoted + "' ";
}

std::string read_text(const path& file) {
  const bytes content = sim::read_file(file);
  return {content.begin(), content.end()};
}

}  // namespace

workshop::workshop() {
  // The blank in the name puts every script and tool to the test with paths that need quoting.
  // mkdtemp replaces the six X in place.
  std::string name = std::filesystem::temp_directory_path() / "ketrane test.XXXXXX";
  if (mkdtemp(name.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(), "cannot create " + name);
  }
  folder_ = name;
}

workshop::~workshop() {
  std::error_code ignored;
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  remove_all(folder_, ignored);
}

path workshop::write(const path& name, const bytes& content) const {
  path file = folder_ / name;
  std::ofstream out(file, std::ios::binary);
  // Flushing here brings a late write error, such as a full disk, to light while it can still be
  // reported.
  if (!out.write(reinterpret_cast<const char*>(content.data()), std::ssize(content)).flush()) {
    throw std::system_error(errno, std::generic_category(), "cannot write " + file.string());
  }
  return file;
}

command_result workshop::run(const std::vector<std::string>& command) const {
  std::string line;
  for (const auto& word : command) {
    line += for_shell(word);
  }
  // Each run overwrites these two files, so their content is read into the result at once.
  line += ">" + for_shell(folder_ / "output") + "2>" + for_shell(folder_ / "errors");
  const bool succeeded = std::system(line.c_str()) == 0;
  return {succeeded, read_text(folder_ / "output"), read_text(folder_ / "errors")};
}

command_result workshop::pack_kernel(const path& kernel) const {
  return run({CROSS_BUILD_DIR "/image/pack_kernel", kernel, folder_});
}

command_result workshop::link_stream(const bytes& stream) const {
  return run({CROSS_BUILD_DIR "/image/link_stream", write("stream", stream), folder_});
}

// For steps that a test cannot go on without: the exception ends it there and carries the
// command's error text.
void require(const command_result& result) {
  if (!result.succeeded) {
    throw std::runtime_error("a command failed: " + result.errors);
  }
}

bytes compressed(const bytes& kernel) {
  const workshop shop;
  require(shop.pack_kernel(shop.write("kernel", kernel)));
  const auto image = sim::read_boot_image(shop.folder());
  // The flat image begins at startup, so the difference of the two addresses is the stream's
  // offset in it. The stream runs to the image's end.
  const uint32_t offset = image.symbols.at("payload_start") - image.symbols.at("startup");
  return {image.flat.begin() + offset, image.flat.end()};
}

sim::boot_image image_with_stream(const bytes& stream) {
  const workshop shop;
  require(shop.link_stream(stream));
  return sim::read_boot_image(shop.folder());
}

bytes to_bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

bytes big_endian(const std::vector<uint32_t>& words) {
  bytes out;
  for (const uint32_t word : words) {
    for (const int shift : {24, 16, 8, 0}) {
      out.push_back(static_cast<uint8_t>(word >> shift));
    }
  }
  return out;
}

bytes noise(size_t size) {
  bytes content(size);
  // A default-seeded mt19937 gives the same sequence each time, so two calls of one size agree and
  // a shorter result is the beginning of a longer one.
  std::ranges::generate(content, std::mt19937());
  return content;
}
