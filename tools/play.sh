#!/usr/bin/env bash
# Starts the game, or says in one sentence why it cannot open a window here.
game="$1"; shift
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${SDL_VIDEODRIVER:-}" != "dummy" ]; then
  echo "Holdline needs a display to open its window; run it on a desktop or under Xvfb (xvfb-run make play)."
  exit 1
fi
exec "$game" "$@"
