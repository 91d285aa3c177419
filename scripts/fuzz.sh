#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each for the given number of seconds (default 60), starting from the seed inputs in
# fuzz/corpus. New inputs go to a scratch folder, so the checked-in seeds stay small. A crash or
# a broken rule stops the script with the input that shows it in build-fuzz/. Needs clang-14 and
# libclang-rt-14-dev (bash scripts/deps.sh test installs them).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
build=build-fuzz
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"

CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPARLIO_WITH_GUI=OFF -DPARLIO_BUILD_TESTS=OFF -DPARLIO_BUILD_FUZZ=ON \
  -DCMAKE_CXX_FLAGS="$flags" >/dev/null
cmake --build "$build" -j "$(nproc)" --target fuzz_line_reader fuzz_shaping fuzz_ini_text

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for target in line_reader shaping ini_text; do
  echo "== fuzz_$target for ${seconds}s"
  mkdir -p "$scratch/$target"
  # Lines longer than the reader's limit matter, so inputs may reach a few kilobytes.
  (cd "$build" && "./fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=4096 \
    -print_final_stats=1 "$scratch/$target" "../fuzz/corpus/$target")
done
