#!/usr/bin/env bash
# Every .ts file given is complete: lrelease reports no unfinished entry and no
# entry left out.
# Usage: translations_finished.sh LRELEASE FILE.ts...
set -uo pipefail
lrelease=$1
shift
failures=0
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for ts in "$@"; do
    report=$("$lrelease" "$ts" -qm "$out/check.qm" 2>&1)
    if [[ "$report" =~ \(([0-9]+)\ finished\ and\ ([0-9]+)\ unfinished\) ]] &&
        [ "${BASH_REMATCH[1]}" -gt 0 ] && [ "${BASH_REMATCH[2]}" -eq 0 ] &&
        [[ "$report" != *"Ignored"* ]]; then
        echo "ok   $(basename "$ts"): ${BASH_REMATCH[1]} finished"
    else
        echo "FAIL $(basename "$ts"): $report"
        failures=$((failures + 1))
    fi
done
exit $((failures > 0))
