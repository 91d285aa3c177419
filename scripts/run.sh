#!/usr/bin/env bash
# Builds Parlio (installing what it needs) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh run
cmake -S . -B build -G Ninja -DPARLIO_BUILD_TESTS=OFF >/dev/null
cmake --build build --target parlio

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Parlio is built (build/parlio) but cannot start: no graphical display (DISPLAY and WAYLAND_DISPLAY are not set)." >&2
  exit 1
fi
exec build/parlio
