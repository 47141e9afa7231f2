#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite in each flavour: as
# shipped, and under AddressSanitizer and UndefinedBehaviorSanitizer; under ThreadSanitizer, the
# tests whose work runs on another thread. Every flavour runs even when an earlier one fails; the
# failed ones are named at the end.
# Usage: test.sh [--system-tests] [flavour...]
#   flavours: release asan tsan (the default), and windows: the Windows build's tests under Wine
#   --system-tests  also build and install the Debian package on this machine (needs root), and
#                   hear the editor with the real Orca
set -euo pipefail
cd "$(dirname "$0")/.."
cmake_options=()
groups=(build run tests)
if [[ "${1:-}" == "--system-tests" ]]; then
    cmake_options+=(-DQUIRLPAD_SYSTEM_TESTS=ON)
    groups+=(screen-reader package)
    shift
fi
flavours=("$@")
[[ ${#flavours[@]} -gt 0 ]] || flavours=(release asan tsan)

installing=$SECONDS
scripts/install-deps.sh "${groups[@]}"
echo "== what was missing installed in $((SECONDS - installing)) s"
# CTest starts the tests it knows to be long first, so that the rest run beside them instead of
# after them; a fresh build knows them from tests/test-times.txt, later ones from their own runs.
know_test_times() {
    local times_file=$1/Testing/Temporary/CTestCostData.txt
    [[ -f $times_file ]] && return
    mkdir -p "$(dirname "$times_file")"
    cp tests/test-times.txt "$times_file"
}
# The Windows build's tests run under Wine, in a Windows of their own beside the build, kept up
# between the test programs.
windows_suite() {
    export WINEPREFIX=$PWD/build/windows/wine
    if [[ ! -f $WINEPREFIX/system.reg ]]; then
        bash toolchains/windows/make-qp-win-mingw.sh wine >/dev/null || return 1
    fi
    scripts/build.sh windows -DBUILD_TESTING=ON || return 1
    WINEDEBUG=-all wineserver -p >/dev/null 2>&1
    local status=0
    # The Windows services start outside the suite, so none holds a test's output open.
    WINEDEBUG=-all wine cmd /c exit >/dev/null 2>&1 || true
    know_test_times build/windows
    # Now and then Wine starts no program at all (no output, in a hundredth of a second): a test
    # that fails is run once more, and fails the suite only when it fails again.
    ctest --test-dir build/windows --output-on-failure --timeout 300 --parallel "$(nproc)" \
        --repeat until-pass:2 || status=1
    wineserver -k || true
    echo "Skipped on Windows, with their reasons:"
    awk '/^"[^"]+" start time/ { test = $1 } /: Skipped$/ { getline reason; print "  " test ": " reason }' \
        build/windows/Testing/Temporary/LastTest.log
    return $status
}

# Under ThreadSanitizer only the test programs of the threads' tests are built.
threads_tests='^((InPlaceCipher|LongWorkWindow|LongWork|ScintillaAssumptions|Guarded|PiecesAhead|PiecesHandedOn)\.|Encodings\.ALongEastAsianText)'
threads_programs=(gui_tests runtime_tests scintilla_tests document_tests)

failed=()
times=()
for flavour in "${flavours[@]}"; do
    echo "== $flavour"
    start=$SECONDS
    if [[ $flavour == windows ]]; then
        scripts/install-deps.sh build windows
        windows_suite || failed+=("$flavour")
        echo "== $flavour took $((SECONDS - start)) s"
        times+=("$flavour $((SECONDS - start)) s")
        continue
    fi
    selection=()
    programs=()
    if [[ $flavour == tsan ]]; then
        selection=(--tests-regex "$threads_tests")
        programs=("${threads_programs[@]}")
        # Reports from Qt's own libraries, not built for it, are left out; see the suppressions.
        export TSAN_OPTIONS="ignore_noninstrumented_modules=1 suppressions=$PWD/tests/support/tsan-suppressions.txt"
    fi
    if ! scripts/build.sh "$flavour" -DBUILD_TESTING=ON "${cmake_options[@]}" "${programs[@]}"; then
        failed+=("$flavour")
    else
        built=$SECONDS
        know_test_times "build/$flavour"
        ctest --test-dir "build/$flavour" --output-on-failure --timeout 300 --parallel "$(nproc)" \
            "${selection[@]}" || failed+=("$flavour")
        echo "== $flavour: built in $((built - start)) s, tested in $((SECONDS - built)) s"
    fi
    echo "== $flavour took $((SECONDS - start)) s"
    times+=("$flavour $((SECONDS - start)) s")
done
printf -v summary '%s, ' "${times[@]}"
echo "times: ${summary%, }"
if [[ ${#failed[@]} -gt 0 ]]; then
    echo "failed: ${failed[*]}" >&2
    exit 1
fi
echo "passed: ${flavours[*]}"
