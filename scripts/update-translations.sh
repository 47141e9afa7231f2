#!/usr/bin/env bash
# Refreshes every translations/quirlpad_*.ts from the sources: the words the code passes through
# QCoreApplication::translate, Translated or QT_TRANSLATE_NOOP, and those of the window
# descriptions. Translations made already are kept; words gone from the sources are dropped.
# Rerun it after any change to the program's words, then translate what it marks unfinished.
# Usage: update-translations.sh [language...]   (naming a language not there yet starts its file)
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
[[ -x "$lupdate" ]] || { echo "lupdate missing: scripts/install-deps.sh build" >&2; exit 1; }

# lupdate reads no descriptions: their words go to it as C++ on the same lines of a copy at the
# same path under a folder of the build tree, which the locations then lose again.
copies=build/description-words
rm -rf "$copies"
trap 'rm -rf "$copies"' EXIT
for form in src/gui/*.dfm; do
    mkdir -p "$copies/$(dirname "$form")"
    python3 scripts/description-words.py "$form" >"$copies/$form"
done
{ find src -name '*.cpp' -o -name '*.h'; find "$copies" -name '*.dfm'; } | sort >"$copies/sources"

# English's own file holds only the plural forms, which the words as written cannot give.
english=translations/quirlpad_en.ts
ts_files=()
for ts in translations/quirlpad_*.ts; do
    [[ -e "$ts" && "$ts" != "$english" ]] && ts_files+=("$ts")
done
for language in "$@"; do
    ts_files+=("translations/quirlpad_$language.ts")
done
[[ ${#ts_files[@]} -gt 0 ]] || { echo "no translations yet: name a language" >&2; exit 2; }

lupdate_options=(-silent -no-obsolete -locations relative -source-language en
    -tr-function-alias translate+=Translated "@$copies/sources")
"$lupdate" "${lupdate_options[@]}" -ts "${ts_files[@]}"
"$lupdate" "${lupdate_options[@]}" -pluralonly -target-language en -ts "$english"
ts_files+=("$english")
sed -i "s#filename=\"../$copies/#filename=\"../#" "${ts_files[@]}"
for ts in "${ts_files[@]}"; do
    echo "$ts: $(grep -c '<translation type="unfinished"' "$ts") unfinished"
done
