#!/usr/bin/python3
"""Controleert src/lessons/lesteksten.txt: elk tekstblok van de lesschermen
moet bestaan, in de juiste volgorde staan, ongeveer de bedoelde lengte hebben
en volledig in zijn vak passen. Daarnaast bewaakt het de huisregels van de
schrijfwijze: geen spatie voor een leesteken, "de aarde" met een kleine
letter behalve aan het begin van een zin, en geen hoofdletter met een accent
of trema midden in een woord ("planetoÏde"). Die regels gelden ook voor de
opschriften van de lesschermen (src/lessons/lescatalogus.cpp) en de
onderschriften van de filmpjes (tools/clips/draaiboek.py); alleen de
ontworpen opschriften die een spatie voor een leesteken hebben, blijven zoals
ze zijn.

Het vak van een blok wordt nagebootst zoals het scherm het tekent: Arial
(metrisch gelijk aan Liberation Sans) op 96 dpi, links uitgelijnd, woordterugloop
binnen de breedte, regelafstand 1,15 x de lettergrootte (24 beeldpunten bij
15,75 pt, 28 bij 18 pt), afgesneden aan de onderrand. Elke regel moet met haar
hele regelhoogte in het vak passen: een regel die er alleen met haar letters
nog in valt, past maar op de pixel en kan met een andere letterweergave
wegvallen.

Gebruik:
    controleer.py [lesteksten.txt] [--voorbeeld MAP]

Met --voorbeeld tekent het script per scherm een PNG met de tekstvakken
(ware grootte, 809 x 561 beeldpunten) in MAP, om de bladspiegel te bekijken.
Afsluitcode 0 als alles in orde is, 1 bij een fout.
"""

import os
import re
import sys
import unicodedata

from PIL import Image, ImageDraw, ImageFont

HIER = os.path.dirname(os.path.abspath(__file__))
WORTEL = os.path.normpath(os.path.join(HIER, "..", ".."))
STANDAARD = os.path.join(WORTEL, "src", "lessons", "lesteksten.txt")
CATALOGUS = os.path.join(WORTEL, "src", "lessons", "lescatalogus.cpp")
DRAAIBOEK = os.path.join(WORTEL, "tools", "clips", "draaiboek.py")

# Ontworpen opschriften die een spatie voor een leesteken hebben; ze blijven
# zoals ze ontworpen zijn.
ONTWORPEN_MET_SPATIE = {"banen ?", "Enkele (Belgische) sterrenwachten :"}
LETTER = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"

TWIPS_PER_PIXEL = 15
MARGE_FOUT = 0.15      # verder dan dit van de bedoelde lengte is een fout
MARGE_DOEL = 0.08      # binnen deze marge is de lengte goed
KRAP = 0.98            # een blok dat bij 98 % van de breedte niet meer past, is krap
STIJGHOOGTE = 1854 / 2048  # bovenkant regel tot basislijn, als deel van de lettergrootte

KLEUREN = {
    "geel": (255, 255, 0),
    "donkergroen": (0, 64, 0),
    "blauw": (0, 0, 255),
    "donkerrood": (192, 0, 0),
}

# scherm, vak, links, boven, breedte, hoogte (twips), punten, kleur, bedoelde lengte
BLOKKEN = [
    ("frmBaanrijk1", "lbl01", 240, 120, 11295, 960, 18, "geel", 88),
    ("frmBaanrijk2", "lbl01", 360, 240, 11535, 1200, 15.75, "geel", 169),
    ("frmBaanrijk2", "Label1", 360, 1560, 11415, 1800, 15.75, "geel", 325),
    ("frmBaanrijk3", "lbl01", 360, 240, 11415, 1200, 15.75, "geel", 218),
    ("frmBaanrijk3", "Label1", 360, 1560, 11415, 840, 15.75, "geel", 104),
    ("frmBaanrijk3", "Label2", 360, 2280, 4695, 480, 15.75, "geel", 25),
    ("frmBaanrijk4", "lbl01", 360, 240, 11415, 1200, 15.75, "geel", 174),
    ("frmBaanrijk4", "Label1", 360, 1560, 11415, 2280, 15.75, "geel", 463),
    ("frmBaanrijk4", "Label2", 360, 3960, 4575, 1800, 15.75, "geel", 111),
    ("frmBaanrijk5", "lbl01", 360, 240, 11415, 1200, 15.75, "geel", 234),
    ("frmBaanrijk5", "Label1", 360, 1560, 11415, 3000, 15.75, "geel", 576),
    ("frmHeelal1", "lbl01", 360, 240, 11535, 840, 15.75, "geel", 144),
    ("frmHeelal1", "Label1", 360, 1200, 11535, 1200, 15.75, "geel", 204),
    ("frmHeelal1", "Label3", 360, 3000, 4575, 3720, 15.75, "geel", 292),
    ("frmHeelal2", "lbl01", 360, 240, 11535, 1560, 15.75, "geel", 318),
    ("frmHeelal2", "Label1", 360, 1920, 11535, 840, 15.75, "geel", 139),
    ("frmHeelal2", "Label3", 360, 3360, 4575, 3360, 15.75, "geel", 258),
    ("frmHeelal3", "lbl01", 360, 240, 11535, 840, 15.75, "geel", 144),
    ("frmHeelal3", "Label1", 360, 1200, 11535, 1920, 15.75, "geel", 390),
    ("frmHeelal4", "Label1", 360, 240, 11535, 1560, 15.75, "geel", 307),
    ("frmHeelal5", "Label1", 360, 240, 11535, 1560, 15.75, "geel", 284),
    ("frmHeelal5", "Label2", 360, 1800, 4815, 5520, 15.75, "geel", 460),
    ("frmHeelal6", "lbl01", 360, 240, 11535, 1200, 15.75, "geel", 207),
    ("frmHeelal6", "Label1", 360, 1560, 11535, 1920, 15.75, "geel", 344),
    ("frmHeelal8", "lbl01", 360, 240, 11535, 1905, 15.75, "geel", 334),
    ("frmHeelal8", "Label1", 360, 2400, 7335, 2280, 15.75, "geel", 291),
    ("frmHeelal8", "Label2", 360, 5040, 6975, 2280, 15.75, "geel", 292),
    ("frmHeelal9", "lbl01", 360, 240, 11535, 2625, 15.75, "geel", 545),
    ("frmHeelal10", "lbl01", 360, 240, 11535, 1185, 15.75, "geel", 235),
    ("frmHeelal10", "Label1", 360, 1440, 11535, 2280, 15.75, "geel", 422),
    ("frmHeelal11", "lbl01", 360, 240, 11535, 1905, 15.75, "geel", 357),
    ("frmHeelal11", "Label1", 360, 2280, 11535, 1560, 15.75, "geel", 282),
    ("frmHeelal12", "lbl01", 360, 240, 11535, 1785, 15.75, "geel", 300),   # vier hele regels
    ("frmHeelal13", "lbl01", 360, 240, 11535, 1905, 15.75, "geel", 370),
    ("frmHeelal13", "Label1", 360, 2280, 11535, 1920, 15.75, "geel", 355),
    ("frmHeelal14", "lbl01", 360, 240, 11535, 1545, 15.75, "geel", 255),
    ("frmHeelal14", "Label1", 360, 1800, 11535, 1560, 15.75, "geel", 303),
    ("frmHeelal15", "lbl01", 360, 240, 11535, 2985, 15.75, "geel", 561),
    ("frmHeelal15", "Label1", 3720, 7440, 6015, 705, 15.75, "geel", 40),    # één regel
    ("frmHeelal16", "lbl01", 360, 240, 11535, 1515, 15.75, "donkergroen", 286),
    ("frmHeelal16", "Label1", 360, 1800, 11535, 2595, 15.75, "blauw", 500),
    ("frmHeelal16", "Label2", 360, 4440, 11535, 2235, 15.75, "donkerrood", 434),
    ("frmHeelal16", "Label3", 3600, 7080, 5535, 795, 15.75, "donkergroen", 79),
    ("frmHeelal17", "lbl01", 360, 240, 11535, 1185, 15.75, "geel", 219),
    ("frmHeelal17", "Label1", 360, 3960, 4575, 3360, 15.75, "geel", 273),
    ("frmHeelal18", "lbl01", 360, 240, 11535, 2985, 15.75, "geel", 631),
    ("frmHeelal19", "lbl01", 360, 240, 11535, 1545, 15.75, "geel", 297),
    ("frmHeelal19", "Label1", 360, 2280, 4815, 4680, 15.75, "geel", 409),
    ("frmHeelal20", "lbl01", 360, 240, 11535, 1635, 15.75, "geel", 281),
    ("frmHeelal21", "lbl01", 360, 240, 11535, 2955, 15.75, "geel", 578),
    ("frmHeelal22", "lbl01", 360, 240, 11535, 2355, 15.75, "geel", 439),
    ("frmHeelal23", "lbl01", 360, 240, 11535, 1155, 15.75, "geel", 162),
    ("frmHeelal23", "Label1", 360, 1560, 11535, 1155, 15.75, "geel", 205),
    ("frmKijken1", "lbl01", 360, 240, 11535, 1560, 15.75, "geel", 316),
    ("frmKijken2", "lbl01", 360, 240, 11535, 1560, 15.75, "geel", 293),
    ("frmKijken3", "lbl01", 360, 240, 11535, 840, 15.75, "geel", 103),
    ("frmKijken3", "Label2", 1440, 2880, 6135, 840, 15.75, "geel", 66),
    ("frmKijken3", "Label3", 3480, 4080, 8175, 840, 15.75, "geel", 81),
    ("frmKijken3", "Label4", 5640, 5280, 5895, 840, 15.75, "geel", 72),
    ("frmKijken4", "lbl01", 360, 240, 7335, 1920, 15.75, "geel", 257),
    ("frmKijken4", "Label2", 360, 2280, 8295, 1185, 15.75, "geel", 172),
]


def lees_blokken(pad):
    """Leest het tekstbestand zoals het programma het leest.

    Geeft een lijst (scherm, vak, tekst) en een lijst met vormfouten."""
    fouten = []
    with open(pad, "rb") as f:
        ruw = f.read()
    if b"\r" in ruw:
        fouten.append("het bestand bevat CR-tekens; alleen LF als regeleinde")
    try:
        inhoud = ruw.decode("utf-8")
    except UnicodeDecodeError as e:
        return [], ["geen geldige UTF-8: %s" % e]
    if inhoud.startswith("\ufeff"):
        fouten.append("het bestand begint met een BOM")
    if inhoud != unicodedata.normalize("NFC", inhoud):
        fouten.append("de tekst is niet in NFC-vorm (samengestelde tekens)")

    blokken = []
    kop = None
    regels = []
    for nr, regel in enumerate(inhoud.split("\n"), 1):
        if regel.startswith("[") and regel.endswith("]"):
            if kop:
                blokken.append((kop, regels))
            delen = regel[1:-1].split()
            if len(delen) != 2:
                fouten.append("regel %d: kop moet '[scherm vak]' zijn" % nr)
            kop = tuple(delen)
            regels = []
        elif kop is None:
            if regel.strip() and not regel.startswith("#"):
                fouten.append("regel %d: tekst voor de eerste kop" % nr)
        else:
            if regel.startswith("#"):
                fouten.append("regel %d: commentaar mag alleen bovenaan" % nr)
            if regel != regel.rstrip() or "\t" in regel:
                fouten.append("regel %d: tab of spatie aan het regeleinde" % nr)
            regels.append(regel)
    if kop:
        blokken.append((kop, regels))

    uit = []
    for kop, regels in blokken:
        while regels and not regels[0].strip():
            regels.pop(0)
        while regels and not regels[-1].strip():
            regels.pop()
        uit.append((kop[0] if kop else "", kop[1] if len(kop) > 1 else "", "\n".join(regels)))
    return uit, fouten


def taalfouten(tekst, spatie_mag=False):
    """Huisregels van de schrijfwijze: geen spatie voor een leesteken, 'de aarde'
    met een kleine letter behalve aan het begin van een zin, geen hoofdletter
    met een accent of trema midden in een woord."""
    fouten = []
    if not spatie_mag:
        for m in re.finditer(r"\s[!?:;.,]", tekst):
            fouten.append("spatie voor %r" % m.group(0).strip())
    for m in re.finditer(r"\bAarde\b", tekst):
        if not re.search(r"(^|[.!?]\s+)$", tekst[:m.start()]):
            fouten.append("'Aarde' met een hoofdletter midden in een zin")
    # een woord dat helemaal in hoofdletters staat ("ÉÉN") mag; een hoofdletter
    # met een teken erop tussen kleine letters niet
    for m in re.finditer(r"(?<=\w)\w+", tekst):
        woord = woord_rond(tekst, m.start())
        if woord.isupper():
            continue
        for teken in m.group(0):
            if teken.isupper() and unicodedata.normalize("NFD", teken) != teken:
                fouten.append("hoofdletter %r midden in het woord %r" % (teken, woord))
    return fouten


def woord_rond(tekst, plek):
    """Het hele woord rond positie plek."""
    begin = plek
    while begin > 0 and tekst[begin - 1].isalnum():
        begin -= 1
    einde = plek
    while einde < len(tekst) and tekst[einde].isalnum():
        einde += 1
    return tekst[begin:einde]


def lees_opschriften(pad=CATALOGUS):
    """De opschriften van de lesschermen zoals de catalogus ze noemt: bijschriften,
    hoofdstukken van de inhoudsopgave en opschriften van knoppen."""
    with open(pad, encoding="utf-8") as f:
        bron = f.read()
    return [(m.group(1), m.group(2)) for m in
            re.finditer(r'\b(bijschrift|hoofdstuk|knop)\(\s*"[^"]*",\s*"((?:[^"\\]|\\.)*)"', bron)]


def lees_onderschriften(pad=DRAAIBOEK):
    """De onderschriften van de filmpjes: elke tekst van een (seconde, tekst)-paar."""
    with open(pad, encoding="utf-8") as f:
        bron = f.read()
    uit = []
    for m in re.finditer(r'\(\s*[0-9.]+,\s*"((?:[^"\\]|\\.)*)"\)', bron):
        uit.append(m.group(1).replace("\\n", "\n"))
    return uit


def opschriftfouten():
    """De huisregels, toegepast op de opschriften van de schermen en de
    onderschriften van de filmpjes."""
    fouten = []
    opschriften = lees_opschriften()
    if not opschriften:
        fouten.append("geen opschriften gevonden in %s" % CATALOGUS)
    for soort, tekst in opschriften:
        for fout in taalfouten(tekst, spatie_mag=tekst in ONTWORPEN_MET_SPATIE):
            fouten.append("%s %r: %s" % (soort, tekst, fout))
    onderschriften = lees_onderschriften()
    if not onderschriften:
        fouten.append("geen onderschriften gevonden in %s" % DRAAIBOEK)
    for tekst in onderschriften:
        for fout in taalfouten(tekst):
            fouten.append("onderschrift %r: %s" % (tekst, fout))
    return fouten


def breek(tekst, letter, breedte):
    """Gulzige woordterugloop; harde regeleinden blijven staan.

    Geeft de regels en of een woord alleen al breder is dan het vak."""
    regels = []
    te_breed = False
    for alinea in tekst.split("\n"):
        huidig = ""
        for woord in alinea.split(" "):
            proef = woord if not huidig else huidig + " " + woord
            if letter.getlength(proef) <= breedte or not huidig:
                huidig = proef
            else:
                regels.append(huidig)
                huidig = woord
            if letter.getlength(woord) > breedte:
                te_breed = True
        regels.append(huidig)
    return regels, te_breed


def maat(punten):
    pixels = round(punten * 96 / 72)
    return pixels, round(pixels * 1.15)


def inktonderkant(regels, letter, pixels):
    """Onderkant van de inkt van de laatste regel, in beeldpunten vanaf de
    bovenrand van het vak, met de echte regelafstand van 1,15 x de lettergrootte."""
    basislijn = (len(regels) - 1) * pixels * 1.15 + pixels * STIJGHOOGTE
    return basislijn + max(0, letter.getbbox(regels[-1], anchor="ls")[3])


def main(argv):
    pad = STANDAARD
    voorbeeld = None
    args = list(argv)
    while args:
        a = args.pop(0)
        if a == "--voorbeeld":
            voorbeeld = args.pop(0)
        else:
            pad = a

    gelezen, fouten = lees_blokken(pad)
    verwacht = [(b[0], b[1]) for b in BLOKKEN]
    gevonden = [(s, v) for s, v, _ in gelezen]
    for sleutel in verwacht:
        if sleutel not in gevonden:
            fouten.append("blok ontbreekt: [%s %s]" % sleutel)
    for sleutel in sorted(set(gevonden)):
        if sleutel not in verwacht:
            fouten.append("onbekend blok: [%s %s]" % sleutel)
        elif gevonden.count(sleutel) > 1:
            fouten.append("blok staat er meer dan eens: [%s %s]" % sleutel)
    if not fouten and gevonden != verwacht:
        fouten.append("de blokken staan niet in de volgorde van de schermen")

    teksten = {(s, v): t for s, v, t in gelezen}
    letters = {}
    buiten_doel = 0
    krap = []
    onderrand = []
    print("%-13s %-7s %5s %5s %6s %6s  %s" % ("scherm", "vak", "lengte", "doel", "afw.", "regels", ""))
    for scherm, vak, x, y, b, h, punten, kleur, doel in BLOKKEN:
        tekst = teksten.get((scherm, vak))
        if tekst is None:
            continue
        pixels, regelhoogte = maat(punten)
        letter = letters.setdefault(pixels, ImageFont.truetype(LETTER, pixels))
        breedte = b / TWIPS_PER_PIXEL
        hoogte = h / TWIPS_PER_PIXEL
        beschikbaar = int(hoogte // regelhoogte)
        regels, te_breed = breek(tekst, letter, breedte)
        regels_krap, _ = breek(tekst, letter, breedte * KRAP)
        lengte = len(tekst)
        afwijking = (lengte - doel) / doel
        opmerking = []
        if not tekst.strip():
            fouten.append("[%s %s] is leeg" % (scherm, vak))
        if abs(afwijking) > MARGE_FOUT:
            fouten.append("[%s %s] lengte %d, bedoeld %d" % (scherm, vak, lengte, doel))
            opmerking.append("LENGTE")
        elif abs(afwijking) > MARGE_DOEL:
            buiten_doel += 1
            opmerking.append("lengte buiten 8 %")
        if te_breed:
            fouten.append("[%s %s] een woord is breder dan het vak" % (scherm, vak))
            opmerking.append("WOORD TE BREED")
        inkt = inktonderkant(regels, letter, pixels)
        if len(regels) > beschikbaar:
            # Een regel die alleen met haar letters nog boven de onderrand valt,
            # past maar op de pixel: een andere letterweergave snijdt ze af.
            if len(regels) == beschikbaar + 1 and inkt <= hoogte:
                onderrand.append((scherm, vak))
                fouten.append("[%s %s] de laatste regel past alleen met haar letters (inkt tot %.1f van %.1f px)"
                              % (scherm, vak, inkt, hoogte))
                opmerking.append("OP DE PIXEL")
            else:
                fouten.append("[%s %s] %d regels, er passen er %d" % (scherm, vak, len(regels), beschikbaar))
                opmerking.append("PAST NIET")
        elif inkt > hoogte:
            fouten.append("[%s %s] de laatste regel valt deels onder de onderrand" % (scherm, vak))
            opmerking.append("INKT ONDER DE RAND")
        elif len(regels_krap) > beschikbaar:
            krap.append((scherm, vak))
            opmerking.append("krap")
        if "  " in tekst or tekst != tekst.strip():
            fouten.append("[%s %s] dubbele spatie of spatie aan de rand" % (scherm, vak))
        for fout in taalfouten(tekst):
            fouten.append("[%s %s] %s" % (scherm, vak, fout))
        print("%-13s %-7s %5d %5d %+5.1f%% %3d/%-2d  %s" % (
            scherm, vak, lengte, doel, afwijking * 100, len(regels), beschikbaar, " ".join(opmerking)))

    fouten.extend(opschriftfouten())
    print()
    print("%d blokken, %d buiten 8 %% van de bedoelde lengte, %d krap, %d tot de onderrand."
          % (len(gelezen), buiten_doel, len(krap), len(onderrand)))
    if voorbeeld:
        teken_voorbeelden(teksten, voorbeeld, letters)
    for fout in fouten:
        print("FOUT:", fout)
    return 1 if fouten else 0


def teken_voorbeelden(teksten, map_, letters):
    """Een PNG per scherm: de tekstvakken op ware grootte, zoals in het venster."""
    os.makedirs(map_, exist_ok=True)
    schermen = []
    for blok in BLOKKEN:
        if blok[0] not in schermen:
            schermen.append(blok[0])
    for scherm in schermen:
        donker = all(b[7] == "geel" for b in BLOKKEN if b[0] == scherm)
        beeld = Image.new("RGB", (809, 561), (0, 0, 0) if donker else (236, 232, 220))
        teken = ImageDraw.Draw(beeld)
        for s, vak, x, y, b, h, punten, kleur, doel in BLOKKEN:
            if s != scherm or (s, vak) not in teksten:
                continue
            pixels, regelhoogte = maat(punten)
            letter = letters.setdefault(pixels, ImageFont.truetype(LETTER, pixels))
            x0, y0 = x / TWIPS_PER_PIXEL, y / TWIPS_PER_PIXEL
            x1, y1 = x0 + b / TWIPS_PER_PIXEL, y0 + h / TWIPS_PER_PIXEL
            teken.rectangle([x0, y0, x1, y1], outline=(90, 90, 140))
            vlak = Image.new("RGBA", (int(b / TWIPS_PER_PIXEL), int(h / TWIPS_PER_PIXEL)), (0, 0, 0, 0))
            vd = ImageDraw.Draw(vlak)
            regels, _ = breek(teksten[(s, vak)], letter, b / TWIPS_PER_PIXEL)
            for i, regel in enumerate(regels):
                vd.text((0, i * pixels * 1.15), regel, font=letter, fill=KLEUREN[kleur] + (255,))
            beeld.paste(vlak, (round(x0), round(y0)), vlak)
        beeld.save(os.path.join(map_, scherm + ".png"))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
