#!/usr/bin/env bash
# Refreshes the translation templates from the English sources and brings every language's PO
# file up to date with them: new texts are added untranslated, changed ones marked fuzzy, and
# the translations already made are kept. Run it after changing a manual page, the desktop
# entry or the metainfo, and commit what it changed.
#
#   scripts/update_po.sh
#
#   po/man/mensura-man.pot, po/man/LL.po    data/mensura.1 and cli/mensura-convert.1 (po4a)
#   po/data/mensura-data.pot, po/data/LL.po the desktop entry and the AppStream metainfo
#                                           (xgettext, msgmerge)
#
# The languages are those of po/man/po4a.cfg and po/data/LINGUAS. Installs po4a and gettext on
# Debian 12 as root or with sudo when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/install_missing.sh
install_missing po4a gettext

version=$(sed -n 's/^project(Mensura VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "update_po.sh: no version in CMakeLists.txt" >&2; exit 1; }
# The same headers in every template, whoever runs this and wherever.
export LC_ALL=C.UTF-8 TZ=UTC
package=(--package-name mensura --package-version "$version"
    --copyright-holder "The Mensura developers")

# The manual pages: po4a reads both pages, rewrites the template and merges it into each PO
# file; --no-translations leaves the translated pages to the build.
po4a --no-translations "${package[@]}" --msgid-bugs-address "" po/man/po4a.cfg

# The desktop entry and the metainfo. Name= and <name> stay "Mensura" in every language, so the
# desktop entry's keys are given one by one; the metainfo's texts are those of its own rules.
data=po/data
pot=$data/mensura-data.pot
# The report address stays empty (see the README's list for packagers): xgettext's note that
# none was given is left out.
extract() { # xgettext arguments...
    xgettext --from-code=UTF-8 "${package[@]}" --msgid-bugs-address= "$@" 2>&1 \
        | { grep -v -e 'msgid-bugs-address' -e "'Makevars' file" -e 'MSGID_BUGS_ADDRESS' >&2 || true; }
    # Every source is UTF-8; xgettext says so only where a text is not ASCII.
    sed -i 's/charset=CHARSET/charset=UTF-8/' "${@: -2:1}"
}
extract --add-comments=Translators: -k -kGenericName -kComment -kKeywords -o "$pot.desktop" \
    data/io.github.mensura.Mensura.desktop.in
extract --its="$data/its/mensura-metainfo.its" -o "$pot.metainfo" \
    data/io.github.mensura.Mensura.metainfo.xml.in
msgcat --use-first -o "$pot.new" "$pot.desktop" "$pot.metainfo"
rm -f "$pot.desktop" "$pot.metainfo"
# Only a change of texts makes a new template: the creation date alone does not.
if [ -f "$pot" ] && diff -q -I '^"POT-Creation-Date:' "$pot" "$pot.new" >/dev/null; then
    rm "$pot.new"
else
    mv "$pot.new" "$pot"
fi
while read -r lang; do
    case $lang in '' | '#'*) continue ;; esac
    po=$data/$lang.po
    if [ -f "$po" ]; then
        msgmerge --quiet --update --backup=none --previous "$po" "$pot"
    else
        msginit --no-translator --locale="$lang" --input="$pot" --output-file="$po"
    fi
done <"$data/LINGUAS"
echo "update_po.sh: po/man and po/data are up to date with the English sources"
