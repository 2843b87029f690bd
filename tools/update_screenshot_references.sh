#!/bin/sh
# Rewrites the reviewed pictures under tests/references from the current build: run it after a
# change of look that is meant, then look at every changed picture before committing it.
# Usage: tools/update_screenshot_references.sh [build folder, default build]
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" -j"$(nproc)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy HOLDLINE_UPDATE_REFERENCES=1
for suite in battle menus; do
  "$build/bin/${suite}_tests" --gtest_filter='*Screenshot*' --gtest_brief=1
done
git status --short tests/references
