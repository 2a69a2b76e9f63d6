/*
 * Takes the file's size first and then reads exactly that many bytes in one go, so that a short
 * read throws as well.
 */
#include "sim/files.h"

#include <cerrno>
#include <fstream>
#include <system_error>

namespace sim {

bytes read_file(const std::filesystem::path& path) {
  bytes content(std::filesystem::file_size(path));
  std::ifstream file(path, std::ios::binary);
  if (!file.read(reinterpret_cast<char*>(content.data()), std::ssize(content))) {
    throw std::system_error(errno, std::generic_category(), "cannot read " + path.string());
  }
  return content;
}

}  // namespace sim
