#!/usr/bin/env bash
# Every .ts file given is complete: lrelease reports no unfinished entry and no
# entry left out. With --sources, each file is first brought up to date with the
# program's texts (lupdate, on a copy), so a text added to the code but never
# translated fails here too.
# Usage: translations_finished.sh LRELEASE [--sources LUPDATE PYTHON DESKTOP_L10N SRC_DIR
#        DESKTOP_FILE... --] FILE.ts...
set -uo pipefail
lrelease=$1
shift
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
lupdate='' sources=()
if [ "${1:-}" = --sources ]; then
    lupdate=$2 python=$3 desktop_l10n=$4 sources=("$5")
    shift 5
    desktop=()
    while [ "$#" -gt 0 ] && [ "$1" != -- ]; do
        desktop+=("$1")
        shift
    done
    shift
    "$python" "$desktop_l10n" extract "$out/DesktopTexts.cpp" "${desktop[@]}" || exit 1
    sources+=("$out/DesktopTexts.cpp")
fi
failures=0
for ts in "$@"; do
    checked=$ts
    if [ -n "$lupdate" ]; then
        checked="$out/$(basename "$ts")"
        cp "$ts" "$checked"
        "$lupdate" -silent -locations none -no-obsolete "${sources[@]}" -ts "$checked" || exit 1
    fi
    report=$("$lrelease" "$checked" -qm "$out/check.qm" 2>&1)
    if [[ "$report" =~ \(([0-9]+)\ finished\ and\ ([0-9]+)\ unfinished\) ]] &&
        [ "${BASH_REMATCH[1]}" -gt 0 ] && [ "${BASH_REMATCH[2]}" -eq 0 ] &&
        [[ "$report" != *"Ignored"* ]]; then
        echo "ok   $(basename "$ts"): ${BASH_REMATCH[1]} finished"
    else
        echo "FAIL $(basename "$ts"): $report"
        [ -n "$lupdate" ] && echo "     (after lupdate with the program's texts: run the update_translations target and translate what is new)"
        failures=$((failures + 1))
    fi
done
exit $((failures > 0))
