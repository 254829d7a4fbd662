#!/usr/bin/env bash
# Configures (once) and builds everything into build/ with Ninja, in parallel.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${DEC_BUILD_DIR:-$root/build}"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
fi
cmake --build "$build" --parallel "$(nproc)"
