#!/usr/bin/env bash
# Installs what is missing, checks the style, and builds and tests both the release and the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh
scripts/check-style.sh
for preset in release sanitize; do
    cmake --preset $preset
    cmake --build --preset $preset
    ctest --preset $preset -j "$(nproc)"
done
