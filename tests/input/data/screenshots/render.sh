#!/usr/bin/env bash
# Renders each screenshot source (NAME.html) into NAME.png with headless Chromium.
# The first line of a source gives its viewport and device scale: <!-- render: WxH@S -->
# Needs the Debian package chromium; the tests use the committed PNGs only.
set -euo pipefail
cd "$(dirname "$0")"
for source in *.html; do
  size=$(head -1 "$source" | sed -n 's/.*render: \([0-9]*\)x\([0-9]*\)@\([0-9]*\).*/\1 \2 \3/p')
  read -r width height scale <<<"$size"
  chromium --headless --no-sandbox --disable-gpu --hide-scrollbars \
    --force-device-scale-factor="$scale" --window-size="$width,$height" \
    --screenshot="$PWD/${source%.html}.png" "file://$PWD/$source" 2>/dev/null
done
