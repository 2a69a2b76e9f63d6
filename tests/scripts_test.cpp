// The ways through the scripts that an ordinary run on Debian 12 does not take.
#include "tests/support/expectations.h"
#include "tests/support/workshop.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

TEST(scripts, run_works_through_a_link_and_after_a_plain_cmake) {
  const workshop shop;
  const path project = shop.folder() / "project";
  create_directories(project / "build");
  for (const char* name : {"CMakeLists.txt", "CMakePresets.json", "toolchain.cmake", "boot",
                           "console", "image", "scripts", "sim", "tests"}) {
    copy(path(SOURCE_DIR) / name, project / name, std::filesystem::copy_options::recursive);
  }
  const path kernel = shop.write("project/build/kernel", noise(100));
  require(shop.run({"cmake", "-S", project, "-B", project / "build"}));
  create_symlink(project / "scripts/run", shop.folder() / "link");

  require(shop.run({shop.folder() / "link", kernel}));
  EXPECT_TRUE(exists(project / "build/loader.elf"));
  EXPECT_EQ(sim::read_file(kernel), noise(100));
}

TEST(scripts, a_package_with_the_wrong_hash_is_refused) {
  const workshop mirror;
  create_directories(mirror.folder() / "pool/main/l/lzma");
  std::ignore = mirror.write("pool/main/l/lzma/lzma-dev_9.22-2.2_all.deb", noise(100));

  // Only the question for the mirror is answered here; the download and its check are apt's own.
  const char* const script = R"(
    source "$1/scripts/steps.sh"
    cd "$2"
    apt-get() { echo "file:${PWD// /%20}/"; }
    LC_ALL=C fetch_lzma_dev "$PWD/fetched.deb")";
  const auto result = mirror.run({"bash", "-c", script, "bash", SOURCE_DIR, mirror.folder()});
  EXPECT_FALSE(result.succeeded);
  EXPECT_THAT(result.errors, AllOf(HasSubstr("Hash Sum mismatch"), HasSubstr("error: no Debian")));
}

}  // namespace
