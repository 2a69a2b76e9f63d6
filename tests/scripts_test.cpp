// The ways through the scripts that an ordinary run on Debian 12 does not take.
#include "tests/support/expectations.h"
#include "tests/support/workshop.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

TEST(scripts, a_package_with_the_wrong_hash_is_refused) {
  const workshop mirror;
  create_directories(mirror.folder() / "pool/main/l/lzma");
  std::ignore = mirror.write("pool/main/l/lzma/lzma-dev_9.22-2.2_all.deb", noise(100));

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
