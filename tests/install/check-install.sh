#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks every file lands where desktops look.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
status=0
expected=(bin/quirlpad
    share/applications/org.example.Quirlpad.desktop
    share/metainfo/org.example.Quirlpad.metainfo.xml
    share/man/man1/quirlpad.1
    share/icons/hicolor/scalable/apps/org.example.Quirlpad.svg
    share/icons/hicolor/{16x16,24x24,32x32,48x48,64x64,128x128,256x256}/apps/org.example.Quirlpad.png)
# The manual page in each language it is translated into.
for page in "$(dirname "$0")"/../../docs/quirlpad.*.1.in; do
    [[ -e "$page" ]] || continue
    language=${page##*/quirlpad.}
    expected+=("share/man/${language%.1.in}/man1/quirlpad.1")
done
for file in "${expected[@]}"; do
    if [[ ! -s "$prefix/$file" ]]; then
        echo "missing: $file" >&2
        status=1
    fi
done
# Nothing more: the translations and pictures are inside the program, and a copy beside it would
# be a second one that nothing reads.
extra=$(comm -13 <(printf '%s\n' "${expected[@]}" | sort) <(cd "$prefix" && find . -type f | sed 's#^\./##' | sort))
if [[ -n "$extra" ]]; then
    echo "installed but not expected:" $extra >&2
    status=1
fi
if [[ $(identify -format '%wx%h' "$prefix/share/icons/hicolor/48x48/apps/org.example.Quirlpad.png") != 48x48 ]]; then
    echo "the 48x48 icon is not 48 x 48" >&2
    status=1
fi
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
if ! grep -q "<release version=\"$version\"" "$prefix/share/metainfo/org.example.Quirlpad.metainfo.xml"; then
    echo "the metadata does not give the project's version $version" >&2
    status=1
fi
exit $status
