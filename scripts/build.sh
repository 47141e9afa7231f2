#!/usr/bin/env bash
# Configures and builds one flavour of the project with Ninja; arguments that start with -D go to
# CMake, the others name the targets to build (all of them when none is named).
# Usage: build.sh release|asan|tsan|fuzz|windows [-DOPTION=VALUE...] [target...]
#   release: as shipped, and without precompiled headers, so that a missing #include shows
#   asan, tsan, windows: with Qt's and GoogleTest's headers precompiled
#   fuzz: the fuzz targets only (fuzz/), built by clang with libFuzzer, ASan and UBSan
#   windows: one static quirlpad.exe, cross-built with MinGW-w64 (scripts/windows-kit.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
flavour=${1:-release}
shift || true
cmake_options=()
targets=()
for argument in "$@"; do
    if [[ $argument == -D* ]]; then cmake_options+=("$argument"); else targets+=("$argument"); fi
done
precompiled=(-DQUIRLPAD_PRECOMPILED_HEADERS=ON)
# A sanitizer's report names the function, file and line of each frame: line tables are enough,
# and a fifth of the compiling less than full debug information. AddressSanitizer needs no more
# than -O1 (its own advice), which compiles in a fifth less time again than -O2 and runs the
# suite about as fast.
sanitized=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "${precompiled[@]}")
case "$flavour" in
    release) options=(-DCMAKE_BUILD_TYPE=Release -DQUIRLPAD_PRECOMPILED_HEADERS=OFF) ;;
    asan) options=("${sanitized[@]}" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG"
        -DQUIRLPAD_SANITIZE=ON) ;;
    tsan) options=("${sanitized[@]}" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
        -DQUIRLPAD_SANITIZE_THREADS=ON) ;;
    fuzz)
        scripts/install-deps.sh build fuzz
        options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DQUIRLPAD_FUZZ=ON)
        [[ ${#targets[@]} -gt 0 ]] || targets=(fuzzers)
        ;;
    windows)
        scripts/install-deps.sh build windows
        scripts/windows-kit.sh
        options=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=/opt/qp-win/mingw-w64-x86_64.cmake
            -DCMAKE_PREFIX_PATH=/opt/qp-win/qt "${precompiled[@]}")
        ;;
    *) echo "unknown flavour: $flavour" >&2; exit 2 ;;
esac
build=build/$flavour
# A build folder made earlier with another generator is configured afresh (the Wine prefix and
# whatever else lives beside the build stays).
if [[ -f $build/CMakeCache.txt ]] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$build/CMakeCache.txt"; then
    rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
cmake -G Ninja -S . -B "$build" "${options[@]}" "${cmake_options[@]}" >/dev/null
target_options=()
[[ ${#targets[@]} -eq 0 ]] || target_options=(--target "${targets[@]}")
cmake --build "$build" --parallel "$(nproc)" "${target_options[@]}"
