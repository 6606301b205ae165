#!/usr/bin/env bash
# Installs what is missing, checks the style, and builds and tests the release and the sanitizer build, then fuzzes the
# save loaders for a while.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh
scripts/check-style.sh
for preset in release sanitize fuzz; do
    cmake --preset $preset
    cmake --build --preset $preset
    ctest --preset $preset -j "$(nproc)"
done
