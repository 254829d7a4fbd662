#!/usr/bin/env bash
# Runs every test program as one process, its cases in a shuffled order and twice over
# (--gtest_shuffle --gtest_repeat=2), several programs at once, so that a test that leans on
# what an earlier one left behind (a registered table, a setting, the current folder, an open
# window) fails here. Builds nothing: run ./test (or scripts/build.sh) first.
# scripts/shuffle.sh [-j JOBS] [-s SEED] [PROGRAM-REGEX]
#   -j  programs run at once (default: the number of processors)
#   -s  the shuffling seed (default: $DEC_SHUFFLE_SEED, else a new one, printed; 0 is not
#       allowed by gtest)
#   PROGRAM-REGEX picks programs by name (e.g. 'returnform|roads').
# A program that fails or takes longer than DEC_SHUFFLE_TIMEOUT seconds (default 1800) is
# listed with its failed cases and the command that repeats its run; its whole output is kept
# in build/shuffle/PROGRAM.log ($DEC_SHUFFLE_LOGS names another folder, for runs side by side).
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${DEC_BUILD_DIR:-$root/build}"
jobs="$(nproc)"
seed="${DEC_SHUFFLE_SEED:-}"
while getopts "j:s:" opt; do
  case "$opt" in
    j) jobs="$OPTARG" ;;
    s) seed="$OPTARG" ;;
    *) sed -n '2,13p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
filter="${1:-.}"
[ -n "$seed" ] || seed=$(( (RANDOM << 15 | RANDOM) % 99999 + 1 ))

list="$build/tests/test-programs.txt"
if [ ! -f "$list" ]; then
  echo "shuffle: $list is missing; build the tests first (./test or scripts/build.sh)" >&2
  exit 2
fi
programs=()
while IFS= read -r p; do
  [ -n "$p" ] || continue
  if [ ! -x "$p" ]; then
    echo "shuffle: $p is not built" >&2
    exit 2
  fi
  basename "$p" | grep -Eq -- "$filter" && programs+=("$p")
done < "$list"
if [ ${#programs[@]} -eq 0 ]; then
  echo "shuffle: no test program matches '$filter'" >&2
  exit 2
fi

logs="${DEC_SHUFFLE_LOGS:-$build/shuffle}"
rm -rf "$logs"
mkdir -p "$logs"
export QT_QPA_PLATFORM=offscreen DEC_SOURCE_DIR="$root" DEC_BINARY_DIR="$build" SHUFFLE_SEED="$seed"
export SHUFFLE_TIMEOUT="${DEC_SHUFFLE_TIMEOUT:-1800}" SHUFFLE_LOGS="$logs"
unset GTEST_TOTAL_SHARDS GTEST_SHARD_INDEX GTEST_FILTER

run_one() {
  local program="$1" name
  name="$(basename "$program")"
  local log="$SHUFFLE_LOGS/$name.log"
  local start=$SECONDS
  (cd "$(dirname "$program")" && timeout -k 10 "$SHUFFLE_TIMEOUT" "$program" --gtest_shuffle --gtest_repeat=2 \
    --gtest_random_seed="$SHUFFLE_SEED") > "$log" 2>&1
  local status=$?
  local took=$((SECONDS - start))
  if [ $status -eq 0 ]; then
    echo "ok      $name (${took}s)"
    touch "$SHUFFLE_LOGS/$name.ok"
  else
    if [ $status -eq 124 ] || [ $status -eq 137 ]; then
      echo "TIMEOUT $name after ${took}s; last case started: $(grep '^\[ RUN      \]' "$log" | tail -1)"
    else
      echo "FAILED  $name (status $status, ${took}s)"
    fi
    grep -E '^\[  FAILED  \] [^ ]+\.[^ ]+' "$log" | sort -u | sed 's/^/          /'
  fi
}
export -f run_one

echo "shuffle: ${#programs[@]} programs, $jobs at once, seed $seed"
printf '%s\n' "${programs[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {}

failed=0
for p in "${programs[@]}"; do
  name="$(basename "$p")"
  if [ ! -f "$logs/$name.ok" ]; then
    failed=$((failed + 1))
    echo "repeat: (cd $(dirname "$p") && QT_QPA_PLATFORM=offscreen $p --gtest_shuffle --gtest_repeat=2 --gtest_random_seed=$seed)"
  fi
done
if [ $failed -gt 0 ]; then
  echo "shuffle: $failed of ${#programs[@]} programs failed (seed $seed; logs in $logs)"
  exit 1
fi
echo "shuffle: every program passed in one process, shuffled, twice (seed $seed)"
