#!/usr/bin/env bash
# Configures and builds one flavour of the project; further arguments go to CMake.
# Usage: build.sh release|asan|tsan [-DOPTION=VALUE...]
set -euo pipefail
cd "$(dirname "$0")/.."
flavour=${1:-release}
shift || true
case "$flavour" in
    release) options=(-DCMAKE_BUILD_TYPE=Release) ;;
    asan) options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIRLPAD_SANITIZE=ON) ;;
    tsan) options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIRLPAD_SANITIZE_THREADS=ON) ;;
    *) echo "unknown flavour: $flavour" >&2; exit 2 ;;
esac
cmake -S . -B "build/$flavour" "${options[@]}" "$@" >/dev/null
cmake --build "build/$flavour" --parallel "$(nproc)"
