#!/usr/bin/python3
"""Keeps track of where the labels drawn into the pictures lie.

Every label that the drawing code writes into a picture is noted here with its
rectangle in the pixels of the image it was drawn on.  When a picture is saved
the generator hands the notes to bewaar(), which scales them to the saved
picture and writes them, per picture file, into tests/lessons/bijschriften.json.
The lesson tests read that file to check that no label lies under a control
that the page paints above the picture (a later picture, the toolbar, a push
button)."""
import json
import os

BESTAND = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests",
                                        "lessons", "bijschriften.json"))

_open = []


def begin():
    """Starts collecting the labels of a new picture."""
    _open.clear()


def noteer(beeldmaat, rechthoek, tekst):
    """Notes one label: beeldmaat is the (w, h) of the image it was drawn on,
    rechthoek its ink box (x0, y0, x1, y1) in that image's pixels."""
    _open.append((tuple(beeldmaat), tuple(float(v) for v in rechthoek), tekst))


def af(maat):
    """The labels noted since begin(), scaled to a picture of size maat.  The
    ink box is written as it is, also where it runs over the picture's edge:
    the lesson tests refuse a label whose ink touches or crosses an edge, since
    the screen shows such a label cut off."""
    uit = []
    for (bw, bh), (x0, y0, x1, y1), tekst in _open:
        fx, fy = maat[0] / bw, maat[1] / bh
        r = [x0 * fx, y0 * fy, x1 * fx, y1 * fy]
        uit.append({"tekst": tekst, "rechthoek": [round(v, 1) for v in r]})
    return uit


def bewaar(sleutel, maat, doel=BESTAND):
    """Writes the labels of one picture (sleutel: 'Beeld5/heelal19.jpg') into
    the data file, keeping the entries of the other pictures."""
    alles = {}
    if os.path.exists(doel):
        with open(doel, encoding="utf-8") as f:
            alles = json.load(f)
    alles[sleutel] = {"maat": list(maat), "bijschriften": af(maat)}
    os.makedirs(os.path.dirname(doel), exist_ok=True)
    tijdelijk = doel + ".nieuw"
    with open(tijdelijk, "w", encoding="utf-8") as f:
        json.dump(dict(sorted(alles.items())), f, ensure_ascii=False, indent=1)
        f.write("\n")
    os.replace(tijdelijk, doel)
