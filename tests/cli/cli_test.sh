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
expect 0 0.3252 "" 3.5 sq ft to sq m
expect 0 37.7778 "" "100 F to C"
expect 0 37.7778 "" 100 °F °C
expect 0 -40 "" -40 c f
expect 0 -40 "" -- -40 c f
expect 0 "97.88" "" 36.6 C F
# Precision and the unit's name.
expect 0 3.05 "" --precision 2 10 ft m
expect 0 3.05 "" --precision=2 10 ft m
expect 0 0.4572 "" -p 7 1.5 ft m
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
# Numbers as scripts and spreadsheets read them: a zero before a lone point, no lone point.
expect 0 0.3048 "" 1 ft m
expect 0 212 "" 100 c f
expect 0 -0.5 "" --type "Feet to Meters" -1.6404
expect 0 0 "" 0 ft m
expect 0 1234567.891 "" -p 3 --type "Sq. Meters to Sq. Feet" 114736.7928
# The edge cases users type.
expect 0 3.048 "" 10 ft '->' m
expect 0 3.048 "" 10 ft → m
expect 0 3.048 "" "10 ft → m"
expect 0 68 "" 20 degrees C to F
expect 0 "68 Fahrenheit" "" -u 20 degrees Celsius to degrees Fahrenheit
expect 0 37.7778 "" 100 ºF ºC
expect 0 37.7778 "" 100 degrees F to C
expect 0 "7.57 Liters (Gallons are US gallons of 3.785 l)" "" -u 2 US gal to l
expect 0 -0.1524 "" -.5 ft m
expect 0 -0.1524 "" "-.5 ft m"
expect 1 "" "$p \"abc\" is not a number" abc ft m
expect 1 "" "$p \"ten\" is not a number" ten feet to meters
expect 1 "" "$p \"-\" is not a number" - ft m
# What a unit is where its name says too little, and one of a unit in the singular.
expect 0 "31.1035 Grams (Ounces are troy ounces of 31.1035 g)" "" -u 1 oz g
expect 0 "31.1035 Grams (Ounces are troy ounces of 31.1035 g)" "" -u 1 troy ounce to g
expect 0 "31.1035 Grams (Ounces are troy ounces of 31.1035 g)" "" -u 1 ozt g
expect 0 "0.5506 Liters (Pints are US dry pints of 0.5506 l)" "" -u 1 dry pint to l
expect 0 "907.2 Kilograms (Tons are short tons of 907.2 kg)" "" -u 1 ton kg
expect 0 "1 Ounce (Ounces are troy ounces of 31.1035 g)" "" -u 31.1035 g oz
expect 0 "1 Foot" "" -u 0.3048 m ft
expect 0 "-1 Foot" "" -u -0.3048 m ft
expect 0 "1.0003 Feet" "" -u 0.30488 m ft
expect 0 "3.048 Meters" "" -u 10 ft m
expect 2 "" "$p no conversion from US Liquid Pints to Liters (mensura-convert --list shows them)" \
    1 us pint to l
# The user's text in an error line: cut short, control characters escaped.
long=$(printf 'x%.0s' {1..100})
expect 2 "" "$p unknown unit \"$(printf 'x%.0s' {1..60})...\"" 10 "$long" m
expect 1 "" "$p \"\\e]0;TITLE\\x07\" is not a number" --type "Feet to Meters" $'\e]0;TITLE\a'
expect 2 "" "$p unknown option \"--\\e[2J\" (try --help)" $'--\e[2J' 10 ft m
expect 1 "" "$p \"a\\\\b\\xff\\xc2\\x9bc\" is not a number" --type "Feet to Meters" $'a\\b\xff\xc2\x9bc'
expect 1 "" "$p \"Fuß\" is not a number" --type "Feet to Meters" "Fuß"
# Numbers from standard input, each answered on its own line; one that fails is reported and
# the rest still answered.
input=$'1\n2.5\r\n\n-3\n'
expect 0 $'2.54\n6.35\n-7.62' "" in cm
expect 0 $'2.54 Centimeters\n6.35 Centimeters\n-7.62 Centimeters' "" --unit in to cm
expect 0 $'0.3048\n0.762\n-0.9144' "" --type "Feet to Meters"
input=$'1\nabc\n1e999\n2'
expect 1 $'2.54\n5.08' "$p \"abc\" is not a number
$p \"1e999\" cannot be converted: the number or its result is too large" in cm
input=5
expect 0 0.9144 "" 3 ft m # a number given: standard input is not read
expect 2 "" "$p unknown unit \"fet\"; nearest: Feet" fet m
input=
# A read error is no empty input: one line and the error status.
for redirect in "<$tmp" "<&-"; do
    cases=$((cases + 1))
    got_out=$(eval "\"\$program\" ft m $redirect" 2>"$tmp/err")
    got_status=$?
    if [ "$got_status" != 2 ] || [ -n "$got_out" ] \
        || [ "$(cat "$tmp/err")" != "$p cannot read the input" ]; then
        failures=$((failures + 1))
        echo "FAIL: mensura-convert ft m $redirect: status $got_status, stdout $(printf '%q' "$got_out"), stderr $(printf '%q' "$(cat "$tmp/err")")" >&2
    fi
done
# Answers read from a pipe are each written before the next number is read: a reader that waits
# for each answer before it writes the next number gets them all.
cases=$((cases + 1))
coproc converter { "$program" ft m; }
answers=()
for number in 1 2 3; do
    echo "$number" >&"${converter[1]}"
    if IFS= read -r -t 10 answer <&"${converter[0]}"; then
        answers+=("$answer")
    else
        answers+=("<no answer>")
        break
    fi
done
# The end of the numbers; coproc made converter and converter_PID.
# shellcheck disable=SC1083,SC2093,SC2154
exec {converter[1]}>&-
wait "$converter_PID"
if [ "${answers[*]}" != "0.3048 0.6096 0.9144" ]; then
    failures=$((failures + 1))
    echo "FAIL: answers through a pipe, one at a time: ${answers[*]}" >&2
fi
# The list, help and version.
list=$("$program" --list)
[ "$(printf '%s\n' "$list" | grep -c '^  ')" = 46 ] \
    || { echo "FAIL: --list does not show 46 types" >&2; failures=$((failures + 1)); }
[ "$(printf '%s\n' "$list" | head -2)" = $'Area Conversions\n  Sq. Millimeter to Sq. Inches' ] \
    || { echo "FAIL: --list does not begin with the area group" >&2; failures=$((failures + 1)); }
[ "$(printf '%s\n' "$list" | grep -F '(')" = "$(printf '%s\n' \
    "  Grams to Ounces (Ounces are troy ounces of 31.1035 g)" \
    "  Ounces to Grams (Ounces are troy ounces of 31.1035 g)" \
    "  Kilograms to Tons (Tons are short tons of 907.2 kg)" \
    "  Kilograms to Ounces (Ounces are troy ounces of 31.1035 g)" \
    "  Tons to Metric Tons (Tons are short tons of 907.2 kg)" \
    "  Tons to Kilograms (Tons are short tons of 907.2 kg)" \
    "  Metric Tons to Tons (Tons are short tons of 907.2 kg)" \
    "  Pints to Liters (Pints are US dry pints of 0.5506 l)" \
    "  Gallons to Liters (Gallons are US gallons of 3.785 l)" \
    "  Quarts to Liters (Quarts are US liquid quarts of 0.9464 l)" \
    "  Liters to Quarts (Quarts are US liquid quarts of 0.9464 l)" \
    "  Liters to Gallons (Gallons are US gallons of 3.785 l)" \
    "  Liters to Pints (Pints are US dry pints of 0.5506 l)")" ] \
    || { echo "FAIL: --list does not say what the ounces, pints, quarts, gallons and tons are" >&2
        failures=$((failures + 1)); }
# The manual page names every exit status the program gives.
man_page=$(dirname "$0")/../../cli/mensura-convert.1
for status in 0 1 2; do
    grep -qx "\.B $status" "$man_page" \
        || { echo "FAIL: the manual page lists no exit status $status" >&2; failures=$((failures + 1)); }
done
grep -q 'cannot write the output' "$man_page" && grep -q 'cannot read the input' "$man_page" \
    || { echo "FAIL: the manual page does not name the read and write errors" >&2; failures=$((failures + 1)); }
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

# The user's decimal comma, decided from the locale's name as the window decides it: the same
# whether the C library has the locale or not. With a locale compiled into the test's own folder
# first, then with none.
comma_cases() {
    expect 0 0.4572 "" 1,5 ft m
    expect 0 0.4572 "" 1.5 ft m
    expect 0 0.4572 "" "1,5 ft to m"
    expect 0 0.4572 "" --type "Feet to Meters" 1,5
    expect 1 "" "$p \"1.234,5\" is not a number" 1.234,5 ft m
    expect 1 "" "$p \"1,234.5\" is not a number" 1,234.5 ft m
    # The result keeps the point whatever the locale: scripts read it.
    expect 0 "-0.1524 Meters" "" -u -.5 ft m
    input=$'1,5\n2.5\n'
    expect 0 $'0.4572\n0.762' "" ft m
    input=
}
if localedef -i de_DE -f UTF-8 "$tmp/de_DE.UTF-8" 2>"$tmp/localedef.log" \
    || [ -f "$tmp/de_DE.UTF-8/LC_NUMERIC" ]; then
    locale_env=(LOCPATH="$tmp" LC_ALL=de_DE.UTF-8)
    comma_cases
else
    echo "FAIL: no de_DE locale could be made for the comma cases:" >&2
    cat "$tmp/localedef.log" >&2
    failures=$((failures + 1))
fi
mkdir -p "$tmp/no-locales"
for variables in "LANG=de_DE.UTF-8" "LC_NUMERIC=fr_FR.UTF-8 LANG=en_US.UTF-8" \
    "LC_ALL=ru_RU LC_NUMERIC=C LANG=C"; do
    # shellcheck disable=SC2206 # the variables are split on purpose
    locale_env=(-u LC_ALL LOCPATH="$tmp/no-locales" $variables)
    comma_cases
done
# A point locale takes no comma, whatever LANG says when LC_NUMERIC or LC_ALL say otherwise.
for variables in "LANG=de_CH.UTF-8" "LANG=de_DE.UTF-8 LC_NUMERIC=en_US.UTF-8" \
    "LANG=de_DE.UTF-8 LC_ALL=C"; do
    # shellcheck disable=SC2206
    locale_env=(-u LC_ALL LOCPATH="$tmp/no-locales" $variables)
    expect 1 "" "$p \"1,5\" is not a number" 1,5 ft m
    expect 0 0.4572 "" 1.5 ft m
done
locale_env=()

echo "$cases cases, $failures failed"
[ "$failures" -eq 0 ]
