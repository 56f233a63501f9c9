#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The file for a spreadsheet read back by a CSV reader: a sheet with every
kind of line the calculator writes and a line typed by hand is exported by
zyg-replay, then read with Python's csv module as a spreadsheet reads it
(";" between fields, decimal comma). The operands of each chain of additions
add up to the chain's result line.

usage: check_csv_sums.py ZYG_REPLAY
"""
import csv
import os
import struct
import subprocess
import sys
import tempfile
from decimal import Decimal

SCRIPT = """file releve.zyg
click Chargerfeuilledecalcules1
type z
type 12,5+3,25+4=
type z
type 1234,56+0,44+100+7=
type *2=
type 100u
type z
click 1
click E
click 9
click 9
click *
click 1
click E
click 9
click 9
click *
click 1
click E
click 9
click 9
click *
click 1
click E
click 9
click 9
click =
type 9r
type -3=
type 7/2=
file tableur
key Ctrl+Shift+E
"""

KINDS = {"en-tête", "premier nombre", "opération", "résultat", "fonction",
         "remise à zéro", "erreur", "séparateur", "texte"}


def amount(text):
    return Decimal(text.replace(",", "."))


def check(rows):
    assert rows[0] == ["ligne", "genre", "opération", "montant", "texte"], rows[0]
    body = rows[1:]
    assert [int(row[0]) for row in body] == list(range(1, len(body) + 1))
    kinds = {row[1] for row in body}
    assert kinds == KINDS, kinds ^ KINDS
    assert ["2", "texte", "", "", 'Courses; "bio"'] in body
    chains = 0
    total = None
    for number, kind, operation, value, _ in body:
        if kind == "premier nombre":
            total = amount(value)
        elif kind == "opération" and operation == "+" and total is not None:
            total += amount(value)
        elif kind == "résultat" and total is not None:
            assert amount(value) == total, (number, value, total)
            chains += 1
            total = None
        elif kind != "séparateur":
            total = None
    assert chains == 2, chains


def main():
    replay = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "releve.zyg"), "wb") as sheet:
            sheet.write('-FEUILLE DE CALCUL-\r\nCourses; "bio"\r\n'.encode("cp1252"))
        with open(os.path.join(folder, "releve.zyg1.zy"), "wb") as state:
            state.write(struct.pack("<3dB25sB25s30xlxB", 0, 0, 0, 2, b" 0", 2, b" 0", 1, 0))
        script = os.path.join(folder, "export.zyg-script")
        with open(script, "w", encoding="utf-8") as out:
            out.write(SCRIPT)
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        subprocess.run([replay, script], cwd=folder, env=env, check=True,
                       stdout=subprocess.DEVNULL, timeout=100)
        with open(os.path.join(folder, "tableur.csv"), encoding="utf-8-sig", newline="") as file:
            check(list(csv.reader(file, delimiter=";")))
    print("the operands of every chain of additions add up to its result")


if __name__ == "__main__":
    main()
