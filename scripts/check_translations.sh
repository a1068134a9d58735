#!/usr/bin/env bash
# Checks that the translations are complete and up to date with the tree: lupdate run over the
# sources (into temporary copies of translations/*.ts, the tree is left alone) finds no text the
# .ts files lack and no entry whose text has left the tree, and lrelease reports no unfinished
# entry. Prints what is missing for each language, and fails when anything is.
#
#   scripts/check_translations.sh [LANGUAGE...]    (all of translations/mensura_*.ts by default)
#
# LUPDATE and LRELEASE name the tools when they are not in Qt's folder of host programs.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
qt_bin=$(qtpaths6 --query QT_HOST_BINS 2>/dev/null || echo /usr/lib/qt6/bin)
lupdate=${LUPDATE:-$qt_bin/lupdate}
lrelease=${LRELEASE:-$qt_bin/lrelease}
for tool in "$lupdate" "$lrelease"; do
    [ -x "$tool" ] || { echo "No $tool (Debian package qt6-l10n-tools)" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The same sources and options as the build's update_translations target, less -no-obsolete:
# an entry whose text has gone is kept and marked, so that it is seen.
sources=()
while read -r folder; do
    [ -n "$folder" ] || continue
    while IFS= read -r -d '' file; do sources+=("$file"); done \
        < <(find "$top/$folder" \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
done <"$top/translations/sources"

if [ $# -gt 0 ]; then
    languages=("$@")
else
    languages=()
    for ts in "$top"/translations/mensura_*.ts; do
        name=${ts##*/mensura_}
        languages+=("${name%.ts}")
    done
fi

failed=0
for language in "${languages[@]}"; do
    source_ts=$top/translations/mensura_$language.ts
    if [ ! -f "$source_ts" ]; then
        echo "$language: no translations/mensura_$language.ts"
        failed=1
        continue
    fi
    ts=$work/mensura_$language.ts
    cp "$source_ts" "$ts"
    report=$("$lupdate" -tr-function-alias QT_TRANSLATE_NOOP+=MENSURA_TRANSLATE_NOOP \
        -locations none -I "$top" "${sources[@]}" -ts "$ts" 2>&1)
    problems=()
    # "Found 164 source text(s) (2 new and 162 already existing)"
    new=$(sed -n 's/.*Found [0-9]* source text(s) (\([0-9]*\) new.*/\1/p' <<<"$report")
    [ -n "$new" ] || { echo "$language: lupdate said no count:"; echo "$report"; failed=1; continue; }
    [ "$new" -eq 0 ] || problems+=("$new text(s) of the tree missing from the .ts (run the update_translations target)")
    gone=$(grep -c 'type="vanished"\|type="obsolete"' "$ts" || true)
    [ "$gone" -eq 0 ] || problems+=("$gone entry(ies) whose text is no longer in the tree")
    # "Generated 160 translation(s) (158 finished and 2 unfinished)", "Ignored 4 untranslated
    # source text(s)"
    released=$("$lrelease" "$ts" -qm "$work/mensura_$language.qm" 2>&1)
    unfinished=$(sed -n 's/.* and \([0-9]*\) unfinished).*/\1/p' <<<"$released")
    untranslated=$(sed -n 's/.*Ignored \([0-9]*\) untranslated.*/\1/p' <<<"$released")
    [ "${unfinished:-0}" -eq 0 ] || problems+=("$unfinished unfinished translation(s)")
    [ "${untranslated:-0}" -eq 0 ] || problems+=("$untranslated text(s) without a translation")
    if [ ${#problems[@]} -eq 0 ]; then
        echo "$language: complete"
    else
        failed=1
        for problem in "${problems[@]}"; do echo "$language: $problem"; done
        # What is left, by context and text, for the translator.
        python3 - "$ts" <<'PY'
import sys
import xml.etree.ElementTree as ET

for context in ET.parse(sys.argv[1]).getroot().iter("context"):
    name = context.findtext("name")
    for message in context.iter("message"):
        translation = message.find("translation")
        kind = translation.get("type") if translation is not None else "missing"
        if kind in ("unfinished", "vanished", "obsolete", "missing") or not (translation.text or ""):
            source = "".join(message.find("source").itertext()).replace("\n", "\\n")
            print(f"    {kind or 'empty'}: {name}: {source}")
PY
    fi
done
exit $failed
