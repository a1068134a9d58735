#!/usr/bin/env bash
# Runs a program on a private headless X server (Qt's xcb platform) with a fresh home, and ends
# the server afterwards.
#
#   on_x_server.sh program [argument...]
#
# Exits 77 (skipped) when Xvfb or xclip is not installed.
set -euo pipefail

tag=$(basename "$1")
# shellcheck source=SCRIPTDIR/../lib/x_session.sh
. "$(dirname "$0")/../lib/x_session.sh"
need Xvfb xclip

x_start -s 640x480
"$@"
