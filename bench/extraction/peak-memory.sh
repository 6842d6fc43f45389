#!/usr/bin/env bash
# Whole-process peak memory of `quorbel extract --offline` against its goal of
# under 4x the input: a 60 MB text (an invitation followed by a long log-like
# tail) and a 52 MB e-mail (a 10 MB HTML newsletter with a plain alternative
# and a 29 MB photo in base64, as a mail client writes it).
# Usage: bench/extraction/peak-memory.sh [path/to/quorbel]
set -euo pipefail

quorbel=${1:-build/default/src/app/quorbel}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

python3 - "$folder/large.txt" "$folder/large.eml" <<'PYTHON'
import base64, random, sys

def write_text(path):
    size = 60 * 1024 * 1024
    head = ("Quarterly planning review\n"
            "Thursday, March 12 at 2:00 PM at the Harbor Conference Center\n\n")
    row = "Session {0}: planning notes, room 4.12, résumé of the week's decisions.\n"
    with open(path, "w", encoding="utf-8") as out:
        out.write(head)
        written, number = len(head.encode()), 0
        while written < size:
            line = row.format(number)
            out.write(line)
            written += len(line.encode())
            number += 1

def write_email(path):
    html = ["<html><head><style>td { padding: 4px }</style></head><body><table>\r\n"]
    size, row = len(html[0]), 0
    while size < 10 * 1024 * 1024:
        line = ("<tr><td><p>Session %d: planning review on Tuesday at 14:30 in Room 4.12 &amp; online at "
                "<a href=\"https://meet.example.com/session/%d\">the meeting page</a>.</p></td></tr>\r\n"
                % (row, row % 500))
        html.append(line)
        size, row = size + len(line), row + 1
    html.append("</table></body></html>\r\n")
    photo = base64.b64encode(random.Random(42).randbytes(29 * 1024 * 1024))
    with open(path, "wb") as out:
        out.write(b"From: Events <events@example.org>\r\nSubject: Sessions this week\r\n"
                  b"Date: Mon, 3 Mar 2025 08:00:00 +0000\r\n"
                  b"MIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=\"outer\"\r\n\r\n"
                  b"--outer\r\nContent-Type: multipart/alternative; boundary=\"inner\"\r\n\r\n"
                  b"--inner\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n"
                  b"The sessions of this week are listed below.\r\n"
                  b"--inner\r\nContent-Type: text/html; charset=utf-8\r\n\r\n")
        out.write("".join(html).encode())
        out.write(b"--inner--\r\n--outer\r\nContent-Type: image/jpeg; name=\"photo.jpg\"\r\n"
                  b"Content-Disposition: attachment; filename=\"photo.jpg\"\r\n"
                  b"Content-Transfer-Encoding: base64\r\n\r\n")
        for at in range(0, len(photo), 76):
            out.write(photo[at:at + 76] + b"\r\n")
        out.write(b"--outer--\r\n")

write_text(sys.argv[1])
write_email(sys.argv[2])
PYTHON

# Sizes in MiB, the unit of the kernel's resident set figures.
peak() {
  local kind=$1 input=$2
  /usr/bin/time -v -o "$folder/time.txt" "$quorbel" extract --offline --now 2026-03-09T09:00:00-04:00 \
    --time-zone America/New_York "$input" > /dev/null
  awk -F': ' -v kind="$kind" -v bytes="$(stat -c %s "$input")" '/Maximum resident set size/ {
    size = bytes / 1048576; peak = $2 / 1024
    printf "%s of %.1f MB: peak %.1f MB, %.2fx the input (goal: < %.1f MB, 4x the input)\n", kind, size, peak, peak / size, 4 * size
  }' "$folder/time.txt"
}

peak text "$folder/large.txt"
peak e-mail "$folder/large.eml"
