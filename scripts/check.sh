#!/usr/bin/env bash
# Installs what is missing, builds everything (dev preset: warnings are errors) and runs every
# test. Needs no display: the Qt tests use the offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
cmake --preset dev
cmake --build --preset dev -j "$(nproc)"
ctest --preset dev -j "$(nproc)"
