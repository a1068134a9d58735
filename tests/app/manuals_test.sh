#!/usr/bin/env bash
# The manuals the build carries: every LL/metrika.hlp of the manuals' folder is copied beside
# the built program and installed under share/mensura, the English one beside them. Run on a
# build of the tree configured with a fixture folder of manuals (only the copies are built).
#
#   manuals_test.sh SOURCE_TREE
set -uo pipefail
top=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

help=$work/help
mkdir -p "$help/de" "$help/ru" "$help/notes"
echo "<html><title>en</title></html>" >"$help/metrika.hlp"
echo "<html><title>de</title></html>" >"$help/de/metrika.hlp"
echo "<html><title>ru</title></html>" >"$help/ru/metrika.hlp"
# Not a manual: only metrika.hlp is one.
echo "draft" >"$help/notes/draft.txt"

build=$work/build
if ! cmake -S "$top" -B "$build" -G Ninja -DBUILD_TESTING=OFF -DMENSURA_HELP_SOURCE="$help" \
    >"$work/configure.log" 2>&1; then
    cat "$work/configure.log"
    exit 1
fi
cmake --build "$build" --target manuals >"$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }
cmake --install "$build" --component manual --prefix "$work/prefix" >"$work/install.log" 2>&1 \
    || { cat "$work/install.log"; exit 1; }

for manual in metrika.hlp de/metrika.hlp ru/metrika.hlp; do
    cmp -s "$help/$manual" "$build/app/$manual" || fail "$manual is not beside the built program"
    cmp -s "$help/$manual" "$work/prefix/share/mensura/$manual" || fail "$manual is not installed"
done
[ ! -e "$build/app/notes" ] || fail "a folder without a manual was copied"
[ ! -e "$work/prefix/share/mensura/notes" ] || fail "a folder without a manual was installed"

# A manual changed after the build is copied again by the next.
echo "<html><title>de, revised</title></html>" >"$help/de/metrika.hlp"
cmake --build "$build" --target manuals >/dev/null 2>&1
cmp -s "$help/de/metrika.hlp" "$build/app/de/metrika.hlp" || fail "a changed manual was not copied again"

[ "$failures" -eq 0 ] && echo "manuals: all cases pass"
exit $((failures > 0))
