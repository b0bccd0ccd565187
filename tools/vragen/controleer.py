#!/usr/bin/python3
"""Controleert content/Data/vragen.txt, de vragenbank van "Test jezelf".

Per vraag:
  - de vorm: de velden die bij haar soort horen, precies één goed antwoord (of
    3 tot 5 stappen), 2 of 3 foute antwoorden (3 foute plaatjes), geen twee
    antwoorden gelijk, de school-niveaus 1 en/of 2, geen tekst langer dan het
    programma aanneemt; een kapotte regel wordt met haar nummer genoemd;
  - de pagina bestaat, hoort bij het onderwerp van de vraag en wordt getoond op
    elk niveau dat de vraag noemt (zoals een leerling de lessen doorloopt);
  - het citaat staat op die pagina: in een tekstblok, een bijschrift of een
    label van een van haar plaatjes (tests/lessons/bijschriften.json); stukken
    van een citaat worden gescheiden door " … ";
  - elk plaatje bestaat in content/Beeld5;
  - elke tekst past in zijn vak op het quizscherm (src/quiz/opmaak.json), gemeten
    zoals tools/lesteksten/controleer.py dat doet: Liberation Sans (metrisch gelijk
    aan Arial) op 96 dpi, woordterugloop, regelafstand 1,15;
  - de huisregels van de schrijfwijze: geen spatie voor een leesteken, "de aarde"
    met een kleine letter midden in een zin, geen hoofdletter met accent midden in
    een woord, geen dubbele spaties; "waarom" is één zin.
Daarnaast: de vakken van het quizscherm liggen binnen de pagina en overlappen
elkaar niet als ze samen getoond worden, de opschriften van de knoppen passen,
en elk onderwerp heeft op elk niveau waarop het aangeboden wordt genoeg vragen
voor een ronde van 8.

Gebruik:
    controleer.py [vragen.txt] [--voorbeeld MAP]

Met --voorbeeld tekent het script elke stand van het quizscherm als PNG in MAP (op twee keer
ware grootte, 1618 x 1122 beeldpunten), gevuld met de langste vraag van elke soort, om de
bladspiegel te bekijken.
Afsluitcode 0 als alles in orde is, 1 bij een fout.
"""

import importlib.util
import json
import os
import re
import sys
import unicodedata

from PIL import Image, ImageDraw, ImageFont

HIER = os.path.dirname(os.path.abspath(__file__))
WORTEL = os.path.normpath(os.path.join(HIER, "..", ".."))
STANDAARD = os.path.join(WORTEL, "content", "Data", "vragen.txt")
OPMAAK = os.path.join(WORTEL, "src", "quiz", "opmaak.json")
CATALOGUS = os.path.join(WORTEL, "src", "lessons", "lescatalogus.cpp")
LESTEKSTEN = os.path.join(WORTEL, "src", "lessons", "lesteksten.txt")
BIJSCHRIFTEN = os.path.join(WORTEL, "tests", "lessons", "bijschriften.json")
BEELD5 = os.path.join(WORTEL, "content", "Beeld5")
VET = "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"


def laad_lesteksten_controle():
    """De meetregels en huisregels van de lesteksten, om ze niet over te schrijven."""
    pad = os.path.join(WORTEL, "tools", "lesteksten", "controleer.py")
    spec = importlib.util.spec_from_file_location("lesteksten_controle", pad)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


LES = laad_lesteksten_controle()
TWIPS_PER_PIXEL = LES.TWIPS_PER_PIXEL

RONDE = 8
VELDEN = ("vraag", "soort", "niveau", "goed", "fout", "stap", "pagina", "citaat", "waarom")
SOORTEN = ("woorden", "plaatjes", "juistfout", "volgorde")
# Onderwerp in de bank: naam in de catalogus, eerste pagina, niveaus waarop het menu het aanbiedt.
ONDERWERPEN = {
    "zonnestelsel": ("Zonnestelsel", "frmBaanrijk1", (1, 2)),
    "heelal": ("Heelal", "frmHeelal1", (2,)),
    "kijken": ("Kijken", "frmKijken1", (1, 2)),
}
LANGSTE_NAAM = 60
LANGSTE_CITAAT = 1000
PAGINANAAM = re.compile(r"^frm[A-Za-z0-9]+$")
PLAATJESNAAM = re.compile(r"^[a-z0-9_-]+\.(jpg|gif|png)$")
SCHEIDING = " … "


# --- de bank lezen -------------------------------------------------------------------------

class Vraag:
    def __init__(self, regel, onderwerp):
        self.regel = regel
        self.onderwerp = onderwerp
        self.velden = {}       # naam -> [(regel, waarde), ...]
        self.fouten = []       # (regel, tekst)

    def een(self, naam):
        waarden = self.velden.get(naam, [])
        return waarden[0][1] if waarden else None

    def regel_van(self, naam):
        waarden = self.velden.get(naam, [])
        return waarden[0][0] if waarden else self.regel

    def alle(self, naam):
        return self.velden.get(naam, [])

    def keuzes(self):
        """De antwoorden met hun regels: het goede eerst, of de stappen."""
        if self.een("soort") == "volgorde":
            return self.alle("stap")
        return self.alle("goed")[:1] + self.alle("fout")


def vergelijkbaar(tekst):
    t = " ".join(tekst.split()).casefold()
    return t.rstrip(".")


def stuurteken(tekst):
    return any(unicodedata.category(c) in ("Cc", "Cf") or c == "\ufffd" for c in tekst)


def lees_bank(pad, grenzen):
    """Leest de bank zoals het programma: geeft de bruikbare vragen en de fouten (regel, tekst)."""
    fouten = []
    with open(pad, "rb") as f:
        ruw = f.read()
    if b"\r" in ruw:
        fouten.append((0, "het bestand bevat CR-tekens; alleen LF als regeleinde"))
    if ruw.startswith(b"\xef\xbb\xbf"):
        fouten.append((0, "het bestand begint met een BOM"))
    if len(ruw) > 1024 * 1024:
        fouten.append((0, "het bestand is groter dan 1 MB: het programma slaat het over"))

    vragen = []
    gesteld = {}           # (onderwerp, vraag) -> regel
    onderwerp = None
    huidig = None

    def sluit():
        nonlocal huidig
        if huidig is None:
            return
        controleer_vorm(huidig, grenzen)
        if huidig.fouten:
            fouten.extend(huidig.fouten)
        else:
            sleutel = (huidig.onderwerp, vergelijkbaar(huidig.een("vraag")))
            if sleutel in gesteld:
                fouten.append((huidig.regel, "dezelfde vraag staat al op regel %d" % gesteld[sleutel]))
            else:
                gesteld[sleutel] = huidig.regel
                vragen.append(huidig)
        huidig = None

    for nummer, bytes_ in enumerate(ruw.split(b"\n"), 1):
        if nummer == 1 and bytes_.startswith(b"\xef\xbb\xbf"):
            bytes_ = bytes_[3:]
        try:
            regel = bytes_.decode("utf-8")
            onleesbaar = False
        except UnicodeDecodeError:
            regel = bytes_.decode("utf-8", "replace")
            onleesbaar = True
        if not onleesbaar and regel != unicodedata.normalize("NFC", regel):
            fouten.append((nummer, "niet in NFC-vorm (samengestelde tekens)"))
        if regel != regel.rstrip():
            fouten.append((nummer, "spatie aan het regeleinde"))
        regel = regel.strip()
        if not regel or regel.startswith("#"):
            continue

        def breek(tekst):
            (huidig.fouten if huidig else fouten).append((nummer, tekst))

        if regel.startswith("[") and regel.endswith("]"):
            sluit()
            onderwerp = regel[1:-1].strip()
            if onderwerp not in ONDERWERPEN or onleesbaar:
                fouten.append((nummer, "onbekend onderwerp %s" % regel))
                onderwerp = None
            continue
        sleutel, dubbelepunt, waarde = regel.partition(":")
        sleutel = sleutel.strip()
        if not dubbelepunt or sleutel not in VELDEN:
            breek("geen regel van de vorm \"veld: waarde\" met een bekend veld")
            continue
        if sleutel == "vraag":
            sluit()
            huidig = Vraag(nummer, onderwerp)
            if onderwerp is None:
                huidig.fouten.append((nummer, "de vraag staat niet onder een bekend onderwerp"))
        elif huidig is None:
            breek("een veld buiten een vraag (een vraag begint met \"vraag:\")")
            continue
        waarde = waarde.strip()
        if onleesbaar:
            huidig.fouten.append((nummer, "geen geldige UTF-8"))
        elif stuurteken(waarde):
            huidig.fouten.append((nummer, "een stuurteken in de tekst"))
        if not waarde:
            huidig.fouten.append((nummer, "leeg veld"))
        if sleutel not in ("fout", "stap") and sleutel in huidig.velden:
            huidig.fouten.append((nummer, "een tweede goed antwoord" if sleutel == "goed"
                                  else "\"%s\" staat er twee keer" % sleutel))
            continue
        huidig.velden.setdefault(sleutel, []).append((nummer, waarde))
    sluit()
    fouten.sort(key=lambda f: f[0])
    return vragen, fouten


def controleer_vorm(v, grenzen):
    """Dezelfde regels als de lezer van het programma (src/quiz/vragenbank.cpp)."""
    fout = v.fouten.append
    for naam in ("soort", "niveau", "pagina", "citaat", "waarom"):
        if naam not in v.velden:
            fout((v.regel, "\"%s\" ontbreekt" % naam))
    for naam, grens, tekst in (("vraag", grenzen["vraag"], "de vraag is te lang"),
                               ("waarom", grenzen["waarom"], "\"waarom\" is te lang"),
                               ("citaat", LANGSTE_CITAAT, "het citaat is te lang")):
        if v.een(naam) is not None and len(v.een(naam)) > grens:
            fout((v.regel_van(naam), tekst))
    if v.een("niveau") is not None:
        niveaus = []
        for deel in v.een("niveau").split():
            if deel not in ("1", "2") or int(deel) in niveaus:
                fout((v.regel_van("niveau"), "niveau moet 1, 2 of \"1 2\" zijn"))
                break
            niveaus.append(int(deel))
        v.niveaus = niveaus
    pagina = v.een("pagina")
    if pagina is not None and (len(pagina) > LANGSTE_NAAM or not PAGINANAAM.match(pagina)):
        fout((v.regel_van("pagina"), "geen naam van een lespagina"))

    soort = v.een("soort")
    if soort is None:
        return
    if soort not in SOORTEN:
        fout((v.regel_van("soort"), "onbekende soort \"%s\"" % soort))
        return
    met_keuzes = soort in ("woorden", "plaatjes")
    met_stappen = soort == "volgorde"
    if met_stappen and "goed" in v.velden:
        fout((v.regel_van("goed"), "\"goed\" hoort niet bij een vraag naar de volgorde"))
    if not met_keuzes:
        for r, _ in v.alle("fout"):
            fout((r, "\"fout\" hoort niet bij deze soort vraag"))
    if not met_stappen:
        for r, _ in v.alle("stap"):
            fout((r, "\"stap\" hoort alleen bij een vraag naar de volgorde"))
    if not met_stappen and "goed" not in v.velden:
        fout((v.regel, "geen goed antwoord"))
    min_fout = 2 if soort == "woorden" else 3
    if met_keuzes and not min_fout <= len(v.alle("fout")) <= 3:
        fout((v.regel, "er horen 3 foute plaatjes bij" if min_fout == 3 else "er horen 2 of 3 foute antwoorden bij"))
    if met_stappen and not 3 <= len(v.alle("stap")) <= 5:
        fout((v.regel, "er horen 3 tot 5 stappen bij"))
    if soort == "juistfout" and v.een("goed") not in (None, "juist", "fout"):
        fout((v.regel_van("goed"), "het goede antwoord is \"juist\" of \"fout\""))

    eerder = set()
    for r, keuze in (v.keuzes() if soort != "juistfout" else []):
        if soort == "plaatjes":
            if len(keuze) > LANGSTE_NAAM or not PLAATJESNAAM.match(keuze):
                fout((r, "geen naam van een plaatje"))
        else:
            grens = grenzen["stap"] if met_stappen else grenzen["antwoord"]
            if len(keuze) > grens:
                fout((r, "de stap is te lang" if met_stappen else "het antwoord is te lang"))
        if vergelijkbaar(keuze) and vergelijkbaar(keuze) in eerder:
            fout((r, "hetzelfde antwoord staat er al"))
        eerder.add(vergelijkbaar(keuze))


# --- de lessen ------------------------------------------------------------------------------

def lees_catalogus(pad):
    """De lespagina's uit de catalogus van het programma: per pagina het onderwerp, de
    plaatjes, de bijschriften en waarheen ze leidt (per niveau)."""
    with open(pad, encoding="utf-8") as f:
        bron = f.read()
    begin = re.compile(r'\b(les|lesZonderWoordenlijst|lesPerNiveau)\("(frm\w+)", Onderwerp::(\w+),')
    treffers = list(begin.finditer(bron))
    paginas = {}
    for i, t in enumerate(treffers):
        stuk = bron[t.end():treffers[i + 1].start() if i + 1 < len(treffers) else len(bron)]
        navigatie = re.findall(r'\b(verder|terug|terugNaarMenu|verderNaarNiveau)\(([^)]*)\)', stuk)
        navigatie = [(soort, re.findall(r'"(\w+)"', argumenten)) for soort, argumenten in navigatie]
        pagina = {
            "onderwerp": t.group(3),
            "navigatie": navigatie[:2 if t.group(1) == "lesPerNiveau" else 1],
            "plaatjes": [(m, b) for m, b in re.findall(r'\b(?:plaatje|achtergrond)\("\w+", \{[^}]*\}, "(\w+)", "([^"]+)"', stuk)],
            "bijschriften": re.findall(r'\b(?:bijschrift|hoofdstuk)\("\w+", "([^"]*)"', stuk),
            "hoofdstukken": re.findall(r'\bhoofdstuk\("\w+", "[^"]*", \{[^}]*\}, "(\w+)"\)', stuk),
            "knoppen": re.findall(r'Overgang::(Verlaten|Aftakken), "(\w+)"\)', stuk),
        }
        paginas[t.group(2)] = pagina
    return paginas


def doel(navigatie, niveau):
    soort, argumenten = navigatie
    if soort in ("verder", "terug"):
        return argumenten[0]
    if soort == "verderNaarNiveau":
        return argumenten[0] if niveau == 2 else argumenten[1]
    return None


def getoond(paginas, eerste, niveau):
    """De pagina's die een leerling op dit niveau ziet, vanaf de eerste pagina van een onderwerp."""
    gezien = set()
    rij = [eerste]
    while rij:
        naam = rij.pop()
        if naam in gezien or naam not in paginas:
            continue
        gezien.add(naam)
        p = paginas[naam]
        navigatie = p["navigatie"]
        # De pagina die per niveau kiest: de eerste navigatie op niveau 2, de tweede op andere niveaus.
        gekozen = navigatie[0] if len(navigatie) == 1 or niveau == 2 else navigatie[1]
        volgende = [doel(gekozen, niveau)] + p["hoofdstukken"] + [d for _, d in p["knoppen"]]
        rij.extend(d for d in volgende if d)
    return gezien


def teksten_per_pagina(paginas, blokken, labels):
    """Alles wat op een pagina te lezen staat: tekstblokken, bijschriften, labels in haar plaatjes."""
    teksten = {}
    for naam, p in paginas.items():
        t = [tekst for scherm, _, tekst in blokken if scherm == naam]
        t += p["bijschriften"]
        for map_, bestand in p["plaatjes"]:
            t += labels.get("%s/%s" % (map_, bestand), [])
        teksten[naam] = [" ".join(x.split()) for x in t]
    return teksten


# --- meten ----------------------------------------------------------------------------------

class Meter:
    def __init__(self):
        self.letters = {}

    def letter(self, punten, vet):
        pixels, _ = LES.maat(punten)
        sleutel = (pixels, vet)
        if sleutel not in self.letters:
            self.letters[sleutel] = ImageFont.truetype(VET if vet else LES.LETTER, pixels)
        return self.letters[sleutel]

    def past(self, tekst, vak, plek=0):
        """Past de tekst in het vak (binnen zijn marges)? Geeft (past, regels, beschikbaar)."""
        x, y, b, h = vak["plekken"][plek]
        links, boven, rechts, onder = vak.get("binnen", [0, 0, 0, 0])
        breedte = (b - links - rechts) / TWIPS_PER_PIXEL
        hoogte = (h - boven - onder) / TWIPS_PER_PIXEL
        pixels, regelhoogte = LES.maat(vak["punten"])
        letter = self.letter(vak["punten"], vak.get("vet", False))
        regels, te_breed = LES.breek(tekst, letter, breedte)
        beschikbaar = max(1, int(hoogte // regelhoogte))
        inkt = LES.inktonderkant(regels, letter, pixels)
        past = not te_breed and len(regels) <= beschikbaar and inkt <= hoogte
        return past, len(regels), beschikbaar


def lees_opmaak(pad):
    with open(pad, encoding="utf-8") as f:
        opmaak = json.load(f)
    vakken = {}
    for v in opmaak["vakken"]:
        v = dict(v)
        v["plekken"] = [v["plek"]] if "plek" in v else v.get("plekken", [])
        vakken[v["naam"]] = v
    return opmaak, vakken


def controleer_opmaak(opmaak, vakken, meter):
    """De vakken binnen de pagina, zonder overlap in een stand; de opschriften van de knoppen passen."""
    fouten = []
    breedte, hoogte = opmaak["pagina"]
    for v in vakken.values():
        for x, y, b, h in v["plekken"]:
            if x < 0 or y < 0 or x + b > breedte or y + h > hoogte or b <= 0 or h <= 0:
                fouten.append("vak %s ligt niet binnen de pagina" % v["naam"])
        for tekst in ([v["tekst"]] if "tekst" in v else []) + v.get("andereTeksten", []):
            past, regels, _ = meter.past(tekst, v)
            if not past or regels > 1:
                fouten.append("het opschrift \"%s\" past niet in %s" % (tekst, v["naam"]))
    for stand, namen in opmaak["standen"].items():
        onbekend = [n for n in namen if n not in vakken]
        if onbekend:
            fouten.append("stand %s noemt onbekende vakken: %s" % (stand, ", ".join(onbekend)))
        # Een achtergrondvlak (shp...) draagt de iconen die erop liggen.
        plekken = [(n, p) for n in namen if n in vakken and not n.startswith("shp") for p in vakken[n]["plekken"]]
        for i, (n1, (x1, y1, b1, h1)) in enumerate(plekken):
            for n2, (x2, y2, b2, h2) in plekken[i + 1:]:
                if x1 < x2 + b2 and x2 < x1 + b1 and y1 < y2 + h2 and y2 < y1 + h1:
                    fouten.append("in stand %s overlappen %s en %s" % (stand, n1, n2))
    return fouten


# --- de vragen tegen de lessen ------------------------------------------------------------

def schrijffouten(tekst):
    fouten = LES.taalfouten(tekst)
    for m in re.finditer(r"(?<=\w)[ÀÁÂÄÈÉÊËÌÍÎÏÒÓÔÖÙÚÛÜ]", tekst):
        fouten.append("hoofdletter %s midden in een woord" % m.group(0))
    if "  " in tekst:
        fouten.append("dubbele spatie")
    return fouten


def controleer_inhoud(v, paginas, getoonde, teksten, plaatjes, vakken, meter):
    fouten = []
    fout = lambda regel, tekst: fouten.append((regel, tekst))
    soort = v.een("soort")
    naam = v.een("pagina")

    # De pagina: bestaat, hoort bij het onderwerp, wordt getoond op elk niveau van de vraag.
    if naam not in paginas:
        fout(v.regel_van("pagina"), "onbekende pagina %s" % naam)
    else:
        if paginas[naam]["onderwerp"] != ONDERWERPEN[v.onderwerp][0]:
            fout(v.regel_van("pagina"), "%s hoort niet bij het onderwerp %s" % (naam, v.onderwerp))
        for niveau in v.niveaus:
            if niveau not in ONDERWERPEN[v.onderwerp][2]:
                fout(v.regel_van("niveau"), "het onderwerp %s wordt op niveau %d niet aangeboden" % (v.onderwerp, niveau))
            elif naam not in getoonde[(v.onderwerp, niveau)]:
                fout(v.regel_van("pagina"), "%s wordt op niveau %d niet getoond" % (naam, niveau))
        for stuk in v.een("citaat").split(SCHEIDING):
            stuk = " ".join(stuk.split())
            if not any(stuk in t for t in teksten[naam]):
                fout(v.regel_van("citaat"), "\"%s\" staat niet op %s" % (stuk, naam))

    if soort == "plaatjes":
        for r, bestand in v.keuzes():
            if bestand not in plaatjes:
                fout(r, "plaatje %s bestaat niet in Beeld5" % bestand)

    # Wat de leerling leest: in zijn vak, zonder schrijffouten.
    getoond_ = [(v.regel_van("vraag"), v.een("vraag"), "lblVraag"),
                (v.regel_van("waarom"), v.een("waarom"), "lblWaarom")]
    if soort == "woorden":
        getoond_ += [(r, t, "cmdAntwoord") for r, t in v.keuzes()]
    if soort == "volgorde":
        getoond_ += [(r, t, "lblStap") for r, t in v.keuzes()]
    for regel, tekst, vak in getoond_:
        past, regels, beschikbaar = meter.past(tekst, vakken[vak])
        if not past:
            fout(regel, "past niet in %s: %d regels, er passen er %d" % (vak, regels, beschikbaar))
        for f in schrijffouten(tekst):
            fout(regel, f)
    waarom = v.een("waarom")
    if not re.search(r"[.!?]$", waarom) or re.search(r"[.!?]\s+\S", waarom):
        fout(v.regel_van("waarom"), "\"waarom\" is niet één zin")
    return fouten


def teken_voorbeelden(vragen, opmaak, vakken, meter, map_):
    """Elke stand van het quizscherm op twee keer ware grootte, met de langste vraag van elke soort."""
    os.makedirs(map_, exist_ok=True)
    k = 2 / TWIPS_PER_PIXEL

    def rechthoek(plek, binnen=(0, 0, 0, 0)):
        x, y, b, h = plek
        return [(x + binnen[0]) * k, (y + binnen[1]) * k, (x + b - binnen[2]) * k, (y + h - binnen[3]) * k]

    def kleur(tekst, standaard=(255, 255, 0)):
        return tuple(int(tekst[i:i + 2], 16) for i in (1, 3, 5)) if tekst else standaard

    def schrijf(teken, vak, tekst, plek=0, midden=False, kleur_=None):
        pixels, _ = LES.maat(vak["punten"])
        letter = ImageFont.truetype(VET if vak.get("vet") else LES.LETTER, pixels * 2)
        x0, y0, x1, y1 = rechthoek(vak["plekken"][plek], vak.get("binnen", (0, 0, 0, 0)))
        regels, _ = LES.breek(tekst, letter, x1 - x0)
        for i, regel in enumerate(regels):
            x = (x0 + x1 - letter.getlength(regel)) / 2 if midden else x0
            y = y0 + i * pixels * 2 * 1.15 if not midden else (y0 + y1) / 2 - len(regels) * pixels * 1.15 + i * pixels * 2 * 1.15
            teken.text((x, y), regel, font=letter, fill=kleur_ or kleur(vak.get("kleur")))

    def vlak(teken, vak, plek):
        teken.rectangle(rechthoek(plek), fill=kleur(vak.get("vlak"), (255, 255, 0)), outline=(0, 0, 0), width=2)

    def plaatje(beeld, bestand, plek):
        x0, y0, x1, y1 = [round(c) for c in rechthoek(plek)]
        foto = Image.open(os.path.join(BEELD5, bestand)).convert("RGB")
        foto.thumbnail((x1 - x0, y1 - y0))
        beeld.paste(foto, (x0 + (x1 - x0 - foto.width) // 2, y0 + (y1 - y0 - foto.height) // 2))

    def langste(soort):
        kandidaten = [v for v in vragen if v.een("soort") == soort]
        if not kandidaten:
            return None
        return max(kandidaten, key=lambda v: len(v.een("vraag")) + len(v.een("waarom")) + sum(len(t) for _, t in v.keuzes()))

    for stand, namen in opmaak["standen"].items():
        soort = {"woorden": "woorden", "plaatjes": "plaatjes", "volgorde": "volgorde"}.get(stand, "woorden")
        v = langste(soort)
        if v is None:
            continue
        beeld = Image.new("RGB", (round(opmaak["pagina"][0] * k), round(opmaak["pagina"][1] * k)), (0, 0, 0))
        teken = ImageDraw.Draw(beeld)
        keuzes = [t for _, t in v.keuzes()]
        for naam in namen:
            vak = vakken[naam]
            if naam == "lblKop":
                kop = "Test jezelf: het zonnestelsel"
                schrijf(teken, vak, kop + (" – vraag 3 van 8" if soort == stand else ""))
            elif naam == "lblVraag":
                schrijf(teken, vak, v.een("vraag"))
            elif naam == "cmdAntwoord":
                for i, tekst in enumerate(keuzes):
                    vlak(teken, vak, vak["plekken"][i])
                    schrijf(teken, vak, tekst, i)
                    x0, y0, _, _ = rechthoek(vak["plekken"][i])
                    teken.text((x0 + 16, y0 + 14), str(i + 1), font=meter.letter(vak["punten"] * 2, True), fill=(0, 0, 0))
            elif naam == "imgKeuze":
                for i, bestand in enumerate(keuzes):
                    plaatje(beeld, bestand, vak["plekken"][i])
            elif naam == "lblKeuzeNummer":
                for i in range(len(keuzes)):
                    schrijf(teken, vak, str(i + 1), i, midden=True)
            elif naam == "lblPlaats":
                for i in range(len(keuzes)):
                    schrijf(teken, vak, "%d." % (i + 1), i)
            elif naam == "lblStap":
                for i, tekst in enumerate(keuzes):
                    vlak(teken, vak, vak["plekken"][i])
                    schrijf(teken, vak, tekst, i)
            elif naam in ("cmdOmhoog", "cmdOmlaag"):
                for i in range(len(keuzes)):
                    teken.rectangle(rechthoek(vak["plekken"][i]), fill=(224, 224, 224), outline=(0, 0, 0))
                    x0, y0, x1, y1 = rechthoek(vak["plekken"][i])
                    mx, my = (x0 + x1) / 2, (y0 + y1) / 2
                    d = -1 if naam == "cmdOmhoog" else 1
                    teken.polygon([(mx - 10, my - 6 * d), (mx + 10, my - 6 * d), (mx, my + 8 * d)], fill=(0, 0, 0))
            elif naam == "lblOordeel":
                schrijf(teken, vak, "Jammer, dat is niet juist.", kleur_=kleur(vak.get("kleurFout")))
            elif naam == "lblWaarom":
                schrijf(teken, vak, v.een("waarom"))
            elif naam == "shpWerkbalk":
                teken.rectangle(rechthoek(vak["plekken"][0]), fill=(255, 255, 192), outline=(0, 0, 0), width=2)
            elif naam in ("imgMuziek", "imgTerug"):
                teken.rectangle(rechthoek(vak["plekken"][0]), fill=(192, 192, 192), outline=(64, 64, 128), width=3)
            elif naam.startswith("cmd"):
                vlak(teken, vak, vak["plekken"][0])
                schrijf(teken, vak, vak["tekst"], midden=True, kleur_=(0, 0, 0))
            elif naam == "vakLeesNa":
                teken.rectangle(rechthoek(vak["plekken"][0]), outline=(90, 90, 140), width=2)
                schrijf(teken, dict(vak, punten=15.75), "(de tekst en de plaatjes van %s)" % v.een("pagina"))
            elif naam == "lblNaam":
                schrijf(teken, vak, "Lotte", midden=True)
            elif naam == "lblScore":
                schrijf(teken, vak, "6 van de 8", midden=True)
            elif naam == "lblWoord":
                schrijf(teken, vak, "Heel goed gedaan!", midden=True)
        beeld.save(os.path.join(map_, "quiz_%s.png" % stand))


def main(argv):
    args = list(argv)
    voorbeeld = None
    if "--voorbeeld" in args:
        i = args.index("--voorbeeld")
        voorbeeld = args[i + 1]
        del args[i:i + 2]
    pad = args[0] if args else STANDAARD
    meter = Meter()
    opmaak, vakken = lees_opmaak(OPMAAK)
    grenzen = {"vraag": vakken["lblVraag"]["tekens"], "antwoord": vakken["cmdAntwoord"]["tekens"],
               "stap": vakken["lblStap"]["tekens"], "waarom": vakken["lblWaarom"]["tekens"]}
    algemeen = controleer_opmaak(opmaak, vakken, meter)

    paginas = lees_catalogus(CATALOGUS)
    if len(paginas) != 33:
        algemeen.append("de lescatalogus gaf %d pagina's in plaats van 33" % len(paginas))
    getoonde = {}
    for onderwerp, (_, eerste, niveaus) in ONDERWERPEN.items():
        for niveau in niveaus:
            getoonde[(onderwerp, niveau)] = getoond(paginas, eerste, niveau)
            if len(getoonde[(onderwerp, niveau)]) < 4:
                algemeen.append("de weg door %s op niveau %d gaf te weinig pagina's" % (onderwerp, niveau))
    blokken, blokfouten = LES.lees_blokken(LESTEKSTEN)
    algemeen += blokfouten
    with open(BIJSCHRIFTEN, encoding="utf-8") as f:
        labels = {k: [b["tekst"] for b in v["bijschriften"]] for k, v in json.load(f).items()}
    teksten = teksten_per_pagina(paginas, blokken, labels)
    plaatjes = set(os.listdir(BEELD5))

    vragen, fouten = lees_bank(pad, grenzen)
    for v in vragen:
        fouten += controleer_inhoud(v, paginas, getoonde, teksten, plaatjes, vakken, meter)
    fouten.sort(key=lambda f: f[0])

    print("%-14s %6s %6s" % ("onderwerp", "niv. 1", "niv. 2"))
    for onderwerp, (_, _, niveaus) in ONDERWERPEN.items():
        aantallen = []
        for niveau in (1, 2):
            n = sum(1 for v in vragen if v.onderwerp == onderwerp and niveau in v.niveaus)
            aantallen.append(n if niveau in niveaus else "-")
            if niveau in niveaus and n < RONDE:
                algemeen.append("%s heeft op niveau %d maar %d vragen; een ronde telt er %d" % (onderwerp, niveau, n, RONDE))
        print("%-14s %6s %6s" % (onderwerp, aantallen[0], aantallen[1]))
    soorten = {s: sum(1 for v in vragen if v.een("soort") == s) for s in SOORTEN}
    print("%d vragen: %s" % (len(vragen), ", ".join("%d %s" % (n, s) for s, n in soorten.items())))

    if voorbeeld:
        teken_voorbeelden(vragen, opmaak, vakken, meter, voorbeeld)
    for tekst in algemeen:
        print("FOUT:", tekst)
    for regel, tekst in fouten:
        print("FOUT: regel %d: %s" % (regel, tekst) if regel else "FOUT: %s" % tekst)
    return 1 if algemeen or fouten else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
