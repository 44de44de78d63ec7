#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-packages.sh
cmake --preset release >/dev/null
cmake --build --preset release --target ridgewatch
exec build/release/ridgewatch
