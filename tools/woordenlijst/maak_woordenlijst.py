#!/usr/bin/python3
"""Maakt content/Data/woordenlijst.txt uit woorden.py en controleert het.

Het woordenbestand is 8-bits tekst in Windows-1252 met CR LF als regeleinde
(ook na de laatste regel): per regel een woord, een verticale streep en de
betekenis, zonder kop, commentaar of lege regels. Het woordenlijstscherm
toont de regels in de volgorde van het bestand, dus dit script sorteert ze
zoals een leerling in een woordenboek zoekt: hoofdletters en accenten tellen
niet mee ("planetoïde" staat waar "planetoide" zou staan).

Controles op het geschreven bestand:
  - bytes: Windows-1252, CR LF overal, geen lege regels, geen BOM;
  - elke regel precies één streep, geen spaties eromheen, geen dubbele woorden,
    alfabetische volgorde;
  - elke betekenis 40 tot 220 tekens, één of twee zinnen, herhaalt het woord
    niet gewoon; geen spatie voor een leesteken, "de aarde" klein midden in
    een zin;
  - passen: het woord in de woordenlijst (Arial 14,25 vet = 19 beeldpunten,
    hoogstens 200 beeldpunten breed naast de schuifbalk) en de betekenis in
    het betekenisvak (Arial 15,75 vet = 21 beeldpunten, 529 x 153 beeldpunten:
    hoogstens zes regels; het script houdt zich aan hoogstens vijf regels bij
    517 beeldpunten, zodat rand en binnenmarge van het vak er ook nog af mogen);
  - elk woord (of zijn stam) staat in src/lessons/lesteksten.txt, met een
    hoofdletter alleen als het daar ook een naam met hoofdletter is; een woord
    uit een onderschrift van een filmpje of een opschrift van een plaat staat
    in ELDERS (woorden.py) en moet voorkomen in het bestand dat daar staat.
Daarna meldt het de moeilijk ogende woorden uit de lesteksten die niet in de
lijst staan, met de bewust weggelaten woorden en hun reden apart.

Arial wordt nagebootst met Liberation Sans, dat dezelfde tekenbreedtes heeft.

Gebruik:
    maak_woordenlijst.py                  schrijft het bestand en controleert het
    maak_woordenlijst.py --controleer     controleert alleen het bestaande bestand
    maak_woordenlijst.py --voorbeeld MAP  tekent daarbij de betekenisvakken in MAP
Afsluitcode 0 als alles in orde is, 1 bij een fout.
"""

import os
import re
import sys
import unicodedata

from PIL import Image, ImageDraw, ImageFont

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HIER)
from woorden import ELDERS, VORMEN, WEGGELATEN, WOORDEN  # noqa: E402

WORTEL = os.path.normpath(os.path.join(HIER, "..", ".."))
UITVOER = os.path.join(WORTEL, "content", "Data", "woordenlijst.txt")
LESTEKSTEN = os.path.join(WORTEL, "src", "lessons", "lesteksten.txt")

VET = "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"
LIJST_LETTER = 19          # Arial 14,25 pt op 96 dpi
LIJST_BREEDTE = 200        # 225 beeldpunten min de schuifbalk
VAK_LETTER = 21            # Arial 15,75 pt op 96 dpi
VAK_BREEDTE = 529          # 7935 twips
VAK_HOOGTE = 153           # 2295 twips
VAK_REGELS = 6
RUIM_BREEDTE = 517         # het vak min rand en binnenmarge
RUIM_REGELS = 5
REGELHOOGTE = 24
MIN_TEKENS = 40
MAX_TEKENS = 220
MIN_AANTAL = 150

STREEP = "|"
EINDE = b"\r\n"


def zonder_accent(teken):
    """Eén teken zonder trema of accent; de lengte van een tekst blijft gelijk."""
    return unicodedata.normalize("NFD", teken)[0]


def plat(tekst):
    return "".join(zonder_accent(t) for t in tekst).casefold()


def sorteersleutel(woord):
    return (plat(woord), woord)


# ---------------------------------------------------------------- schrijven

def schrijf(pad):
    regels = [w + STREEP + b for w, b in sorted(WOORDEN, key=lambda p: sorteersleutel(p[0]))]
    inhoud = b"".join(r.encode("cp1252") + EINDE for r in regels)
    os.makedirs(os.path.dirname(pad), exist_ok=True)
    with open(pad, "wb") as f:
        f.write(inhoud)


# ---------------------------------------------------------------- lezen

def lees(pad, fouten):
    """Leest het bestand zoals het programma: bytes, Windows-1252, CR LF."""
    with open(pad, "rb") as f:
        ruw = f.read()
    if ruw.startswith(b"\xef\xbb\xbf"):
        fouten.append("het bestand begint met een UTF-8-BOM")
    if any(b > 127 for b in ruw):
        try:
            ruw.decode("utf-8")
            fouten.append("het bestand is UTF-8 in plaats van Windows-1252")
        except UnicodeDecodeError:
            pass
    if not ruw.endswith(EINDE):
        fouten.append("de laatste regel eindigt niet op CR LF")
    delen = ruw.split(EINDE)
    if delen and delen[-1] == b"":
        delen.pop()
    paren = []
    for nr, deel in enumerate(delen, 1):
        if b"\r" in deel or b"\n" in deel:
            fouten.append("regel %d: losse CR of LF" % nr)
        try:
            regel = deel.decode("cp1252")
        except UnicodeDecodeError as e:
            fouten.append("regel %d: geen Windows-1252 (%s)" % (nr, e))
            continue
        if any(unicodedata.category(t) == "Cc" for t in regel):
            fouten.append("regel %d: stuurteken in de tekst" % nr)
        if not regel.strip():
            fouten.append("regel %d: lege regel" % nr)
            continue
        if regel.count(STREEP) != 1:
            fouten.append("regel %d: %d strepen in plaats van één" % (nr, regel.count(STREEP)))
            continue
        woord, betekenis = regel.split(STREEP)
        paren.append((nr, woord, betekenis))
    return paren


# ---------------------------------------------------------------- lesteksten

def lees_lesteksten(pad):
    """Geeft de blokken van de lesteksten als lijst (kop, tekst)."""
    blokken = []
    kop = None
    regels = []
    with open(pad, encoding="utf-8") as f:
        for regel in f.read().split("\n"):
            if regel.startswith("[") and regel.endswith("]"):
                if kop:
                    blokken.append((kop, " ".join(regels)))
                kop, regels = regel[1:-1], []
            elif kop and not regel.startswith("#"):
                regels.append(regel)
    if kop:
        blokken.append((kop, " ".join(regels)))
    return blokken


MEDEKLINKERS = "bcdfghjklmnpqrstvwxz"


def stammen(woord):
    """Vormen waarmee een verbogen of vervoegd woord in de tekst begint.

    "planeet" vindt "planeten", "ijsreus" "ijsreuzen", "verdampen" "verdampt"."""
    w = plat(woord)
    uit = {w}
    if len(w) > 4 and w.endswith("e"):
        uit.add(w[:-1])
    if len(w) > 5 and w.endswith("en"):
        uit.add(w[:-2])
    for s in list(uit):
        if s.endswith("s"):
            uit.add(s[:-1] + "z")
        if s.endswith("f"):
            uit.add(s[:-1] + "v")
    for s in list(uit):
        if len(s) > 4 and s[-1] in MEDEKLINKERS and s[-1] == s[-2]:
            uit.add(s[:-1])
    for s in list(uit):
        m = re.search(r"(aa|ee|oo|uu)([%s]+)$" % MEDEKLINKERS, s)
        if m and len(s) > 3:
            uit.add(s[:m.start()] + m.group(1)[0] + m.group(2))
    return uit


def patroon(woord):
    """Reguliere uitdrukking voor het woord in platte tekst, verbogen of niet."""
    delen = []
    for deel in woord.split(" "):
        if len(deel) <= 3:
            delen.append(re.escape(plat(deel)) + r"(?:en|nen|s)?")
        else:
            delen.append("(?:%s)\\w*" % "|".join(re.escape(s) for s in sorted(stammen(deel), key=len, reverse=True)))
    return re.compile(r"(?<!\w)" + r"\s+".join(delen) + r"(?!\w)")


def vind(woord, blokken):
    """Zoekt het woord in de lesteksten; geeft (kop, gevonden tekst) of None.

    Een woord met een hoofdletter moet daar ook een hoofdletter hebben, en
    een woord in kleine letters moet er minstens één keer klein staan."""
    pat = patroon(woord)
    hoofd = woord[0].isupper()
    for kop, tekst in blokken:
        for m in pat.finditer(plat(tekst)):
            gevonden = tekst[m.start():m.end()]
            # aan het begin van een zin zegt de hoofdletter niets
            zinsbegin = re.search(r"(^|[.!?]\s+)$", tekst[:m.start()]) is not None
            if gevonden[0].isupper() == hoofd or (zinsbegin and not hoofd):
                return kop, gevonden
    for vorm in VORMEN.get(woord, []):
        for kop, tekst in blokken:
            if plat(vorm) in plat(tekst):
                return kop, vorm
    return None


def woorden_van(tekst):
    return re.findall(r"[^\W\d_]+(?:-[^\W\d_]+)*", tekst)


def moeilijk_ogend(token, tekst):
    """Lange woorden en namen midden in een zin."""
    if len(token) >= 10:
        return True
    if token[0].isupper():
        return bool(re.search(r"[a-zà-ÿ,]\s+" + re.escape(token) + r"\b", tekst))
    return False


def dekking(blokken):
    """Moeilijk ogende woorden uit de lesteksten die de lijst niet dekt."""
    stamlijst = set()
    kort = set()
    for woord, _ in WOORDEN:
        for deel in woord.split(" "):
            stamlijst |= {s for s in stammen(deel) if len(s) > 3}
            kort |= {s for s in stammen(deel) if len(s) <= 3}
    for vormen in VORMEN.values():
        for vorm in vormen:
            for t in woorden_van(vorm):
                stamlijst.add(plat(t))
    alle = " | ".join(t for _, t in blokken)
    open_ = set()
    for token in woorden_van(alle):
        p = plat(token)
        if p in kort or any(p.startswith(s) or (len(s) >= 5 and s in p) for s in stamlijst):
            continue
        if moeilijk_ogend(token, alle):
            open_.add(token)
    def weggelaten(token):
        return next((w for w in WEGGELATEN if plat(token).startswith(plat(w))), None)

    weg = {weggelaten(t) for t in open_} - {None}
    overig = sorted({t for t in open_ if not weggelaten(t)}, key=plat)
    return sorted(weg, key=plat), overig


# ---------------------------------------------------------------- passen

def breek(tekst, letter, breedte):
    """Gulzige woordterugloop zoals een tekstvak met terugloop."""
    regels = []
    huidig = ""
    for woord in tekst.split(" "):
        proef = woord if not huidig else huidig + " " + woord
        if letter.getlength(proef) <= breedte or not huidig:
            huidig = proef
        else:
            regels.append(huidig)
            huidig = woord
    regels.append(huidig)
    return regels


def zinnen(tekst):
    return [z for z in re.split(r"(?<=[.!?])\s+(?=[A-Z'0-9])", tekst) if z]


# ---------------------------------------------------------------- controle

def controleer(pad, voorbeeld=None):
    fouten = []
    paren = lees(pad, fouten)
    lijst_letter = ImageFont.truetype(VET, LIJST_LETTER)
    vak_letter = ImageFont.truetype(VET, VAK_LETTER)
    blokken = lees_lesteksten(LESTEKSTEN)

    if len(paren) < MIN_AANTAL:
        fouten.append("maar %d woorden, minstens %d nodig" % (len(paren), MIN_AANTAL))

    vorige = None
    gezien = set()
    op_scherm = []  # woorden uit filmpjes en platen, niet uit de lesteksten
    breedste = (0, "")
    meeste = (0, "")
    for nr, woord, betekenis in paren:
        waar = "regel %d (%s)" % (nr, woord)
        for naam, veld in (("het woord", woord), ("de betekenis", betekenis)):
            if not veld:
                fouten.append("%s: %s is leeg" % (waar, naam))
            elif veld != veld.strip() or "  " in veld:
                fouten.append("%s: spaties rond of dubbel in %s" % (waar, naam))
        if not woord or not betekenis:
            continue
        sleutel = sorteersleutel(woord)
        if plat(woord) in gezien:
            fouten.append("%s: staat er al" % waar)
        gezien.add(plat(woord))
        if vorige and sleutel < vorige:
            fouten.append("%s: niet in alfabetische volgorde" % waar)
        vorige = sleutel

        if not MIN_TEKENS <= len(betekenis) <= MAX_TEKENS:
            fouten.append("%s: betekenis van %d tekens (%d tot %d)" % (waar, len(betekenis), MIN_TEKENS, MAX_TEKENS))
        if not betekenis[0].isupper() and not betekenis[0].isdigit():
            fouten.append("%s: betekenis begint niet met een hoofdletter" % waar)
        if betekenis[-1] not in ".!?":
            fouten.append("%s: betekenis eindigt niet met een punt" % waar)
        if len(zinnen(betekenis)) > 2:
            fouten.append("%s: betekenis heeft meer dan twee zinnen" % waar)
        if plat(betekenis).startswith(plat(woord) + " "):
            fouten.append("%s: betekenis begint met het woord zelf" % waar)
        if re.search(r"\s[!?:;.,]", betekenis):
            fouten.append("%s: spatie voor een leesteken" % waar)
        for m in re.finditer(r"\bAarde\b", betekenis):
            if not re.search(r"(^|[.!?]\s+)$", betekenis[:m.start()]):
                fouten.append("%s: 'Aarde' met een hoofdletter midden in een zin" % waar)

        b = lijst_letter.getlength(woord)
        breedste = max(breedste, (b, woord))
        if b > LIJST_BREEDTE:
            fouten.append("%s: woord %.0f beeldpunten breed, past niet in de lijst" % (waar, b))
        krap = len(breek(betekenis, vak_letter, VAK_BREEDTE))
        ruim = len(breek(betekenis, vak_letter, RUIM_BREEDTE))
        meeste = max(meeste, (ruim, woord))
        if krap > VAK_REGELS:
            fouten.append("%s: betekenis van %d regels past niet in het vak" % (waar, krap))
        elif ruim > RUIM_REGELS:
            fouten.append("%s: betekenis van %d regels, te krap in het vak" % (waar, ruim))

        if vind(woord, blokken) is not None:
            continue
        elders = ELDERS.get(woord)
        if elders is None:
            fouten.append("%s: komt niet voor in de lesteksten" % waar)
        elif isinstance(elders, str):
            bron = os.path.join(WORTEL, elders)
            tekst = open(bron, encoding="utf-8").read() if os.path.exists(bron) else ""
            if vind(woord, [(elders, tekst)]) is None:
                fouten.append("%s: staat niet in de lesteksten en niet in %s" % (waar, elders))
            else:
                op_scherm.append((woord, elders))
        else:
            op_scherm.append((woord, elders[1]))

    weggelaten, overig = dekking(blokken)

    print("%d woorden in %s" % (len(paren), os.path.relpath(pad, WORTEL)))
    print("breedste woord: %s (%.0f van %d beeldpunten)" % (breedste[1], breedste[0], LIJST_BREEDTE))
    print("langste betekenis: %s (%d regels bij %d beeldpunten, vak %d regels hoog)"
          % (meeste[1], meeste[0], RUIM_BREEDTE, VAK_REGELS))
    if op_scherm:
        print("\nniet uit de lesteksten maar uit filmpjes en platen:")
        for w, waar_ in op_scherm:
            print("  %-20s %s" % (w, waar_))
    if weggelaten:
        print("\nbewust weggelaten:")
        for w in weggelaten:
            print("  %-20s %s" % (w, WEGGELATEN[w]))
    if overig:
        print("\nniet in de lijst, ter controle (lange woorden en namen):")
        print("  " + ", ".join(overig))

    if voorbeeld:
        teken_voorbeeld(paren, voorbeeld, vak_letter, lijst_letter)

    if fouten:
        print("\nFOUTEN:")
        for f in fouten:
            print("  " + f)
        return 1
    print("\nin orde")
    return 0


def teken_voorbeeld(paren, map_, vak_letter, lijst_letter):
    """Tekent de woorden en hun betekenisvakken op ware grootte, 30 per blad."""
    os.makedirs(map_, exist_ok=True)
    geel, rood = (255, 255, 192), (255, 0, 0)
    kolom_b, vak_b = 240, VAK_BREEDTE
    per_blad = 30
    for blad in range(0, len(paren), per_blad):
        stuk = paren[blad:blad + per_blad]
        rijen = (len(stuk) + 1) // 2
        img = Image.new("RGB", (2 * (kolom_b + vak_b + 30) + 10, rijen * (VAK_HOOGTE + 10) + 10), (224, 224, 224))
        d = ImageDraw.Draw(img)
        for i, (_, woord, betekenis) in enumerate(stuk):
            x = 10 + (i % 2) * (kolom_b + vak_b + 30)
            y = 10 + (i // 2) * (VAK_HOOGTE + 10)
            d.rectangle([x, y, x + 225, y + 26], fill=geel)
            d.line([x + 205, y, x + 205, y + 26], fill=(160, 160, 160))
            d.text((x + 3, y + 3), woord, font=lijst_letter, fill=rood)
            vx = x + kolom_b
            d.rectangle([vx, y, vx + vak_b - 1, y + VAK_HOOGTE - 1], fill=geel, outline=(120, 120, 120))
            for r, regel in enumerate(breek(betekenis, vak_letter, RUIM_BREEDTE)):
                d.text((vx + 6, y + 6 + r * REGELHOOGTE), regel, font=vak_letter, fill=rood)
        img.save(os.path.join(map_, "woordenlijst_%02d.png" % (blad // per_blad + 1)))


def main(argv):
    alleen = "--controleer" in argv
    voorbeeld = None
    if "--voorbeeld" in argv:
        voorbeeld = argv[argv.index("--voorbeeld") + 1]
    if not alleen:
        schrijf(UITVOER)
    return controleer(UITVOER, voorbeeld)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
