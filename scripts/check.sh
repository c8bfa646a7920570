#!/usr/bin/env bash
# Installs what is missing, builds everything (dev preset: warnings are errors) and runs every
# test; then the runner's scripts and random sessions under the sanitizers, and the fuzz
# targets. Needs no display: the Qt tests use the offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
cmake --preset dev
cmake --build --preset dev -j "$(nproc)"
ctest --preset dev -j "$(nproc)"

# Under AddressSanitizer and UBSan: the scenarios, and a few hundred random student sessions,
# through the runner.
cmake --preset asan
cmake --build --preset asan -j "$(nproc)" --target dremlo-script dremlo-sessions
ctest --preset asan -j "$(nproc)" -R '^(de_DE\.)?(scenario|refused|sessions)\.'

# Every libFuzzer target for a minute.
cmake --preset fuzz
cmake --build --preset fuzz -j "$(nproc)" --target dremlo_fuzz
ctest --preset fuzz -j "$(nproc)"
