# SPDX-License-Identifier: GPL-3.0-or-later
"""The calculator as a person uses it: the real program in a real X window
(Xvfb), driven by real key presses and mouse clicks (xdotool), and read back
through what the person gets: the files written, the X windows on the screen,
and the accessible tree that a screen reader reads.

Usage: test_real_window.py --program PATH --run-dir DIR --grabber PATH
                           --python-a11y PATH --shots DIR [unittest arguments]
"""
import argparse
import json
import os
import re
import resource
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import unittest

from desktop import HERE, Desktop, Program, find, find_one, wait_until, walk

OPTIONS = None
TITLE = "ZYG CALCULETTE"
PROGRAM_NAME = "ZYG CALCULETTE"  # the program's name on the accessibility bus
CLIENT = (665, 378)  # the client area below the menu bar
TEST_SECONDS = 90  # every test ends, and cleans up, within this time

# Keys by their accessible name, with their place in the client area.
KEY_PLACES = {
    "sept": (132, 54, 40, 40),
    "remise à zéro": (10, 54, 40, 40),
    "mise en mémoire": (10, 104, 40, 140),
    "mémoire M": (60, 204, 40, 40),
    "égal": (182, 254, 40, 40),
    "exposant": (232, 254, 40, 41),
    "plus": (298, 54, 30, 40),
    "carré": (338, 154, 30, 40),
    "euro": (298, 204, 70, 40),
    "franc": (298, 254, 70, 40),
}


# The sheet of 12 + 3 = and its state: operand 1 holds the result " 15",
# operand 2 is the cleared " 0" and 23 blanks and is active, the chain has
# started, no memory is filled.
SHEET_15 = (b"-FEUILLE DE CALCUL-\r\n 12\r\n+ 3\r\n"
            b"------------------------------------ \r\nEGAL   = 15\r\n")


def state_record(operand1):
    text = operand1.encode()
    return (bytes(24) + bytes([len(text)]) + text + bytes(25 - len(text))
            + bytes([25]) + b" 0" + b" " * 23 + bytes(26 + 4)
            + (2).to_bytes(4, "little") + bytes(1) + bytes([0]))


KEPT_NAMES = ("feuille.zyg", "feuille.zyg1.zy")
# A run's slot: its start in UTC and the process's number; a keep: its number.
SLOT_NAME = re.compile(r"^\d{4}-\d\d-\d\dT\d\d-\d\d-\d\d\.\d{3}-\d+")
KEEP_NAME = re.compile(r"^\d{8}$")


class TestTimeUp(Exception):
    pass


def _time_up(signum, frame):
    raise TestTimeUp(f"the test took more than {TEST_SECONDS} s")


def png_size(path):
    with open(path, "rb") as picture:
        header = picture.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n":
        raise AssertionError(f"{path} is not a PNG file")
    return struct.unpack(">II", header[16:24])


class RealWindow(unittest.TestCase):
    def setUp(self):
        signal.signal(signal.SIGALRM, _time_up)
        signal.alarm(TEST_SECONDS)
        self.addCleanup(signal.alarm, 0)
        self.desktop = Desktop()
        self.desktop.__enter__()
        self.addCleanup(self.desktop.stop)
        self.work = tempfile.mkdtemp(prefix="zyg-e2e-work-")
        self.addCleanup(shutil.rmtree, self.work, True)

    # Helpers -------------------------------------------------------------

    def start(self, with_picture=True, env=None, preexec=None):
        if with_picture:
            for name in ("image.bmp", "viscosite.tab"):
                shutil.copy(os.path.join(OPTIONS.run_dir, name), self.work)
        self.program = Program(self.desktop, [OPTIONS.program], cwd=self.work, env=env,
                               preexec=preexec)
        return self.program

    def tree(self):
        return self.desktop.accessible_tree(PROGRAM_NAME, OPTIONS.python_a11y)

    def wait_tree(self, check, what, seconds=20):
        def look():
            tree = self.tree()
            return tree if tree is not None and check(tree) else None

        return wait_until(look, seconds, what)

    def main_window(self):
        window = self.desktop.wait_for_window(TITLE)
        self.wait_tree(lambda tree: find(tree, name="affichage"), "the display on the bus")
        self.desktop.focus(window)
        return window

    def display(self, tree):
        return find_one(tree, name="affichage").get("text")

    def wait_display(self, shown):
        return self.wait_tree(lambda tree: self.display(tree) == shown,
                              f'the display showing "{shown}"')

    def quit_and_check(self, toolkit_notices=None):
        """Ctrl+Q ends the program at once, with success and nothing on stderr
        but the toolkit's own notices that match toolkit_notices."""
        # There is no window manager to give the focus back after a dialog;
        # the shortcut only reaches a window that the toolkit knows to be active.
        self.desktop.focus(self.desktop.wait_for_window(TITLE))
        self.wait_tree(lambda tree: any("active" in frame.get("states", [])
                                        for frame in find(tree, role="frame", name=TITLE)),
                       "the main window active")
        self.desktop.keys("ctrl+q")
        self.assertEqual(self.program.wait_exit(10), 0)
        lines = self.program.stderr().splitlines()
        if toolkit_notices is not None:
            lines = [line for line in lines if not re.fullmatch(toolkit_notices, line)]
        self.assertEqual(lines, [])

    def shoot(self, window, name):
        os.makedirs(OPTIONS.shots, exist_ok=True)
        path = os.path.join(OPTIONS.shots, name)
        self.desktop.run(OPTIONS.grabber, str(window), path)
        return path

    # Tests ---------------------------------------------------------------

    def test_sheet_example_saved_through_the_save_dialog(self):
        self.start()
        self.main_window()
        self.desktop.keys("1", "2", "plus", "3", "equal", "asterisk", "2", "equal")
        self.wait_display("30")

        self.desktop.keys("ctrl+F2")
        dialog = self.desktop.wait_for_window("SAUVEGARDER FEUILLE DE CALCUL...")
        self.desktop.focus(dialog)
        self.desktop.keys("ctrl+a")
        self.desktop.type_text("essai.zyg")
        self.desktop.keys("Return")
        wait_until(lambda: not self.desktop.visible_windows("^SAUVEGARDER"), 10,
                   "the save dialog to close")

        with open(os.path.join(self.work, "essai.zyg"), "rb") as sheet:
            self.assertEqual(
                sheet.read(),
                b"-FEUILLE DE CALCUL-\r\n"
                b" 12\r\n"
                b"+ 3\r\n"
                b"------------------------------------ \r\n"
                b"EGAL   = 15\r\n"
                b"* 2\r\n"
                b"------------------------------------ \r\n"
                b"EGAL   = 30\r\n",
            )
        # No memory filled; operand 1 holds the result " 30", operand 2 is the
        # cleared " 0" and 23 blanks and is active; the chain has started.
        expected_state = (
            bytes(24)
            + bytes([3]) + b" 30" + bytes(22)
            + bytes([25]) + b" 0" + b" " * 23
            + bytes(26 + 4)
            + (2).to_bytes(4, "little")
            + bytes(1)
            + bytes([0])
        )
        self.assertEqual(len(expected_state), 112)
        with open(os.path.join(self.work, "essai.zyg1.zy"), "rb") as state:
            self.assertEqual(state.read(), expected_state)

        self.assertEqual(sorted(os.listdir(self.work)),
                         ["essai.zyg", "essai.zyg1.zy", "image.bmp", "viscosite.tab"])
        self.quit_and_check()

    def test_ctrl_q_ends_at_once_in_the_middle_of_a_calculation(self):
        self.start()
        self.main_window()
        self.desktop.keys("4", "plus", "5", "plus", "6")
        self.wait_display("6")
        self.quit_and_check()

    def test_start_without_picture_shows_one_error_box_then_works(self):
        self.start(with_picture=False)
        box = self.desktop.wait_for_window(TITLE)
        time.sleep(1)  # anything else that start-up would show is up by now
        self.assertEqual(self.desktop.visible_windows("."), [box])

        def has_box(tree):
            return find(tree, role="alert") or find(tree, role="dialog")

        tree = self.wait_tree(has_box, "the error box on the bus")
        (alert,) = has_box(tree)
        texts = [node["name"] for node in find(alert, role="label") if node["name"]]
        picture = os.path.join(os.path.realpath(self.work), "image.bmp")
        opening = f'Impossible d\'ouvrir le fichier "{picture}". '
        message = [text for text in texts if text.startswith("Impossible")]
        self.assertEqual(len(message), 1, texts)
        self.assertTrue(message[0].startswith(opening), message[0])
        self.assertGreater(len(message[0]), len(opening) + 1, "no reason given")
        self.assertTrue(message[0].endswith("."), message[0])
        self.assertEqual([node["name"] for node in find(alert, role="push button")], ["OK"])

        self.desktop.focus(box)
        self.desktop.keys("Return")
        wait_until(lambda: self.desktop.visible_windows(".") != [box], 10,
                   "the error box to close")
        window = self.desktop.wait_for_window(TITLE)
        self.assertEqual(self.desktop.geometry(window)[2], CLIENT[0])
        tree = self.wait_tree(lambda tree: find(tree, name="affichage"), "the main window")
        self.assertEqual(self.display(tree), "0")
        self.assertEqual(find_one(tree, name="feuille de calcul")["text"],
                         "-FEUILLE DE CALCUL-")
        time.sleep(1)
        self.assertEqual(self.desktop.visible_windows("."), [window], "a second box")

        self.desktop.focus(window)
        self.desktop.keys("7", "asterisk", "6", "equal")
        self.wait_display("42")
        self.quit_and_check()

    def test_screen_reader_hears_each_new_number_on_the_display(self):
        self.start()
        self.main_window()
        listener = self.desktop.spawn(
            [OPTIONS.python_a11y, os.path.join(HERE, "a11y_events.py"), "8"],
            stdout=subprocess.PIPE, text=True)
        self.assertEqual(listener.stdout.readline().strip(), "ready")
        self.desktop.keys("7", "asterisk", "6", "equal")
        self.wait_display("42")
        heard = [json.loads(line) for line in listener.stdout]
        said = [event["inserted"] for event in heard if event["name"] == "affichage"]
        self.assertEqual(said, ["7", "6", "42"])
        self.quit_and_check()

    def test_window_size_and_key_places_on_the_screen(self):
        self.start()
        window = self.main_window()
        left, top, width, height = self.desktop.geometry(window)
        tree = self.tree()
        menu_bar = find_one(tree, role="menu bar")["extents"]
        self.assertEqual(menu_bar[:3], [left, top, CLIENT[0]])
        self.assertTrue(15 <= menu_bar[3] <= 40, menu_bar)
        self.assertEqual((width, height), (CLIENT[0], CLIENT[1] + menu_bar[3]))

        client_left, client_top = left, top + menu_bar[3]

        def on_screen(place):
            x, y, w, h = place
            return [client_left + x, client_top + y, w, h]

        for name, place in KEY_PLACES.items():
            with self.subTest(key=name):
                self.assertEqual(find_one(tree, "push button", name)["extents"],
                                 on_screen(place))
        self.assertEqual(find_one(tree, name="affichage")["extents"],
                         on_screen((8, 8, 358, 41)))
        self.assertEqual(find_one(tree, name="feuille de calcul")["extents"],
                         on_screen((375, 0, 290, 359)))
        self.assertEqual(find_one(tree, role="status bar")["extents"],
                         on_screen((0, 359, 665, 19)))

        # A person clicks the middle of the keys where the layout puts them.
        for name in ("sept", "plus", "remise à zéro", "sept", "carré"):
            x, y, w, h = on_screen(KEY_PLACES[name])
            self.desktop.xdotool("mousemove", str(x + w // 2), str(y + h // 2), "click", "1")
        self.wait_display("49")
        self.quit_and_check()

    def test_high_dpi_scaling_keeps_the_layout_in_logical_pixels(self):
        # A screen with room for the window at twice its size.
        self.desktop.stop()
        self.desktop = Desktop(2560, 1600)
        self.desktop.__enter__()
        self.addCleanup(self.desktop.stop)
        self.start(env={"QT_SCALE_FACTOR": "2"})
        window = self.main_window()
        left, top, width, height = self.desktop.geometry(window)
        self.assertGreaterEqual(min(left, top), 0, "the window is not wholly on the screen")
        self.assertEqual(width, 2 * CLIENT[0])
        self.assertGreaterEqual(height, 2 * CLIENT[1] + 30)
        shot = self.shoot(window, "main-window-scale-2.png")
        self.assertEqual(png_size(shot), (width, height))
        self.desktop.keys("1", "2", "plus", "3", "equal")
        self.wait_display("15")
        self.quit_and_check()

    def test_file_dialogs_speak_french(self):
        """The toolkit's own texts are French whatever the locale (LANG=C.UTF-8
        here): the buttons of the file dialogs as a screen reader reads them."""
        self.start()
        self.main_window()
        for shortcut, title, confirm in (
                ("ctrl+F2", "SAUVEGARDER FEUILLE DE CALCUL...", "Enregistrer"),
                ("ctrl+F1", "CHARGER FEUILLES DE CALCUL...", "Ouvrir")):
            with self.subTest(dialog=title):
                self.desktop.focus(self.desktop.wait_for_window(TITLE))
                self.desktop.keys(shortcut)
                dialog = self.desktop.wait_for_window(title)

                def dialog_node(tree):
                    found = [node for node in walk(tree)
                             if node["role"] in ("dialog", "frame") and node["name"] == title]
                    return found[0] if found else None

                node = self.wait_tree(dialog_node, f"the dialog {title} on the bus")
                buttons = {button["name"] for button in find(dialog_node(node),
                                                              role="push button")}
                self.assertIn(confirm, buttons)
                self.assertIn("Annuler", buttons)
                self.assertFalse(buttons & {"Save", "Open", "Cancel"}, buttons)
                self.desktop.focus(dialog)
                self.desktop.keys("Escape")
                wait_until(lambda: not self.desktop.visible_windows("^" + title[:10]), 10,
                           "the dialog to close")
        # While a screen reader reads it, the toolkit's accessible view of the
        # dialog's folder list asks for cells it does not have, and says so.
        self.quit_and_check(toolkit_notices=r"QAccessibleTable::child: Invalid index at: \d+ \d+")

    def test_copy_and_paste_through_the_system_clipboard(self):
        """Ctrl+C puts the display on the X clipboard and Ctrl+Shift+V enters
        it again; Ctrl+Shift+V is not Ctrl+V, which would hide the sheet."""
        self.start()
        window = self.main_window()
        self.desktop.keys("1", "2", "comma", "5", "asterisk", "2", "equal")
        self.wait_display("25")
        self.desktop.keys("ctrl+c", "z")
        self.wait_display(" 0")
        self.desktop.keys("ctrl+shift+v")
        self.wait_display("25")
        self.desktop.keys("plus", "1", "equal")
        self.wait_display("26")
        self.assertEqual(self.desktop.geometry(window)[2], CLIENT[0])
        self.quit_and_check()

    def test_screenshots_of_every_view(self):
        self.start()
        window = self.main_window()
        _, _, width, height = self.desktop.geometry(window)
        self.desktop.keys("1", "2", "plus", "3", "equal", "asterisk", "2", "equal")
        self.wait_display("30")
        self.assertEqual(png_size(self.shoot(window, "main-window.png")), (width, height))

        self.desktop.keys("ctrl+a")
        self.wait_tree(lambda tree: "showing" not in find_one(tree, name="sept")["states"],
                       "the keys to hide")
        self.assertEqual(png_size(self.shoot(window, "drawing-view.png")), (width, height))
        self.desktop.keys("ctrl+a")
        self.wait_tree(lambda tree: "showing" in find_one(tree, name="sept")["states"],
                       "the keys to come back")

        self.desktop.keys("ctrl+v")
        narrow = wait_until(lambda: self.desktop.geometry(window)[2] == CLIENT[0] - 290, 10,
                            "the window to lose the sheet's column")
        self.assertTrue(narrow)
        self.assertEqual(png_size(self.shoot(window, "sheet-hidden.png")),
                         (CLIENT[0] - 290, height))
        self.desktop.keys("ctrl+v")
        wait_until(lambda: self.desktop.geometry(window)[2] == CLIENT[0], 10,
                   "the sheet's column to come back")

        self.desktop.keys("ctrl+d")
        about = self.desktop.wait_for_window("A propos de ZYG calculette...")
        self.assertEqual(self.desktop.geometry(about)[2:], (341, 170))
        self.assertEqual(png_size(self.shoot(about, "about-window.png")), (341, 170))
        self.desktop.focus(about)
        self.desktop.keys("Escape")
        wait_until(lambda: not self.desktop.visible_windows("^A propos"), 10,
                   "the About window to close")
        self.quit_and_check()

    def icon_sizes(self, window):
        """The sizes of the icons that a window gives the window manager."""
        out = self.desktop.run("xprop", "-id", str(window), "_NET_WM_ICON")
        return sorted({int(width) for width, height in
                       re.findall(r"Icon \((\d+) x (\d+)\)", out) if width == height})

    def test_every_window_has_the_application_icon(self):
        self.start()
        window = self.main_window()
        sizes = self.icon_sizes(window)
        self.assertEqual(sizes, [16, 32, 48, 64])
        for keys, title in (("ctrl+i", "VI CALCULATEUR"),
                            ("ctrl+d", "A propos de ZYG calculette...")):
            with self.subTest(window=title):
                self.desktop.focus(window)
                self.desktop.keys(keys)
                shown = self.desktop.wait_for_window(title)
                self.assertEqual(self.icon_sizes(shown), sizes)
                self.desktop.focus(shown)
                self.desktop.keys("Escape")
                wait_until(lambda: not self.desktop.visible_windows("^" + re.escape(title)),
                           10, f"{title} to close")
        self.quit_and_check()

    def test_todays_habits_bring_keys_typed_on_the_sheet_to_the_calculator(self):
        # The option is read from a configuration folder of the test's own.
        config_home = tempfile.mkdtemp(prefix="config-", dir=self.desktop.root)
        os.makedirs(os.path.join(config_home, "zyg-calculette"))
        settings = os.path.join(config_home, "zyg-calculette", "zyg-calculette.conf")
        with open(settings, "w", encoding="utf-8") as file:
            file.write("[Options]\nHabitudesAujourdhui=true\n")
        self.start(env={"XDG_CONFIG_HOME": config_home})
        window = self.main_window()
        left, top, _, _ = self.desktop.geometry(window)
        menu_bar = find_one(self.tree(), role="menu bar")["extents"]
        x, y, w, h = find_one(self.tree(), name="feuille de calcul")["extents"]
        self.assertEqual((x, y), (left + 375, top + menu_bar[3]))
        self.desktop.xdotool("mousemove", str(x + w // 2), str(y + h // 2), "click", "1")
        self.desktop.type_text("5*2")
        self.desktop.keys("Return")
        self.wait_display("10")
        self.quit_and_check()

    def test_vat_rate_remembered_and_its_shortcuts(self):
        # The rate is read from a configuration folder of the test's own, and
        # a rate chosen from the menu is written there.
        config_home = tempfile.mkdtemp(prefix="config-", dir=self.desktop.root)
        os.makedirs(os.path.join(config_home, "zyg-calculette"))
        settings = os.path.join(config_home, "zyg-calculette", "zyg-calculette.conf")
        with open(settings, "w", encoding="utf-8") as file:
            file.write("[Options]\nTauxTVA=\"5,5\"\n")
        self.start(env={"XDG_CONFIG_HOME": config_home})
        self.main_window()
        self.desktop.type_text("100")
        self.desktop.keys("ctrl+t")
        self.wait_display("105,5")
        self.desktop.keys("ctrl+shift+t")
        self.wait_display("100")
        self.quit_and_check()
        with open(settings, encoding="utf-8") as file:
            self.assertIn("5,5", file.read())

    def test_find_bar_puts_the_caret_on_the_line_found(self):
        self.start()
        window = self.main_window()
        self.desktop.type_text("1234,56+3=")
        self.wait_display("1237,56")
        self.desktop.keys("ctrl+f")
        field = "texte à rechercher sur la feuille"
        self.wait_tree(lambda tree: "focused" in find_one(tree, name=field).get("states", []),
                       "the find bar's field holding the keyboard")
        # The number written another way finds the first-operand line, whose
        # number "Reprendre le nombre" then takes.
        self.desktop.type_text("1 234.56")
        self.desktop.keys("Return")
        self.desktop.keys("ctrl+r")
        self.wait_display("1234,56")
        self.desktop.focus(window)
        self.desktop.keys("ctrl+f")
        self.desktop.type_text("loyer")
        self.desktop.keys("Return")
        # The bar's message is its label's name, as a screen reader reads it.
        self.wait_tree(lambda tree: find(tree, role="label", name="aucune ligne trouvée"),
                       "the find bar saying that no line matches")
        self.desktop.keys("Escape")
        self.wait_tree(lambda tree: not any("showing" in node.get("states", [])
                                            for node in find(tree, name=field)),
                       "the find bar closed")
        self.quit_and_check()

    def test_file_dialogs_write_nothing_into_the_home_folder(self):
        home = self.desktop.env["HOME"]
        before = self.files_under(home)
        # The sheet kept at the end goes to the state folder, given outside
        # the home folder here.
        state_home = tempfile.mkdtemp(prefix="state-", dir=self.desktop.root)
        self.start(env={"XDG_STATE_HOME": state_home})
        window = self.main_window()
        self.desktop.keys("1", "plus", "2", "equal")
        self.wait_display("3")
        for keys, title in (("ctrl+F2", "SAUVEGARDER FEUILLE DE CALCUL..."),
                            ("ctrl+F1", "CHARGER FEUILLES DE CALCUL...")):
            self.desktop.focus(window)
            self.desktop.keys(keys)
            dialog = self.desktop.wait_for_window(title)
            self.desktop.focus(dialog)
            self.desktop.keys("ctrl+a")
            self.desktop.type_text("essai.zyg")
            self.desktop.keys("Return")
            wait_until(lambda: not self.desktop.visible_windows("^" + re.escape(title)), 10,
                       f"{title} to close")
        self.assertTrue(os.path.exists(os.path.join(self.work, "essai.zyg1.zy")))
        self.quit_and_check()
        self.assertEqual(self.files_under(home), before)

    # The sheet kept at the end ---------------------------------------------

    def kept_pair(self):
        """The bytes of the last keep of the newest slot that holds one in the
        default state folder."""
        state = os.path.join(self.desktop.env["HOME"], ".local", "state", "zyg-calculette")
        keeps = []
        for slot in sorted(filter(SLOT_NAME.match, os.listdir(state)), reverse=True):
            keeps = sorted(filter(KEEP_NAME.match, os.listdir(os.path.join(state, slot))))
            if keeps:
                folder = os.path.join(state, slot, keeps[-1])
                break
        self.assertTrue(keeps, "no kept sheet")
        files = []
        for name in KEPT_NAMES:
            with open(os.path.join(folder, name), "rb") as kept:
                files.append(kept.read())
        return tuple(files)

    def end_and_check_kept(self, end):
        """12 + 3 =, then the program ended by end(window): it ends at once
        with success and nothing on stderr, and the pair holds the sheet."""
        self.start()
        window = self.main_window()
        self.desktop.keys("1", "2", "plus", "3", "equal")
        self.wait_display("15")
        end(window)
        self.assertEqual(self.program.wait_exit(10), 0)
        self.assertEqual(self.program.stderr(), "")
        self.assertEqual(self.kept_pair(), (SHEET_15, state_record(" 15")))

    def test_ctrl_q_keeps_the_sheet(self):
        self.end_and_check_kept(lambda window: self.desktop.keys("ctrl+q"))

    def test_quit_item_chosen_in_the_menu_keeps_the_sheet(self):
        def choose_quit(window):
            def showing(name):
                def look(tree):
                    found = [node for node in find(tree, name=name)
                             if "showing" in node["states"] and node.get("extents")]
                    return found[0] if found else None
                return lambda: look(self.tree() or {})

            for name in ("Vers...", "Quitter!"):
                x, y, w, h = wait_until(showing(name), 20, f'the menu item "{name}"')["extents"]
                self.desktop.xdotool("mousemove", str(x + w // 2), str(y + h // 2),
                                     "click", "1")

        self.end_and_check_kept(choose_quit)

    def test_closing_the_window_keeps_the_sheet(self):
        self.end_and_check_kept(self.desktop.ask_to_close)

    def test_sigterm_keeps_the_sheet(self):
        self.end_and_check_kept(lambda window: self.program.process.send_signal(signal.SIGTERM))

    def test_reopen_the_last_sheet_after_a_restart(self):
        self.start()
        self.main_window()
        self.desktop.keys("1", "2", "plus", "3", "equal", "asterisk", "2", "equal")
        sheet = find_one(self.wait_display("30"), name="feuille de calcul")["text"]
        self.quit_and_check()
        kept = self.kept_pair()

        self.start()
        self.main_window()
        self.desktop.keys("ctrl+shift+F1")
        tree = self.wait_display("30")
        self.assertEqual(find_one(tree, name="feuille de calcul")["text"], sheet)
        self.assertEqual(self.desktop.visible_windows("."),
                         [self.desktop.wait_for_window(TITLE)], "a box")
        self.quit_and_check()
        self.assertEqual(self.kept_pair(), kept, "reopened, then quit")

    def test_state_folder_that_cannot_be_written(self):
        """The program ends at once, with success, showing and writing nothing."""
        blocked = tempfile.mkdtemp(prefix="state-", dir=self.desktop.root)
        with open(os.path.join(blocked, "zyg-calculette"), "w"):
            pass  # a file where the folder should be
        home = self.desktop.env["HOME"]
        # /proc: a folder in which nothing may be created, by root either.
        for state_home in (blocked, "/proc"):
            with self.subTest(state_home=state_home):
                before = [self.files_under(folder) for folder in (home, blocked)]
                self.start(env={"XDG_STATE_HOME": state_home})
                window = self.main_window()
                self.desktop.keys("1", "plus", "2", "equal")
                self.wait_display("3")
                self.assertEqual(self.desktop.visible_windows("."), [window])
                self.quit_and_check()
                self.assertEqual([self.files_under(folder) for folder in (home, blocked)],
                                 before)
                self.assertEqual(self.files_under(self.work), ["image.bmp", "viscosite.tab"])
                self.assertFalse(os.path.exists("/proc/zyg-calculette"))

    # Exports under a file-size limit and ended by a signal -------------------

    def export_to(self, window, name):
        """Ctrl+E, then name confirmed in the export dialog."""
        self.desktop.focus(window)
        self.desktop.keys("ctrl+e")
        title = "EXPORTER LA FEUILLE EN PDF..."
        dialog = self.desktop.wait_for_window(title)
        self.desktop.focus(dialog)
        self.desktop.keys("ctrl+a")
        self.desktop.type_text(name)
        self.desktop.keys("Return")
        wait_until(lambda: not self.desktop.visible_windows("^" + re.escape(title)), 10,
                   "the export dialog to close")

    def test_export_past_the_file_size_limit_shows_its_box(self):
        """A PDF larger than the process may write fails with the export's
        box; the program goes on and ends as usual."""
        def small_files():
            resource.setrlimit(resource.RLIMIT_FSIZE, (2048, 2048))

        self.start(preexec=small_files)
        window = self.main_window()
        self.desktop.keys("1", "2", "plus", "3", "equal")
        self.wait_display("15")
        self.export_to(window, "feuille.pdf")
        box = self.desktop.wait_for_window("Erreur")
        self.assertTrue(self.program.running())
        self.desktop.focus(box)
        self.desktop.keys("Return")
        wait_until(lambda: not self.desktop.visible_windows("^Erreur$"), 10, "the box to close")
        self.quit_and_check()
        self.assertEqual(self.files_under(self.work), ["image.bmp", "viscosite.tab"])

    def test_keep_past_the_file_size_limit_fails_quietly(self):
        """A kept sheet larger than the process may write is not kept: the
        program ends with success, and the pair kept before is left whole."""
        def small_files():
            resource.setrlimit(resource.RLIMIT_FSIZE, (2048, 2048))

        state_home = tempfile.mkdtemp(prefix="state-", dir=self.desktop.root)
        kept = (b"-FEUILLE DE CALCUL-\r\n" + b" 12\r\n" * 1000, state_record(" 15"))
        folder = self.plant_earlier_keep(state_home, kept)
        self.start(env={"XDG_STATE_HOME": state_home}, preexec=small_files)
        self.main_window()
        self.desktop.keys("ctrl+shift+F1")
        self.wait_display("15")
        self.desktop.keys("plus", "4", "equal")
        self.wait_display("19")
        self.quit_and_check()
        for name, data in zip(KEPT_NAMES, kept):
            with open(os.path.join(folder, name), "rb") as read:
                self.assertEqual(read.read(), data, name)
        self.assertEqual(sorted(os.listdir(folder)), sorted(KEPT_NAMES))
        # The run's own slot holds no keep, whole or in part.
        for slot in filter(SLOT_NAME.match, os.listdir(os.path.dirname(os.path.dirname(folder)))):
            if slot != os.path.basename(os.path.dirname(folder)):
                self.assertEqual(self.files_under(os.path.join(state_home, "zyg-calculette", slot)), [])

    def test_sigterm_during_an_export_cancels_it_and_ends(self):
        """SIGTERM while a long export runs stops it at its next page: no
        PDF is left, and the program ends with success, the sheet kept."""
        state_home = tempfile.mkdtemp(prefix="state-", dir=self.desktop.root)
        # Some 3 300 pages: seconds of work.
        sheet = b"-FEUILLE DE CALCUL-\r\n" + b" 12\r\n" * 200_000
        kept = (sheet, state_record(" 15"))
        folder = self.plant_earlier_keep(state_home, kept)
        self.start(env={"XDG_STATE_HOME": state_home})
        window = self.main_window()
        self.desktop.keys("ctrl+shift+F1")
        self.wait_display("15")
        self.export_to(window, "longue.pdf")
        # The progress dialog, titled as the main window, shows after half a
        # second of work.
        wait_until(lambda: len(self.desktop.visible_windows("^" + re.escape(TITLE) + "$")) > 1,
                   20, "the progress dialog")
        self.program.process.send_signal(signal.SIGTERM)
        self.assertEqual(self.program.wait_exit(5), 0)
        self.assertEqual(self.program.stderr(), "")
        self.assertEqual(self.files_under(self.work), ["image.bmp", "viscosite.tab"])
        for name, data in zip(KEPT_NAMES, kept):
            with open(os.path.join(folder, name), "rb") as read:
                self.assertEqual(read.read(), data, name)

    @staticmethod
    def plant_earlier_keep(state_home, kept):
        """An earlier run's slot in the state folder, whose one keep holds
        the pair kept; the keep's folder."""
        keep = os.path.join(state_home, "zyg-calculette", "2026-01-02T03-04-05.006-7", "00000001")
        os.makedirs(keep)
        for name, data in zip(KEPT_NAMES, kept):
            with open(os.path.join(keep, name), "wb") as out:
                out.write(data)
        return keep

    @staticmethod
    def files_under(folder):
        return sorted(os.path.relpath(os.path.join(path, name), folder)
                      for path, folders, files in os.walk(folder) for name in folders + files)


def main():
    global OPTIONS
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--run-dir", required=True)
    parser.add_argument("--grabber", required=True)
    parser.add_argument("--python-a11y", required=True)
    parser.add_argument("--shots", required=True)
    OPTIONS, rest = parser.parse_known_args()
    missing = [tool for tool in ("Xvfb", "xdotool", "xwininfo", "xprop", "dbus-daemon")
               if shutil.which(tool) is None]
    try:
        import gi

        gi.require_version("Atspi", "2.0")
    except (ImportError, ValueError):
        missing.append("the AT-SPI bindings for " + sys.executable)
    if missing:
        sys.exit("missing: " + ", ".join(missing) + " (scripts/packages.sh lists the packages)")
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
