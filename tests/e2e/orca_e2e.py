#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The reader with a real screen reader: Orca, speaking through
speech-dispatcher and espeak-ng into a null sound device, on a private X
server with openbox, a private session bus and a private home.

The keyboard drives the program as a blind reader would, and Orca's debug log
says what it spoke: the name of each control the Tab key reaches, the header
and the count after a sura, a word and a search, the first entry after a
dictionary letter, one row of the result pane under flat review, and the
window's title; in the word tree, a node, its opening and where-am-I on the
node below it; in the dictionary pane, the blank line between two entries. Orca
that never comes up fails the test, saying so.

Orca and the reader run in Turkish (tr_TR.UTF-8) with espeak-ng's Turkish
voice, as a Turkish reader hears them: Orca's own words (role, state, "blank")
are Turkish, the program's texts are its own. A machine without that locale
fails the test, saying so (scripts/setup.sh generates it).
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from run_e2e import Failed, Session, data_folder, drive, finish, parse_args, poll, tools_missing

NULL_SOUND = 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n'

# The locale Orca and the reader run in; Orca takes its words and the language
# of its voice from it.
LOCALE = "tr_TR.UTF-8"
VOICE_LANGUAGE = "tr"

# Orca 43.1's own words as it speaks them in Turkish, from its catalogue
# (orca.mo) and AT-SPI's role names (at-spi2-core.mo) on Debian 12, by the
# English word they translate. Turkish has one word, "boşluk", for both an
# empty line ("blank") and the space character ("space"); a line holding only
# a space is still told apart, as Orca's log then holds the space itself.
ORCA_WORDS = {
    "Screen reader on.": "Ekran okuyucusu açık.",
    "frame": "çerçeve",
    "tree": "ağaç",
    "selected": "seçili",  # a radio button's states
    "not selected": "seçili değil",
    "expanded": "genişletilmiş",
    "blank": "boşluk",
    "white space": "beyaz boşluk",
}


def said(english):
    """Orca's word for english in the locale the harness runs it in."""
    return ORCA_WORDS[english]


def locale_missing():
    """Says so when the system lacks LOCALE; true then."""
    names = subprocess.run(["locale", "-a"], capture_output=True, timeout=20).stdout.decode(errors="replace")
    wanted = LOCALE.lower().replace("utf-8", "utf8")
    if any(name.lower().replace("utf-8", "utf8") == wanted for name in names.split()):
        return False
    print(f"the locale {LOCALE} is missing, so Orca would not speak Turkish (scripts/setup.sh generates it)")
    return True


class Speech:
    """Orca's SPEECH OUTPUT lines, read from its debug log as they come."""

    def __init__(self, path):
        self.path = path
        self.seen = 0  # lines already handed out by since()

    def text(self):
        try:
            with open(self.path, "rb") as log:
                return log.read().decode(errors="replace").replace("\r", "")
        except FileNotFoundError:
            return ""

    def lines(self):
        # A spoken text may hold line breaks.
        text = self.text()
        return [m.group(1) for m in re.finditer(r"SPEECH OUTPUT: '(.*?)'\s*\[?\{", text, re.S)]

    def languages(self):
        """The languages of the voice each utterance went out in, as Orca
        logs them: (Orca's, speech-dispatcher's)."""
        return re.findall(r"^\s*ORCA rate .*?, language (\S*), .*\n\s*SD rate .*?, language (\S*)\s*$",
                          self.text(), re.M)

    def mark(self):
        self.seen = len(self.lines())

    def since(self):
        return self.lines()[self.seen:]

    def wait_for(self, what, test, timeout=20):
        """Waits until one spoken line since the mark passes test; gives it."""
        def spoken():
            return next((line for line in self.since() if test(line)), None)
        try:
            return poll(what, spoken, timeout=timeout, interval=0.2)
        except Failed:
            raise Failed(f"Orca did not speak {what}; it spoke {self.since()}")


def private_home(work):
    home = os.path.join(work, "home")
    config = os.path.join(home, ".config", "speech-dispatcher")
    shutil.copytree("/etc/speech-dispatcher", config, symlinks=True)
    # espeak-ng's voice in the harness's language, into a null sound device.
    with open(os.path.join(config, "speechd.conf"), "a") as conf:
        conf.write('\nAudioOutputMethod "alsa"\nAudioALSADevice "null"\n'
                   'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\nDefaultModule espeak-ng\n'
                   f'DefaultLanguage "{VOICE_LANGUAGE}"\n')
    with open(os.path.join(home, ".asoundrc"), "w") as asound:
        asound.write(NULL_SOUND)
    return home


def start(session):
    if locale_missing():
        raise Failed(f"no locale {LOCALE} on this machine")
    work = session.work
    home = private_home(work)
    env = session.env
    env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local", "share"),
               XDG_CACHE_HOME=os.path.join(home, ".cache"), GSETTINGS_BACKEND="memory",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", NO_AT_BRIDGE="0",
               LANG=LOCALE, LC_ALL=LOCALE, LANGUAGE=VOICE_LANGUAGE)
    # A private session bus: the accessibility bus and speech-dispatcher hang on it.
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env=env,
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    session.helpers.append(bus)
    address = bus.stdout.readline().decode().strip()
    if not address:
        raise Failed("the private session bus did not start")
    env["DBUS_SESSION_BUS_ADDRESS"] = address
    session.start_helper(["openbox", "--sm-disable"], log="openbox.log")
    session.start_helper(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], log="at-spi.log")
    session.start_helper(["speech-dispatcher", "-s", "-t", "0"], log="speech-dispatcher.log")
    # Orca writes its debug log through a terminal, so that it is not buffered.
    session.orca_log = os.path.join(work, "orca.log")
    orca = session.start_helper(["script", "-q", "-f", "-c", "orca --debug-file=/dev/tty", session.orca_log],
                                env=alone_on_the_machine(env, work), log="orca-stdout.log")
    session.speech = Speech(session.orca_log)
    on = said("Screen reader on.").rstrip(".")

    def is_on():
        return any(on in line for line in session.speech.since())
    try:
        poll("Orca to be on", lambda: is_on() or orca.poll() is not None, timeout=90, interval=0.2)
    except Failed:
        raise Failed(f"Orca did not speak that it is on; it spoke {session.speech.since()}")
    if not is_on():  # Orca ended: its own words, not its debug lines, say why
        with open(os.path.join(work, "orca-stdout.log"), errors="replace") as out:
            words = [line.strip() for line in out if line.strip() and not re.match(r"\d\d:\d\d:\d\d\.\d+ - ", line)]
        raise Failed(f"Orca ended before it was on, saying {' '.join(words[-3:])!r}")
    expect_voice(session.speech)
    # Orca's review keys are those of the keypad with Num Lock off.
    numlock_off(session)
    session.start_reader()


def alone_on_the_machine(env, work):
    """Orca's environment, where it sees no other Orca. It refuses to start
    beside any Orca of the same user on the machine (it asks pgrep), even one
    of another test's private session, so it is given a pgrep that finds none
    of them."""
    folder = os.path.join(work, "bin")
    os.makedirs(folder, exist_ok=True)
    pgrep = os.path.join(folder, "pgrep")
    real = shutil.which("pgrep", path=env.get("PATH")) or "/usr/bin/pgrep"
    with open(pgrep, "w") as script:
        script.write(f'#!/bin/sh\ncase " $* " in *" -x orca "*) exit 1 ;; esac\nexec {real} "$@"\n')
    os.chmod(pgrep, 0o755)
    return dict(env, PATH=folder + os.pathsep + env.get("PATH", os.defpath))


def expect_voice(speech):
    """Orca speaks every utterance so far with the Turkish voice: both it and
    speech-dispatcher say so. Gives the languages."""
    languages = poll("the language of Orca's voice", speech.languages, timeout=10, interval=0.2)
    for orca, dispatcher in languages:
        if orca != VOICE_LANGUAGE or dispatcher.split("-")[0] != VOICE_LANGUAGE:
            raise Failed(f"Orca spoke in {orca!r} through speech-dispatcher's {dispatcher!r}, "
                         f"not in {VOICE_LANGUAGE!r}")
    return languages[0]


def numlock_off(session):
    state = session.run_text(["xset", "q"])
    if re.search(r"Num Lock:\s+on", state):
        session.xdo("key", "Num_Lock")


def key(s, *keys, pause=0.6):
    for k in keys:
        s.xdo("key", k)
        time.sleep(pause)


def expect_spoken(s, what, text, timeout=20):
    """Waits for Orca to speak a line holding text."""
    return s.speech.wait_for(f"{what} ({text!r})", lambda line: text in line, timeout=timeout)


def header_and_count(s, *command):
    records = s.query(*command)
    header = next((r[1] for r in records if r[0] == "header" and len(r) > 1), "")
    count = next((r[1] for r in records if r[0] == "count" and len(r) > 1), "")
    return header, count


def scenario(s):
    s.window("Velmira")
    heard = {}
    # The window comes up as a frame, with the focus in the sura list.
    heard["window"] = expect_spoken(s, "the window", f"Velmira {said('frame')}", timeout=45)
    heard["list"] = expect_spoken(s, "the sura list", "Sureler", timeout=20)

    # The controls by Tab: the pane, the search box and the buttons.
    names = ["Sonuçlar", "Hızlı Arama", "Sureler", "Kelimeler", "Konular", "Ara", "Sözlük", "Kapat"]
    spoken_names = []
    for name in names:
        s.speech.mark()
        key(s, "Tab", pause=0.1)
        spoken_names.append(s.speech.wait_for(f"the name of {name}", lambda line: line.startswith(name)))
    heard["controls"] = spoken_names
    key(s, "Tab")  # back to the sura list

    # A sura, chosen with the arrow keys in the list.
    header, count = header_and_count(s, "sura", "2")
    s.speech.mark()
    key(s, "Home", "Down")
    heard["sura"] = expect_spoken(s, "the sura's header and count", f"{header}, {count}")

    # The pane by flat review: the current line holds the first verse's first
    # row (beside whatever else is on that row of the screen), not the next verse.
    focus_pane(s)
    verses = s.expected_pane("sura", "2")
    s.speech.mark()
    key(s, "KP_Up")
    heard["review"] = s.speech.wait_for(
        "the review of the current line", lambda line: verses[0][:15] in line and verses[1][:15] not in line)

    # A word: Kelimeler, the first heading opened, its first word looked up.
    s.speech.mark()
    focus_named(s, "Kelimeler")
    key(s, "space")
    heard["button down"] = s.speech.wait_for(
        f"the button going down ({said('selected')!r})",
        lambda line: said("selected") in line and said("not selected") not in line)
    focus_until(s, "the word tree", lambda line: said("tree") in line.lower())
    nodes = [r for r in s.query("outline", "tre1") if r[0] == "node"]
    word = nodes[1][3]
    header, count = header_and_count(s, "word", word)
    # The heading by the arrow key, opened by Right, then its first word and
    # where-am-I (KP_Enter) on it: the node, never the header the tree hides
    # (its label "1").
    heading = nodes[0][3]
    s.speech.mark()
    key(s, "Down")
    heard["tree node"] = s.speech.wait_for(f"the heading {heading!r}", lambda line: line.startswith(heading))
    s.speech.mark()
    key(s, "Right")
    heard["branch opened"] = expect_spoken(s, "the heading opening", said("expanded"))
    key(s, "Down")
    s.speech.mark()
    key(s, "KP_Enter")
    s.speech.wait_for("where-am-I on the word", lambda line: line.startswith(word))
    time.sleep(1)
    spoken = s.speech.since()
    heard["where am I"] = " ".join(spoken)
    if any(line.strip(" .") == "1" for line in spoken):
        raise Failed(f"where-am-I on {word!r} read the hidden header: {spoken}")
    s.speech.mark()
    key(s, "Return")
    heard["word"] = expect_spoken(s, "the word's header and count", f"{header}, {count}")

    # A search from the search box.
    word = next(w for w in ("rahmet", "satır", "deniz") if s.expected_pane("search", w))
    header, count = header_and_count(s, "search", word)
    focus_named(s, "Hızlı Arama")
    s.xdo("type", "--delay", "40", word)
    s.speech.mark()
    key(s, "Return")
    heard["search"] = expect_spoken(s, "the search's header and count", f"{header}, {count}")

    # The window's title (Orca's Insert+KP_Enter).
    heard["title"] = title(s, "Velmira")

    # The dictionary: a letter, and its first entry.
    focus_named(s, "Sözlük")
    s.speech.mark()
    key(s, "space")
    s.window("Sözlük")
    expect_spoken(s, "the dictionary's letter tree", "Harfler")
    letters = [r[3] for r in s.query("outline", "tre3") if r[0] == "node"]
    first_entry = s.expected_pane("letter", letters[0])[0]
    s.speech.mark()
    key(s, "Down", "Home", "Return")
    heard["letter"] = expect_spoken(s, "the letter's first entry", first_entry[:30])
    heard["dictionary title"] = title(s, "Sözlük")
    heard["blank line"] = blank_line(s)
    key(s, "Escape")

    heard["voice"] = "Orca %s, speech-dispatcher %s" % expect_voice(s.speech)

    for what, line in heard.items():
        print(f"Orca spoke, {what}: {line}")


def blank_line(s):
    """The entries pane row by row with the Down key, from its top to the
    blank line after an entry, which Orca must call blank, not a space. (Flat
    review would read the letter tree's node on the same row with it.)"""
    focus_named(s, "Sözlük")
    key(s, "ctrl+Home")
    for _ in range(12):
        s.speech.mark()
        key(s, "Down")
        line = s.speech.wait_for("the next row", lambda line: True)
        if line.strip(" .") == said("blank"):
            return line
        if not line.strip() or line.strip(" .") in ("space", "white space", said("white space")):
            raise Failed(f"the blank line was read as {line!r}")
    raise Failed(f"no blank line among the first rows; Orca spoke {s.speech.since()}")


def title(s, expected):
    """Orca's window-title command (Insert+KP_Enter); a busy Orca may miss the
    keys, so they are given again a few times."""
    for attempt in range(4):
        time.sleep(1)
        s.speech.mark()
        s.xdo("keydown", "Insert")
        time.sleep(0.1)
        s.xdo("key", "KP_Enter")
        time.sleep(0.1)
        s.xdo("keyup", "Insert")
        try:
            return s.speech.wait_for("the window title", lambda line: line.strip(" .") == expected, timeout=8)
        except Failed:
            if attempt == 3:
                raise


def focus_named(s, name, limit=16):
    """Tabs until Orca names the control."""
    focus_until(s, name, lambda line: line.startswith(name), limit)


def focus_until(s, what, test, limit=16):
    """Tabs until Orca speaks a line that passes test."""
    for _ in range(limit):
        s.speech.mark()
        key(s, "Tab", pause=0.2)
        try:
            s.speech.wait_for(what, test, timeout=4)
            return
        except Failed:
            continue
    raise Failed(f"Tab never reached {what}; Orca spoke {s.speech.since()}")


def focus_pane(s):
    focus_named(s, "Sonuçlar")


ORCA_TOOLS = ("Xvfb", "xdotool", "xset", "openbox", "orca", "speech-dispatcher", "espeak-ng", "script", "pgrep",
              "dbus-daemon", "/usr/libexec/at-spi-bus-launcher", "xdpyinfo", "import", "convert")


def run_beside_orca(scenario, name, passed, begin=None):
    """A screen reader test's whole run: the scenario on a private display with
    Orca started by begin (start by default); the test's exit status, with
    passed as its last line when it passes."""
    args = parse_args()
    if tools_missing(ORCA_TOOLS):
        return 1
    work = tempfile.mkdtemp(prefix=f"velmira-{name}-")
    Session.run_text = lambda self, cmd: subprocess.run(cmd, env=self.env, capture_output=True,
                                                        timeout=20).stdout.decode()
    failure = drive(Session(args, data_folder(args.source), work), scenario, begin or start)
    # Sockets cannot be copied with the logs of a failed run.
    shutil.rmtree(os.path.join(work, "runtime"), ignore_errors=True)
    return finish(work, args.output, failure, passed)


def main():
    return run_beside_orca(scenario, "orca",
                           "Orca spoke the controls' names, the header and count after a sura, a word and a search, a "
                           "tree node and its opening, where-am-I on a node, a dictionary letter's first entry and the blank "
                           "line after it, one row of the pane by flat review and both windows' titles")


if __name__ == "__main__":
    sys.exit(main())
