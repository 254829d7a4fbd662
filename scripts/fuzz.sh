#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, ASan and UBSan into build-fuzz/, then runs one.
#   scripts/fuzz.sh TARGET [RUNS]     e.g. scripts/fuzz.sh fuzz_jetsql 1000000
# Targets: fuzz_jetsql fuzz_conversiones fuzz_ini fuzz_texto fuzz_lineacomando fuzz_xls fuzz_hojabiff.
# Each starts from its seed corpus in fuzz/corpus/<name without "fuzz_">; new inputs it
# finds go to build-fuzz/corpus/<name>, and a crash leaves its input in build-fuzz/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
target="${1:?usage: scripts/fuzz.sh TARGET [RUNS]}"
runs="${2:-1000000}"
build="$root/build-fuzz"
if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DDEC_BUILD_FUZZ=ON -DDEC_BUILD_TESTS=OFF
fi
cmake --build "$build" --parallel "$(nproc)" --target "$target"
name="${target#fuzz_}"
mkdir -p "$build/corpus/$name"
cd "$build"
export QT_QPA_PLATFORM=offscreen
# No fill of fresh allocations: the targets that write a file each run are several times faster.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:max_malloc_fill_size=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# The profile-string target syncs its file on every write; eatmydata, when installed, skips the
# syncs (nothing here needs them to reach the disk).
wrap=()
command -v eatmydata > /dev/null && wrap=(eatmydata)
# Inputs up to 4 KiB; workbooks are larger (the smallest a spreadsheet writes is 5.5 KiB).
max_len=4096
[ "$target" = fuzz_hojabiff ] && max_len=24576
exec "${wrap[@]}" "./fuzz/$target" -runs="$runs" -max_len="$max_len" -rss_limit_mb=2048 "corpus/$name" "$root/fuzz/corpus/$name"
