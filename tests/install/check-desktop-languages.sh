#!/usr/bin/env bash
# Every language the program speaks (translations/) names and describes it in the menus and the
# software centres too: the desktop file and the AppStream metadata have its words.
set -euo pipefail
source_dir=$1
desktop=$source_dir/resources/desktop/org.example.Quirlpad.desktop
metainfo=$source_dir/resources/desktop/org.example.Quirlpad.metainfo.xml.in
status=0
for ts in "$source_dir"/translations/quirlpad_*.ts; do
    language=$(basename "$ts" .ts)
    language=${language#quirlpad_}
    [[ $language == en ]] && continue # English has its plural forms only there
    for key in Name GenericName Comment Keywords; do
        if ! grep -q "^$key\[$language\]=." "$desktop"; then
            echo "$desktop: no $key[$language]" >&2
            status=1
        fi
    done
    for tag in name summary; do
        if ! grep -q "<$tag xml:lang=\"$language\">[^<]" "$metainfo"; then
            echo "$metainfo: no <$tag xml:lang=\"$language\">" >&2
            status=1
        fi
    done
done
exit $status
