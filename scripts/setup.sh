#!/usr/bin/env bash
# Shared set-up for ./play and ./test: install missing Debian packages,
# configure out of tree, build. Quick when nothing changed.
#
#   scripts/setup.sh [--preset release|dev] [TARGET...]
#
# The release preset builds into build/ ($PLINTHOR_BUILD_DIR), the dev preset
# (Debug, AddressSanitizer, UBSan) into build/dev/. PLINTHOR_JOBS caps the
# parallel jobs (default: every core). With targets, only those
# are built (./play builds the game alone); without, everything.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

preset=release
if [ "${1:-}" = --preset ]; then
  preset="$2"
  shift 2
fi

packages=(
  build-essential cmake ninja-build pkg-config
  libsqlite3-dev nlohmann-json3-dev libcurl4-openssl-dev libglm-dev libstb-dev
  libsdl2-dev libepoxy-dev libimgui-dev libnotify-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev librapidcheck-dev
  libunwind-dev appstream desktop-file-utils
  faketime xvfb xauth openssl python3 python3-matplotlib
  locales # locale sources: the comma-locale test compiles de_DE.UTF-8 from them
)

"$root/scripts/need-packages.sh" "${packages[@]}"

case "$preset" in
  release) build="${PLINTHOR_BUILD_DIR:-$root/build}" ;;
  dev) build="$root/build/dev" ;;
  *) echo "plinthor: unknown preset $preset (release or dev)" >&2; exit 2 ;;
esac
# A build folder from before a preset setting existed is configured again.
if [ ! -f "$build/CMakeCache.txt" ] || ! grep -q '^PLINTHOR_WERROR:' "$build/CMakeCache.txt"; then
  cmake --preset "$preset" -B "$build" >/dev/null
fi
targets=()
for t in "$@"; do
  targets+=(--target "$t")
done
cmake --build "$build" -j "${PLINTHOR_JOBS:-$(nproc)}" "${targets[@]}"
