// The one file that knows the LZMA SDK.
#include "boot/decoder.h"

#include <LzmaDec.h>

#include "image/memory_map.h"

static_assert(sizeof(properties_block) == LZMA_PROPS_SIZE);
static_assert(sizeof(CLzmaProb) == 4);

// Fixed by the link.
extern "C" CLzmaProb decoder_workspace[];

struct decoder_record {
  uint32_t lc;
  uint32_t lp;
  uint32_t pb;
  CLzmaProb* workspace;
};

decoder_record decode_state;

namespace {

// What the SDK leaves in remainLen once it has met the end marker: one more than the longest match.
// Its header has no name for this.
constexpr unsigned end_marker_met = 274;

bool feed(CLzmaDec& decoder, const Byte* input, SizeT size, ELzmaStatus& status) {
  return LzmaDec_DecodeToDic(&decoder, decoder.dicBufSize, input, &size, LZMA_FINISH_ANY,
                             &status) == SZ_OK;
}

}  // namespace

bool decode_properties(const properties_block& block) {
  CLzmaProps properties;
  if (LzmaProps_Decode(&properties, block, sizeof block) != SZ_OK) {
    return false;
  }
  decode_state.lc = properties.lc;
  decode_state.lp = properties.lp;
  decode_state.pb = properties.pb;
  return true;
}

// Never inlined: the SDK's record has to be off the stack before the formatter's buffer goes on.
[[gnu::noinline]] bool decode_kernel(const uint8_t* input, uint32_t input_size, uint32_t limit) {
  decode_state.workspace = decoder_workspace;
  if (input_size == 0) {
    return false;
  }

  CLzmaDec decoder;
  // The output is the dictionary, so a match may reach back over all of it.
  decoder.prop = {decode_state.lc, decode_state.lp, decode_state.pb, UINT32_MAX};
  decoder.probs = decode_state.workspace;
  decoder.dic = reinterpret_cast<Byte*>(kernel_address);
  decoder.dicBufSize = limit;
  LzmaDec_Init(&decoder);

  // The first byte carries no information, yet the SDK insists on 0. So a 0 is fed in its place.
  const Byte zero = 0;
  ELzmaStatus status;
  const bool decoded =
      feed(decoder, &zero, 1, status) && feed(decoder, input + 1, input_size - 1, status);

  // The SDK calls it an error if the range coder has not come to 0 at the end marker, although the
  // output is complete; and it calls it a success if the input ran out, expecting more to come.
  return decoder.remainLen == end_marker_met || (decoded && status != LZMA_STATUS_NEEDS_MORE_INPUT);
}
