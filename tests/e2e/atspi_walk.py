"""Reads the running program as a screen reader does, through AT-SPI.

Run with /usr/bin/python3 (Debian's pyatspi) on the display and session bus the
program was started on. It finds the application "pausewell" of the given pid,
checks the names, roles and states of what a screen reader offers, presses
Start through AT-SPI's action interface and listens to the events a screen
reader hears during the routine. Every problem is printed as "FAIL: ..." and
makes the exit status 1; what a screen reader would say is written, a line per
utterance, to the transcript file.

Usage: atspi_walk.py --pid PID --catalogue Catalogue.cpp --link ADDRESS
                     --transcript FILE [--timeout S] [--position-s S] [--tab]
"""

import argparse
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

POSITIONS = 6
PROBLEMS = []


def problem(message):
    PROBLEMS.append(message)
    print("FAIL: " + message, flush=True)


def ok(message):
    print("ok   " + message, flush=True)


def label_text(caption):
    # As the window's label shows a title: "&&" is one "&".
    return caption.replace("&&", "&")


def read_catalogue(path):
    """Title -> instructions, as the program's catalogue writes them."""
    literal = r'"(?:[^"\\]|\\.)*"'
    source = open(path, encoding="utf-8").read()
    # The texts are marked for translation: QT_TRANSLATE_NOOP("Exercise", "...").
    source = re.sub(r'QT_TRANSLATE_NOOP\(\s*"Exercise"\s*,\s*', "", source)
    source = re.sub(r'"\s*\)(\s*[,}])', r'"\1', source)
    entries = re.findall(
        r"\{\s*(" + literal + r")\s*,\s*((?:" + literal + r"\s*)+),\s*(" + literal + r")\s*\}",
        source,
    )
    catalogue = {}
    for title, instructions, _ in entries:
        text = "".join(part[1:-1] for part in re.findall(literal, instructions))
        catalogue[label_text(title[1:-1])] = text
    if len(catalogue) < POSITIONS:
        sys.exit("could not read the catalogue from %s" % path)
    return catalogue


def safe(call, default=None):
    try:
        return call()
    except Exception:  # an object gone while we look at it
        return default


def describe(obj):
    return "%s '%s'" % (safe(obj.getRoleName, "?"), safe(lambda: obj.name, "?"))


def walk(obj, depth=0, out=None):
    out = [] if out is None else out
    out.append((obj, depth))
    for i in range(safe(lambda: obj.childCount, 0)):
        child = safe(lambda: obj.getChildAtIndex(i))
        if child is not None:
            walk(child, depth + 1, out)
    return out


def find_application(pid, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and safe(lambda: app.name) == "pausewell" and \
                    safe(app.get_process_id) == pid:
                if safe(lambda: app.childCount, 0) > 0:
                    return app
        time.sleep(0.1)
    return None


def has_state(obj, state):
    return safe(lambda: obj.getState().contains(state), False)


class Program:
    """The accessible objects of the window, found by what a screen reader sees."""

    def __init__(self, app):
        self.app = app
        self.nodes = walk(app)
        self.window = None
        for i in range(app.childCount):
            child = app.getChildAtIndex(i)
            if child.name == "Pause WELL" and has_state(child, pyatspi.STATE_SHOWING):
                self.window = child

    def by_role(self, role):
        return [obj for obj, _ in self.nodes if safe(obj.getRole) == role]

    def one(self, role, name=None, what=""):
        found = [o for o in self.by_role(role) if name is None or safe(lambda: o.name) == name]
        if len(found) != 1:
            problem("%s: %d objects with role %s%s (tree: %s)" % (
                what, len(found), role, "" if name is None else " named '%s'" % name, self.tree()))
            return None
        return found[0]

    def tree(self):
        return "; ".join("%s%s" % ("." * d, describe(o)) for o, d in self.nodes)


def check_static(program, link):
    """Names, roles and states of the idle window."""
    if program.window is None:
        problem("no showing window named 'Pause WELL' (tree: %s)" % program.tree())
        return {}
    role = program.window.getRole()
    if role not in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW):
        problem("the window's role is %s" % program.window.getRoleName())
    else:
        ok("window: %s" % describe(program.window))

    found = {}
    # what  role  name (None: any)  focusable
    cases = [
        ("Start", pyatspi.ROLE_PUSH_BUTTON, "Start", True),
        ("Remind", pyatspi.ROLE_PUSH_BUTTON, "Remind", True),
        ("Exit", pyatspi.ROLE_PUSH_BUTTON, "Exit", True),
        ("link", pyatspi.ROLE_LINK, link, True),
        ("heading", pyatspi.ROLE_HEADING, "PAUSE WELL", False),
        ("instructions", pyatspi.ROLE_TEXT, "Instructions", False),
        ("video", pyatspi.ROLE_ANIMATION, None, False),
    ]
    for what, role, name, focusable in cases:
        obj = program.one(role, name, what)
        if obj is None:
            continue
        found[what] = obj
        if not has_state(obj, pyatspi.STATE_SHOWING):
            problem("%s (%s) is not showing" % (what, describe(obj)))
        if focusable and not has_state(obj, pyatspi.STATE_FOCUSABLE):
            problem("%s (%s) is not focusable" % (what, describe(obj)))
        if role in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_LINK):
            actions = safe(lambda: obj.queryAction())
            names = [actions.getName(i) for i in range(actions.nActions)] if actions else []
            if not any(n.lower() in ("press", "click", "jump") for n in names):
                problem("%s (%s) has no press action: %s" % (what, describe(obj), names))
        ok("%s: %s%s" % (what, describe(obj),
                         ", focusable" if has_state(obj, pyatspi.STATE_FOCUSABLE) else ""))

    instructions = found.get("instructions")
    if instructions is not None:
        text = safe(lambda: instructions.queryText().getText(0, -1), "")
        if not text.startswith("Working in an office"):
            problem("the instructions' text is '%s'" % text[:60])
        description = safe(lambda: instructions.description, "")
        if " ".join(description.split()) != " ".join(text.split()):
            problem("the instructions' description '%s' is not their text" % description[:60])

    # The covered Play button only holds the focus: nothing of it is offered.
    offered = [obj for obj, _ in program.nodes
               if safe(lambda: obj.name) == "Play" or safe(obj.getRole) == pyatspi.ROLE_INVALID]
    for obj in offered:
        problem("the covered Play button is in the tree: %s" % describe(obj))
    if not offered:
        ok("no Play button in the tree")
    return found


def focus_name(obj):
    """What a screen reader says for a focus event, or None for an object it skips:
    one its parent does not list (Orca's 'zombie'), or one with no role."""
    index = safe(obj.getIndexInParent, -1)
    if index < 0 or safe(obj.getRole) in (pyatspi.ROLE_INVALID, None):
        return None
    return "%s %s" % (safe(lambda: obj.name, ""), safe(obj.getRoleName, ""))


class Listener:
    """Records the events of a routine and what a screen reader would say for them."""

    EVENTS = ["object:property-change:accessible-name",
              "object:property-change:accessible-description",
              "object:text-changed:insert",
              "object:state-changed:focused",
              "object:state-changed:showing",
              "focus:"]

    def __init__(self, found, transcript):
        self.found = found
        self.transcript = transcript
        self.events = []  # (kind, object key, text)
        self.spoken = []

    def key(self, obj):
        for what, known in self.found.items():
            if known == obj:
                return what
        name = safe(lambda: obj.name, "")
        if safe(obj.getRole) == pyatspi.ROLE_LABEL and name.startswith("Exercise "):
            return "counter"
        return None

    def say(self, line):
        self.spoken.append(line)
        self.transcript.write(line + "\n")
        self.transcript.flush()

    def __call__(self, event):
        source = event.source
        what = self.key(source)
        kind = event.type
        if kind.startswith("object:state-changed"):
            if kind.endswith(":focused") and event.detail1:
                kind = "focus:"
            elif kind.endswith(":showing") and event.detail1 and \
                    safe(source.getRole) == pyatspi.ROLE_NOTIFICATION:
                # Spoken unasked, as Orca does: role, name, then the description.
                name = safe(lambda: source.name, "")
                description = safe(lambda: source.description, "")
                self.events.append(("notification", "notification", (name, description)))
                self.say("notification %s. %s" % (name, description))
                return
            else:
                return
        if kind == "focus:":
            spoken = focus_name(source)
            self.events.append(("focus", what, spoken))
            if spoken is not None and (not self.spoken or self.spoken[-1] != spoken):
                self.say(spoken)
            return
        if kind == "object:property-change:accessible-name":
            text = safe(lambda: source.name, "")
        elif kind == "object:property-change:accessible-description":
            text = safe(lambda: source.description, "")
        else:
            text = str(event.any_data)
        self.events.append((kind, what, text))
        if what in ("counter", "video") and not has_state(source, pyatspi.STATE_SHOWING):
            problem("%s (%s) is named but not showing" % (what, describe(source)))
        # Not spoken by Orca unless the object has the focus; logged for the report.
        print("     event %s on %s: %s" % (kind, describe(source), text[:70]), flush=True)


def check_routine(listener, catalogue):
    """Each position announced its heading, then its instructions, and its counter:
    by changes of name and description, and by a notification that shows."""
    positions = []
    for kind, what, text in listener.events:
        if what == "heading" and kind.endswith("accessible-name") and text:
            if text == "PAUSE WELL":
                continue
            positions.append({"heading": text, "instructions": []})
        elif positions and what == "instructions" and kind != "focus":
            positions[-1]["instructions"].append(" ".join(text.split()))
    headings = [p["heading"] for p in positions]
    # What a screen reader speaks without the focus: a notification per position.
    notifications = [text for kind, _, text in listener.events if kind == "notification"]
    for number, position in enumerate(positions, 1):
        heading = position["heading"]
        expected = ("Exercise %d of %d: %s" % (number, POSITIONS, heading.rstrip(",")),
                    " ".join(catalogue.get(heading, "?").split()))
        heard = [(name, " ".join(text.split())) for name, text in notifications]
        if expected not in heard:
            problem("position %d: no notification '%s' with its instructions (heard: %s)" % (
                number, expected[0], [name for name, _ in heard]))
    if len(positions) != POSITIONS:
        problem("%d headings announced, expected %d: %s" % (len(positions), POSITIONS, headings))
    for number, position in enumerate(positions, 1):
        heading = position["heading"]
        if heading not in catalogue:
            problem("position %d: heading '%s' is no exercise title" % (number, heading))
            continue
        instructions = " ".join(catalogue[heading].split())
        if instructions not in position["instructions"]:
            problem("position %d (%s): its instructions were not announced (heard: %s)" % (
                number, heading, position["instructions"]))
        video = "Video: " + heading.rstrip(",")
        if video not in listener.names_of("video"):
            problem("position %d: video panel never named '%s'" % (number, video))
    counters = []
    for name in listener.names_of("counter"):
        if not counters or counters[-1] != name:
            counters.append(name)
    expected = ["Exercise %d of %d" % (n, POSITIONS) for n in range(1, POSITIONS + 1)]
    if counters != expected:
        problem("the counter was named %s, expected %s" % (counters, expected))
    if not PROBLEMS:
        ok("%d positions announced their heading and instructions: %s" % (len(positions), headings))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--catalogue", required=True)
    parser.add_argument("--link", required=True)
    parser.add_argument("--transcript", required=True)
    parser.add_argument("--timeout", type=float, default=60)
    parser.add_argument("--position-s", type=float, default=4)
    parser.add_argument("--tab", action="store_true",
                        help="also walk the focus with Tab (xdotool) before the routine")
    args = parser.parse_args()
    catalogue = read_catalogue(args.catalogue)

    app = find_application(args.pid, args.timeout)
    if app is None:
        print("FAIL: no accessible application 'pausewell' with pid %d on the AT-SPI bus" % args.pid)
        return 1
    ok("application %s, pid %d" % (app.name, args.pid))
    program = Program(app)
    found = check_static(program, args.link)

    transcript = open(args.transcript, "w", encoding="utf-8")
    listener = Listener(found, transcript)
    listener.names_of = lambda what: [t for k, w, t in listener.events
                                      if w == what and k.endswith("accessible-name")]
    pyatspi.Registry.registerEventListener(listener, *Listener.EVENTS)
    state = {"phase": "tab" if args.tab else "start", "tabs": 0,
             "deadline": time.monotonic() + args.timeout}
    focused_by_tab = []

    def step():
        now = time.monotonic()
        if state["phase"] == "tab":
            # Tab round the window and note where the focus goes; then start. Qt
            # starts sending events once it has heard of our listener, so a first
            # Tab may go unheard: Tab on until every command had the focus (three
            # rounds of the six stops at most).
            seen = {what for kind, what, _ in listener.events if kind == "focus"}
            if state["tabs"] < 18 and not {"Start", "Remind", "Exit", "link"} <= seen:
                subprocess.run(["xdotool", "key", "Tab"], check=False)
                subprocess.run(["xdotool", "keyup", "Tab"], check=False)
                state["tabs"] += 1
                return True
            for kind, what, _ in listener.events:
                if kind == "focus" and what:
                    focused_by_tab.append(what)
            state["phase"] = "start"
            return True
        if state["phase"] == "start":
            start = found.get("Start")
            if start is None:
                pyatspi.Registry.stop()
                return False
            listener.say("(Start pressed)")
            action = start.queryAction()
            names = [action.getName(i).lower() for i in range(action.nActions)]
            action.doAction(names.index("press") if "press" in names else 0)
            state["phase"] = "routine"
            state["deadline"] = now + POSITIONS * args.position_s + args.timeout
            return True
        # The routine ends with the window put away.
        window = program.window
        if window is not None and not has_state(window, pyatspi.STATE_SHOWING):
            listener.say("(window put away)")
            pyatspi.Registry.stop()
            return False
        if now > state["deadline"]:
            problem("the window was still showing %.0f s after Start" % (
                POSITIONS * args.position_s + args.timeout))
            pyatspi.Registry.stop()
            return False
        return True

    GLib.timeout_add(300, step)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(listener, *Listener.EVENTS)

    if args.tab:
        order = []
        for what in focused_by_tab:
            if not order or order[-1] != what:
                order.append(what)
        for what in ("Start", "Remind", "Exit", "link"):
            if what not in order:
                problem("Tab never brought the focus to %s (focus went to: %s)" % (what, order))
        ok("Tab reaches: %s" % ", ".join(order))
    check_routine(listener, catalogue)
    transcript.close()
    return 1 if PROBLEMS else 0


if __name__ == "__main__":
    sys.exit(main())
