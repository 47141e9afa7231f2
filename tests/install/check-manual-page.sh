#!/usr/bin/env bash
# Formats the manual page as lintian does; any warning from groff (an unknown macro, a line that
# cannot be broken) fails.
set -euo pipefail
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$1" 2>&1 >/dev/null)
if [[ -n "$warnings" ]]; then
    echo "$warnings" >&2
    exit 1
fi
