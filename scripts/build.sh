#!/usr/bin/env bash
# Configures and builds one flavour of the project; further arguments go to CMake.
# Usage: build.sh release|asan|tsan|fuzz|windows [-DOPTION=VALUE...]
#   fuzz: the fuzz targets only (fuzz/), built by clang with libFuzzer, ASan and UBSan
#   windows: one static quirlpad.exe, cross-built with MinGW-w64 (scripts/windows-kit.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
flavour=${1:-release}
shift || true
targets=()
case "$flavour" in
    release) options=(-DCMAKE_BUILD_TYPE=Release) ;;
    asan) options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIRLPAD_SANITIZE=ON) ;;
    tsan) options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIRLPAD_SANITIZE_THREADS=ON) ;;
    fuzz)
        scripts/install-deps.sh build fuzz
        options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DQUIRLPAD_FUZZ=ON)
        targets=(--target fuzzers)
        ;;
    windows)
        scripts/install-deps.sh build windows
        scripts/windows-kit.sh
        options=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=/opt/qp-win/mingw-w64-x86_64.cmake
            -DCMAKE_PREFIX_PATH=/opt/qp-win/qt)
        ;;
    *) echo "unknown flavour: $flavour" >&2; exit 2 ;;
esac
cmake -S . -B "build/$flavour" "${options[@]}" "$@" >/dev/null
cmake --build "build/$flavour" --parallel "$(nproc)" "${targets[@]}"
