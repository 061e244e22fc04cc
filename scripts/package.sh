#!/usr/bin/env bash
# Builds the Debian package from the tracked and new (not ignored) files of
# this tree, copied to a clean folder, so that leftovers of other builds
# never reach it. The packages land in build-deb/ (OUT_DIR):
# veltrax_VERSION_ARCH.deb and its debug symbols.
#   scripts/package.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
out=${OUT_DIR:-$root/build-deb}

"$here/setup.sh"
"$here/setup.sh" "$here/packaging-packages.txt"

version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
src=$out/veltrax-$version
rm -rf "$out"
mkdir -p "$src"
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  # A tracked file deleted in the tree is left out.
  (cd "$root" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [[ -e $file ]] && printf '%s\0' "$file"; done |
    tar --null -T - -cf -) | tar -xf - -C "$src"
else
  tar -C "$root" --exclude='./build*' -cf - . | tar -xf - -C "$src"
fi

if command -v ccache >/dev/null; then
  export VELTRAX_COMPILER_LAUNCHER=ccache
  # debhelper gives the build a HOME of its own; keep the usual cache.
  CCACHE_DIR=$(ccache -k cache_dir)
  export CCACHE_DIR
fi
(cd "$src" && nice -n 10 dpkg-buildpackage -us -uc -b -j"$(nproc)")
rm -rf "$src"
ls "$out"/*.deb
