# SPDX-License-Identifier: GPL-3.0-or-later
"""The Debian package: built with CPack from the build folder, its contents and
dependencies checked, then unpacked into a throwaway root and started from
there the way the menu entry starts it, under Xvfb, also as an ordinary user
in a home of its own. Lintian, appstreamcli and desktop-file-validate check it
against Debian's and freedesktop's rules, and the manual page is held against
the shortcuts the running program offers.

Usage: test_package.py --build-dir DIR --python-a11y PATH [unittest arguments]
Exits 77 (skipped) when dpkg-deb is not installed.
"""
import argparse
import configparser
import glob
import gzip
import json
import os
import pwd
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

from desktop import HERE, Desktop, Program, _read_line_from, find, walk, wait_until

OPTIONS = None
TEST_SECONDS = 540
ICON_SIZES = (16, 32, 48, 64, 128, 256)
MANUAL_PAGE = "usr/share/man/man1/zyg-calculette.1.gz"
ORDINARY_USER = "nobody"


def _time_up(signum, frame):
    raise TimeoutError(f"the test took more than {TEST_SECONDS} s")


class DebianPackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        signal.signal(signal.SIGALRM, _time_up)
        signal.alarm(TEST_SECONDS)
        cls.scratch = tempfile.mkdtemp(prefix="zyg-package-")
        # CPack installs the already built tree into its own staging folder.
        subprocess.run(
            ["cpack", "-G", "DEB", "-B", cls.scratch,
             "--config", os.path.join(OPTIONS.build_dir, "CPackConfig.cmake")],
            cwd=OPTIONS.build_dir, check=True, capture_output=True, timeout=TEST_SECONDS - 60,
        )
        (cls.deb,) = glob.glob(os.path.join(cls.scratch, "*.deb"))
        cls.root = os.path.join(cls.scratch, "root")
        subprocess.run(["dpkg", "-x", cls.deb, cls.root], check=True, timeout=60)
        # Other users run the unpacked program as they would an installed one.
        os.chmod(cls.scratch, 0o755)

    @classmethod
    def tearDownClass(cls):
        signal.alarm(0)
        shutil.rmtree(cls.scratch, ignore_errors=True)

    def field(self, name):
        return subprocess.run(["dpkg-deb", "-f", self.deb, name], check=True,
                              capture_output=True, text=True).stdout.strip()

    def menu_entry(self):
        entry = configparser.ConfigParser(interpolation=None)
        entry.optionxform = str
        entry.read(os.path.join(self.root, "usr/share/applications/zyg-calculette.desktop"),
                   encoding="utf-8")
        return entry["Desktop Entry"]

    def test_control_fields_and_computed_dependencies(self):
        self.assertEqual(self.field("Package"), "zyg-calculette")
        self.assertTrue(self.deb.endswith(".deb"))
        depends = self.field("Depends")
        for library in ("libqt6widgets6", "libqt6gui6", "libqt6core6", "libc6",
                        "qt6-translations-l10n"):
            self.assertIn(library, depends)

    def test_contents_in_the_standard_places(self):
        listing = subprocess.run(["dpkg-deb", "--contents", self.deb], check=True,
                                 capture_output=True, text=True).stdout
        paths = {line.split()[-1] for line in listing.splitlines()}
        wanted = {
            "./usr/bin/zyg-calculette",
            "./usr/share/applications/zyg-calculette.desktop",
            "./usr/share/zyg-calculette/image.bmp",
            "./usr/share/zyg-calculette/viscosite.tab",
        } | {f"./usr/share/icons/hicolor/{n}x{n}/apps/zyg-calculette.png" for n in ICON_SIZES}
        self.assertEqual(wanted - paths, set())
        self.assertEqual([p for p in paths if p.startswith("./usr/local")], [])

    def test_menu_entry(self):
        entry = self.menu_entry()
        self.assertEqual(entry["Type"], "Application")
        self.assertEqual(entry["Name"], "ZYG Calculette")
        self.assertEqual(entry["Comment"], "Calculatrice avec feuille de calcul")
        self.assertEqual(entry["Categories"], "Utility;Calculator;")
        self.assertEqual(entry["Exec"], "/usr/bin/zyg-calculette")
        # Started in the user's home folder, where its file dialogs open.
        self.assertNotIn("Path", entry)
        self.assertEqual(entry["Icon"], "zyg-calculette")
        self.assertEqual(entry["Terminal"], "false")

    def checker(self, *command):
        return subprocess.run(command, capture_output=True, text=True, timeout=300)

    def test_lintian_finds_no_error_and_no_warning(self):
        # The informational tags that stay, and why, are in docs/packaging.md.
        checked = self.checker("lintian", "--fail-on", "error,warning",
                               "--tag-display-limit", "0", self.deb)
        self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)

    def test_metainfo_is_valid_with_the_menu_entry_it_launches(self):
        # The tree check also looks for the menu entry the metainfo launches.
        checked = self.checker("appstreamcli", "validate-tree", "--no-net", self.root)
        self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)
        self.assertEqual(len(glob.glob(os.path.join(
            self.root, "usr/share/metainfo/*.metainfo.xml"))), 1)

    def test_menu_entry_is_valid(self):
        checked = self.checker("desktop-file-validate", os.path.join(
            self.root, "usr/share/applications/zyg-calculette.desktop"))
        self.assertEqual((checked.returncode, checked.stdout + checked.stderr), (0, ""))

    def manual_page(self):
        with gzip.open(os.path.join(self.root, MANUAL_PAGE), "rt", encoding="utf-8") as page:
            return page.read()

    def manual_entries(self, subsection):
        """The tagged paragraphs of one subsection of the manual page, as
        {tag: first line of text}; roff escapes are left as they are."""
        lines = self.manual_page().split("\n")
        start = lines.index(f'.SS "{subsection}"')
        entries = {}
        for i in range(start + 1, len(lines) - 2):
            if lines[i].startswith((".SS", ".SH")):
                break
            if lines[i].startswith(".TP") and lines[i + 1].startswith(".B "):
                entries[lines[i + 1][3:]] = lines[i + 2]
        return entries

    def test_manual_page_names_the_folder_the_files_are_installed_in(self):
        page = self.manual_page()
        self.assertIn("/usr/share/zyg-calculette", page)
        self.assertNotIn("@", page)

    def installed_program(self):
        return os.path.join(self.root, self.menu_entry()["Exec"].lstrip("/"))

    def start_from_menu_entry(self, desktop):
        # With no Path= in the entry, launchers start the program in the home folder.
        return Program(desktop, [self.installed_program()], cwd=desktop.env["HOME"])

    def test_manual_page_lists_every_shortcut_and_key_letter_of_the_program(self):
        with Desktop() as desktop:
            self.start_from_menu_entry(desktop)
            desktop.wait_for_window("ZYG CALCULETTE")
            tree = wait_until(
                lambda: desktop.accessible_tree("ZYG CALCULETTE", OPTIONS.python_a11y),
                20, "the accessible tree")
        bound = [node for node in walk(tree) if node.get("keys")]
        # The manual names the modifiers as the French menus show them
        # ("Maj" for Shift); the accessibility bus gets the toolkit's names.
        shortcuts = {node["keys"][0].replace("Shift+", "Maj+"): node["name"]
                     for node in bound if node["role"] == "menu item"}
        letters = {node["keys"][0].removeprefix("Alt+").lower(): node["name"]
                   for node in bound if node["role"] == "push button"}
        self.assertIn("Ctrl+Q", shortcuts)
        self.assertIn("p", letters)

        menus = self.manual_entries("Menus")
        self.assertEqual(sorted(menus), sorted(shortcuts))
        for key, item in shortcuts.items():
            self.assertTrue(menus[key].startswith(item), f"{key}: {menus[key]} is not {item}")
        keys = self.manual_entries("Touches de la fenêtre")
        self.assertEqual(sorted(keys), sorted(letters))
        for letter, name in letters.items():
            self.assertIn(name.lower(), keys[letter].lower(), f"the key {letter}")

    def test_ordinary_user_started_anywhere_gets_the_files_and_saves_at_home(self):
        with Desktop() as desktop:
            user = OrdinaryUser(desktop)
            self.addCleanup(user.remove)
            self.assertEqual(os.listdir(user.home), [])
            started = Program(desktop, user.command(self.installed_program()), cwd=user.home)
            window = desktop.wait_for_window("ZYG CALCULETTE")
            time.sleep(1)
            # The installed picture was found: no error box, only the main window.
            self.assertEqual(desktop.visible_windows("."), [window])
            self.assertEqual(desktop.geometry(window)[2], 665)

            # The installed viscosity table is found: the standard's example of a
            # low-index oil, Y 8,86 mm²/s and U 73,3 mm²/s, lies between its rows
            # 8,8 and 8,9 (L 119,94, H 69,48). The box about VI2 shows over the
            # first three lines; the VI2 line follows once it is closed.
            desktop.focus(window)
            desktop.keys("ctrl+i")
            viscosity = desktop.wait_for_window("VI CALCULATEUR")
            desktop.focus(viscosity)
            desktop.keys("ctrl+a")
            desktop.type_text("8,86")
            desktop.keys("Tab", "ctrl+a")
            desktop.type_text("73,3")
            desktop.keys("Tab", "space")

            def tree():
                return user.accessible_tree("ZYG CALCULETTE", OPTIONS.python_a11y)

            def results():
                found = tree()
                memo = find(found, name="résultats") if found is not None else []
                return memo[0].get("text", "").splitlines() if memo else None

            def box_texts():
                found = tree()
                if found is None:
                    return None
                boxes = find(found, role="alert") or find(found, role="dialog")
                return [node["name"] for box in boxes for node in find(box, role="label")
                        if node["name"]]

            self.assertIn("ATTENTION 'VI CALCULE<100',CALCULE DU NOUVEAU VI=>VI2",
                          wait_until(box_texts, 20, "the box about VI2"))
            lines = ["H TROUVE : 69,48", "N CALCULE : -0,025", "VI CALCULE :92,318"]
            self.assertEqual(results(), lines)
            (box,) = [shown for shown in desktop.visible_windows(".")
                      if shown not in (window, viscosity)]
            desktop.focus(box)
            desktop.keys("Return")
            wait_until(lambda: results() == lines + ["VI2 CALCULE : 92,43"], 20,
                       "the VI2 line after the box")
            self.assertEqual(desktop.visible_windows("^ZYG CALCULETTE$"), [window])
            desktop.focus(viscosity)
            desktop.keys("Escape")
            wait_until(lambda: not desktop.visible_windows("^VI CALCULATEUR$"), 10,
                       "the viscosity window to close")

            # A sheet saved and exported through the file dialogs, which open
            # in the home folder.
            desktop.focus(window)
            desktop.keys("1", "2", "plus", "3", "equal")
            for keys, title, name in (("ctrl+F2", "SAUVEGARDER FEUILLE DE CALCUL...", "essai.zyg"),
                                      ("ctrl+e", "EXPORTER LA FEUILLE EN PDF...", "releve")):
                desktop.focus(window)
                desktop.keys(keys)
                dialog = desktop.wait_for_window(title)
                desktop.focus(dialog)
                desktop.keys("ctrl+a")
                desktop.type_text(name)
                desktop.keys("Return")
                wait_until(lambda: not desktop.visible_windows("^" + title[:10]), 10,
                           f"{title} to close")
            written = ["essai.zyg", "essai.zyg1.zy", "releve.pdf"]
            wait_until(lambda: all(os.path.exists(os.path.join(user.home, name))
                                   for name in written), 20, "the files in the home folder")
            self.assertEqual(sorted(name for name in os.listdir(user.home)
                                    if not name.startswith(".")), written)
            for name in written:
                self.assertEqual(os.stat(os.path.join(user.home, name)).st_uid, user.uid)
            self.assertEqual(desktop.visible_windows("^ZYG CALCULETTE$"), [window])

            # The shortcut only reaches a window that the toolkit knows to be
            # active, which there is no window manager to hurry after a dialog.
            desktop.focus(window)

            def main_window_active():
                found = tree()
                return found is not None and any(
                    "active" in frame.get("states", [])
                    for frame in find(found, role="frame", name="ZYG CALCULETTE"))

            wait_until(main_window_active, 20, "the main window active")
            desktop.keys("ctrl+q")
            self.assertEqual(started.wait_exit(10), 0)
            self.assertEqual(started.stderr(), "")


class OrdinaryUser:
    """The user nobody in a desktop: a home and a runtime folder of its own, and
    a session bus of its own, since a bus only takes its owner's programs."""

    def __init__(self, desktop):
        entry = pwd.getpwnam(ORDINARY_USER)
        self.uid = entry.pw_uid
        self.desktop = desktop
        self.base = tempfile.mkdtemp(prefix="zyg-user-")
        os.chmod(self.base, 0o755)
        self.home = os.path.join(self.base, "home")
        runtime = os.path.join(self.base, "runtime")
        for folder in (self.home, runtime):
            os.mkdir(folder, 0o700)
            os.chown(folder, entry.pw_uid, entry.pw_gid)
        self.settings = [f"HOME={self.home}", f"XDG_RUNTIME_DIR={runtime}",
                         f"XDG_CONFIG_HOME={self.home}/.config",
                         f"XDG_DATA_HOME={self.home}/.local/share",
                         f"XDG_CACHE_HOME={self.home}/.cache", "USER=" + ORDINARY_USER]
        bus = desktop.spawn(self.command("dbus-daemon", "--session", "--nofork", "--nopidfile",
                                         "--print-address=1"),
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        address = _read_line_from(bus.stdout.fileno(), 20, "the user's dbus-daemon")
        bus.stdout.close()
        self.settings.append(f"DBUS_SESSION_BUS_ADDRESS={address}")

    def command(self, *command):
        return ["runuser", "-u", ORDINARY_USER, "--", "env", *self.settings, *command]

    def accessible_tree(self, program_name, python):
        result = subprocess.run(
            self.command(python, os.path.join(HERE, "a11y_tree.py"), program_name),
            env=self.desktop.env, capture_output=True, text=True, timeout=30)
        if result.returncode == 3:
            return None
        if result.returncode != 0:
            raise AssertionError("reading the accessible tree failed: " + result.stderr)
        return json.loads(result.stdout)

    def remove(self):
        shutil.rmtree(self.base, ignore_errors=True)


def main():
    global OPTIONS
    parser = argparse.ArgumentParser()
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--python-a11y", required=True)
    OPTIONS, rest = parser.parse_known_args()
    if shutil.which("dpkg-deb") is None:
        print("dpkg-deb is not installed: the Debian package is not checked")
        sys.exit(77)
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
