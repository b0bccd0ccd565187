#!/usr/bin/python3
"""Proof sheets for the drawings: each lesson page that shows them, mocked up.

    tekeningen_proef.py <contentdir> <outdir>

Builds, for every lesson page with a drawing, a 809 x 561 picture of the page
as the program lays it out at 96 dpi: the black window, every picture
stretched into its box, the text blocks in yellow (or their own colour) on
top, the red captions, lines and rings, and the toolbar.  The texts come from
src/lessons/lesteksten.txt when it exists, otherwise filler text of the
right length is used.  Also writes a contact sheet of all drawings.
"""

import os
import re
import sys

from PIL import Image, ImageDraw

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tekeningen_basis as tb       # noqa: E402



def _letter(px):
    """Liberation Sans at px screen pixels (tb.letter works in layout pixels)."""
    return tb.letter(px / tb.EENHEID)


GEEL = (255, 255, 0)
ROOD = (255, 0, 0)
DONKERGROEN = (0, 64, 0)
BLAUW = (0, 0, 255)
DONKERROOD = (192, 0, 0)

# Page layouts in twips: ("beeld", folder, file, left, top, width, height,
# framed), ("tekst", control, left, top, width, height, length, colour, pt),
# ("bijschrift", text, left, top, width, height, pt, colour),
# ("lijn", x1, y1, x2, y2), ("ring", left, top, width, height).
PAGINAS = {
    "frmBaanrijk3": [
        ("tekst", "lbl01", 360, 240, 11415, 1200, 218, GEEL, 15.75),
        ("beeld", "Beeld5", "baanrijk02.jpg", 5280, 2040, 6615, 6135, True),
        ("tekst", "Label1", 360, 1560, 11415, 840, 104, GEEL, 15.75),
        ("tekst", "Label2", 360, 2280, 4695, 480, 25, GEEL, 15.75),
        ("beeld", "Beeld", "professor.jpg", 0, 2880, 3735, 4575, False),
    ],
    "frmHeelal10": [
        ("tekst", "lbl01", 360, 240, 11535, 1185, 235, GEEL, 15.75),
        ("beeld", "Beeld5", "heelal16.jpg", 3840, 3360, 8055, 4815, True),
        ("tekst", "Label1", 360, 1440, 11535, 2280, 422, GEEL, 15.75),
        ("beeld", "Beeld5", "heelal17.jpg", 240, 3720, 3495, 3615, True),
        ("knop", "Toon het eens", 2880, 3720, 1815, 975),
    ],
    "frmHeelal15": [
        ("tekst", "lbl01", 360, 240, 11535, 2985, 561, GEEL, 15.75),
        ("beeld", "Beeld5", "heelal26.jpg", 6480, 2880, 5415, 4455, True),
        ("beeld", "Beeld5", "heelal27.jpg", 240, 3240, 6135, 4095, True),
        ("tekst", "Label1", 3720, 7440, 6015, 705, 81, GEEL, 15.75),
        ("knop", "?", 9840, 7440, 2055, 750),
    ],
    "frmHeelal16": [
        ("beeld", "Beeld5", "heelal28.jpg", 0, 0, 12015, 8415, False),
        ("tekst", "lbl01", 360, 240, 11535, 1515, 286, DONKERGROEN, 15.75),
        ("tekst", "Label1", 360, 1800, 11535, 2595, 500, BLAUW, 15.75),
        ("tekst", "Label2", 360, 4440, 11535, 2235, 434, DONKERROOD, 15.75),
        ("tekst", "Label3", 3600, 7080, 5535, 795, 79, DONKERGROEN, 15.75),
    ],
    "frmHeelal17": [
        ("tekst", "lbl01", 360, 240, 11535, 1185, 219, GEEL, 15.75),
        ("beeld", "Beeld5", "komeet1.jpg", 2640, 1560, 9255, 6615, True),
        ("tekst", "Label1", 360, 3960, 4575, 3360, 273, GEEL, 15.75),
    ],
    "frmHeelal18": [
        ("tekst", "lbl01", 360, 240, 11535, 2985, 631, GEEL, 15.75),
        ("beeld", "Beeld5", "komeet2.jpg", 360, 3240, 11535, 4935, True),
    ],
    "frmHeelal19": [
        ("tekst", "lbl01", 360, 240, 11535, 1545, 297, GEEL, 15.75),
        ("beeld", "Beeld5", "komeet3.jpg", 3600, 1800, 8295, 6375, True),
        ("tekst", "Label1", 360, 2280, 4815, 4680, 409, GEEL, 15.75),
        ("bijschrift", "kern", 5400, 7200, 735, 465, 15.75, ROOD),
        ("lijn", 6600, 7080, 6120, 7320),
        ("bijschrift", "coma", 5280, 6240, 735, 465, 15.75, ROOD),
        ("lijn", 6840, 6480, 6120, 6480),
        ("bijschrift", "staart", 5400, 3840, 810, 360, 15.75, ROOD),
        ("lijn", 7440, 4080, 6360, 4080),
    ],
    "frmHeelal20": [
        ("tekst", "lbl01", 360, 240, 11535, 1635, 281, GEEL, 15.75),
        ("beeld", "Beeld5", "komeet4.jpg", 2640, 1800, 9255, 6375, True),
        ("beeld", "Beeld5", "komeet5.jpg", 240, 1800, 2895, 2775, True),
        ("beeld", "Beeld5", "komeet6.jpg", 240, 4560, 2895, 2775, True),
    ],
    "frmHeelal21": [
        ("tekst", "lbl01", 360, 240, 11535, 2955, 578, GEEL, 15.75),
        ("beeld", "Beeld5", "komeet7.jpg", 2640, 2880, 9255, 5295, True),
        ("beeld", "Beeld5", "komeet8.jpg", 360, 4080, 3735, 2775, True),
    ],
    "frmHeelal22": [
        ("tekst", "lbl01", 360, 240, 11535, 2355, 439, GEEL, 15.75),
        ("beeld", "Beeld5", "komeet9.jpg", 5040, 2520, 6855, 5655, True),
        ("beeld", "Beeld5", "komeet10.jpg", 360, 2520, 4575, 4815, True),
    ],
    "frmHeelal23": [
        ("tekst", "lbl01", 360, 240, 11535, 1155, 162, GEEL, 15.75),
        ("beeld", "Beeld5", "komeet11.jpg", 4800, 2760, 7095, 5415, True),
        ("tekst", "Label1", 360, 1560, 11535, 1155, 205, GEEL, 15.75),
        ("beeld", "Beeld5", "komeet13.jpg", 360, 2760, 3255, 2535, True),
        ("beeld", "Beeld5", "komeet12.jpg", 2040, 5160, 3375, 2655, True),
    ],
    "frmKijken1": [
        ("beeld", "Beeld5", "kijken1.jpg", 0, 0, 12015, 8415, False),
        ("tekst", "lbl01", 360, 240, 11535, 1560, 316, GEEL, 15.75),
        ("beeld", "Beeld5", "kijken2.jpg", 360, 3360, 3735, 3615, True),
        ("beeld", "Beeld5", "kijken3.jpg", 8880, 1920, 3015, 3015, True),
    ],
    "frmKijken2": [
        ("beeld", "Beeld5", "kijken1.jpg", 0, 0, 12015, 8415, False),
        ("tekst", "lbl01", 360, 240, 11535, 1560, 293, GEEL, 15.75),
        ("beeld", "Beeld5", "kijken4.jpg", 240, 2640, 2775, 4695, True),
        ("beeld", "Beeld5", "kijken5.jpg", 8880, 2040, 3015, 2295, True),
        ("beeld", "Beeld5", "kijken6.jpg", 4560, 1920, 2775, 2775, True),
    ],
    "frmKijken3": [
        ("beeld", "Beeld5", "kijken1.jpg", 0, 0, 12015, 8415, False),
        ("tekst", "lbl01", 360, 240, 11535, 840, 103, GEEL, 15.75),
        ("beeld", "Beeld5", "kijken9.jpg", 240, 4680, 3135, 2655, True),
        ("beeld", "Beeld5", "kijken7.gif", 2520, 6720, 9615, 1575, False),
        ("beeld", "Beeld5", "kijken8.jpg", 8880, 840, 3015, 2895, True),
        ("bijschrift", "Enkele (Belgische) sterrenwachten :", 360, 1920, 5175,
         480, 15.75, GEEL),
        ("tekst", "Label2", 1440, 2880, 6135, 840, 66, GEEL, 15.75),
        ("tekst", "Label3", 3480, 4080, 8175, 840, 81, GEEL, 15.75),
        ("tekst", "Label4", 5640, 5280, 5895, 840, 72, GEEL, 15.75),
    ],
    "frmKijken4": [
        ("tekst", "lbl01", 360, 240, 7335, 1920, 257, GEEL, 15.75),
        ("beeld", "Beeld5", "kijken11.jpg", 240, 3840, 4455, 3135, True),
        ("beeld", "Beeld5", "kijken12.jpg", 4800, 6240, 7095, 2055, False),
        ("beeld", "Beeld5", "kijken10.jpg", 8640, 240, 3255, 2895, True),
        ("tekst", "Label2", 360, 2280, 8295, 1185, 172, GEEL, 15.75),
        ("beeld", "Beeld5", "kijken13.gif", 4920, 4200, 6855, 1575, False),
    ],
}

VULTEKST = ("Dit is een voorbeeldtekst van ongeveer de goede lengte, zodat je "
            "kunt zien hoe de tekst over de tekening valt en of alles goed "
            "leesbaar blijft voor de leerlingen in de klas. ")


def lesteksten(bron):
    teksten = {}
    if not os.path.exists(bron):
        return teksten
    sleutel = None
    regels = []
    for regel in open(bron, encoding="utf-8").read().splitlines() + ["[]"]:
        m = re.match(r"^\[(\S*)\s*(\S*)\]$", regel)
        if m:
            if sleutel:
                teksten[sleutel] = "\n".join(regels).strip("\n")
            sleutel = (m.group(1), m.group(2))
            regels = []
        elif sleutel:
            regels.append(regel)
    return teksten


def px(t):
    return int(round(t / 15.0))


def tekstblok(d, tekst, box, kleur, pt):
    grootte = int(round(pt * 96 / 72))
    f = _letter(grootte)
    regelhoogte = int(round(grootte * 1.15))
    x, y, w, h = box
    regels = []
    for alinea in tekst.split("\n"):
        huidig = ""
        for woord in alinea.split(" "):
            proef = (huidig + " " + woord).strip()
            if f.getlength(proef) <= w or not huidig:
                huidig = proef
            else:
                regels.append(huidig)
                huidig = woord
        regels.append(huidig)
    for i, r in enumerate(regels):
        if (i + 1) * regelhoogte > h:
            break
        d.text((x, y + i * regelhoogte), r, font=f, fill=kleur)


def pagina(naam, inhoud, teksten):
    im = Image.new("RGB", (809, 561), (0, 0, 0))
    d = ImageDraw.Draw(im)
    for el in PAGINAS[naam]:
        soort = el[0]
        if soort == "beeld":
            _, map_, bestand, l, t, w, h, kader = el
            box = (px(l), px(t), px(l + w) - px(l), px(t + h) - px(t))
            pad = os.path.join(inhoud, map_, bestand)
            if os.path.exists(pad):
                b = Image.open(pad).convert("RGBA").resize(box[2:4],
                                                           Image.LANCZOS)
                im.paste(b, box[:2], b)
            else:
                d.rectangle([box[0], box[1], box[0] + box[2] - 1,
                             box[1] + box[3] - 1], fill=(60, 60, 60))
                d.text((box[0] + 4, box[1] + 4), bestand, font=_letter(14),
                       fill=(200, 200, 200))
            if kader:
                d.rectangle([box[0], box[1], box[0] + box[2] - 1,
                             box[1] + box[3] - 1], outline=(128, 128, 128))
        elif soort == "tekst":
            _, ctl, l, t, w, h, lengte, kleur, pt = el
            tekst = teksten.get((naam, ctl))
            if tekst is None:
                tekst = (VULTEKST * 10)[:lengte]
            tekstblok(d, tekst, (px(l), px(t), px(w), px(h)), kleur, pt)
        elif soort == "bijschrift":
            _, tekst, l, t, w, h, pt, kleur = el
            d.text((px(l), px(t)), tekst, font=_letter(int(round(pt * 96 / 72))),
                   fill=kleur)
        elif soort == "lijn":
            _, x1, y1, x2, y2 = el
            d.line([(px(x1), px(y1)), (px(x2), px(y2))], fill=ROOD, width=3)
        elif soort == "knop":
            _, tekst, l, t, w, h = el
            d.rectangle([px(l), px(t), px(l + w), px(t + h)], fill=GEEL,
                        outline=(0, 0, 0))
            d.text((px(l + w / 2), px(t + h / 2)), tekst, font=_letter(24),
                   fill=(0, 0, 0), anchor="mm")
    # toolbar: backing strip and three icon places
    d.rectangle([px(240), px(7440), px(240 + 2295), px(7440 + 855)],
                fill=(255, 255, 192), outline=(0, 0, 0))
    for k in range(3):
        x = px(360 + 720 * k)
        d.rectangle([x, px(7560), x + 41, px(7560) + 41], fill=(170, 170, 180),
                    outline=(70, 80, 110))
    return im


def contactblad(inhoud, namen, pad):
    tegels = []
    for map_, naam in namen:
        p = os.path.join(inhoud, map_, naam)
        if os.path.exists(p):
            b = Image.open(p).convert("RGB")
            b.thumbnail((300, 220))
            tegels.append((naam, b))
    kol = 4
    rijen = (len(tegels) + kol - 1) // kol
    blad = Image.new("RGB", (kol * 310, rijen * 250), (40, 40, 40))
    d = ImageDraw.Draw(blad)
    for i, (naam, b) in enumerate(tegels):
        x, y = (i % kol) * 310 + 5, (i // kol) * 250 + 5
        blad.paste(b, (x, y))
        d.text((x, y + 224), naam, font=_letter(14), fill=(255, 255, 255))
    blad.save(pad)


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    inhoud, uit = sys.argv[1], sys.argv[2]
    os.makedirs(uit, exist_ok=True)
    hier = os.path.dirname(os.path.abspath(__file__))
    teksten = lesteksten(os.path.join(hier, "..", "..", "src", "lessons",
                                      "lesteksten.txt"))
    for naam in PAGINAS:
        pagina(naam, inhoud, teksten).save(os.path.join(uit, naam + ".png"))
    import tekeningen
    contactblad(inhoud, [(b[0], b[1]) for b in tekeningen.BEELDEN],
                os.path.join(uit, "contactblad.png"))


if __name__ == "__main__":
    main()
