#!/usr/bin/env bash
# Checks the format of every source, then runs clang-tidy over the game and its tools. Needs the release preset to be
# configured. An argument narrows clang-tidy to the batches whose path matches it, such as src_battle.
set -euo pipefail
cd "$(dirname "$0")/.."

find src tests tools \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 clang-format --dry-run --Werror

sed -n 's/^ *"file": "\(.*\)",\?$/\1/p' build/release/compile_commands.json | grep -v '/tests/' | grep -E "${1:-.}" |
    xargs -d '\n' -n 1 -P "$(nproc)" clang-tidy -p build/release --config-file=.clang-tidy --quiet \
        --extra-arg=-Wno-error --extra-arg=-Wno-unknown-warning-option 2> >(grep -v 'warnings\? generated' >&2)
echo "Format and clang-tidy are clean."
