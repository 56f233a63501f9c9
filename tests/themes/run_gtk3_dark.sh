#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# run_gtk3_dark.sh XVFB-RUN TEST-PROGRAM: runs the theme tests with the GTK 3
# platform theme in its dark variant on a virtual X screen, in a home of
# their own. Exits 77 (skipped) when xvfb-run is missing; the program skips
# its tests itself when the theme does not load.
xvfb_run=$1
program=$2
if [ ! -x "$xvfb_run" ]; then
    echo "xvfb-run is not installed: the GTK 3 theme is not checked"
    exit 77
fi
# Under the sanitizers the theme's libraries keep memory to the end: their
# leaks are listed in gtk3_leaks.supp.
LSAN_OPTIONS="suppressions=$(dirname "$0")/gtk3_leaks.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export LSAN_OPTIONS
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
env -u QT_STYLE_OVERRIDE HOME="$home" XDG_CONFIG_HOME="$home/.config" \
    QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark ZYG_THEME=gtk3-dark \
    "$xvfb_run" -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$program"
