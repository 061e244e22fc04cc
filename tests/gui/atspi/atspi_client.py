#!/usr/bin/python3
"""What a screen reader sees of the window, over AT-SPI.

walk: on every page, in all three languages, every showing and enabled
control must have a role and a name. keyboard: a task done with key events
alone (xdotool) while AT-SPI only watches: a key label gets a new function
through its menu, a DPI level a new value, Apply writes them, the window
closes; the caller then asks the simulated mouse what it holds.
"""

import subprocess
import sys
import time

import pyatspi

# Roles that say nothing about what an object is for.
ROLELESS = {pyatspi.ROLE_INVALID, pyatspi.ROLE_UNKNOWN, pyatspi.ROLE_FILLER, pyatspi.ROLE_REDUNDANT_OBJECT}
# Roles of things a user operates.
CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_SLIDER, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT,
    pyatspi.ROLE_LIST, pyatspi.ROLE_MENU, pyatspi.ROLE_POPUP_MENU, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_SCROLL_BAR,
}
PAGES = ["Main", "Second", "Adv", "Breath", "Macro"]
# What the status line says of the simulated mouse, by language.
SIMULATED = {1: "(simulated mouse)", 2: "\uff08\u6a21\u64ec\u6ed1\u9f20\uff09", 3: "(simulated mouse)"}


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def wait_for(what, test, seconds=30.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            found = test()
        except Exception:  # the tree changes under the walk
            found = None
        if found:
            return found
        time.sleep(0.2)
    fail("timed out waiting for " + what)


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == name:
            return app
    return None


def main_window(app):
    for window in app:
        if window is not None and window.getState().contains(pyatspi.STATE_SHOWING) and window.childCount > 0 and window.getRole() == pyatspi.ROLE_FRAME:
            return window
    return None


def showing(node):
    states = node.getState()
    return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)


def descendants(node):
    """Every showing object below node, depth first."""
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None or not showing(child):
            continue
        yield child
        yield from descendants(child)


def is_control(node):
    states = node.getState()
    if not states.contains(pyatspi.STATE_ENABLED) and not states.contains(pyatspi.STATE_SENSITIVE):
        return False
    if states.contains(pyatspi.STATE_FOCUSABLE) or node.getRole() in CONTROL_ROLES:
        return True
    try:
        return node.queryAction().nActions > 0
    except NotImplementedError:
        return False


def describe(node):
    parent = node.parent
    return "%s %r (%s) in %s %r, states %s" % (node.getRoleName(), node.name, node.description,
                                              parent.getRoleName() if parent else "nothing",
                                              parent.name if parent else "",
                                              sorted(pyatspi.stateToString(s) for s in node.getState().getStates()))


def unnamed_controls(window):
    bad = []
    for node in descendants(window):
        if not is_control(node):
            continue
        if node.getRole() in ROLELESS or not node.name.strip():
            bad.append(describe(node))
    return bad


def find(window, role, test):
    for node in descendants(window):
        if node.getRole() == role and test(node):
            return node
    return None


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("press", "Press", "toggle", "Toggle", "click"):
            action.doAction(i)
            return
    fail("no press action on " + describe(node))


def enabled(node):
    return node.getState().contains(pyatspi.STATE_ENABLED)


def tab(window, names):
    """The page tab (skinned) or engineer page button whose name is one of names."""
    for role in (pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_PUSH_BUTTON):
        node = find(window, role, lambda n: n.name in names)
        if node:
            return node
    return None


def offset(node, window):
    """A node's place in the window."""
    at = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    origin = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return at.x - origin.x, at.y - origin.y


def language_buttons(window):
    """The three language buttons: the radio buttons of the window's top bar, left to right."""
    radios = [n for n in descendants(window) if n.getRole() == pyatspi.ROLE_RADIO_BUTTON and offset(n, window)[1] < 60]
    return sorted(radios, key=lambda n: offset(n, window)[0])


def page_tabs(window):
    """The page buttons of the bar, top to bottom; the engineer button (top left corner) last."""
    tabs = [n for n in descendants(window) if n.getRole() == pyatspi.ROLE_PAGE_TAB]
    return sorted(tabs, key=lambda n: (offset(n, window)[0] < 30, offset(n, window)[1]))


def engineer_shown(window):
    return find(window, pyatspi.ROLE_PAGE_TAB_LIST, lambda n: True) is not None


def checked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


def selected(node):
    return node.getState().contains(pyatspi.STATE_SELECTED)


def open_window(app_name):
    app = wait_for("the window on the accessibility bus", lambda: application(app_name))
    window = wait_for("the main window", lambda: main_window(app))
    # The pages unlock once the watch has found the mouse.
    wait_for("the pages to unlock", lambda: len(page_tabs(window)) >= 5 and all(enabled(t) for t in page_tabs(window)))
    return window


def walk(app_name, expect_engineer):
    window = open_window(app_name)
    problems = []
    pages_seen = 0
    for language in (1, 2, 3):
        press(language_buttons(window)[language - 1])
        wait_for("language %d" % language, lambda l=language: checked(language_buttons(window)[l - 1]))
        count = len(page_tabs(window))
        if count != (6 if expect_engineer else 5):
            fail("language %d shows %d page buttons" % (language, count))
        for index in range(count):
            press(page_tabs(window)[index])
            wait_for("page %d" % (index + 1), lambda i=index: engineer_shown(window) or selected(page_tabs(window)[i]))
            time.sleep(0.3)
            problems += ["language %d, page %d: %s" % (language, index + 1, p) for p in unnamed_controls(window)]
            if not engineer_shown(window) and not find(window, pyatspi.ROLE_LABEL,
                                                       lambda n, l=language: n.name.startswith(SIMULATED[l])):
                problems.append("language %d, page %d: no status line" % (language, index + 1))
            pages_seen += 1
            if engineer_shown(window):
                # Back through the engineer page's own Mode A button, the first of its bar.
                buttons = [n for n in descendants(window) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and
                           offset(n, window)[1] < 50]
                press(sorted(buttons, key=lambda n: offset(n, window)[0])[0])
                wait_for("a skinned page", lambda: not engineer_shown(window))
    print("walked %d pages" % pages_seen, flush=True)
    if problems:
        fail("controls without a role or a name:\n  " + "\n  ".join(problems))


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "60"] + list(keys), check=True)


def focused(window):
    """The innermost object that has the keyboard focus."""
    found = None
    for node in descendants(window):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            found = node
    return found


def wait_focus(window, what, test, seconds=10.0):
    return wait_for(what, lambda: (lambda f: f if f is not None and test(f) else None)(focused(window)), seconds)


def where(node):
    """What tells one focused control from another: role, name and place."""
    if node is None:
        return None
    at = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return node.getRole(), node.name, at.x, at.y


def step(window, name):
    """Presses a key and waits until the focus has moved, so that a slow
    machine is not sent the next key before the last one was taken."""
    before = where(focused(window))
    key(name)
    end = time.monotonic() + 5.0
    while time.monotonic() < end:
        try:
            if where(focused(window)) != before:
                return
        except Exception:  # the tree changes under the walk
            pass
        time.sleep(0.05)


def tab_to(window, what, test, presses=80):
    """Tab until the focus is on a control that passes test."""
    for _ in range(presses):
        now = focused(window)
        if now is not None and test(now):
            return now
        step(window, "Tab")
    fail("Tab never reached " + what)


def named(role, name):
    return lambda n: n.getRole() == role and n.name == name


def keyboard(app_name):
    window = open_window(app_name)
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "VELTRAX"], check=True,
                         capture_output=True, text=True).stdout.split()
    subprocess.run(["xdotool", "windowfocus", "--sync", ids[0]], check=True)
    wait_for("the window to take the keyboard", lambda: window.getState().contains(pyatspi.STATE_ACTIVE))

    # Button 3 gets the middle key through its menu.
    tab_to(window, "key label 3", lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name.startswith("Button 3:"))
    key("Return")
    wait_focus(window, "the function menu", lambda n: n.getRole() in (pyatspi.ROLE_POPUP_MENU, pyatspi.ROLE_MENU_ITEM))
    key("Down")
    wait_focus(window, "the first group", named(pyatspi.ROLE_MENU_ITEM, "Standard Mouse Key"))
    key("Right")
    wait_focus(window, "the mouse key menu", named(pyatspi.ROLE_MENU_ITEM, "Left Key"))
    for _ in range(8):
        if focused(window).name == "Middle Key":
            break
        step(window, "Down")
    wait_focus(window, "Middle Key", named(pyatspi.ROLE_MENU_ITEM, "Middle Key"))
    key("Return")
    wait_focus(window, "key label 3 with its new function", named(pyatspi.ROLE_PUSH_BUTTON, "Button 3: Middle Key"))

    # DPI level 2 one step up, on the Advanced page.
    key("ctrl+Page_Down")
    wait_focus(window, "the Mode B page", named(pyatspi.ROLE_PAGE_TAB, "Mode B"))
    key("ctrl+Page_Down")
    wait_focus(window, "the Advanced page", named(pyatspi.ROLE_PAGE_TAB, "Advanced"))
    bar = tab_to(window, "the DPI 2 bar", named(pyatspi.ROLE_SLIDER, "DPI 2"))
    before = bar.queryValue().currentValue
    key("Right")
    wait_for("DPI 2 to change", lambda: bar.queryValue().currentValue > before)
    print("DPI 2: %d -> %d" % (before, bar.queryValue().currentValue), flush=True)

    # Apply, and the window says when the mouse holds it.
    tab_to(window, "Apply", named(pyatspi.ROLE_PUSH_BUTTON, "Apply"))
    key("Return")
    wait_for("the write to be announced", lambda: find(window, pyatspi.ROLE_NOTIFICATION,
                                                        lambda n: n.name == "Written to the mouse and verified"))
    tab_to(window, "Close", named(pyatspi.ROLE_PUSH_BUTTON, "Close"))
    key("Return")
    print("keyboard task done", flush=True)


if __name__ == "__main__":
    if sys.argv[1] == "walk":
        walk(sys.argv[2], expect_engineer=len(sys.argv) > 3 and sys.argv[3] == "--engineer")
    elif sys.argv[1] == "keyboard":
        keyboard(sys.argv[2])
