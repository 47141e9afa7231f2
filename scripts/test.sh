#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite in each flavour: as
# shipped, and under AddressSanitizer and UndefinedBehaviorSanitizer. Every flavour runs even
# when an earlier one fails; the failed ones are named at the end.
# Usage: test.sh [--system-tests] [flavour...]
#   --system-tests  also build and install the Debian package on this machine (needs root), and
#                   hear the editor with the real Orca
set -euo pipefail
cd "$(dirname "$0")/.."
cmake_options=()
groups=(build run tests)
if [[ "${1:-}" == "--system-tests" ]]; then
    cmake_options+=(-DQUIRLPAD_SYSTEM_TESTS=ON)
    groups+=(screen-reader)
    shift
fi
flavours=("$@")
[[ ${#flavours[@]} -gt 0 ]] || flavours=(release asan)

scripts/install-deps.sh "${groups[@]}"
failed=()
for flavour in "${flavours[@]}"; do
    echo "== $flavour"
    if ! scripts/build.sh "$flavour" -DBUILD_TESTING=ON "${cmake_options[@]}" ||
        ! ctest --test-dir "build/$flavour" --output-on-failure --timeout 300 \
            --parallel "$(nproc)"; then
        failed+=("$flavour")
    fi
done
if [[ ${#failed[@]} -gt 0 ]]; then
    echo "failed: ${failed[*]}" >&2
    exit 1
fi
echo "passed: ${flavours[*]}"
