#!/usr/bin/env bash
# Installs the built game into a temporary prefix, starts the installed binary from another
# folder (it must find its assets from its own place) and validates the desktop files when the
# validators are on the machine. Usage: check_install.sh BUILD_DIR
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
elsewhere="$(mktemp -d)"
trap 'rm -rf "$prefix" "$elsewhere"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
cd "$elsewhere"
"$prefix/bin/holdline" --version | grep -q '^holdline '
test -d "$prefix/share/holdline/assets/sprites"
test ! -e "$prefix/share/holdline/assets/CMakeFiles"
# A battle plays through the installed assets (its data folder in the temporary one).
"$prefix/bin/holdline" simulate --level 1 --data-dir "$elsewhere/data" | grep -q '"result":"victory"'

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/holdline.desktop"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --explain "$prefix/share/metainfo/io.holdline.Holdline.metainfo.xml"
fi
test -f "$prefix/share/icons/hicolor/scalable/apps/holdline.svg"
echo "installed, started from another folder, and valid"
