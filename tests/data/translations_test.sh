#!/usr/bin/env bash
# The build's translation of the manual pages, the desktop entry and the metainfo, run as the
# build runs it on a copy of the sources whose German is filled in, whose French is half done
# and whose Russian and Spanish are empty:
#   - German: both manual pages, and every merged text, with the name Mensura left alone;
#   - French: half a translation is no page (po4a's threshold), though its merged texts stand;
#   - Russian, Spanish: nothing of them anywhere;
#   - what comes out validates (man, desktop-file-validate, appstreamcli --no-net).
# And the templates in po/ hold every text of the English sources as they are now:
# scripts/update_po.sh on a copy changes nothing.
#
#   translations_test.sh <source dir>
set -euo pipefail
src=$1
tmp=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] || rm -rf "$tmp"' EXIT
app_id=io.github.mensura.Mensura
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# A copy of what the translation reads, laid out as in the source tree.
copy=$tmp/src
mkdir -p "$copy/data" "$copy/cli" "$copy/scripts" "$copy/cmake"
cp -r "$src/po" "$copy/"
cp "$src/data/mensura.1" "$src/data/$app_id.desktop.in" "$src/data/$app_id.metainfo.xml.in" \
    "$copy/data/"
cp "$src/cli/mensura-convert.1" "$copy/cli/"
cp "$src/scripts/update_po.sh" "$src/scripts/install_missing.sh" "$copy/scripts/"
cp "$src/CMakeLists.txt" "$copy/"

# scripts/update_po.sh on the copy as committed: the templates and PO files stay as they are,
# but for the dates in their headers.
(cd "$copy" && bash scripts/update_po.sh >"$tmp/update.log" 2>&1) \
    || { cat "$tmp/update.log" >&2; fail "scripts/update_po.sh failed"; }
for f in "$src"/po/man/*.po "$src"/po/man/*.pot "$src"/po/data/*.po "$src"/po/data/*.pot; do
    rel=${f#"$src"/}
    diff -u -I '^"POT-Creation-Date: ' -I '^"PO-Revision-Date: ' "$f" "$copy/$rel" \
        >"$tmp/stale.diff" || {
        cat "$tmp/stale.diff" >&2
        fail "$rel is not up to date with the English sources: run scripts/update_po.sh"
    }
done

# Every translation taken out again, whatever the committed files hold, so that what comes out
# below is the marked fill's alone.
empty() { # po file
    msgfilter --keep-header -i "$1" -o "$1.empty" sed -e d
    mv "$1.empty" "$1"
    msgfmt --check -o /dev/null "$1" || fail "the emptied $1 is no valid PO file"
}
# German: every text, marked so that a merged or translated text shows where it came from.
# French: the same for every other text, the rest left untranslated.
fill() { # po file, language, 1 for every text or 2 for every other one
    empty "$1"
    msgen "$1" -o "$1.en"
    msgfilter --keep-header -i "$1.en" -o "$1.marked" sed -e "1s/^/[$2] /"
    # Entry 1 is the header; of the texts, those whose number the step does not divide lose
    # their translation again.
    awk -v step="$3" '
        /^msgid / { n++ }
        /^msgstr / { skip = 0; if (n > 1 && (n - 1) % step != 0) { print "msgstr \"\""; skip = 1; next } }
        skip && /^"/ { next }
        /^$/ { skip = 0 }
        { print }' "$1.marked" >"$1"
    rm -f "$1.en" "$1.marked"
    msgfmt --check -o /dev/null "$1" || fail "the filled-in $1 is no valid PO file"
}
for part in man data; do
    fill "$copy/po/$part/de.po" de 1
    fill "$copy/po/$part/fr.po" fr 2
    empty "$copy/po/$part/es.po"
    empty "$copy/po/$part/ru.po"
done
# A translation of the name itself, as a PO file made from other sources might carry: the
# merge must leave the name alone all the same.
printf '\nmsgid "Mensura"\nmsgstr "[de] Mensura"\n' >>"$copy/po/data/de.po"

# The manual pages, as the build makes them.
out=$tmp/man
cmake -DPO4A="$(command -v po4a)" -DGZIP="$(command -v gzip)" -DSOURCE_DIR="$copy" \
    -DWORK_DIR="$tmp/po4a" -DOUTPUT_DIR="$out" -DSTAMP="$tmp/man.stamp" \
    -P "$src/cmake/TranslateManPages.cmake" >"$tmp/po4a.log" 2>&1 \
    || { cat "$tmp/po4a.log" >&2; fail "the manual pages' translation failed"; }
for page in mensura.1 mensura-convert.1; do
    gz=$out/de/man1/$page.gz
    if [ ! -s "$gz" ]; then
        fail "no German $page"
        continue
    fi
    gzip -t "$gz" || fail "$gz is no gzip file"
    # The header's name and the first section title come translated.
    title=$(zcat "$gz" | sed -n 's/^\.TH //p')
    [[ "$title" == *'[de] '* ]] || fail "German $page's title line is not translated: $title"
    zcat "$gz" | grep -q '^\.SH "\[de\] NAME"\|^\.SH \[de\] NAME' \
        || fail "German $page's NAME section is not translated"
    man --warnings -l "$gz" >/dev/null 2>"$tmp/man.log" && ! [ -s "$tmp/man.log" ] \
        || { cat "$tmp/man.log" >&2; fail "man warns on the German $page"; }
done
for lang in fr es ru; do
    [ -e "$out/$lang" ] && fail "a manual page in $lang, which is not (or only half) translated: $(ls -R "$out/$lang")"
done
pages=$(cd "$out" && find . -type f | sort | tr '\n' ' ')
[ "$pages" = "./de/man1/mensura-convert.1.gz ./de/man1/mensura.1.gz " ] \
    || fail "the translated pages are $pages"

# The desktop entry and the metainfo, as the build merges them.
merge() { # kind, template, output
    cmake -DMSGFMT="$(command -v msgfmt)" -DKIND="$1" -DTEMPLATE="$2" -DPO_DIR="$copy/po/data" \
        -DOUTPUT="$3" -P "$src/cmake/MergeTranslations.cmake" >"$tmp/merge.log" 2>&1 \
        || { cat "$tmp/merge.log" >&2; fail "merging into $2 failed"; }
}
desktop=$tmp/$app_id.desktop
merge desktop "$copy/data/$app_id.desktop.in" "$desktop"
for key in GenericName Comment Keywords; do
    english=$(sed -n "s/^$key=//p" "$desktop")
    grep -qxF "$key[de]=[de] $english" "$desktop" || fail "the desktop entry has no German $key"
done
grep -q '^Name\[' "$desktop" && fail "the desktop entry translates the name: $(grep '^Name\[' "$desktop")"
grep -q '^[A-Za-z]*\[\(es\|ru\)\]=' "$desktop" && fail "the desktop entry has Spanish or Russian keys"
grep -q '^[A-Za-z]*\[fr\]=' "$desktop" || fail "the desktop entry has none of the French texts"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the merged desktop entry"

metainfo=$tmp/$app_id.metainfo.xml
sed 's/@RELEASE_DATE@/2026-12-26/' "$copy/data/$app_id.metainfo.xml.in" >"$tmp/$app_id.metainfo.xml.in"
merge metainfo "$tmp/$app_id.metainfo.xml.in" "$metainfo"
grep -q '<summary xml:lang="de">\[de\] ' "$metainfo" || fail "the metainfo has no German summary"
grep -q '<keyword xml:lang="de">\[de\] celsius</keyword>' "$metainfo" \
    || fail "the metainfo's keywords are not translated"
grep -q '<li xml:lang="de">\[de\] ' "$metainfo" || fail "the metainfo's description is not translated"
grep -q '<name xml:lang=' "$metainfo" && fail "the metainfo translates the name"
grep -q '<developer_name xml:lang=' "$metainfo" && fail "the metainfo translates the developer's name"
grep -q 'xml:lang="\(es\|ru\)"' "$metainfo" && fail "the metainfo has Spanish or Russian texts"
appstreamcli validate --pedantic --no-net "$metainfo" >"$tmp/appstream.log" 2>&1 \
    || { cat "$tmp/appstream.log" >&2; fail "appstreamcli rejects the merged metainfo"; }
if grep -E '^[EWI]: ' "$tmp/appstream.log"; then
    fail "appstreamcli finds issues in the merged metainfo"
fi

if [ "$failures" -gt 0 ]; then
    echo "$failures checks failed" >&2
    exit 1
fi
echo "translations: German pages and texts built, French half a page left out, templates current"
