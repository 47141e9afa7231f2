#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite twice: as shipped, and
# under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
for flavour in release asan; do
    scripts/build.sh "$flavour"
    ctest --test-dir "build/$flavour" --output-on-failure --timeout 300 --parallel "$(nproc)"
done
