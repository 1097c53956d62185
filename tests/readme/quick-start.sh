#!/usr/bin/env bash
# Runs the README's quick start as written where it can: each command it
# shows must exist, each option it names must be one the program takes, and
# the commands that need no window run, in order, on a small instrument made
# here (an SFZ file and its two WAV files), each ending done (0) or done with
# a report (1).
#
#   quick-start.sh SOURCE_FOLDER QUORVEL WORK_FOLDER
#
# A missing tool skips it (exit 77), or fails it in CI and under scripts/test.
set -euo pipefail
readonly source=$(realpath "$1") program=$(realpath "$2") work=$3

source "$source/tests/support/require-tools.sh"
require_tools sox awk

fail() { echo "FAILED: $*" >&2; exit 1; }

# The quick start's command lines: its indented lines, comments cut off.
commands=$(awk '/^## /{inside = ($0 == "## Quick start")} inside && /^    [^ ]/' "$source/README.md" |
    sed -e 's/^    //' -e 's/  *#.*$//')
[[ -n $commands ]] || fail "the README has no commands in its quick start"

help=$("$program" --help) || fail "quorvel --help failed"
rm -rf "$work"
mkdir -p "$work/Stick"
cd "$work"
printf '%s\n' '<region> sample=low.wav lokey=0 hikey=59 pitch_keycenter=48' \
    '<region> sample=high.wav lokey=60 hikey=127 pitch_keycenter=72' >Piano.sfz
sox -n -r 44100 -b 16 low.wav synth 0.2 sine 131
sox -n -r 44100 -b 16 high.wav synth 0.2 sine 523

while IFS= read -r line; do
    # "a && b" runs both, each checked.
    while IFS= read -r command; do
        read -ra words <<<"$command"
        case ${words[0]} in
        scripts/start)
            [[ -x $source/scripts/start ]] || fail "scripts/start is not there"
            grep -q 'build-app' "$source/scripts/start" || fail "scripts/start does not build into build-app/"
            ;;
        mkdir) mkdir -p "${words[@]:1}" ;;
        quorvel | build-app/quorvel)
            for word in "${words[@]:1}"; do
                [[ $word != --* ]] && continue
                grep -qE -- "(^|[ ,])$word([ =<,]|$)" <<<"$help" ||
                    fail "the program takes no option $word (from: $command)"
            done
            # Without an option the command opens a window: only its options are checked.
            [[ $command == *--* ]] || continue
            status=0
            "$program" "${words[@]:1}" >"$work/out.log" 2>&1 || status=$?
            ((status <= 1)) || fail "\"$command\" ended with status $status: $(cat "$work/out.log")"
            echo "ran: $command (status $status)"
            ;;
        *) fail "the quick start shows a command this test does not know: $command" ;;
        esac
    done < <(sed 's/ *&& */\n/g' <<<"$line")
done <<<"$commands"

ls Stick/*.MSP >/dev/null 2>&1 || fail "the quick start's export left no kit in Stick"
echo "the quick start's commands ran"
