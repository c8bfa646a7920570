#!/usr/bin/env bash
# Installs what is missing, builds Dremlo (release preset) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)"

program=build/release/app/dremlo
if [ -z "${DISPLAY:-}" ]; then
  cat <<'NOTE'
No display found: Dremlo now runs in a virtual X display (xvfb-run), where nobody can see it.
To see its windows, run this script from a desktop session, or log in with `ssh -X` so that
DISPLAY is set. Press Ctrl+C to stop it.
NOTE
  exec xvfb-run -a "$program"
fi
exec "$program"
