#!/usr/bin/env bash
# Puts the static Windows kit (MinGW-w64 Qt, QScintilla, libjpeg-turbo) at /opt/qp-win, where its
# CMake files expect it: unpacked from an archive when one is at hand (QUIRLPAD_WINDOWS_KIT, or
# the team's shared toolchains beside the repository), otherwise built from Debian's sources,
# which takes about 50 minutes on two cores.
set -euo pipefail
cd "$(dirname "$0")/.."
kit=/opt/qp-win
[[ -f $kit/qt/lib/cmake/Qt6/Qt6Config.cmake && -f $kit/lib/libqscintilla2_qt6.a ]] && exit 0

archive=${QUIRLPAD_WINDOWS_KIT:-../shared/toolchains/qp-win-mingw-qt6.tar.zst}
if [[ -f $archive ]]; then
    echo "unpacking the Windows kit from $archive"
    tar -C "$(dirname "$kit")" --zstd -xf "$archive"
    cp toolchains/windows/mingw-w64-x86_64.cmake "$kit/"
else
    echo "no Windows kit at hand: building it from Debian's sources (about 50 minutes)"
    PREFIX=$kit bash toolchains/windows/make-qp-win-mingw.sh deps sources qt qscintilla jpeg strip
fi
