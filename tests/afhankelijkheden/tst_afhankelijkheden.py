#!/usr/bin/python3
"""The dependency check on small trees: each case is a tree of files with their includes, and
whether the check passes it (and, when it does not, a text its report must hold)."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "afhankelijkheden"))
import controleer  # noqa: E402


def boom(map_, bestanden):
    """Writes files (path -> list of included names) below map_."""
    for pad, includes in bestanden.items():
        vol = os.path.join(map_, pad)
        os.makedirs(os.path.dirname(vol), exist_ok=True)
        with open(vol, "w", encoding="utf-8") as f:
            for naam in includes:
                f.write(f'#include "{naam}"\n')
            f.write("#include <QWidget>\n")


# name: (files, fault text expected, or None when the tree is sound)
GEVALLEN = {
    "one way, foundation below a screen and the root": (
        {"screens/scherm.h": [], "screens/scherm.cpp": ["scherm.h", "twips.h"],
         "screens/twips.h": [], "screens/twips.cpp": ["twips.h", "x.moc"],
         "menu/menu.cpp": ["menu.h", "scherm.h"], "menu/menu.h": ["scherm.h"],
         "main.cpp": ["menu.h", "scherm.h"]},
        None),
    "two parts of one folder include each other": (
        {"screens/scherm.h": [], "screens/scherm.cpp": ["scherm.h", "twips.h"],
         "screens/twips.h": [], "screens/twips.cpp": ["twips.h", "scherm.h"]},
        "parts that depend on each other: screens/scherm, screens/twips"),
    "a circle of three parts through two folders": (
        {"sound/a.h": ["b.h"], "sound/b.h": [], "sound/b.cpp": ["b.h", "c.h"],
         "controls/c.h": [], "controls/c.cpp": ["c.h", "a.h"]},
        "parts that depend on each other: controls/c, sound/a, sound/b"),
    "two folders through different parts": (
        {"screens/a.h": [], "screens/b.h": ["c.h"], "controls/c.h": [], "controls/d.h": ["a.h"]},
        "folders that depend on each other: controls, screens"),
    "the foundation includes a screen": (
        {"controls/knop.h": ["menu.h"], "menu/menu.h": []},
        "the foundation folder controls includes \"menu.h\" of menu"),
    "a header that is not in the tree": (
        {"menu/menu.h": ["nergens.h"]},
        "\"nergens.h\" is no header of src/"),
    "one header name in two folders": (
        {"menu/naam.h": [], "orbit/naam.h": [], "main.cpp": ["naam.h"]},
        "\"naam.h\" is the name of a header in menu, orbit"),
}


class Gevallen(unittest.TestCase):
    def test_gevallen(self):
        for naam, (bestanden, verwacht) in GEVALLEN.items():
            with self.subTest(naam), tempfile.TemporaryDirectory() as map_:
                boom(map_, bestanden)
                fouten, _ = controleer.controleer(map_)
                if verwacht is None:
                    self.assertEqual(fouten, [])
                else:
                    self.assertTrue(any(verwacht in f for f in fouten), "\n".join(fouten) or "no fault found")

    def test_volgorde(self):
        bestanden, _ = GEVALLEN["one way, foundation below a screen and the root"]
        with tempfile.TemporaryDirectory() as map_:
            boom(map_, bestanden)
            self.assertEqual(controleer.controleer(map_)[1], ["screens", "menu", "(src)"])


if __name__ == "__main__":
    unittest.main()
