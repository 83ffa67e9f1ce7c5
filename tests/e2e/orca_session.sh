# Sourced by the tests that play the program while Orca itself listens: a private Xvfb server
# with Openbox (xvfb.sh), a private D-Bus session, Orca speaking French through
# speech-dispatcher, whose output module is a stand-in synthesizer that logs each text it is
# given and takes as long as a real voice to say it. Set `name`, `here` (this folder) and `tools`
# (the commands the test needs besides these) first; orca_settings writes Orca's settings before
# run_in_session.
tools+=(openbox dbus-run-session dbus-daemon speech-dispatcher espeak-ng soxi xprop xmessage
    localedef /usr/bin/python3)
source "$here/xvfb.sh"
/usr/bin/python3 -c 'import orca.orca_platform' 2> /dev/null || { echo "$name: Orca is missing"; exit 77; }
[[ -e /usr/share/dbus-1/services/org.a11y.Bus.service ]] ||
    { echo "$name: at-spi2-core is missing"; exit 77; }
[[ -e /usr/lib/speech-dispatcher-modules/sd_generic ]] ||
    { echo "$name: the generic output module of speech-dispatcher is missing"; exit 77; }

# Everything of the session in the scratch folder: settings, caches, sockets.
source "$here/../support/private_session.sh"
private_session "$work"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules"
export work

# Every process of this session, speech-dispatcher's included once it has left the process tree,
# carries the runtime folder in its environment: they are ended by pid.
session_cleanup() {
    local pid
    for pid in $(grep -lsF "XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR" /proc/[0-9]*/environ | cut -d/ -f3); do
        [[ $pid != "$$" ]] && kill "$pid" 2> /dev/null || true
    done
    cleanup
}
trap session_cleanup EXIT

# French speech needs the fr_FR.UTF-8 locale; built here when the system lacks it.
if ! locale -a 2> /dev/null | grep -qix 'fr_FR\.utf-\?8'; then
    localedef -i fr_FR -f UTF-8 "$work/locale/fr_FR.UTF-8" 2> /dev/null ||
        { mkdir -p "$work/locale" && localedef -i fr_FR -f UTF-8 "$work/locale/fr_FR.UTF-8"; } ||
        { echo "$name: the fr_FR.UTF-8 locale cannot be built"; exit 77; }
    export LOCPATH="$work/locale"
fi
export LANG=fr_FR.UTF-8 LANGUAGE=fr_FR:fr
unset LC_ALL

# The stand-in synthesizer: "begin TIME TEXT" when a text starts, "end TIME TEXT" once it has been
# said in full. speech-dispatcher kills it when Orca interrupts, so a cut text has no end line.
export SPEECH_LOG="$work/speech.log"
: > "$SPEECH_LOG"
cat > "$work/synth.sh" <<'SYNTH'
#!/usr/bin/env bash
text=$(cat)
wav=$(mktemp "$work/said.XXXXXX.wav")
printf 'begin %s %s\n' "$(date +%s.%N)" "$text" >> "$SPEECH_LOG"
espeak-ng -v fr -s "${1%.*}" --stdin -w "$wav" <<< "$text"
sleep "$(soxi -D "$wav")"
rm -f "$wav"
printf 'end %s %s\n' "$(date +%s.%N)" "$text" >> "$SPEECH_LOG"
SYNTH
chmod +x "$work/synth.sh"
config="$XDG_CONFIG_HOME/speech-dispatcher"
cat > "$config/speechd.conf" <<EOF2
LogLevel 3
LogDir "$work"
SymbolsPreproc "char"
SymbolsPreprocFile "gender-neutral.dic"
SymbolsPreprocFile "font-variants.dic"
SymbolsPreprocFile "symbols.dic"
SymbolsPreprocFile "emojis.dic"
SymbolsPreprocFile "orca.dic"
SymbolsPreprocFile "orca-chars.dic"
AddModule "standin" "sd_generic" "standin.conf"
DefaultModule standin
DefaultLanguage "fr"
# Every module must open an audio output, even one that plays nothing: ALSA's null device.
AudioOutputMethod "alsa"
AudioALSADevice "null"
EOF2
cat > "$config/modules/standin.conf" <<EOF2
GenericExecuteSynth "printf %s \'\$DATA\' | $work/synth.sh \$RATE"
GenericRateAdd 175
GenericRateMultiply 100
AddVoice "fr" "male1" "fr"
DefaultVoice "fr"
GenericLanguage "fr" "fr" "utf-8"
EOF2

openbox --sm-disable > "$work/openbox.log" 2>&1 &
pids+=($!)
poll 10 eval 'xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q "window id"' ||
    fail "Openbox did not start within 10 s: $(cat "$work/openbox.log")"

# Orca's settings, in "$work/orca": its defaults, braille on (true) or off (false) as asked, with
# the display's own cells, and no sounds, which do not change what is spoken.
orca_settings() {
    mkdir -p "$work/orca"
    cat > "$work/orca/user-settings.conf" <<EOF2
{
    "general": {"enableBraille": $1, "enableSound": false, "enableTutorialMessages": false},
    "profiles": {"default": {"profile": ["Default", "default"]}},
    "pronunciations": {},
    "keybindings": {}
}
EOF2
}

# Runs the driver (a Python script of this folder, given its arguments) in a private D-Bus
# session; on failure, shows what the program said and the end of Orca's debug log. Returns the
# driver's status.
run_in_session() {
    local status=0
    # -B: no bytecode beside the scripts in the source tree, which the source package would take.
    dbus-run-session -- /usr/bin/python3 -B "$here/$1" "${@:2}" || status=$?
    if [[ $status -ne 0 ]]; then
        echo "$name: the program said:"
        cat "$work/program.log" 2> /dev/null || true
        echo "$name: the last lines of Orca's debug log:"
        tail -n 60 "$work/orca-debug.log" 2> /dev/null || true
    fi
    return "$status"
}
