/*
 * Encodes LZMA symbols with an adaptive range coder. Each symbol is broken down into modelled
 * bits, each bit narrows the interval given by low_ and range_, and settled top bytes move to
 * data_. The probabilities and state_ change in step with a decoder's, so the order of calls is
 * the order of the symbols. finish flushes the interval and puts the header in front; it alters
 * low_, so it comes last.
 */
#include "tests/support/stream_builder.h"

#include <algorithm>

stream_builder& stream_builder::literals(std::string_view text) {
  for (const char c : text) {
    // Literals leave state_ as it is, which holds only while no match has come before them.
    bit("is match", state_, false);
    tree("literal", 8, static_cast<uint8_t>(c));
  }
  return *this;
}

stream_builder& stream_builder::match(uint32_t distance, uint32_t length) {
  // Distances are coded less one, and the first four slots stand for 0 to 3 with no further bits.
  match_in_slot(distance - 1, length);
  return *this;
}

stream_builder& stream_builder::short_repeat() {
  bit("is match", state_, true);
  bit("is repeat", state_, true);
  bit("is older distance", state_, false);
  bit("is long", state_, false);
  state_ = state_ < 7 ? 9 : 11;
  return *this;
}

// A distance of all ones: the last slot, 26 bits without a model and 4 with one.
stream_builder& stream_builder::end_marker() {
  match_in_slot(63, 2);
  for (int i = 0; i < 26; ++i) {
    // Taking the upper half codes a 1 at even odds.
    narrow(range_ / 2, range_ / 2);
  }
  tree("low bits", 4, 15);
  return *this;
}

sim::bytes stream_builder::finish(uint32_t size, uint32_t final_code) {
  // The decoder's code is its distance from low_, so raising low_ less makes it final_code. The
  // width stays, and no byte is pushed out.
  narrow(final_code, range_);
  sim::bytes stream(13);
  stream.insert(stream.end(), data_.begin(), data_.end());
  for (const int shift : {24, 16, 8, 0}) {
    stream.push_back(static_cast<uint8_t>(low_ >> shift));
  }
  return with_size(stream, size);
}

void stream_builder::match_in_slot(uint32_t slot, uint32_t length) {
  bit("is match", state_, true);
  bit("is repeat", state_, false);
  bit("is 10 or longer", 0, false);
  tree("length", 3, length - 2);
  // Lengths of 5 and more share one set of slot models.
  tree("slot for length " + std::to_string(std::min(length, 5U)), 6, slot);
  state_ = state_ < 7 ? 7 : 10;
}

void stream_builder::tree(const std::string& model, int bits, uint32_t value) {
  // The leading 1 makes each prefix a distinct tree node. For 3 bits and value 5 the path is 1101:
  // nodes 1, 3 and 6 code the bits 1, 0 and 1.
  const uint32_t path = 1U << bits | value;
  for (int below = bits - 1; below >= 0; --below) {
    bit(model, path >> (below + 1), (path >> below & 1) != 0);
  }
}

void stream_builder::bit(const std::string& model, uint32_t index, bool value) {
  // A model starts at 1024 of 2048, even odds, on its first use. One 0 then raises it to 1056, one
  // 1 lowers it to 992.
  uint32_t& chance_of_0 = probabilities_.try_emplace({model, index}, 1024).first->second;
  const uint32_t split = range_ / 2048 * chance_of_0;
  if (value) {
    narrow(split, range_ - split);
    chance_of_0 -= chance_of_0 / 32;
  } else {
    narrow(0, split);
    chance_of_0 += (2048 - chance_of_0) / 32;
  }
}

void stream_builder::narrow(uint32_t start, uint32_t width) {
  low_ += start;
  // A wrapped low_ owes a carry to the bytes already sent. It ripples back through 0xFF bytes: 12
  // FF becomes 13 00.
  bool carry = low_ < start;
  for (auto byte = data_.rbegin(); carry; ++byte) {
    carry = ++*byte == 0;
  }
  for (range_ = width; range_ < 1U << 24; range_ <<= 8) {
    data_.push_back(static_cast<uint8_t>(low_ >> 24));
    low_ <<= 8;
  }
}

sim::bytes with_size(sim::bytes stream, uint64_t size) {
  // The size takes bytes 5 to 12, lowest first; at() throws if the stream is shorter than its
  // header.
  for (size_t i = 0; i < 8; ++i) {
    stream.at(5 + i) = static_cast<uint8_t>(size >> 8 * i);
  }
  return stream;
}
