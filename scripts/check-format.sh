#!/usr/bin/env bash
# Checks that the C++ lines changed since BASE (default: where this branch left
# main) follow .clang-format. Only changed lines are checked, so older code is
# reformatted as it is touched rather than all at once.
#
#   scripts/check-format.sh [BASE]       prints the changes clang-format wants; 1 if any
#   git clang-format main                makes them
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
"$root/scripts/need-packages.sh" clang-format

base="${1:-}"
if [ -z "$base" ]; then
  for candidate in main origin/main; do
    if base="$(git merge-base HEAD "$candidate" 2>/dev/null)"; then
      break
    fi
    base=""
  done
fi
if [ -z "$base" ]; then
  echo "check-format: no main branch to compare with; nothing checked"
  exit 0
fi
out="$(git clang-format --diff --extensions c,cc,cpp,h,hpp "$base" -- src tests bench tools 2>&1 || true)"
case "$out" in
  "" | *"no modified files to format"* | *"did not modify any files"*)
    echo "check-format: changed lines are formatted"
    ;;
  *)
    printf '%s\n' "$out"
    echo "check-format: the lines above are not formatted; run: git clang-format $base" >&2
    exit 1
    ;;
esac
