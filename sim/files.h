// Whole files as bytes. A failure throws an error that names the file and the cause.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace sim {

using bytes = std::vector<uint8_t>;

bytes read_file(const std::filesystem::path& path);

}  // namespace sim
