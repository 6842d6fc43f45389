#!/usr/bin/python3
# A GTK 3 program with a selection, for the hot-key tests: the window
# "GTK selection" holds a few lines with the text given selected, focused. The
# selection is not offered as PRIMARY, so only the accessibility bus reads it.
# Prints "ready" once shown and "copied" whenever the view copies.
import sys

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("Gdk", "3.0")
from gi.repository import Gdk, Gtk  # noqa: E402

text = sys.argv[1]
window = Gtk.Window(title="GTK selection")
window.move(100, 100)
window.set_default_size(500, 200)
view = Gtk.TextView()
buffer = view.get_buffer()
buffer.set_text("Notes from the call\n" + text + "\nThanks")
view.connect("copy-clipboard", lambda _view: print("copied", flush=True))
window.add(view)
window.connect("destroy", Gtk.main_quit)


def shown(*_):
    buffer.remove_selection_clipboard(Gtk.Clipboard.get(Gdk.SELECTION_PRIMARY))
    start = buffer.get_iter_at_line(1)
    end = start.copy()
    end.forward_to_line_end()
    buffer.select_range(start, end)
    view.grab_focus()
    print("ready", flush=True)
    return False


window.connect("map-event", shown)
window.show_all()
Gtk.main()
