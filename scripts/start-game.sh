#!/usr/bin/env bash
# Starts the windowed game; without a display the game itself says how to run it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bin="${PLINTHOR_BUILD_DIR:-$root/build}/plinthor"
if [ ! -x "$bin" ]; then
  echo "plinthor: the game binary is not built yet ($bin)." >&2
  exit 1
fi
exec "$bin" "$@"
