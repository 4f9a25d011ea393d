#!/usr/bin/env bash
# Starts the windowed game when a display exists, otherwise explains the choices.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bin="${PLINTHOR_BUILD_DIR:-$root/build}/plinthor"
if [ ! -x "$bin" ]; then
  echo "plinthor: the game binary is not built yet ($bin)." >&2
  exit 1
fi
# Screenshots also render without a display (SDL's offscreen driver).
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [[ " $* " != *" --headless "* ]] &&
   [[ " $* " != *" --screenshot "* ]]; then
  echo "plinthor: no display found. Run it under a virtual display:"
  echo "  xvfb-run -a $bin --screenshot shot.png --after 5"
  echo "or headless:"
  echo "  $bin --headless --seconds 600 --autoplay --report report.json"
  exit 2
fi
exec "$bin" "$@"
