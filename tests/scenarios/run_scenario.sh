#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# run_scenario.sh ZYG_REPLAY SCRIPT
# Plays SCRIPT in a fresh temporary folder and compares what zyg-replay prints
# with SCRIPT's .expected file. The folder starts with a copy of image.bmp;
# lines at the top of the script set it up otherwise:
#   #! no-image            start without image.bmp
#   #! copy SRC [DEST]     copy SRC (relative to the script's folder) in
#   #! mkdir DIR           make the folder DIR
#   #! write FILE EXPR     write the bytes of the Perl expression EXPR into FILE:
#                          a string such as "A\r\nB\x80" or pack("d< C a25", ...)
#   #! fifo NAME           make the FIFO (named pipe) NAME
#   #! symlink TARGET NAME make NAME a symbolic link to TARGET (as written)
#   #! dump FILE           after the run, add FILE's bytes to the output in hex
#                          with decimal offsets ("missing" when there is none);
#                          a link is shown with its target, then what it leads to
#   #! file-size-limit KB  zyg-replay cannot write a file beyond KB kibibytes:
#                          its writes fail there as on a full disk
# The folder's path is written @DIR@ in the expected output. When zyg-replay
# exits with another status than 0, its status and error text are compared too
# ("exit: N" and the text after it). When it exits with 0, its error text may
# hold only the lines that allowed_stderr allows.
# With ZYG_UPDATE_SCENARIOS=1 the expected file is rewritten from the output:
# read the difference before committing it.
set -euo pipefail

replay=$1
script=$2
folder=$(cd "$(dirname "$script")" && pwd)
name=$(basename "$script" .zyg-script)
expected="$folder/$name.expected"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run="$work/run"
mkdir "$run"

with_image=yes
dumps=()
size_limit=unlimited
while IFS= read -r line; do
    case "$line" in
    '#! no-image') with_image=no ;;
    '#! copy '*)
        read -r _ _ source target <<<"$line"
        cp -r "$folder/$source" "$run/${target:-$(basename "$source")}"
        ;;
    '#! mkdir '*) mkdir -p "$run/${line#'#! mkdir '}" ;;
    '#! write '*)
        rest=${line#'#! write '}
        perl -e 'my $bytes = eval $ARGV[0]; die $@ if $@; binmode STDOUT; print $bytes' \
            "${rest#* }" >"$run/${rest%% *}"
        ;;
    '#! fifo '*) mkfifo "$run/${line#'#! fifo '}" ;;
    '#! symlink '*)
        read -r _ _ target link <<<"$line"
        ln -s "$target" "$run/$link"
        ;;
    '#! dump '*) dumps+=("${line#'#! dump '}") ;;
    '#! file-size-limit '*) size_limit=${line#'#! file-size-limit '} ;;
    '#!'*)
        echo "scenario $name: unknown set-up line: $line" >&2
        exit 1
        ;;
    esac
done < <(grep '^#!' "$script" || true)
if [ "$with_image" = yes ]; then
    cp "$(dirname "$replay")/image.bmp" "$run/"
fi

status=0
# Past the size limit a write fails with EFBIG instead of ending the process;
# the output goes out through a pipe, which the limit does not reach. The
# user's configuration folder is one of the run's own, never the real one;
# so is the state folder of the kept sheets, "state" in the run's folder,
# which a script may fill (#! mkdir state/zyg-calculette/...).
mkdir "$work/config"
(cd "$run" && ulimit -f "$size_limit" && trap '' XFSZ &&
    XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$run/state" \
        QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} \
        exec "$replay" "$script") \
    2>"$work/stderr" | cat >"$work/stdout" || status=$?
{
    cat "$work/stdout"
    if [ "$status" -ne 0 ]; then
        echo "exit: $status"
        cat "$work/stderr"
    fi
    for dumped in "${dumps[@]}"; do
        if [ -L "$run/$dumped" ]; then
            echo "file $dumped: a link to $(readlink "$run/$dumped")"
        fi
        if [ -f "$run/$dumped" ]; then
            echo "file $dumped: $(stat -L -c %s "$run/$dumped") bytes"
            od -Ad -tx1 -v "$run/$dumped"
        elif [ -d "$run/$dumped" ]; then
            echo "file $dumped: a folder"
        elif [ -p "$run/$dumped" ]; then
            echo "file $dumped: a FIFO"
        else
            echo "file $dumped: missing"
        fi
    done
} | sed "s|$run|@DIR@|g" >"$work/actual"

if [ "${ZYG_UPDATE_SCENARIOS:-0}" = 1 ]; then
    cp "$work/actual" "$expected"
    exit 0
fi
if [ ! -f "$expected" ]; then
    echo "scenario $name: no expected output $expected; it printed:"
    cat "$work/actual"
    exit 1
fi
if ! diff -u --label "$name.expected" --label "$name (actual)" "$expected" "$work/actual"; then
    echo "scenario $name failed: the output differs from $name.expected (diff above)"
    exit 1
fi

# Whatever else zyg-replay writes to its standard error is a warning that the
# program should not give, and fails the scenario: only the offscreen
# platform's own notices, listed in allowed_stderr (one extended regular
# expression a line, matching a whole line), may be there.
if [ "$status" -eq 0 ]; then
    unexpected=$(grep -v -E -x -f "$(dirname "$0")/allowed_stderr" "$work/stderr" || true)
    if [ -n "$unexpected" ]; then
        echo "scenario $name failed: unexpected standard error:"
        echo "$unexpected"
        exit 1
    fi
fi
