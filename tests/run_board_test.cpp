// The verdict that scripts/run passes on.
#include "tests/support/expectations.h"
#include "tests/support/stream_builder.h"
#include "tests/support/workshop.h"

namespace {

using testing::HasSubstr;

TEST(run_board, shows_the_log_and_then_the_sample_kernels_line) {
  const path kernel = CROSS_BUILD_DIR "/sample_kernel.bin";
  const workshop shop;
  require(shop.pack_kernel(kernel));
  // The kernel file is passed along with the folder, so that the script can compare it with what
  // the loader unpacked.
  const auto result = shop.run({RUN_BOARD, shop.folder(), kernel, "--enter"});
  EXPECT_TRUE(result.succeeded) << result.errors;
  EXPECT_THAT(
      result.output,
      HasSubstr(on_the_wire("Starting kernel at 80060000...\n\n"
                            "Sample kernel: a0=00000002 a1=80001000 a2=80002000 a3=04000000\n")));
}

TEST(run_board, fails_unless_the_kernel_is_entered_and_whole) {
  const workshop shop;
  const path kernel = shop.write("kernel", to_bytes("abc"));
  // Every stream's header promises 3 bytes and the kernel file holds "abc". "abd" decodes fully
  // but differs in its last byte, while "a" codes only one of the promised bytes, so the loader
  // never reaches the kernel.
  const std::pair<const char*, const char*> cases[] = {
      {"abc", ""}, {"abd", "does not hold"}, {"a", "the loader stopped"}};
  for (const auto& [content, complaint] : cases) {
    require(shop.link_stream(stream_builder().literals(content).finish(3)));
    const auto result = shop.run({RUN_BOARD, shop.folder(), kernel});
    EXPECT_EQ(result.succeeded, *complaint == '\0') << content;
    EXPECT_THAT(result.errors, HasSubstr(complaint));
  }
}

}  // namespace
