#!/usr/bin/env bash
# scripts/check_translations.sh on a copy of the tree: it passes a complete translation and
# names what is wrong with one that lacks a text of the tree, keeps a text the tree no longer
# has, or has an unfinished entry.
#
#   check_translations_test.sh SOURCE_TREE
set -uo pipefail
top=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

tree=$work/tree
mkdir -p "$tree"
cp -r "$top/scripts" "$top/translations" "$tree/"
while read -r folder; do
    [ -n "$folder" ] && cp -r "$top/$folder" "$tree/"
done <"$top/translations/sources"
check="$tree/scripts/check_translations.sh"

# A German translation of every text of the tree, made as the translators' would be: the
# sources refreshed by lupdate, every entry filled in.
"$check" de >/dev/null 2>&1
qt_bin=$(qtpaths6 --query QT_HOST_BINS 2>/dev/null || echo /usr/lib/qt6/bin)
mapfile -d '' sources < <(while read -r f; do [ -n "$f" ] && find "$tree/$f" \( -name '*.cpp' -o -name '*.h' \) -print0; done <"$tree/translations/sources")
"$qt_bin/lupdate" -silent -tr-function-alias QT_TRANSLATE_NOOP+=MENSURA_TRANSLATE_NOOP \
    -locations none -no-obsolete -I "$tree" "${sources[@]}" -ts "$tree/translations/mensura_de.ts"
python3 "$top/tests/translations/fill_translations.py" "$tree/translations/mensura_de.ts" "$work/de.ts"
cp "$work/de.ts" "$tree/translations/mensura_de.ts"
complete=$work/de.ts

# Runs the check for German; expects its status (0 or 1) and a line of its output.
expect() { # what status pattern
    local what=$1 status=$2 pattern=$3 output actual
    output=$("$check" de 2>&1)
    actual=$?
    [ "$actual" -eq "$status" ] || fail "$what: status $actual, not $status: $output"
    grep -qF -- "$pattern" <<<"$output" || fail "$what: no \"$pattern\" in: $output"
}

expect "complete" 0 "de: complete"

# A text added to the window that the .ts does not have yet.
cp "$tree/ui/about_dialog.cpp" "$work/about_dialog.cpp"
sed -i 's/tr("Version:")/tr("Version number:")/' "$tree/ui/about_dialog.cpp"
grep -q 'Version number:' "$tree/ui/about_dialog.cpp" || fail "the about box's text was not changed"
expect "a new text" 1 "de: 1 text(s) of the tree missing from the .ts"
# ... and the old text is one the tree has no more.
expect "a text gone" 1 "de: 1 entry(ies) whose text is no longer in the tree"
cp "$work/about_dialog.cpp" "$tree/ui/about_dialog.cpp"

# A translation left unfinished.
python3 - "$tree/translations/mensura_de.ts" <<'PY'
import sys
path = sys.argv[1]
text = open(path, encoding="utf-8").read()
text = text.replace("<translation>«Show Date»</translation>",
                    '<translation type="unfinished">«Show Date»</translation>', 1)
open(path, "w", encoding="utf-8").write(text)
PY
expect "unfinished" 1 "unfinished: frmOpt: Show Date"
cp "$complete" "$tree/translations/mensura_de.ts"

# A language without its file.
output=$("$check" it 2>&1) && fail "a language without a .ts passes: $output"

# The tree's own files are left as they were.
cmp -s "$complete" "$tree/translations/mensura_de.ts" || fail "the check changed the .ts it checked"

[ "$failures" -eq 0 ] && echo "check_translations: all cases pass"
exit $((failures > 0))
