#!/usr/bin/env bash
# mensura-convert as a user runs it: for each case the exact standard output, standard error
# and exit status. A case that fails prints what came instead; the script fails when any did.
#
#   cli_test.sh <mensura-convert>
set -uo pipefail
program=$1
failures=0
cases=0

# Keeps the user's locale out of the cases; the comma cases set their own.
export LC_ALL=C
unset LANG LC_NUMERIC LANGUAGE

# expect STATUS STDOUT STDERR [ARGS...]; standard input from $input (empty unless set), the
# program's environment with $locale_env added.
input=
locale_env=()
expect() {
    local status=$1 out=$2 err=$3
    shift 3
    cases=$((cases + 1))
    local got_out got_err got_status
    got_out=$(printf '%s' "$input" | env "${locale_env[@]}" "$program" "$@" 2>"$tmp/err"
        echo "status $?")
    got_status=${got_out##*status }
    got_out=${got_out%status *}
    got_out=${got_out%$'\n'}
    got_err=$(cat "$tmp/err")
    if [ "$got_status" != "$status" ] || [ "$got_out" != "$out" ] || [ "$got_err" != "$err" ]; then
        failures=$((failures + 1))
        {
            echo "FAIL: mensura-convert $(printf '%q ' "$@")${input:+(input $(printf '%q' "$input"))}"
            echo "  status $got_status, wanted $status"
            echo "  stdout: $(printf '%q' "$got_out"), wanted $(printf '%q' "$out")"
            echo "  stderr: $(printf '%q' "$got_err"), wanted $(printf '%q' "$err")"
        } >&2
    fi
}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
p="mensura-convert:"

# Queries in one argument or several.
expect 0 3.048 "" 10 ft m
expect 0 3.048 "" "10 ft to m"
expect 0 3.048 "" 10 feet in meters
expect 0 3.048 "" 10ft m
expect 0 .3252 "" 3.5 sq ft to sq m
expect 0 37.7778 "" "100 F to C"
expect 0 37.7778 "" 100 °F °C
expect 0 -40. "" -40 c f
expect 0 -40. "" -- -40 c f
expect 0 "97.88" "" 36.6 C F
# Precision and the unit's name.
expect 0 3.05 "" --precision 2 10 ft m
expect 0 3.05 "" --precision=2 10 ft m
expect 0 .4572 "" -p 7 1.5 ft m
expect 0 "3.048 Meters" "" --unit 10 ft m
expect 0 "37.7778 Centigrade" "" -u "100 F to C"
expect 2 "" "$p --precision takes a number of decimal places, 2 to 7" --precision 8 10 ft m
expect 2 "" "$p --precision takes a number of decimal places, 2 to 7" --precision 10 ft m
expect 2 "" "$p --precision takes a number of decimal places, 2 to 7" 10 ft m --precision
# The type by its list text.
expect 0 3.048 "" --type "Feet to Meters" 10
expect 0 3.048 "" --type "feet to meters" 10
expect 0 "5.28" "" --precision 2 --type "Liters to Gallons" 20
expect 0 "645.2 Sq. Millimeters" "" -u -t "Sq. Inches to Sq. Millimeters" 1
expect 2 "" "$p no conversion named \"Feet to Inches\" (mensura-convert --list shows them)" \
    --type "Feet to Inches" 10
expect 1 "" "$p \"ten\" is not a number" --type "Feet to Meters" ten
expect 2 "" "$p --type takes a conversion's name, as in \"Feet to Meters\"" --type
# Refusals: a query it cannot read is 2, a number that fails is 1.
expect 2 "" "$p unknown unit \"fet\"; nearest: Feet" 10 fet m
expect 2 "" "$p unknown unit \"parsecs\"" 10 parsecs m
expect 2 "" "$p \"t\" may be Tons or Metric Tons; name one" 1 t kg
expect 2 "" "$p no conversion from Feet to Inches (mensura-convert --list shows them)" 1 ft in
expect 2 "" "$p no conversion from Pounds to Kilograms (mensura-convert --list shows them)" \
    1 lb kg
expect 2 "" "$p cannot read \"10 ft\": give a number, a unit and a target unit, as in \"10 ft to m\"" \
    10 ft
expect 2 "" "$p no conversion given (try --help)"
expect 2 "" "$p unknown option \"--frobnicate\" (try --help)" --frobnicate 10 ft m
expect 1 "" "$p \"1,5\" is not a number" 1,5 ft m
expect 1 "" "$p \"1e999\" cannot be converted: the number or its result is too large" 1e999 ft m
expect 1 "" "$p \"1e308\" cannot be converted: the number or its result is too large" \
    1e308 sq in sq mm
# Numbers from standard input, each answered on its own line; one that fails is reported and
# the rest still answered.
input=$'1\n2.5\r\n\n-3\n'
expect 0 $'2.54\n6.35\n-7.62' "" in cm
expect 0 $'2.54 Centimeters\n6.35 Centimeters\n-7.62 Centimeters' "" --unit in to cm
expect 0 $'.3048\n.762\n-.9144' "" --type "Feet to Meters"
input=$'1\nabc\n1e999\n2'
expect 1 $'2.54\n5.08' "$p \"abc\" is not a number
$p \"1e999\" cannot be converted: the number or its result is too large" in cm
input=5
expect 0 .9144 "" 3 ft m # a number given: standard input is not read
expect 2 "" "$p unknown unit \"fet\"; nearest: Feet" fet m
input=
# The list, help and version.
list=$("$program" --list)
[ "$(printf '%s\n' "$list" | grep -c '^  ')" = 46 ] \
    || { echo "FAIL: --list does not show 46 types" >&2; failures=$((failures + 1)); }
[ "$(printf '%s\n' "$list" | head -2)" = $'Area Conversions\n  Sq. Millimeter to Sq. Inches' ] \
    || { echo "FAIL: --list does not begin with the area group" >&2; failures=$((failures + 1)); }
expect 0 "mensura-convert $(sed -n 's/^project(Mensura VERSION \([0-9.]*\).*/\1/p' \
    "$(dirname "$0")/../../CMakeLists.txt")" "" --version
"$program" --help | grep -q '^Usage: mensura-convert' \
    || { echo "FAIL: --help shows no usage" >&2; failures=$((failures + 1)); }
# An output that cannot be written is no success.
if [ -w /dev/full ]; then
    "$program" 10 ft m >/dev/full 2>"$tmp/err"
    status=$?
    [ "$status" = 2 ] && [ "$(cat "$tmp/err")" = "$p cannot write the output" ] \
        || { echo "FAIL: writing to /dev/full gave $status" >&2; failures=$((failures + 1)); }
fi

# The user's decimal comma, from the C library's locale. The locale is compiled into the
# test's own folder, so the system's installed locales do not matter.
if localedef -i de_DE -f UTF-8 "$tmp/de_DE.UTF-8" 2>"$tmp/localedef.log" \
    || [ -f "$tmp/de_DE.UTF-8/LC_NUMERIC" ]; then
    locale_env=(LOCPATH="$tmp" LC_ALL=de_DE.UTF-8)
    expect 0 .4572 "" 1,5 ft m
    expect 0 .4572 "" 1.5 ft m
    expect 0 .4572 "" "1,5 ft to m"
    expect 0 .4572 "" --type "Feet to Meters" 1,5
    expect 1 "" "$p \"1.234,5\" is not a number" 1.234,5 ft m
    expect 1 "" "$p \"1,234.5\" is not a number" 1,234.5 ft m
    input=$'1,5\n2.5\n'
    expect 0 $'.4572\n.762' "" ft m
    input=
    locale_env=()
else
    echo "FAIL: no de_DE locale could be made for the comma cases:" >&2
    cat "$tmp/localedef.log" >&2
    failures=$((failures + 1))
fi

echo "$cases cases, $failures failed"
[ "$failures" -eq 0 ]
