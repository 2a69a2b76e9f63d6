// What the build refuses, what it leaves behind when it does, and that it repeats itself.
#include "tests/support/expectations.h"
#include "tests/support/workshop.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

constexpr size_t size_limit = 24'772'608;

// The order matters to callers: [1] is loader.elf, which one test feeds back in as a kernel.
std::vector<bytes> results_in(const path& folder) {
  return {sim::read_file(folder / "loader.bin"), sim::read_file(folder / "loader.elf"),
          sim::read_file(folder / "loader.debug.elf")};
}

void expect_refusal(const command_result& result, const char* cause, const char* limit) {
  EXPECT_FALSE(result.succeeded) << cause;
  EXPECT_THAT(result.errors, AllOf(HasSubstr(cause), HasSubstr(limit)));
}

// What a firmware build system has: the loader's folders alone, and plain CMake.
class firmware_build : public workshop {
 public:
  // Works on a copy, so that a test can break the sources. It only configures; build() is
  // separate, so that sources and kernel can change between builds without a new configuration.
  explicit firmware_build(const path& kernel) {
    for (const char* name : {"CMakeLists.txt", "toolchain.cmake", "boot", "console", "image"}) {
      copy(path(SOURCE_DIR) / name, folder() / name, std::filesystem::copy_options::recursive);
    }
    require(run({"cmake", "-S", folder(), "-B", output(), "--toolchain",
                 folder() / "toolchain.cmake", "-DKETRANE_KERNEL=" + kernel.string()}));
  }

  [[nodiscard]] path output() const { return folder() / "out"; }
  [[nodiscard]] command_result build() const { return run({"cmake", "--build", output()}); }
};

TEST(image_build, refuses_bad_input_and_keeps_the_earlier_image) {
  const workshop shop;
  require(shop.pack_kernel(shop.write("good", noise(100))));
  const auto earlier = results_in(shop.folder());

  // The files are written while this table is set up, so all of them are there before the first
  // refusal. The one named "big" is a single byte over the limit.
  const struct {
    path kernel;
    const char *cause, *limit;
  } cases[] = {
      {"", "KETRANE_KERNEL", "24772608"},
      {"good", "is relative", "must be absolute"},
      {shop.folder() / "absent", "is missing", "24772608"},
      {shop.folder(), "not a readable file", "24772608"},
      {shop.write("nothing", {}), "is empty", "24772608"},
      {shop.write("big", bytes(size_limit + 1)), "too large at 24772609", "24772608"},
      {shop.write("vmlinux", earlier[1]), "is an ELF file", "objcopy -O binary"},
      {shop.folder() / "loader.bin", "loader.bin", "overwrites"},
  };
  for (const auto& [kernel, cause, limit] : cases) {
    expect_refusal(shop.pack_kernel(kernel), cause, limit);
  }
  expect_refusal(shop.link_stream({}), "shorter than", "13-byte header");
  // One byte short of the header, where the test below links 13 bytes with success.
  expect_refusal(shop.link_stream(noise(12)), "shorter than", "13-byte header");

  EXPECT_EQ(results_in(shop.folder()), earlier);
  EXPECT_EQ(sim::read_file(shop.folder() / "vmlinux"), earlier[1]);
  for (const auto& entry : std::filesystem::directory_iterator(shop.folder())) {
    EXPECT_FALSE(entry.is_directory()) << entry << " was left behind";
  }
}

TEST(image_build, an_image_may_reach_up_to_the_link_range_but_not_into_it) {
  // Links the shortest stream that is accepted and takes its 13 bytes off again, which leaves the
  // size of the loader's own part. If that were 4,000 bytes, a stream could have 24,768,608.
  const size_t room = size_limit - (image_with_stream(bytes(13)).flat.size() - 13);
  const workshop shop;
  require(shop.link_stream(bytes(room)));
  expect_refusal(shop.link_stream(bytes(room + 1)), "reach the link range", "24772608");
  // Measured after the refusal, so it also shows that the image with the exact fit was kept.
  EXPECT_EQ(file_size(shop.folder() / "loader.bin"), size_limit);
}

// Each case puts one line in front of a source file. The nop pushes startup away from offset 0,
// value needs a place in initialised data, the asm keeps the constructor from being evaluated at
// compile time, and 33 bytes alone are one over the limit.
TEST(image_build, refuses_a_loader_that_breaks_the_layout) {
  const workshop shop;
  const firmware_build firmware(shop.write("kernel", noise(100)));

  const struct {
    const char *file, *added, *cause, *limit;
  } cases[] = {
      {"boot/startup.S", ".section .entry, \"ax\"\nnop\n", "startup must be", "offset 0"},
      {"boot/boot_kernel.cpp", "int value = 1;\n", "initialised writable data", "none"},
      {"boot/boot_kernel.cpp", "struct s { s() { asm(\"nop\"); } } early;\n", "constructors",
       "none"},
      {"boot/boot_kernel.cpp", "char more[33];\n", "zeroed data", "32 bytes"},
  };
  for (const auto& [file, added, cause, limit] : cases) {
    const bytes original = sim::read_file(firmware.folder() / file);
    std::ignore = firmware.write(file, to_bytes(added) + original);
    expect_refusal(firmware.build(), cause, limit);
    // Put back, so that the next case fails for its own cause alone.
    std::ignore = firmware.write(file, original);
  }
  // No build in this folder has succeeded, so there is no earlier image that could be here.
  EXPECT_FALSE(exists(firmware.output() / "loader.bin"));
  EXPECT_FALSE(exists(firmware.output() / "loader.elf"));
}

TEST(image_build, the_bytes_depend_on_the_kernel_and_not_on_its_path_or_date) {
  const workshop shop;
  const path kernel = shop.write("my kernel", to_bytes("the first kernel"));
  const firmware_build firmware(kernel);
  require(firmware.build());
  const auto first = results_in(firmware.output());

  // Read before the rewrite, which renews the date. The other text has the same path and length
  // and is dated a year before the first, so a build that looks only for a newer or longer kernel
  // would miss it.
  const auto long_ago = last_write_time(kernel) - std::chrono::days(365);
  last_write_time(shop.write("my kernel", to_bytes("the other kernel")), long_ago);
  require(firmware.build());
  EXPECT_NE(results_in(firmware.output()), first);

  // This one comes from another source folder and another build folder.
  require(shop.pack_kernel(shop.write("copy", to_bytes("the other kernel"))));
  // Compares all three files, so that not even loader.debug.elf may depend on where it was built.
  EXPECT_EQ(results_in(firmware.output()), results_in(shop.folder()));
}

}  // namespace
