#!/usr/bin/env bash
# uninstall.sh BUILD [PREFIX]: removes what `cmake --install BUILD --prefix
# PREFIX` wrote (PREFIX: the build's CMAKE_INSTALL_PREFIX when not given),
# then refreshes the MIME and desktop databases there, as the install did.
# The list of files comes from an install of the same build into a staging
# folder, so it is right whatever was installed from the build since.
set -euo pipefail
build=${1:?usage: uninstall.sh BUILD [PREFIX]}
prefix=${2:-}
if [ -z "$prefix" ]; then
  prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:[A-Z]*=//p' "$build/CMakeCache.txt")
fi
[ -n "$prefix" ] || { echo "uninstall.sh: no install prefix in $build" >&2; exit 1; }
prefix=${prefix%/}

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR=$stage cmake --install "$build" --prefix "$prefix" >/dev/null
staged=$stage$prefix

removed=0
while IFS= read -r -d '' f; do
  if [ -e "$prefix/$f" ] || [ -L "$prefix/$f" ]; then
    rm -f -- "$prefix/$f"
    removed=$((removed + 1))
  fi
done < <(cd "$staged" && find . \( -type f -o -type l \) -print0)

# The program's own folders go when they are empty; shared ones (share/man/man1,
# the icon theme's) stay, as other programs use them.
while IFS= read -r -d '' d; do
  rmdir -- "$prefix/$d" 2>/dev/null || true
done < <(cd "$staged" && find . -depth -type d -path '*dotwise*' -print0)

if [ -d "$staged/share/mime/packages" ] && [ -d "$prefix/share/mime" ] && command -v update-mime-database >/dev/null; then
  update-mime-database "$prefix/share/mime" >/dev/null 2>&1 || true
fi
if [ -d "$staged/share/applications" ] && [ -d "$prefix/share/applications" ] && command -v update-desktop-database >/dev/null; then
  update-desktop-database "$prefix/share/applications" >/dev/null 2>&1 || true
fi
echo "Removed $removed files of Dotwise from $prefix"
