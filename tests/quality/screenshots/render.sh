#!/usr/bin/env bash
# Renders each window source (NAME.html) into NAME.png with headless Chromium.
# The first line of a source gives its viewport and device scale: <!-- render: WxH@S -->
# Needs the Debian package chromium; the scorer and tests use the committed PNGs only.
# With names (NAME.html ...) renders only those.
set -euo pipefail
cd "$(dirname "$0")"
sources=("$@")
[ ${#sources[@]} -eq 0 ] && sources=(*.html)
for source in "${sources[@]}"; do
  size=$(head -1 "$source" | sed -n 's/.*render: \([0-9]*\)x\([0-9]*\)@\([0-9]*\).*/\1 \2 \3/p')
  read -r width height scale <<<"$size"
  chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --disable-background-networking \
    --disable-component-update --disable-sync --no-first-run \
    --force-device-scale-factor="$scale" --window-size="$width,$height" \
    --screenshot="$PWD/${source%.html}.png" "file://$PWD/$source" 2>/dev/null
done
