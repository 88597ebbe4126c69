#!/usr/bin/env bash
# The desktop lane: the built program as a user runs it, under a real X server (Xvfb) with a
# window manager (openbox), driven with real key presses and clicks through xdotool. What it did
# is read from what it leaves on disk (the catalog file, the previews folder), never from its
# insides. Every wait is on something the program writes or shows (a file, a window title); no
# step sleeps for a fixed time.
#
#   desktop_lane.sh PROGRAM MAKE_DESIGNS
#
# Exit status: 0 passed, 1 failed, 77 skipped (no X server, window manager or xdotool here).
set -uo pipefail

program="$1"
make_designs="$2"
readonly kDesigns=12
# Enough designs for a recount of the whole selection per design to hold the window for
# seconds, few enough for a debug build to import them in well under a minute.
readonly kManyDesigns=3000
readonly kOrganization="Parvane"

skip() {
    echo "SKIP: desktop lane: $*"
    exit 77
}
for tool in Xvfb openbox xdotool; do
    command -v "$tool" >/dev/null 2>&1 \
        || skip "$tool is not installed (Debian packages xvfb, openbox and xdotool)"
done

work="$(mktemp -d "${TMPDIR:-/tmp}/qy-desktop.XXXXXX")"
xvfb_pid=""
wm_pid=""
app_pid=""
cleanup() {
    local pid
    for pid in "$app_pid" "$wm_pid" "$xvfb_pid"; do
        [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT

shot() {
    # A picture of the screen for a failure, kept beside the test's output.
    if command -v import >/dev/null 2>&1; then
        import -window root "$PWD/desktop-lane-$1.png" 2>/dev/null \
            && echo "screen: $PWD/desktop-lane-$1.png"
    fi
}
fail() {
    echo "FAIL: $*"
    shot failure
    if [ -s "$work/openbox.log" ]; then
        echo "--- window manager output (last lines)"
        tail -n 20 "$work/openbox.log"
    fi
    if [ -f "$work/program.log" ]; then
        echo "--- program output (last lines)"
        tail -n 30 "$work/program.log"
    fi
    exit 1
}
step() { echo "-- $*"; }

# wait_for SECONDS WHAT COMMAND...: until the command succeeds; polls every 50 ms.
wait_for() {
    local limit="$1" what="$2"
    shift 2
    local end=$((SECONDS + limit))
    until "$@"; do
        [ "$SECONDS" -lt "$end" ] || fail "no $what after ${limit}s"
        sleep 0.05
    done
}

# within MILLISECONDS WHAT COMMAND...: as wait_for, for waits that must end within a bound
# that whole seconds cannot express; polls as often as the command allows.
within() {
    local limit="$1" what="$2"
    shift 2
    local start now
    start="$(date +%s%N)"
    until "$@"; do
        now="$(date +%s%N)"
        [ $(((now - start) / 1000000)) -lt "$limit" ] || fail "no $what within ${limit} ms"
    done
    now="$(date +%s%N)"
    echo "   $what after $(((now - start) / 1000000)) ms"
}

# ---- the X server and the window manager ----
# Xvfb picks a free display itself and writes its number into the pipe.
mkfifo "$work/displayfd"
exec 4<>"$work/displayfd"
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$work/displayfd" \
    >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
display=""
read -r -t 20 -u 4 display || true
[ -n "$display" ] || skip "no X server could start here: $(tail -n 3 "$work/xvfb.log")"
export DISPLAY=":$display"

# use_home FOLDER: a throw-away home for the program, and where it keeps its catalog there.
use_home() {
    local home="$1"
    mkdir -p "$home/config" "$home/data" "$home/cache" "$home/tmp" "$home/runtime"
    chmod 700 "$home/runtime"
    export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data"
    export XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime" TMPDIR="$home/tmp"
    data="$XDG_DATA_HOME/$kOrganization/QuilloryOrganizer"
    catalog="$data/quillory-organizer.qkl"
    previews="$data/previews"
}
use_home "$work/home"
unset PVW_TEST_SETTINGS_INI PVW_LOG_FILE SESSION_MANAGER
# The test environment runs everything offscreen; this program is to meet the real server.
export QT_QPA_PLATFORM=xcb

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
wm_ready() { xdotool get_num_desktops >/dev/null 2>&1; }
# A bound for a failure only: a machine busy with the rest of the suite can take its time.
wait_for 60 "window manager" wm_ready

designs="$work/designs"
"$make_designs" "$designs" "$kDesigns" || fail "the designs could not be written"

# ---- the program ----
# Places in the main window (relative to it) for the clicks; the window opens at 1024 x 700.
readonly kSearchField="532 95"
readonly kFirstTile="329 234"
readonly kSecondTile="569 234"
readonly kTagField="872 315"
# The first tag of the tags box's list and the box's Remove tag button, once the import has
# ended and the status bar's progress is gone.
readonly kFirstTagRow="53 333"
readonly kRemoveTagButton="114 276"

window=""
# The program's windows carry their titles in _NET_WM_NAME only, so they are matched here.
find_window() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$app_pid" '' 2>/dev/null); do
        if xdotool getwindowname "$w" 2>/dev/null | grep -Eq -- "$1"; then
            echo "$w"
            return 0
        fi
    done
    return 1
}
# The main window is the active one of that title that is wider than the splash screen.
main_window_active() {
    local w
    w="$(xdotool getactivewindow 2>/dev/null)" || return 1
    [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "QuilloryOrganizer" ] || return 1
    xdotool getwindowgeometry "$w" 2>/dev/null | grep -Eq 'Geometry: [0-9]{4}x' || return 1
    window="$w"
}
dialog_shown() { find_window "$1" >/dev/null; }
# Windows of the program that carry its name: the main window, and besides it an untitled
# one such as a message box or an open menu.
named_windows() {
    xdotool search --onlyvisible --pid "$app_pid" --name '^QuilloryOrganizer$' 2>/dev/null | wc -l
}
second_window_shown() { [ "$(named_windows)" -ge 2 ]; }
second_window_gone() { [ "$(named_windows)" -lt 2 ]; }
start_program() {
    "$program" >>"$work/program.log" 2>&1 &
    app_pid=$!
    wait_for 30 "active main window" main_window_active
}
program_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
# ends_with STATUS: waits for the program to end and checks how.
ends_with() {
    wait_for 30 "end of the program" program_ended
    local status=0
    wait "$app_pid" || status=$?
    app_pid=""
    [ "$status" -eq "$1" ] || fail "the program ended with status $status instead of $1"
}
preview_count() { find "$previews" -type f -name '*.png' 2>/dev/null | wc -l; }
previews_made() { [ "$(preview_count)" -ge "$1" ]; }
catalog_holds() { grep -q -- "$1" "$catalog" 2>/dev/null; }
catalog_lacks() { ! catalog_holds "$1"; }
# catalog_lines_hold COUNT TEXT: at least COUNT lines of the catalog file hold the text.
catalog_lines_hold() { [ "$(grep -c -- "$2" "$catalog" 2>/dev/null)" -ge "$1" ]; }
click() { xdotool mousemove --window "$window" $1 click 1; }

# add_folder FOLDER
add_folder() {
    step "File > Add folder, the folder typed into the folder dialog"
    xdotool key --clearmodifiers alt+f a
    wait_for 20 "folder dialog" dialog_shown '^Select the folder with your embroidery files'
    xdotool type --delay 5 "$1"
    xdotool key Return
}
# search_and_tag WORD TILE TAG: the search typed, a design picked, the tag typed with Return.
search_and_tag() {
    step "search '$1', pick a design, tag it '$3' with Return"
    wait_for 20 "main window back in front" main_window_active
    click "$kSearchField"
    xdotool key ctrl+a
    xdotool type --delay 5 "$1"
    click "$2"
    click "$kTagField"
    xdotool type --delay 5 "$3"
    xdotool key Return
}
quit_with_ctrl_q() {
    step "Ctrl+Q"
    xdotool key ctrl+q
    ends_with 0
}

# (a) First start: a folder added, previews made, a search typed, a design tagged, Ctrl+Q.
step "(a) first start"
start_program
add_folder "$designs"
wait_for 60 "previews of all designs" previews_made "$kDesigns"
search_and_tag tulip "$kFirstTile" lanetagone
quit_with_ctrl_q
catalog_holds lanetagone || fail "(a) the catalog does not hold the tag after Ctrl+Q"

# (b) The same after a rescan: the keyboard still works once the progress sheet has gone. A new
# design makes the rescan write the catalog, which tells when it has ended.
step "(b) rescan"
start_program
"$make_designs" "$designs/extra" 1 || fail "the extra design could not be written"
xdotool key --clearmodifiers alt+f s
wait_for 30 "rescan finding the new design" catalog_holds "extra/rose-0.pec"
search_and_tag daisy "$kSecondTile" lanetagtwo
quit_with_ctrl_q
catalog_holds lanetagtwo || fail "(b) the catalog does not hold the tag after a rescan"

# (c) SIGTERM while the previews are being made: an orderly end, no verification at the next
# start, the edits kept.
step "(c) SIGTERM during the preview fill"
settings="$XDG_CONFIG_HOME/$kOrganization/QuilloryOrganizer.conf"
rm -rf "$previews"
"$make_designs" "$designs/more" 100 || fail "more designs could not be written"
start_program
xdotool key --clearmodifiers F5
wait_for 30 "first previews" previews_made 1
kill -TERM "$app_pid"
ends_with 0
grep -q '^renderInProgress=true' "$settings" \
    && fail "(c) the crash flag is still set after SIGTERM"
step "next start: no verification, the edits kept"
verification_shown() { dialog_shown '^Verifying design files'; }
"$program" >>"$work/program.log" 2>&1 &
app_pid=$!
end=$((SECONDS + 30))
until main_window_active; do
    [ "$SECONDS" -lt "$end" ] || fail "(c) no main window at the next start"
    verification_shown && fail "(c) the next start verifies the designs as after a crash"
    program_ended && fail "(c) the next start ended early"
    sleep 0.05
done
catalog_holds lanetagone && catalog_holds lanetagtwo || fail "(c) edits lost after SIGTERM"

# (d) kill -9 a few seconds after a tag edit: the tag is in the catalog file already.
step "(d) kill -9 after a tag edit"
search_and_tag lily "$kFirstTile" lanetagthree
wait_for 20 "tag saved without leaving the program" catalog_holds lanetagthree
kill -KILL "$app_pid"
ends_with 137
catalog_holds lanetagthree || fail "(d) the tag is gone after kill -9"

# (e) A tag put on every design of a library of a few thousand, all of them selected, taken
# back with Ctrl+Z and put back with Ctrl+Shift+Z; then removed in the tags box: once the
# question is answered the window takes the next key at once. A
# recount of the whole selection for every changed design held it for seconds. A library of
# its own, so that no earlier tag stands in the tag editor.
step "(e) a tag removed from $kManyDesigns selected designs in the tags box"
use_home "$work/home-many"
"$make_designs" "$work/many" "$kManyDesigns" || fail "the many designs could not be written"
start_program
add_folder "$work/many"
wait_for 120 "the many designs in the catalog" \
    catalog_holds "many/lily-$((kManyDesigns - 1)).pec"
wait_for 180 "previews of all designs" previews_made "$kManyDesigns"
step "select all, tag them all"
click "$kFirstTile"
xdotool key ctrl+a
click "$kTagField"
xdotool type --delay 5 lanemass
xdotool key Return
# Every design's record and the catalog's own list.
wait_for 30 "the tag on every design in the catalog" \
    catalog_lines_hold $((kManyDesigns + 1)) "lanemass"
step "Ctrl+Z in the emptied tag field takes the tag back from every design"
xdotool key ctrl+z
wait_for 30 "the tag gone from the catalog after Ctrl+Z" catalog_lacks lanemass
step "Ctrl+Shift+Z puts it back on every design"
xdotool key ctrl+shift+z
wait_for 30 "the tag on every design again after Ctrl+Shift+Z" \
    catalog_lines_hold $((kManyDesigns + 1)) "lanemass"
step "remove the tag in the tags box, answer Yes, then open the Edit menu"
click "$kFirstTagRow"
click "$kRemoveTagButton"
wait_for 20 "question about removing the tag" second_window_shown
xdotool key y
within 1000 "end of the question after Yes" second_window_gone
xdotool key --clearmodifiers alt+e
within 1000 "Edit menu after the removal" second_window_shown
xdotool key Escape
wait_for 30 "the removal in the catalog" catalog_lacks lanemass
quit_with_ctrl_q

echo "PASS: desktop lane"
