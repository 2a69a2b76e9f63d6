// Writes LZMA streams symbol by symbol, the malformed ones too that no compressor would.
#pragma once

#include <map>
#include <string>

#include "sim/files.h"

// Only as much of the format as the tests need: lc, lp and pb are 0, and literals come first.
class stream_builder {
 public:
  stream_builder& literals(std::string_view text);
  stream_builder& match(uint32_t distance, uint32_t length);  // 1 to 4, and 2 to 9
  stream_builder& short_repeat();
  stream_builder& end_marker();

  // The stream behind a header that states this size. The decoder's code ends up as final_code.
  sim::bytes finish(uint32_t size, uint32_t final_code = 0);

 private:
  void match_in_slot(uint32_t slot, uint32_t length);
  void tree(const std::string& model, int bits, uint32_t value);
  void bit(const std::string& model, uint32_t index, bool value);
  void narrow(uint32_t start, uint32_t width);

  std::map<std::pair<std::string, uint32_t>, uint32_t> probabilities_;
  uint32_t state_ = 0;
  uint32_t low_ = 0;
  uint32_t range_ = UINT32_MAX;
  sim::bytes data_{0};
};

// The stream with the eight bytes of its header's size replaced.
sim::bytes with_size(sim::bytes stream, uint64_t size);
