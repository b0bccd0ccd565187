#!/usr/bin/python3
"""Draws the program's toolbar icons, the Delvora logo and the hand cursor as SVG,
and the program's own icon for the menu entry.

Writes into src/controls/iconen/ and pakket/sterrenpad.svg (or all into the folder
given as the first argument).
Everything is drawn here from scratch; the files only use what Qt Svg renders
(SVG Tiny 1.2: paths, basic shapes, gradients, groups, transforms).

    /usr/bin/python3 tools/iconen/maak_iconen.py [doelmap]
"""

import math
import os
import sys

HIER = os.path.dirname(os.path.abspath(__file__))
STANDAARD_DOEL = os.path.normpath(os.path.join(HIER, "..", "..", "src", "controls", "iconen"))
# The program's own icon goes with the package files.
PROGRAMMA_ICOON = os.path.normpath(os.path.join(HIER, "..", "..", "pakket", "sterrenpad.svg"))

LIJN = "#1E2430"  # outline of every symbol


def getal(x):
    """Short, stable number notation for coordinates."""
    s = f"{x:.2f}".rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def kop(breedte, hoogte, titel):
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
        f'width="{breedte}" height="{hoogte}" viewBox="0 0 {breedte} {hoogte}">\n'
        f"<title>{titel}</title>\n"
    )


def verloop(id_, x1, y1, x2, y2, stops):
    """A linear gradient in user space; stops is a list of (offset, colour)."""
    s = [
        f'<linearGradient id="{id_}" gradientUnits="userSpaceOnUse" '
        f'x1="{getal(x1)}" y1="{getal(y1)}" x2="{getal(x2)}" y2="{getal(y2)}">'
    ]
    for off, kleur in stops:
        s.append(f'<stop offset="{getal(off)}" stop-color="{kleur}"/>')
    s.append("</linearGradient>")
    return "".join(s)


# ---------------------------------------------------------------------------
# The button every toolbar icon stands on: a grey face in a bevelled blue-grey
# frame, lit from the top left. Face: 4..38, so symbols live in about 6..36.

def knop(titel, defs, symbool):
    return (
        kop(42, 42, titel)
        + "<defs>"
        + verloop("knopvlak", 0, 4, 0, 38, [(0, "#D9D9D9"), (1, "#B9B9B9")])
        + "".join(defs)
        + "</defs>\n"
        # dark rim around the whole button
        + '<rect x="0" y="0" width="42" height="42" fill="#26303E"/>\n'
        # outer bevel: light top/left, dark bottom/right
        + '<polygon points="1,1 41,1 39,3 3,3 3,39 1,41" fill="#EEF3FA"/>\n'
        + '<polygon points="41,1 41,41 1,41 3,39 39,39 39,3" fill="#44536A"/>\n'
        # inner bevel
        + '<polygon points="3,3 39,3 38,4 4,4 4,38 3,39" fill="#B3C3D8"/>\n'
        + '<polygon points="39,3 39,39 3,39 4,38 38,38 38,4" fill="#71839E"/>\n'
        + '<rect x="4" y="4" width="34" height="34" fill="url(#knopvlak)"/>\n'
        + symbool
        + "</svg>\n"
    )


# ---------------------------------------------------------------------------
# Symbols

def luidspreker(kleur_licht, kleur_donker, golven=True):
    """Loudspeaker seen from the side, sound waves to the right."""
    defs = [verloop("spreker", 7, 0, 21, 0, [(0, kleur_licht), (1, kleur_donker)])]
    s = (
        f'<path d="M7.5,16.5 H13.5 L20.5,9.5 H22.5 V32.5 H20.5 L13.5,25.5 H7.5 Z" fill="url(#spreker)" '
        f'stroke="{LIJN}" stroke-width="1.2" stroke-linejoin="round"/>\n'
        # seam between magnet and cone
        f'<path d="M13.5,17 V25" stroke="{LIJN}" stroke-width="1" opacity="0.6"/>\n'
        # a glint on the cone
        '<path d="M15,16.2 L19.6,12" stroke="#FFFFFF" stroke-width="1.2" '
        'stroke-linecap="round" opacity="0.7"/>\n'
    )
    if golven:
        for r in (5, 9, 13):
            a = math.radians(48 if r > 5 else 42)
            x = 22 + r * math.cos(a)
            y1 = 21 - r * math.sin(a)
            y2 = 21 + r * math.sin(a)
            s += (
                f'<path d="M{getal(x)},{getal(y1)} A{r},{r} 0 0 1 {getal(x)},{getal(y2)}" '
                f'fill="none" stroke="#E3141C" stroke-width="2.4" stroke-linecap="round"/>\n'
            )
    return defs, s


def muziek():
    defs, s = luidspreker("#FFF6A0", "#F2C100")
    return knop("MUZIEK : aan / uit", defs, s)


def geluid():
    defs, s = luidspreker("#C8FFFF", "#10C4E0")
    return knop("GELUID : aan / uit", defs, s)


def geluid_uit():
    defs, s = luidspreker("#C8FFFF", "#10C4E0")
    s += (
        '<path d="M8.5,9.5 L33.5,33.5" stroke="#5A0000" stroke-width="5.6" stroke-linecap="round"/>\n'
        '<path d="M8.5,9.5 L33.5,33.5" stroke="#F01818" stroke-width="3.4" stroke-linecap="round"/>\n'
    )
    return knop("GELUID : aan / uit (uit)", defs, s)


def notenbalk():
    defs = [verloop("papier", 0, 8, 0, 34, [(0, "#FFFFFF"), (1, "#E9EDF3")])]
    s = '<rect x="6.5" y="8.5" width="29" height="25" rx="1.5" fill="url(#papier)" stroke="#5B6B82" stroke-width="1"/>\n'
    for y in (13, 17, 21, 25, 29):
        s += f'<path d="M8,{y}.5 H34" stroke="#6C7E98" stroke-width="1"/>\n'

    def kop_noot(cx, cy):
        return (f'<ellipse cx="{getal(cx)}" cy="{getal(cy)}" rx="2.7" ry="2" '
                f'transform="rotate(-22 {getal(cx)} {getal(cy)})" fill="#101830"/>\n')

    # a quarter note, then two eighth notes joined by a beam
    s += kop_noot(12.3, 27.5)
    s += '<path d="M14.5,27 V14" stroke="#101830" stroke-width="1"/>\n'
    s += kop_noot(20.3, 23.5)
    s += kop_noot(28.3, 19.5)
    s += '<path d="M22.5,23 V12 M30.5,19 V9" stroke="#101830" stroke-width="1"/>\n'
    s += '<path d="M22,11.5 L31,8.5 V11.5 L22,14.5 Z" fill="#101830"/>\n'
    return knop("ACHTERGRONDMUZIEK : maak je keuze", defs, s)


def deur_met_pijl(licht, donker, titel):
    defs = [
        verloop("kamer", 0, 7, 0, 36, [(0, "#0C1224"), (1, "#2A3656")]),
        verloop("blad", 32.5, 0, 36.5, 0, [(0, "#C4803E"), (1, "#7C4518")]),
        verloop("pijl", 0, 13, 0, 31, [(0, licht), (1, donker)]),
    ]
    s = (
        # the open doorway, a dark room behind it
        '<rect x="18" y="7" width="14" height="29" fill="url(#kamer)"/>\n'
        # door frame
        '<path d="M18,36 V7 H32 V36" fill="none" stroke="#5E3512" stroke-width="2"/>\n'
        # threshold
        '<path d="M15.5,36.5 H32" stroke="#5E3512" stroke-width="1"/>\n'
        # the door leaf, swung open towards us on its hinges at the right
        f'<path d="M32.5,6.5 L36.5,4.8 V37.4 L32.5,36.5 Z" fill="url(#blad)" '
        f'stroke="{LIJN}" stroke-width="1" stroke-linejoin="round"/>\n'
        '<circle cx="35.2" cy="22" r="0.9" fill="#FFD84A"/>\n'
        # the arrow going in
        f'<path d="M5.5,18.5 H16.5 V13.5 L27.5,22 L16.5,30.5 V25.5 H5.5 Z" fill="url(#pijl)" '
        f'stroke="{LIJN}" stroke-width="1.2" stroke-linejoin="miter"/>\n'
        '<path d="M6.5,19.5 H17.5" stroke="#FFFFFF" stroke-width="1" opacity="0.5"/>\n'
    )
    return knop(titel, defs, s)


def sluiten():
    return deur_met_pijl("#FF6A5A", "#C40000", "AFSLUITEN")


def terug():
    return deur_met_pijl("#7CEB6A", "#128A12", "TERUG")


def verder():
    defs = [
        verloop("mouw", 0, 14, 0, 32, [(0, "#4C7FE0"), (1, "#1D3F96")]),
        verloop("huid", 0, 12, 0, 32, [(0, "#FFFFFF"), (1, "#E2E6EC")]),
    ]
    # the hand as a few shapes; first all of them outlined thickly, then all of
    # them filled, so only the outer outline remains, then the few inner lines
    delen = [
        # back of the hand
        "M11,16 C11,13.8 12.6,12.8 15.5,12.8 H22 V31.8 H15 C12.4,31.8 11,30.6 11,28.4 Z",
        # index finger, pointing right
        "M19,12.8 H33.4 C35.3,12.8 36.4,14.1 36.4,15.6 C36.4,17.1 35.3,18.4 33.4,18.4 H19 Z",
        # the other three fingers, folded under it
        "M19,18.4 H26.2 C27.8,18.4 28.7,19.6 28.7,21 C28.7,22.4 27.8,23.6 26.2,23.6 H19 Z",
        "M19,23.6 H25.6 C27.2,23.6 28.1,24.8 28.1,26.1 C28.1,27.4 27.2,28.6 25.6,28.6 H19 Z",
        "M19,28.6 H24.4 C25.8,28.6 26.6,29.5 26.6,30.6 C26.6,31.7 25.8,32.6 24.4,32.6 H16 Z",
    ]
    s = '<g stroke="%s" stroke-width="2.6" stroke-linejoin="round" fill="%s">\n' % (LIJN, LIJN)
    s += '<rect x="5" y="14.2" width="7" height="16.4" rx="1"/>\n'
    for d in delen:
        s += f'<path d="{d}"/>\n'
    s += "</g>\n"
    s += '<rect x="5" y="14.2" width="7" height="16.4" rx="1" fill="url(#mouw)"/>\n'
    s += '<path d="M6.5,15.2 V29.6" stroke="#A8C4FF" stroke-width="1" opacity="0.8"/>\n'
    s += '<g fill="url(#huid)">\n'
    for d in delen:
        s += f'<path d="{d}"/>\n'
    s += "</g>\n"
    s += (
        f'<g fill="none" stroke="{LIJN}" stroke-width="1.1" stroke-linecap="round">\n'
        # where the folded fingers meet, and the fold of the index finger
        '<path d="M21.5,18.4 H26.2 C27.8,18.4 28.7,19.6 28.7,21"/>\n'
        '<path d="M22,23.6 H25.6"/>\n'
        '<path d="M21.5,28.6 H24.4"/>\n'
        # nail of the index finger
        '<path d="M32,14.4 C33,14.2 34,14.5 34.5,15.3"/>\n'
        "</g>\n"
    )
    return knop("VERDER", defs, s)


def open_boek():
    defs = [
        verloop("blz_l", 6, 0, 21, 0, [(0, "#FFFFFF"), (0.75, "#F6F6F2"), (1, "#D6D8DC")]),
        verloop("blz_r", 36, 0, 21, 0, [(0, "#FFFFFF"), (0.75, "#F6F6F2"), (1, "#D6D8DC")]),
        verloop("kaft", 0, 12, 0, 36, [(0, "#3C6FD0"), (1, "#1C3C8C")]),
    ]
    s = (
        # cover
        '<path d="M4.5,13 V32.5 C11,31.2 17,31.6 21,34.6 C25,31.6 31,31.2 37.5,32.5 V13 Z" '
        f'fill="url(#kaft)" stroke="{LIJN}" stroke-width="1.2" stroke-linejoin="round"/>\n'
        # edges of the pages beneath
        '<path d="M6,11.8 V30.6 C11,29.6 17,30 21,32.8 C25,30 31,29.6 36,30.6 V11.8" '
        'fill="#E8E2D0" stroke="#5A5A5A" stroke-width="0.9"/>\n'
        # the two open pages
        '<path d="M21,11.5 C17,8.8 11,8.6 6.5,10.2 V29.2 C11,27.8 17,28.2 21,31 Z" '
        f'fill="url(#blz_l)" stroke="{LIJN}" stroke-width="1.1" stroke-linejoin="round"/>\n'
        '<path d="M21,11.5 C25,8.8 31,8.6 35.5,10.2 V29.2 C31,27.8 25,28.2 21,31 Z" '
        f'fill="url(#blz_r)" stroke="{LIJN}" stroke-width="1.1" stroke-linejoin="round"/>\n'
    )
    # lines of text, bending with the pages
    regels = '<g fill="none" stroke="#6F7F9A" stroke-width="1">\n'
    for i, y in enumerate((13.5, 16.5, 19.5, 22.5, 25.5)):
        kort = 3 if i == 4 else 0
        regels += (f'<path d="M9,{getal(y)} C12,{getal(y - 1)} 15.5,{getal(y - 0.8)} '
                   f'{getal(18.5 - kort)},{getal(y + 0.2 - kort * 0.1)}"/>\n')
        regels += (f'<path d="M23.5,{getal(y + 0.2)} C26.5,{getal(y - 0.8)} 30,{getal(y - 1)} '
                   f'{getal(33 - kort)},{getal(y - kort * 0.1)}"/>\n')
    regels += "</g>\n"
    return knop("WOORDENLIJST : zoek een woord op", defs, s + regels)


VRAAGTEKEN = ("M-4.6,-4.6 C-4.6,-7.8 -2.4,-9.6 0.4,-9.6 C3.2,-9.6 5.2,-7.8 5.2,-5.2 "
              "C5.2,-2.8 3.6,-1.8 2.2,-0.9 C0.8,0 0.3,0.9 0.3,2.9")


def vraagteken(cx, cy, schaal, vulling, rand):
    """A question mark drawn as a thick stroke with an outline; centred on cx, cy."""
    t = f'transform="translate({getal(cx)} {getal(cy)}) scale({getal(schaal)})"'
    return (
        f'<g {t} fill="none" stroke-linecap="round" stroke-linejoin="round">\n'
        f'<path d="{VRAAGTEKEN}" stroke="{rand}" stroke-width="4.8"/>\n'
        f'<circle cx="0.3" cy="7.4" r="2.3" fill="{rand}" stroke="none"/>\n'
        f'<path d="{VRAAGTEKEN}" stroke="{vulling}" stroke-width="2.8"/>\n'
        f'<circle cx="0.3" cy="7.4" r="1.35" fill="{vulling}" stroke="none"/>\n'
        "</g>\n"
    )


def help_boek():
    defs = [
        verloop("paars", 10, 0, 33, 0, [(0, "#B46BE8"), (1, "#6A2298")]),
        verloop("rug", 8, 0, 13, 0, [(0, "#4A1070"), (1, "#7E36B0")]),
    ]
    s = (
        # pages seen at the right and at the bottom
        '<path d="M12.5,8.5 H34.5 V35.5 H12.5 Z" fill="#F4EEDC" stroke="#3A3030" stroke-width="1"/>\n'
        '<path d="M33,10 V34 M32,34 H13" stroke="#B8AE94" stroke-width="1"/>\n'
        # front cover
        '<path d="M10.5,5.5 H31 C32,5.5 32.5,6 32.5,7 V32 C32.5,33 32,33.5 31,33.5 H10.5 Z" '
        f'fill="url(#paars)" stroke="{LIJN}" stroke-width="1.1" stroke-linejoin="round"/>\n'
        # spine
        '<path d="M7.5,7.5 C7.5,6 8.5,5.5 10.5,5.5 V33.5 C8.5,33.5 7.5,33 7.5,31.5 Z" '
        f'fill="url(#rug)" stroke="{LIJN}" stroke-width="1.1" stroke-linejoin="round"/>\n'
        '<path d="M12.5,7 V32" stroke="#D9A8FF" stroke-width="1" opacity="0.6"/>\n'
    )
    s += vraagteken(22.4, 19.8, 1.05, "#FFE21A", "#2A0840")
    return knop("HELP : Uitleg", defs, s)


def ballon(vulling_licht, vulling_donker, teken, rand_teken, titel):
    cx, cy, rx, ry = 21.5, 18, 14.5, 11.2
    def punt(graden):
        a = math.radians(graden)
        return cx + rx * math.cos(a), cy + ry * math.sin(a)
    ax, ay = punt(100)
    bx, by = punt(128)
    d = (f"M{getal(bx)},{getal(by)} L8,35.5 L{getal(ax)},{getal(ay)} "
         f"A{rx},{ry} 0 1 0 {getal(bx)},{getal(by)} Z")
    defs = [verloop("ballon", 0, 6, 0, 34, [(0, vulling_licht), (1, vulling_donker)])]
    s = (
        f'<path d="{d}" fill="url(#ballon)" stroke="{LIJN}" stroke-width="1.4" stroke-linejoin="round"/>\n'
        # a soft shine on the bubble
        '<path d="M11,13.5 C12.5,10 16,8.3 19.5,8" fill="none" stroke="#FFFFFF" '
        'stroke-width="1.6" stroke-linecap="round" opacity="0.6"/>\n'
    )
    s += vraagteken(22, 18.3, 1.02, teken, rand_teken)
    return knop(titel, defs, s)


def info_geel():
    return ballon("#FFF68A", "#F5D000", "#1638D0", "#0A1450", "BELANGRIJKE INFORMATIE")


def info_rood():
    return ballon("#FF6A5E", "#D00C0C", "#FFE41A", "#0A1450", "BELANGRIJKE INFORMATIE")


# ---------------------------------------------------------------------------
# The maker's emblem: a blue letter D whose round counter holds an orange sun.
# Drawn in a 100 x 100 box.

def embleem_defs(voorvoegsel):
    return [
        verloop(voorvoegsel + "blauw", 0, 8, 0, 92, [(0, "#3C7BE0"), (1, "#173E96")]),
        verloop(voorvoegsel + "zon", 0, 36, 0, 68, [(0, "#FFC23A"), (1, "#F07010")]),
    ]


def embleem(voorvoegsel, rand=None):
    lijn = f' stroke="{rand}" stroke-width="3"' if rand else ""
    return (
        f'<path d="M14,8 H50 A42,42 0 0 1 50,92 H14 Z" fill="url(#{voorvoegsel}blauw)"{lijn} '
        'stroke-linejoin="round"/>\n'
        '<circle cx="50" cy="50" r="24" fill="#FFFFFF"/>\n'
        f'<circle cx="50" cy="50" r="15" fill="url(#{voorvoegsel}zon)"/>\n'
    )


def info():
    defs = [verloop("goud", 0, 4, 0, 38, [(0, "#FFE98A"), (0.55, "#E8B330"), (1, "#A8720E")])] + embleem_defs("e")
    # the key lies horizontally in its own frame, bow at 0,0, and is turned 45 degrees
    sleutel = (
        '<path d="M6,-2.4 H24.2 C25.3,-2.4 25.7,-1.9 25.7,-0.9 V2.4 H24.4 V6.4 H21.6 V2.4 H20.3 V5.2 H17.7 V2.4 H6 Z" '
        f'fill="url(#goud)" stroke="{LIJN}" stroke-width="1.3" stroke-linejoin="round"/>\n'
    )
    m = 14.6  # centre of the bow
    s = f'<g transform="translate({m} {m}) rotate(42)">\n{sleutel}</g>\n'
    s += (f'<circle cx="{m}" cy="{m}" r="9.8" fill="url(#goud)" stroke="{LIJN}" stroke-width="1.3"/>\n'
          f'<circle cx="{m}" cy="{m}" r="7.7" fill="#FFFFFF" stroke="#8A5E0A" stroke-width="0.8"/>\n')
    k = 0.11
    s += f'<g transform="translate({getal(m - 53 * k)} {getal(m - 50 * k)}) scale({k})">\n{embleem("e")}</g>\n'
    return knop("INFO DELVORA", defs, s)


# ---------------------------------------------------------------------------
# Lettering for the logo, drawn as strokes along centre lines.

HOOFDLETTERS = {
    # letter: (width of the centre line drawing, path); cap height 32
    "D": (24, "M0,0 H8 A16,16 0 0 1 8,32 H0 Z"),
    "E": (19, "M19,0 H0 V32 H19 M0,16 H15"),
    "L": (18, "M0,0 V32 H18"),
    "V": (27, "M0,0 L13.5,32 L27,0"),
    "O": (31, "M15.5,0 A15.5,16 0 1 1 15.5,32 A15.5,16 0 1 1 15.5,0 Z"),
    "R": (22, "M0,32 V0 H10 A9,9 0 0 1 10,18 H0 M10,18 L21,32"),
    "A": (27, "M0,32 L13.5,0 L27,32 M5.2,20.5 H21.8"),
}

KLEINE_LETTERS = {
    # letter: (width, path); x-height 10, baseline at 10, ascenders to -5
    "e": (10, "M0.4,5 H10 A5,5 0 1 0 8.6,8.6"),
    "d": (10, "M10,-5 V10 M10,5 A5,5 0 1 0 10,5.01"),
    "u": (10, "M0,0 V5 A5,5 0 0 0 10,5 M10,0 V10"),
    "c": (9.6, "M9.3,2.2 A5,5 0 1 0 9.3,7.8"),
    "a": (10, "M10,0 V10 M10,5 A5,5 0 1 0 10,5.01"),
    "t": (7, "M2.5,-4 V6.8 C2.5,9.2 3.6,10 6.8,9.8 M0,0 H6.5"),
    "i": (0, "M0,0 V10"),
    "v": (10, "M0,0 L5,10 L10,0"),
    "s": (8.6, "M8.4,1.4 C7,-0.4 0.6,-0.6 0.6,2.6 C0.6,5.7 8.4,4.3 8.4,7.4 C8.4,10.6 1.4,10.7 0,8.4"),
    "o": (10, "M5,0 A5,5 0 1 1 5,10 A5,5 0 1 1 5,0 Z"),
    "f": (7, "M7.4,-4.2 C6.2,-5.3 2.6,-5.6 2.6,-2 V10 M-0.6,0 H6.6"),
    "w": (14, "M0,0 L3.5,10 L7,1.2 L10.5,10 L14,0"),
    "r": (6.5, "M0,10 V0 M0,5.5 C0,1.5 3,0 6.5,0.4"),
}


def woord(tekst, letters, dikte, afstand, kerning=None):
    """Lays out a word; returns (list of (x offset, path), total width of the centre lines)."""
    x = 0.0
    uit = []
    for i, ch in enumerate(tekst):
        if ch == " ":
            x += afstand * 2.2
            continue
        breedte, d = letters[ch]
        uit.append((x, ch, d))
        x += breedte + dikte + afstand
        if kerning and i + 1 < len(tekst):
            x += kerning.get(tekst[i:i + 2], 0)
    return uit, x - dikte - afstand


def logo():
    b, h = 310, 200
    s = kop(b, h, "Delvora - educatieve software")
    s += "<defs>" + "".join(embleem_defs("l"))
    s += verloop("kaart", 0, 0, 0, h, [(0, "#FFFFFF"), (1, "#EEF2F7")])
    s += verloop("letters", 0, 120, 0, 160, [(0, "#2A5BC4"), (1, "#15307A")])
    s += "</defs>\n"
    s += (f'<rect x="3" y="3" width="{b - 6}" height="{h - 6}" rx="16" fill="url(#kaart)" '
          'stroke="#A9B8CC" stroke-width="2"/>\n')
    # emblem, centred at the top
    grootte = 92
    ex = (b - grootte) / 2 - 1.5
    s += f'<g transform="translate({getal(ex)} 14) scale({getal(grootte / 100)})">\n'
    s += embleem("l")
    s += "</g>\n"

    # DELVORA in block letters
    dikte = 7.5
    kern = {"LV": -7, "VO": -2, "AV": -2}
    delen, breedte = woord("DELVORA", HOOFDLETTERS, dikte, 6.5, kern)
    x0 = (b - breedte) / 2
    y0 = 119
    s += (f'<g fill="none" stroke="url(#letters)" stroke-width="{dikte}" stroke-linecap="round" '
          f'stroke-linejoin="round" transform="translate({getal(x0)} {y0})">\n')
    for x, ch, d in delen:
        s += f'<path transform="translate({getal(x)} 0)" d="{d}"/>\n'
    s += "</g>\n"
    # an orange sun in the O, as in the emblem
    for x, ch, d in delen:
        if ch == "O":
            s += (f'<circle cx="{getal(x0 + x + 15.5)}" cy="{y0 + 16}" r="4.2" fill="#F58A14"/>\n')

    # the subtitle
    dun = 2.3
    delen, breedte = woord("educatieve software", KLEINE_LETTERS, dun, 2.6)
    schaal = 1.0
    x0 = (b - breedte * schaal) / 2
    y0 = 170
    s += (f'<g fill="none" stroke="#E0680E" stroke-width="{dun}" stroke-linecap="round" '
          f'stroke-linejoin="round" transform="translate({getal(x0)} {y0}) scale({schaal})">\n')
    for x, ch, d in delen:
        s += f'<path transform="translate({getal(x)} 0)" d="{d}"/>\n'
    s += "</g>\n"
    # the dot of each i
    for x, ch, d in delen:
        if ch == "i":
            s += f'<circle cx="{getal(x0 + x * schaal)}" cy="{getal(y0 - 4.6 * schaal)}" r="1.5" fill="#E0680E"/>\n'
    s += "</svg>\n"
    return s


# ---------------------------------------------------------------------------
# Hand cursor, 32 x 32, index finger up; hot spot: the fingertip, pixel (13, 5).

# Drawn pixel by pixel so it stays sharp at 32 x 32: '#' black, 'o' white.
HAND = [
    "................................",  # 0
    "................................",
    "................................",
    "................................",
    "................................",
    "............###.................",  # 5: fingertip, hot spot at column 13
    "...........#ooo#................",
    "...........#ooo#................",
    "...........#ooo#................",
    "...........#ooo#................",
    "...........#ooo####.............",  # 10
    "...........#ooo#ooo####.........",
    "...........#ooo#ooo#ooo###......",
    "...........#ooo#ooo#ooo#oo#.....",
    "...........#ooo#ooo#ooo#oo#.....",
    "...........#ooo#ooo#ooo#oo#.....",  # 15
    "......###..#oooooooooooooo#.....",
    ".....#ooo#.#oooooooooooooo#.....",
    ".....#oooo##oooooooooooooo#.....",
    ".....#" + "o" * 20 + "#.....",
    "......#" + "o" * 19 + "#.....",  # 20
    ".......#" + "o" * 18 + "#.....",
    "........#" + "o" * 17 + "#.....",
    ".........#" + "o" * 15 + "#......",
    "..........#" + "o" * 14 + "#......",
    "...........#" + "o" * 12 + "#.......",  # 25
    "............#" + "o" * 11 + "#.......",
    "............#" + "o" * 11 + "#.......",
    "............" + "#" * 13 + ".......",
    "................................",
    "................................",  # 30
    "................................",
]
HAND_HOTSPOT = (13, 5)


def hand():
    assert len(HAND) == 32 and all(len(r) == 32 for r in HAND)
    assert HAND[HAND_HOTSPOT[1]][HAND_HOTSPOT[0]] == "#"
    assert all(r.strip(".") == "" for r in HAND[:HAND_HOTSPOT[1]])
    s = kop(32, 32, "hand")
    # one path per colour, one rectangle per run of equal pixels in a row, so no
    # seams show between the rows when the cursor is scaled
    for teken, kleur in (("o", "#FFFFFF"), ("#", "#000000")):
        d = []
        for y, rij in enumerate(HAND):
            x = 0
            while x < 32:
                if rij[x] != teken:
                    x += 1
                    continue
                begin = x
                while x < 32 and rij[x] == teken:
                    x += 1
                d.append(f"M{begin},{y}h{x - begin}v1h{begin - x}z")
        s += f'<path fill="{kleur}" d="{"".join(d)}"/>\n'
    s += "</svg>\n"
    return s


# ---------------------------------------------------------------------------
# The program's own icon (menu entry, hicolor theme): a night sky with a ringed
# planet and a path of small stars leading up to a big yellow star. 128 x 128.

def ster(cx, cy, r_buiten, r_binnen, draai=-90):
    """A five-pointed star as polygon points."""
    punten = []
    for k in range(10):
        r = r_buiten if k % 2 == 0 else r_binnen
        a = math.radians(draai + 36 * k)
        punten.append(f"{getal(cx + r * math.cos(a))},{getal(cy + r * math.sin(a))}")
    return " ".join(punten)


def programma_icoon():
    s = kop(128, 128, "Sterrenpad")
    s += "<defs>"
    s += verloop("nacht", 0, 6, 0, 122, [(0, "#24397E"), (0.6, "#101A4A"), (1, "#060A22")])
    s += verloop("planeet", 26, 0, 70, 0, [(0, "#F6C873"), (0.55, "#D98A3A"), (1, "#8E4E1C")])
    s += verloop("ster", 0, 14, 0, 58, [(0, "#FFF6B0"), (0.5, "#FFD23A"), (1, "#F29A0E")])
    s += "</defs>\n"
    s += '<rect x="6" y="6" width="116" height="116" rx="22" ry="22" fill="url(#nacht)" stroke="#0B1232" stroke-width="2"/>\n'
    # far stars
    for x, y, r in ((22, 22, 1.6), (40, 14, 1.1), (60, 30, 1.3), (18, 48, 1.2), (110, 72, 1.5),
                    (100, 100, 1.2), (80, 112, 1.1), (112, 18, 1.1), (70, 60, 1.0), (30, 110, 1.0)):
        s += f'<circle cx="{x}" cy="{y}" r="{r}" fill="#E8EEFF"/>\n'
    # the path: small stars growing towards the big one
    pad = ((54, 70, 2.6), (63, 62, 3.2), (71, 53, 3.8), (78, 44, 4.4))
    for x, y, r in pad:
        s += f'<polygon points="{ster(x, y, r, r * 0.45)}" fill="#FFE27A"/>\n'
    # the big star
    s += (f'<polygon points="{ster(94, 32, 22, 9.5)}" fill="url(#ster)" stroke="#9A5A06" '
          'stroke-width="2" stroke-linejoin="round"/>\n')
    # the ringed planet: the back of the ring, the ball, the front of the ring
    ring = 'transform="rotate(-18 44 86)" fill="none" stroke="#E9DDB8" stroke-width="5"'
    s += f'<path d="M10,86 A34,9 0 0 1 78,86" {ring} opacity="0.8"/>\n'
    s += '<circle cx="44" cy="86" r="22" fill="url(#planeet)" stroke="#5A3010" stroke-width="1.5"/>\n'
    s += f'<path d="M78,86 A34,9 0 0 1 10,86" {ring}/>\n'
    s += "</svg>\n"
    return s


BESTANDEN = {
    "muziek.svg": muziek,
    "muziekkeuze.svg": notenbalk,
    "geluid.svg": geluid,
    "geluid_uit.svg": geluid_uit,
    "sluiten.svg": sluiten,
    "terug.svg": terug,
    "verder.svg": verder,
    "woordenlijst.svg": open_boek,
    "help.svg": help_boek,
    "info.svg": info,
    "info_geel.svg": info_geel,
    "info_rood.svg": info_rood,
    "logo.svg": logo,
    "hand.svg": hand,
}


def main():
    doel = sys.argv[1] if len(sys.argv) > 1 else STANDAARD_DOEL
    os.makedirs(doel, exist_ok=True)
    for naam, maak in BESTANDEN.items():
        with open(os.path.join(doel, naam), "w", encoding="utf-8") as f:
            f.write(maak())
    icoon = os.path.join(doel, "sterrenpad.svg") if len(sys.argv) > 1 else PROGRAMMA_ICOON
    with open(icoon, "w", encoding="utf-8") as f:
        f.write(programma_icoon())
    print(f"{len(BESTANDEN)} bestanden geschreven in {doel}, het programma-icoon in {icoon}")


if __name__ == "__main__":
    main()
