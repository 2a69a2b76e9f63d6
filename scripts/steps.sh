# shellcheck shell=bash
# The steps that the scripts share: installing Debian packages, and building.

declare -A package_groups=(
  [loader]='cmake make g++-mips-linux-gnu lzma-alone lzma-dev'
  [board]='g++ libunicorn-dev'
  [tests]='libgtest-dev libgmock-dev'
  [linux]='linux-source-6.1 xz-utils gcc flex bison bc device-tree-compiler qemu-system-mips'
  [checks]='clang-format clang-tidy shellcheck'
)

# Usage: require_packages GROUP...
# Touches the package manager only if something is missing.
require_packages() {
  local group package missing=() as_root=()
  for group; do
    for package in ${package_groups[$group]}; do
      [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
        missing+=("$package")
    done
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing ${missing[*]}" >&2
  ((EUID == 0)) || as_root=(sudo)
  # An update that fails for one source may still leave a list good enough to install from.
  "${as_root[@]}" apt-get update -qq >&2 || true
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qq --no-install-recommends "${missing[@]}" >/dev/null || {
    echo "error: these Debian packages are missing and could not be installed: ${missing[*]}" >&2
    return 1
  }
}

# Usage: build PRESET [CMAKE_OPTION...]
# Shows only what goes wrong.
build() {
  cmake --preset "$@" >/dev/null
  cmake --build --preset "$1" --parallel "$(nproc)" >/dev/null
}
