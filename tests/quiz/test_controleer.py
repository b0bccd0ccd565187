#!/usr/bin/python3
"""The question bank's checker (tools/vragen/controleer.py) names every fault at its line: a small
bank with one good question of each kind and one fault per further question, and a layout with
boxes that overlap or are too small."""

import contextlib
import copy
import importlib.util
import io
import os
import re
import tempfile
import unittest

HIER = os.path.dirname(os.path.abspath(__file__))
PAD = os.path.join(HIER, "..", "..", "tools", "vragen", "controleer.py")
spec = importlib.util.spec_from_file_location("vragen_controle", PAD)
controle = importlib.util.module_from_spec(spec)
spec.loader.exec_module(controle)


def vraag(regels):
    return "\n".join(regels) + "\n\n"


GOED = vraag([
    # A quote from the page's text and from a picture's label.
    "vraag: Hoeveel planeten heeft de zon?", "soort: woorden", "niveau: 1 2", "goed: Acht", "fout: Negen",
    "fout: Zeven", "pagina: frmBaanrijk2", "citaat: De zon heeft acht planeten. … grootte en afstand niet op schaal",
    "waarom: Pluto is een dwergplaneet."]) + vraag([
    "vraag: Pluto is een planeet.", "soort: juistfout", "niveau: 1", "goed: fout", "pagina: frmBaanrijk2",
    "citaat: de dwergplaneet Pluto", "waarom: Pluto is een dwergplaneet."]) + vraag([
    "vraag: Zet op volgorde.", "soort: volgorde", "niveau: 2", "stap: Mercurius", "stap: Venus",
    "stap: de aarde", "pagina: frmBaanrijk2", "citaat: Mercurius, Venus, de aarde", "waarom: Zo staan ze."]) + vraag([
    "vraag: Welk plaatje toont de ringen van Saturnus?", "soort: plaatjes", "niveau: 1 2", "goed: baanrijk02.jpg",
    "fout: baanrijk05.jpg", "fout: heelal10.jpg", "fout: baanrijk04.jpg", "pagina: frmBaanrijk3",
    "citaat: die van Saturnus zijn veruit het grootst", "waarom: Saturnus heeft de grootste ringen."])
# A quote from a caption of the catalogue, on a page the universe topic shows at level 2 only.
GOED_HEELAL = vraag([
    "vraag: In welk sterrenbeeld staat de Poolster?", "soort: woorden", "niveau: 2", "goed: De Kleine Beer",
    "fout: Orion", "fout: Perseus", "pagina: frmHeelal6", "citaat: Het sterrenbeeld 'Kleine Beer' … Poolster",
    "waarom: Ze staat aan het eind van de staart."])


def fout(eerste, soort="woorden", extra=()):
    """A good question of words about frmKijken1 (observing), with some of its lines replaced (by field name);
    in order: vraag 0, soort 1, niveau 2, goed 3, fout 4, fout2 5, pagina 6, citaat 7, waarom 8, extra lines 9."""
    regels = {"vraag": "vraag: %s" % eerste, "soort": "soort: %s" % soort, "niveau": "niveau: 1 2",
              "goed": "goed: Mars", "fout": "fout: Venus", "fout2": "fout: Jupiter", "pagina": "pagina: frmKijken1",
              "citaat": "citaat: Mars herken je aan zijn rode kleur.", "waarom": "waarom: Mars is rood."}
    regels.update(dict(extra))
    return [r for r in regels.values() if r]


class Controle(unittest.TestCase):
    def fouten(self, tekst):
        with tempfile.NamedTemporaryFile("w", suffix=".txt", encoding="utf-8", delete=False) as f:
            f.write(tekst)
        uit = io.StringIO()
        try:
            with contextlib.redirect_stdout(uit):
                code = controle.main([f.name])
        finally:
            os.unlink(f.name)
        regels = {}
        for m in re.finditer(r"^FOUT: regel (\d+): (.*)$", uit.getvalue(), re.M):
            regels.setdefault(int(m.group(1)), []).append(m.group(2))
        return code, regels, uit.getvalue()

    def test_elke_fout_op_haar_regel(self):
        kapot = [
            # (the question's lines, the line of the fault counted from its first line, what is said there)
            (fout("Citaat niet op de pagina?", extra={"citaat": "citaat: Mars is groen."}), 7, "staat niet op"),
            (fout("Pagina van een ander onderwerp?", extra={"pagina": "pagina: frmHeelal3",
                                                           "citaat": "citaat: Ook onze Melkweg is een spiraalstelsel"}),
             6, "hoort niet bij"),
            (fout("Onbekende pagina?", extra={"pagina": "pagina: frmNergens"}), 6, "onbekende pagina"),
            (fout("Plaatje dat er niet is?", soort="plaatjes",
                  extra={"goed": "goed: kijken3.jpg", "fout": "fout: kijken2.jpg", "fout2": "fout: kijken77.jpg",
                         "fout3": "fout: kijken4.jpg"}), 5, "bestaat niet"),
            (fout("Antwoord te breed voor zijn vak?",
                  extra={"fout2": "fout: " + " ".join(["WWWWWWWWW"] * 11)}), 5, "past niet in cmdAntwoord"),
            (fout("Stap te breed voor haar vak?", soort="volgorde",
                  extra={"goed": "stap: Mars", "fout": "stap: " + " ".join(["WWWWW"] * 9), "fout2": "stap: Venus"}),
             4, "past niet in lblStap"),
            (fout("Staat de Aarde hier goed?"), 0, "'Aarde'"),
            (fout("Hoofdletter met accent?", extra={"fout2": "fout: planetoÏden"}), 5, "hoofdletter"),
            (fout("Twee zinnen waarom?", extra={"waarom": "waarom: Mars is rood. Venus niet."}), 8, "één zin"),
            (fout("Twee goede antwoorden?", extra={"fout3": "goed: Saturnus"}), 9, "tweede goed antwoord"),
        ]
        tekst = "[zonnestelsel]\n\n" + GOED
        verwacht = {}

        def voeg_toe(regels, plaats, melding):
            nonlocal tekst
            verwacht[tekst.count("\n") + 1 + plaats] = melding
            tekst += vraag(regels)

        voeg_toe(fout("Pagina niet op niveau 1?", extra={"pagina": "pagina: frmBaanrijk4",
                                                        "citaat": "citaat: Tussen Mars en Jupiter"}), 6, "niet getoond")
        tekst += "[kijken]\n\n"
        for regels, plaats, melding in kapot:
            voeg_toe(regels, plaats, melding)
        tekst += "[heelal]\n\n" + GOED_HEELAL
        voeg_toe(fout("Heelal op niveau 1?", extra={"pagina": "pagina: frmHeelal3",
                                                   "citaat": "citaat: Ook onze Melkweg is een spiraalstelsel"}),
                 2, "niet aangeboden")

        code, regels, uitvoer = self.fouten(tekst)
        self.assertEqual(code, 1)
        self.assertEqual(sorted(regels), sorted(verwacht), uitvoer)
        for regel, melding in verwacht.items():
            self.assertTrue(any(melding in m for m in regels[regel]), uitvoer)
        # Too few questions for a round, at every level at which a topic is offered.
        self.assertIn("zonnestelsel heeft op niveau 1 maar 4 vragen", uitvoer)

    def test_goede_bank(self):
        # The good questions alone give no fault of their own.
        code, regels, uitvoer = self.fouten("[zonnestelsel]\n" + GOED + "[heelal]\n" + GOED_HEELAL)
        self.assertEqual(regels, {}, uitvoer)

    def test_opmaak(self):
        opmaak, vakken = controle.lees_opmaak(controle.OPMAAK)
        meter = controle.Meter()
        self.assertEqual(controle.controleer_opmaak(opmaak, vakken, meter), [])

        kapot = copy.deepcopy(vakken)
        kapot["lblWaarom"]["plekken"] = [[360, 5700, 11415, 1020]]          # over the last answer
        kapot["cmdLeesNa"]["plekken"] = [[6960, 7440, 1200, 735]]           # too narrow for its caption
        kapot["imgTerug"]["plekken"] = [[1080, 7560, 630, 900]]             # below the page
        fouten = controle.controleer_opmaak(opmaak, kapot, meter)
        self.assertIn("in stand woorden overlappen cmdAntwoord en lblWaarom", fouten)
        self.assertIn("het opschrift \"Lees het na\" past niet in cmdLeesNa", fouten)
        self.assertIn("vak imgTerug ligt niet binnen de pagina", fouten)


if __name__ == "__main__":
    unittest.main()
