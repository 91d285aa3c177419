#!/usr/bin/env bash
# Builds Parlio and every test (installing what they need) and runs them twice: as built, and
# built with AddressSanitizer and UndefinedBehaviorSanitizer. Fails on any failure or report.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh test
jobs=$(nproc)

cmake -S . -B build -G Ninja -DPARLIO_BUILD_TESTS=ON >/dev/null
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure -j "$jobs")

cmake -S . -B build-asan -G Ninja -DPARLIO_BUILD_TESTS=ON -DPARLIO_SANITIZE=ON \
  -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-asan -j "$jobs"
(cd build-asan && ctest --output-on-failure -j "$jobs")

# The fuzz targets, a few seconds each from their seed inputs.
bash scripts/fuzz.sh 10
