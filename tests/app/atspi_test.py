#!/usr/bin/python3
"""A screen reader's view of the editor: the real program under a virtual X server, with a session
bus and an accessibility bus of the test's own; after typing, the text and the caret offset are
read through AT-SPI."""
import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77


def start_announcing(command, log):
    """Starts a server that writes one line (display number, bus address) on a pipe it is given."""
    reader, writer = os.pipe()
    process = subprocess.Popen([part.replace("{fd}", str(writer)) for part in command], pass_fds=(writer,),
                               stdout=log, stderr=log)
    os.close(writer)
    line = b""
    while not line.endswith(b"\n"):
        chunk = os.read(reader, 1)
        if not chunk:
            break
        line += chunk
    return process, reader, line.decode().strip()


def wait_for(condition, seconds=30):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.2)
    return None


def find_editor(node):
    """The showing, focused text object: the editor that has the keyboard."""
    import pyatspi
    try:
        state = node.getState()
        if node.getRole() == pyatspi.ROLE_TEXT and state.contains(pyatspi.STATE_FOCUSED):
            return node
        for i in range(node.childCount):
            found = find_editor(node.getChildAtIndex(i))
            if found:
                return found
    except Exception:  # an object that went away while walked
        return None
    return None


def main(program):
    for tool in ("Xvfb", "dbus-daemon", "dbus-send", "xdotool"):
        if not shutil.which(tool):
            print(f"skipped: needs {tool}")
            return SKIP
    launcher = "/usr/libexec/at-spi-bus-launcher"
    try:
        import pyatspi  # noqa: F401  (only its presence here; it binds to the bus when used)
    except ImportError:
        print("skipped: needs python3-pyatspi")
        return SKIP
    if not os.path.exists(launcher):
        print("skipped: needs at-spi2-core")
        return SKIP

    work = tempfile.mkdtemp(prefix="vor-atspi.")
    log = open(os.path.join(work, "servers.log"), "ab")
    processes = []
    try:
        xvfb, _, number = start_announcing(
            ["Xvfb", "-displayfd", "{fd}", "-nolisten", "tcp", "-screen", "0", "1024x768x24"], log)
        processes.append(xvfb)
        bus, _, address = start_announcing(["dbus-daemon", "--session", "--nofork", "--print-address={fd}"], log)
        processes.append(bus)
        if not number or not address:
            print("no virtual display or bus:", open(os.path.join(work, "servers.log")).read())
            return 1
        env = dict(os.environ, DISPLAY=":" + number, DBUS_SESSION_BUS_ADDRESS=address, HOME=work,
                   XDG_CONFIG_HOME=os.path.join(work, "config"), XDG_STATE_HOME=os.path.join(work, "state"),
                   XDG_DATA_HOME=os.path.join(work, "data"), QT_QPA_PLATFORM="xcb",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", ASAN_OPTIONS="detect_leaks=0")
        os.environ.update(env)
        processes.append(subprocess.Popen([launcher, "--launch-immediately"], env=env, stdout=log, stderr=log))
        # The program looks for the accessibility bus once, as it starts: the bus must be there first.
        owner_query = ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                       "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"]
        if not wait_for(lambda: b"boolean true" in subprocess.run(owner_query, env=env, capture_output=True).stdout):
            print("no accessibility bus:", open(os.path.join(work, "servers.log")).read())
            return 1
        document = os.path.join(work, "notes.txt")
        with open(document, "w") as f:
            f.write("first line\nsecond\n")
        processes.append(subprocess.Popen([program, "--new-window", document], env=env, stdout=log, stderr=log))
        xdotool = ["timeout", "30", "xdotool"]
        if subprocess.call(xdotool + ["search", "--sync", "--onlyvisible", "--name", "Tarrowick", "windowfocus",
                                      "--sync"], env=env, stdout=log, stderr=log) != 0:
            print("no window:", open(os.path.join(work, "servers.log")).read())
            return 1
        time.sleep(0.5)
        subprocess.check_call(xdotool + ["key", "ctrl+End"], env=env)
        subprocess.check_call(xdotool + ["type", "--delay", "30", "typed é"], env=env)

        import pyatspi
        def editor():
            for application in pyatspi.Registry.getDesktop(0):
                if application is not None and application.name == "vormelin":
                    return find_editor(application)
            return None
        # The last line is "second": a final line break ends it and starts none.
        expected = "first line\nsecondtyped é"
        def typed():
            found = editor()
            if not found:
                return None
            text = found.queryText()
            return (text.getText(0, -1), text.caretOffset) if text.getText(0, -1) == expected else None
        result = wait_for(typed)
        if not result:
            found = editor()
            seen = found.queryText().getText(0, -1) if found else "no editor found"
            print(f"AT-SPI read {seen!r}, expected {expected!r}")
            return 1
        if editor().name != "notes.txt":
            print(f"the editor is named {editor().name!r}, not after its document")
            return 1
        if result[1] != len(expected):
            print(f"caret offset {result[1]}, expected {len(expected)}")
            return 1
        print("read", repr(result[0]), "caret", result[1])
        return 0
    finally:
        for process in reversed(processes):
            process.kill()
            process.wait()
        log.close()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
