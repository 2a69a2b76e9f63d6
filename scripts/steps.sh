# shellcheck shell=bash
# The steps that the scripts share: installing Debian packages, and building.

declare -A package_groups=(
  [loader]='cmake make g++-mips-linux-gnu lzma-alone lzma-dev'
  [board]='g++ libunicorn-dev'
  [tests]='libgtest-dev libgmock-dev gdb-multiarch'
  [linux]='linux-source-6.1 xz-utils gcc flex bison bc device-tree-compiler qemu-system-mips'
  [checks]='clang-format clang-tidy shellcheck'
)

# Debian 13 has dropped lzma-dev, and a later SDK would need a larger table. Debian 12's package is
# only source files, and suits either release.
lzma_dev_file=pool/main/l/lzma/lzma-dev_9.22-2.2_all.deb
lzma_dev_sha256=5af784de34af83485bec05d47a2d8e680d1a5b8649d8147ac64538463ad162d9

# Usage: fetch_lzma_dev FILE
# Asks only the Debian mirrors that apt already uses.
fetch_lzma_dev() {
  local mirror
  # shellcheck disable=SC2016 # apt fills in the field
  for mirror in $(apt-get indextargets --format '$(REPO_URI)' 'Label: Debian' | sort -u); do
    /usr/lib/apt/apt-helper -qq download-file "$mirror$lzma_dev_file" "$1" \
      "SHA256:$lzma_dev_sha256" >&2 && return
  done
  echo "error: no Debian mirror known to apt gave $lzma_dev_file with SHA-256 $lzma_dev_sha256" >&2
  return 1
}

# Usage: install_packages PACKAGE...
# A subshell, so that its trap is its own.
install_packages() (
  as_root=()
  ((EUID == 0)) || as_root=(sudo)
  # An update that fails for one source may still leave a list good enough to install from.
  "${as_root[@]}" apt-get update -qq >&2 || true

  if [[ " $* " == *' lzma-dev '* && -z $(apt-cache madison lzma-dev) ]]; then
    folder=$(mktemp -d) || exit
    trap 'rm -rf -- "$folder"' EXIT
    ((EUID != 0)) || chown _apt "$folder" # apt gives up root's rights to download
    fetch_lzma_dev "$folder/lzma-dev.deb" || exit
    set -- "${@/#lzma-dev/"$folder/lzma-dev.deb"}"
  fi
  # Without Pattern-Only, a name that apt lacks is a regular expression, and 6.1 matches 6.12.
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qq --no-install-recommends -o APT::Cmd::Pattern-Only=true "$@" >/dev/null
)

# Usage: require_packages GROUP...
# Touches the package manager only if something is missing.
require_packages() {
  local group package missing=()
  for group; do
    for package in ${package_groups[$group]}; do
      [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
        missing+=("$package")
    done
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing ${missing[*]}" >&2
  install_packages "${missing[@]}" || {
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
