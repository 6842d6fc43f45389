#!/usr/bin/env bash
# Peak memory of `quorbel extract --offline` on a 60 MB text (an invitation
# followed by a long log-like tail), against its goal of under 4x the input.
# Usage: bench/extraction/text-peak-memory.sh [path/to/quorbel]
set -euo pipefail

quorbel=${1:-build/default/src/app/quorbel}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
input=$folder/large.txt

python3 - "$input" <<'PYTHON'
import sys
size = 60 * 1024 * 1024
head = ("Quarterly planning review\n"
        "Thursday, March 12 at 2:00 PM at the Harbor Conference Center\n\n")
row = "Session {0}: planning notes, room 4.12, résumé of the week's decisions.\n"
with open(sys.argv[1], "w", encoding="utf-8") as out:
    out.write(head)
    written, number = len(head.encode()), 0
    while written < size:
        line = row.format(number)
        out.write(line)
        written += len(line.encode())
        number += 1
PYTHON

input_mb=$(( $(stat -c %s "$input") / 1024 / 1024 ))
report=$folder/time.txt
/usr/bin/time -v -o "$report" "$quorbel" extract --offline --now 2026-03-09T09:00:00-04:00 \
  --time-zone America/New_York "$input" > /dev/null
peak_kb=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$report")
echo "text of ${input_mb} MB: peak $(( peak_kb / 1024 )) MB (goal: < $(( input_mb * 4 )) MB, 4x the input)"
