#!/usr/bin/env bash
# Checks that every language's PO file (the manual pages in po/man, the desktop entry and the
# metainfo in po/data) has every text translated: msgfmt finds it well formed, with no
# untranslated and no fuzzy entry. Prints what is missing for each file, and fails when anything
# is. (Whether the PO files are up to date with the English sources is the translations test's.)
#
#   scripts/check_po_complete.sh
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/install_missing.sh
install_missing gettext

failed=0
for po in po/man/*.po po/data/*.po; do
    if ! statistics=$(LC_ALL=C msgfmt --check --statistics -o /dev/null "$po" 2>&1); then
        echo "$po: msgfmt refuses it:"
        echo "$statistics"
        failed=1
    elif grep -q 'untranslated\|fuzzy' <<<"$statistics"; then
        echo "$po: $statistics"
        failed=1
    else
        echo "$po: complete ($statistics)"
    fi
done
exit "$failed"
