#!/usr/bin/env bash
# The sounds for real, with "Sons" on in the settings file: the program under Xvfb plays a move,
# the computer's answer and a Space on a link refused, then quits with Ctrl+Q.
# First run: no sound server and no sound device. The sound library is loaded and tries its
# drivers, and the program says nothing, plays on at once and ends with status 0.
# Second run: a PulseAudio server of the test's own with a null sink. Each sound is played there:
# the server sees a stream for each, from a client that names the game, and what the sink plays
# is not silence.
set -euo pipefail
program=$1

name=sounds
tools=(pulseaudio pactl parec sox)
source "$(dirname "$0")/xvfb.sh"

mkdir -p "$XDG_CONFIG_HOME/trivonnes"
printf '[sound]\non=true\n' > "$XDG_CONFIG_HOME/trivonnes/trivonnes.conf"
# No sound server but the test's own: a runtime folder of the test's, no server named in the
# environment or on the X server, and none started on demand. No ALSA card either: a
# configuration that defines no device.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset PULSE_SERVER PULSE_SINK
export PULSE_RUNTIME_PATH="$XDG_RUNTIME_DIR/pulse"
printf 'autospawn = no\n' > "$work/client.conf"
export PULSE_CLIENTCONFIG="$work/client.conf"
printf 'pcm.!default { type hw card 99 }\nctl.!default { type hw card 99 }\n' > "$work/asound.conf"
export ALSA_CONFIG_PATH="$work/asound.conf"

# Under LeakSanitizer, the count of suppressions used would be the program's only words.
export LSAN_OPTIONS="$LSAN_OPTIONS:print_suppressions=0"

board_pixel() { pixel "$1" $(($2 + board_top)); }
blue_pixels() {
    convert "$work/shot.png" -crop "474x415+0+$board_top" +repage -fill black +opaque "#0000FF" \
        -fill white -opaque "#0000FF" -format "%[fx:round(mean*w*h)]" info:
}
board_drawn() { shot && [[ $(board_pixel 20 40) == 255,0,0 ]]; }
previewed() { shot && [[ $(board_pixel 20 30) == 0,0,0 ]]; }
answered() { shot && [[ $(board_pixel 20 30) == 255,0,0 ]] && (($(blue_pixels) > blue_before + 60)); }
# How often the program has opened the sound library's PulseAudio driver, as the dynamic
# linker's log of the first run says: the library opens it for each sound, and lets it go again
# when there is no server to play on.
driver_tries() { cat "$work"/linker.* 2> /dev/null | grep -c "file=.*libcanberra-pulse\.so.*dynamically loaded" || true; }

# A move, the computer's answer, Space on the link just placed; then Ctrl+Q, which must end the
# program with status 0 and nothing said.
play() {
    start_program
    xdotool mousemove --window "$window" 292 36 click 1
    poll 10 board_drawn || fail "$1: no board within 10 s of a press on Nouvelle partie"
    blue_before=$(blue_pixels)
    xdotool mousemove --window "$window" 20 $((20 + board_top))
    poll 5 previewed || fail "$1: no preview on the crossing (1, 1) within 5 s"
    xdotool click 1
    poll 10 answered || fail "$1: no red link on (1, 1) with a blue answer within 10 s"
    xdotool key space
}
quit() {
    xdotool key ctrl+q
    poll 10 eval '! kill -0 "$pid" 2> /dev/null' || fail "$1: Ctrl+Q did not end the program within 10 s"
    local status=0
    wait "$pid" || status=$?
    [[ $status -eq 0 ]] || fail "$1: exit status $status: $(cat "$work/program.log")"
    [[ ! -s $work/program.log ]] || fail "$1: the program said: $(cat "$work/program.log")"
}

export LD_DEBUG=files LD_DEBUG_OUTPUT="$work/linker"
play "no sound device"
unset LD_DEBUG LD_DEBUG_OUTPUT
# Once for each of the three sounds, on the sound thread.
poll 10 eval '(($(driver_tries) >= 3))' ||
    fail "no sound device: the sound library was tried $(driver_tries) times for three sounds"
quit "no sound device"

# A server of the test's own, its sink a null one; whatever the game plays goes nowhere.
mkdir -p "$work/home"
HOME="$work/home" pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    --disable-shm=yes -L module-native-protocol-unix -L "module-null-sink sink_name=quiet" \
    > "$work/pulseaudio.log" 2>&1 &
pids+=($!)
poll 10 pactl info > /dev/null 2>&1 || fail "PulseAudio did not start within 10 s: $(cat "$work/pulseaudio.log")"
pactl subscribe > "$work/events" 2>&1 &
pids+=($!)
# Subscribed once it sees a client of its own come.
subscribed() { pactl info > /dev/null 2>&1 && grep -q "'new' on client" "$work/events"; }
poll 5 subscribed || fail "pactl subscribe saw nothing within 5 s: $(cat "$work/events")"
# What the sink plays, as the samples of one channel, from before the game starts.
parec -d quiet.monitor --latency-msec=50 --raw --format=s16le --channels=1 --rate=8000 \
    > "$work/heard.raw" 2> "$work/parec.log" &
pids+=($!)
poll 5 grep -q "'new' on source-output" "$work/events" || fail "parec did not start within 5 s"

streams() { grep -c "'new' on sink-input" "$work/events" || true; }
loudest() {
    sox -t raw -r 8000 -e signed -b 16 -c 1 "$work/heard.raw" -n stat 2>&1 |
        sed -n 's/^Maximum amplitude: *//p'
}
play "a null sink"
poll 10 eval '(($(streams) >= 3))' || fail "a null sink: $(streams) streams for three sounds"
pactl list clients | grep -q 'application.name = "Le jeu des trivonnes"' ||
    fail "a null sink: no client names the game: $(pactl list clients)"
poll 5 eval '[[ $(loudest) != 0.000000 && -n $(loudest) ]]' ||
    fail "a null sink: only silence was played (loudest $(loudest), $(stat -c %s "$work/heard.raw") bytes)"
quit "a null sink"
echo "sounds: no sound device, nothing said; on a null sink, $(streams) streams, loudest $(loudest)"
