#!/usr/bin/env python3
"""What a screen reader is told about Tarvelo's window, read over AT-SPI.

  accessible_tree.py check [--open M:I] [--spanish-names FILE] [--save-names FILE]

Waits for the application "Tarvelo", then walks its main window, or with --open the window
that item I of menu M (counted from 0) opens, as a screen reader would, and fails on every
control a user acts on that has no name or no description; an opened window must then close
with Escape.
--save-names writes the names found; --spanish-names fails on a name that is the same as in
that Spanish list (a text left untranslated), except the few equal on purpose.
"""
import argparse
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# The controls a user acts on: each needs a name and a description.
ACTED_ON = {"push button", "toggle button", "check box", "radio button", "text", "entry", "password text",
            "combo box", "spin button", "slider", "page tab", "table", "list", "tree", "tree table"}
# Texts that are the same in every language on purpose.
SAME_EVERYWHERE = {"Tarvelo", "OK", "Fourier", "Idioma", "Español", "English", "Català", "Hz", "ms", "dB", "Mono",
                   "Bytes", "Decay (%)"}
# The Catalan captions of the Spanish interface, which the Catalan translation keeps.
SAME_IN_CATALAN = {"Ajuda", "Anterior", "Cancel.lar", "Copiar", "D'acord", "Enganxar", "Gràfica", "Iniciar", "Inserir",
                   "Següent", "Suprimir", "Gravadora"}


def find_application(name, seconds=30):
    end = time.time() + seconds
    while time.time() < end:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            a = desktop.get_child_at_index(i)
            if a is not None and (a.get_name() or "") == name:
                return a
        time.sleep(0.3)
    return None


def windows(app):
    """The application's windows on the screen (a closed dialog may stay in the tree, hidden)."""
    for i in range(app.get_child_count()):
        w = app.get_child_at_index(i)
        try:
            if w is not None and w.get_state_set().contains(Atspi.StateType.SHOWING):
                yield w
        except Exception:  # gone while read
            continue


def descendants(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child
            yield from descendants(child)


def walk(node, path, found):
    try:
        role, name, description = node.get_role_name(), node.get_name() or "", node.get_description() or ""
        states = node.get_state_set()
        showing = states.contains(Atspi.StateType.SHOWING)
    except Exception:  # a node that went away while read
        return
    if not showing and role not in ("menu item", "menu"):
        return
    here = f"{path}/{role}:{name}"
    found.append((here, role, name, description))
    for i in range(min(node.get_child_count(), 500)):
        child = node.get_child_at_index(i)
        if child is not None:
            walk(child, here, found)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("mode", choices=["check"])
    parser.add_argument("--open")
    parser.add_argument("--catalan", action="store_true", help="the window speaks Catalan")
    parser.add_argument("--about", action="store_true", help="the About box is shown first: check it, close it with Escape")
    parser.add_argument("--spanish-names")
    parser.add_argument("--save-names")
    args = parser.parse_args()
    app = find_application("Tarvelo")
    if app is None:
        print("accessibility: the application Tarvelo never appeared on the accessibility bus")
        return 1
    main_window = None
    end = time.time() + 20
    while main_window is None and time.time() < end:
        main_window = next((w for w in windows(app) if w.get_role_name() == "frame"), None)
        if main_window is None:
            time.sleep(0.3)
    if main_window is None:
        print("accessibility: Tarvelo shows no main window")
        return 1
    target = main_window
    if args.about:
        target = None
        end = time.time() + 20
        while target is None and time.time() < end:
            target = next((w for w in windows(app) if w.get_role_name() != "frame"), None)
            time.sleep(0.3)
        if target is None:
            print("accessibility: no About box at the start")
            return 1
    elif args.open:
        before = {w.get_name() for w in windows(app)}
        menu_index, item_index = (int(x) for x in args.open.split(":"))
        bar = next(n for n in descendants(main_window) if n.get_role_name() == "menu bar")
        menu = bar.get_child_at_index(menu_index)
        items = [n for n in descendants(menu) if n.get_role_name() == "menu item"]
        item = items[item_index]
        # A modal dialog answers the click only once it closes: the click is sent without
        # waiting for its answer.
        Atspi.set_timeout(500, 15000)
        try:
            item.do_action(0)
        except gi.repository.GLib.Error:
            pass
        Atspi.set_timeout(25000, 15000)
        target = None
        end = time.time() + 20
        while target is None and time.time() < end:
            target = next((w for w in windows(app) if w.get_name() not in before), None)
            time.sleep(0.3)
        if target is None:
            print(f"accessibility: {item.get_name()!r} (menu {menu.get_name()!r}) opened no window")
            return 1
    title = target.get_name() or ""
    found = []
    walk(target, "", found)
    bad = []
    for path, role, name, description in found:
        if role in ACTED_ON and (not name.strip() or not description.strip()):
            bad.append(f"  {role} without {'a name' if not name.strip() else 'a description'}: {path}")
        if role == "menu item" and not name.strip():
            bad.append(f"  menu item without a name: {path}")
    names = sorted({name for _, role, name, _ in found if name.strip() and (role in ACTED_ON or role == "menu item")})
    if args.save_names:
        with open(args.save_names, "w", encoding="utf-8") as out:
            out.write("\n".join(names) + "\n")
    if args.spanish_names:
        with open(args.spanish_names, encoding="utf-8") as spanish:
            same = set(spanish.read().splitlines()) & set(names)
        kept = SAME_EVERYWHERE | (SAME_IN_CATALAN if args.catalan else set())
        for name in sorted(same - kept):
            if any(c.isalpha() for c in name):
                bad.append(f"  still in Spanish: {name!r}")
    if args.open or args.about:
        # Keyboard alone: Escape closes the window it opened.
        Atspi.generate_keyboard_event(0xFF1B, None, Atspi.KeySynthType.SYM)  # XK_Escape
        end = time.time() + 10
        while time.time() < end and any(w.get_name() == title for w in windows(app)):
            time.sleep(0.3)
        if any(w.get_name() == title for w in windows(app)):
            bad.append(f"  {title!r} did not close with Escape")
    print(f"accessibility: {title!r}: {len(found)} objects, {len(names)} named controls")
    if bad:
        print("\n".join(bad))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
