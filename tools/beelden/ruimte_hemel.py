#!/usr/bin/python3
"""The night sky: the star field behind the menu and the clip screens, the menu's
three topic pictures, the Milky Way behind the glossary, and the sky pictures
of the universe lessons (star trails round the pole star, the Little Bear)."""
import math

import numpy as np
from PIL import Image

import ruimte_basis as rb
import ruimte_heelal as rh
import ruimte_planeten as rp

S = rb.SCHAAL
GRIJS = (175, 175, 170)

# The Little Bear (J2000: right ascension in hours, declination in degrees,
# visual magnitude), from the Hipparcos catalogue.
KLEINE_BEER = {
    "Poolster": (2.5303, 89.2641, 1.97),
    "delta": (17.5369, 86.5865, 4.35),
    "epsilon": (16.7662, 82.0373, 4.21),
    "zeta": (15.7343, 77.7945, 4.29),
    "eta": (16.2918, 75.7553, 4.95),
    "Pherkad": (15.3455, 71.8340, 3.00),
    "Kochab": (14.8451, 74.1555, 2.07),
}
KLEINE_BEER_LIJNEN = [("Poolster", "delta"), ("delta", "epsilon"), ("epsilon", "zeta"), ("zeta", "Kochab"),
                      ("Kochab", "Pherkad"), ("Pherkad", "eta"), ("eta", "zeta")]


def projectie(ra_uur, dec, ra0_uur, dec0):
    """Stereographic projection of the sky as seen from below (east to the
    left); returns x, y in radians with y up."""
    a, d = math.radians(ra_uur * 15), math.radians(dec)
    a0, d0 = math.radians(ra0_uur * 15), math.radians(dec0)
    cosc = math.sin(d0) * math.sin(d) + math.cos(d0) * math.cos(d) * math.cos(a - a0)
    k = 2 / (1 + cosc)
    x = k * math.cos(d) * math.sin(a - a0)
    y = k * (math.cos(d0) * math.sin(d) - math.sin(d0) * math.cos(d) * math.cos(a - a0))
    return -x, y


def _ster(img, x, y, mag, kleur=(1.0, 0.97, 0.9), schaal=1.0):
    hel = 10 ** (-0.4 * (mag - 2.0))
    straal = (1.2 + 2.2 * hel ** 0.5) * schaal
    maat = (img.shape[1], img.shape[0])
    r = int(straal * 8)
    x0, y0 = int(x) - r, int(y) - r
    ys, xs = np.mgrid[y0:y0 + 2 * r + 1, x0:x0 + 2 * r + 1].astype(float)
    d2 = (xs + 0.5 - x) ** 2 + (ys + 0.5 - y) ** 2
    v = np.exp(-d2 / (2 * (straal * 0.55) ** 2)) * 1.3 + 0.25 * hel ** 0.5 / (1 + d2 / (straal * straal * 0.8))
    rb.optellen(img, v[..., None] * np.asarray(kleur)[None, None, :], x0, y0)


def heelal09(pad):
    """The constellation of the Little Bear with the pole star at the end of its
    tail (frmHeelal6).  The caption "Het sterrenbeeld 'Kleine Beer'" lies in the
    dark strip at the bottom."""
    maat = rb.doelmaat(5775, 4815)
    img = rb.sterrenhemel(maat, 109, per_megapixel=900, helderheid=0.45, max_grootte=1.4)
    img += np.array([0.0, 0.01, 0.035])[None, None, :]
    pos = {n: projectie(ra, dec, 16.2, 80.5) for n, (ra, dec, m) in KLEINE_BEER.items()}
    # turn the figure so that it lies across the box, the pole star at top left
    hoek = math.radians(52)
    c, s = math.cos(hoek), math.sin(hoek)
    schaal = 1060 * S
    mx, my = 196 * S, 140 * S
    pix = {n: (mx + (x * c - y * s) * schaal, my - (x * s + y * c) * schaal) for n, (x, y) in pos.items()}
    t = rb.Tekening(maat, ss=4)
    for a, b in KLEINE_BEER_LIJNEN:
        (x1, y1), (x2, y2) = pix[a], pix[b]
        lx, ly = x2 - x1, y2 - y1
        lengte = math.hypot(lx, ly)
        inkort = 9 * S / lengte
        t.lijn([(x1 + lx * inkort, y1 + ly * inkort), (x2 - lx * inkort, y2 - ly * inkort)], (120, 170, 255, 200),
               1.6 * S)
    img = rb.plak(img, t.af())
    for n, (ra, dec, m) in KLEINE_BEER.items():
        kleur = (1.0, 0.85, 0.65) if n in ("Kochab",) else (1.0, 0.97, 0.9)
        _ster(img, *pix[n], m, kleur, schaal=S)
    beeld = rb.naar_pil(rb.zacht_klemmen(img))
    x, y = pix["Poolster"]
    rb.tekst(beeld, (x + 12 * S, y - 4 * S), "Poolster", 13 * S, kleur=(255, 240, 200), anker="ls")
    x, y = pix["Kochab"]
    rb.tekst(beeld, (x - 8 * S, y - 6 * S), "Kochab", 12 * S, kleur=(220, 220, 210), anker="rs")
    rb.bewaar_jpg(beeld, pad)


def heelal08(pad):
    """Star trails: with a long exposure the stars draw arcs round the pole
    star, which hardly moves (frmHeelal6).  The arrow of the screen ends on the
    pole star."""
    box = (240, 3480, 5775, 4815)
    maat = rb.doelmaat(*box[2:])
    w, h = maat
    # the tip of the arrow is at 1320, 5415 (twips); the star sits just beyond it
    px = (1320 - 7 * 15 * 0.89 - box[0]) / box[2] * w
    py = (5415 + 7 * 15 * 0.46 - box[1]) / box[3] * h
    rng = np.random.default_rng(108)
    lucht = np.zeros((h, w, 3))
    ys, xs = np.mgrid[0:h, 0:w].astype(float)
    # sky slightly lighter towards the horizon
    lucht += (0.01 + 0.05 * (ys / h) ** 2)[..., None] * np.array([0.25, 0.35, 0.8])[None, None, :]
    sporen = np.zeros((h, w))
    kleur_sporen = np.zeros((h, w, 3))
    r = np.hypot(xs - px, ys - py)
    phi = np.arctan2(ys - py, xs - px)
    n = 900
    rs = np.sqrt(rng.uniform(0, 1, n)) * 1.25 * math.hypot(w, h)
    start = rng.uniform(-math.pi, math.pi, n)
    lengte = math.radians(50)
    hel = rng.uniform(0, 1, n) ** 2.6
    temps = np.clip(np.exp(rng.normal(math.log(5600), 0.35, n)), 3000, 20000)
    for ri, si, bi, ti in zip(rs, start, hel, temps):
        if ri < 6:
            continue
        breedte = 0.5 + 1.4 * bi
        ring = np.exp(-((r - ri) ** 2) / (2 * (breedte * 0.6) ** 2))
        d = (phi - si) % (2 * math.pi)
        boog = (d < lengte).astype(float)
        v = ring * boog * (0.18 + 1.2 * bi)
        if v.max() <= 0:
            continue
        kl = rb.sterkleur(ti)
        kleur_sporen += v[..., None] * (0.5 * kl / kl.max() + 0.5)[None, None, :]
    img = lucht + kleur_sporen * 0.9
    # the pole star itself: a short, bright dot
    _ster(img, px, py, 1.6, (1.0, 0.96, 0.85), schaal=S)
    # a dark horizon with the outline of trees and a roof
    hor = h - (40 + 10 * np.sin(xs[0] / 37) + 6 * np.sin(xs[0] / 13)) * S
    boom = rng.uniform(0, 1, w)
    hor = hor - (rb.vervaag(boom, 4) - 0.5) * 40 * S
    rand = ys > hor[None, :]
    img[rand] = np.array([0.005, 0.007, 0.012])
    # keep the spot of the caption "de Poolster" calm
    cap_x0 = (1920 - box[0]) / box[2] * w
    cap_y0 = (4440 - box[1]) / box[3] * h
    demp = np.exp(-(((xs - cap_x0 - 55 * S) / (80 * S)) ** 2 + ((ys - cap_y0 - 12 * S) / (22 * S)) ** 2))
    img *= (1 - 0.6 * demp)[..., None]
    rb.bewaar_jpg(rb.naar_pil(rb.zacht_klemmen(img)), pad)


BEELDEN = [
    ("Beeld5", "heelal08.jpg", heelal08),
    ("Beeld5", "heelal09.jpg", heelal09),
]


def sterren(pad):
    """The calm star field behind the menu, the farewell screen and the clip
    screens: dark, with few bright stars, so that yellow and red text stays
    easy to read."""
    maat = rb.doelmaat(12060, 8415)
    img = rb.sterrenhemel(maat, 2001, per_megapixel=650, helderheid=0.55, max_grootte=1.5, kleurrijk=0.45,
                          achtergrondkleur=(0.0, 0.0, 0.012))
    rb.bewaar_gif(rb.zacht_klemmen(img, 0.7), pad)


def melkweg01(pad):
    """The Milky Way towards the centre of our galaxy, drawn here: a broad band
    of faint stars and glowing star clouds, split by dark lanes of dust, warmer
    in colour where it is brightest.  Kept dark so that the yellow and red
    texts of the glossary stay legible."""
    maat = rb.doelmaat(8175, 7455)
    w, h = maat
    rng = np.random.default_rng(1601)
    img = rb.sterrenhemel(maat, 1601, per_megapixel=1200, helderheid=0.45, max_grootte=1.3)
    ys, xs = np.mgrid[0:h, 0:w].astype(float)
    # the band runs from the lower left to the upper right
    hoek = math.radians(-58)
    v = (-(xs - w * 0.5) * math.sin(hoek) + (ys - h * 0.5) * math.cos(hoek)) / (w * 0.17)
    u = ((xs - w * 0.5) * math.cos(hoek) + (ys - h * 0.5) * math.sin(hoek)) / (w * 0.6)
    band = np.exp(-v ** 2) * (0.75 + 0.25 * np.exp(-u ** 2))
    wolk = rb.ruis(maat, rng, schalen=(200, 100, 50, 25, 12))
    stof = rb.ruis(maat, rng, schalen=(120, 60, 30, 15, 7))
    baan = np.exp(-((v - 0.15 + 0.25 * (stof - 0.5)) / 0.28) ** 2)
    duister = np.clip(1 - 0.85 * baan * np.clip((stof - 0.35) * 2.5, 0, 1)
                      - 0.5 * np.clip((stof - 0.62) * 4, 0, 1) * np.exp(-v ** 2), 0, 1)
    licht = band * (0.35 + 0.9 * wolk ** 1.5) * duister
    warm = np.exp(-u ** 2)[..., None]
    kleur = np.array([0.62, 0.64, 0.72]) * (1 - warm) + np.array([0.80, 0.70, 0.55]) * warm
    img += 0.7 * licht[..., None] * kleur
    img += rh._sterrenwolk(maat, np.clip(band * duister, 0, 1), 26000, rng, helder=(0.1, 0.45)) * 0.8
    img = np.clip(img - 0.02, 0, 1) ** 1.1 * 0.8
    rb.bewaar_jpg(rb.naar_pil(rb.zacht_klemmen(img, 0.8)), pad)


def menu1(pad):
    """Topic 'Sterrenpad' (the solar system): the sun with planets on their orbits."""
    maat = rb.doelmaat(1020, 975)
    k = S / 1.5  # the small menu pictures were laid out at 1.5 times their box
    img = rb.sterrenhemel(maat, 3001, per_megapixel=900, helderheid=0.5, max_grootte=1.0)
    t = rb.Tekening(maat, ss=4)
    zx, zy = 12 * k, 86 * k
    for a in (22, 36, 52, 72, 94):
        t.lijn(_ellips(zx, zy, a * 1.1 * k, a * 0.8 * k), (120, 160, 230, 170), 0.9 * k)
    img = rb.plak(img, t.af())
    img += rp.zon_met_gloed(maat, (zx, zy), 30 * k, sterkte=0.9)
    licht = (-0.8, -0.4, 0.5)
    for naam, a, hoek, d in (("aarde", 36, -40, 9), ("mars", 52, -70, 7), ("jupiter", 72, -30, 20),
                             ("saturnus", 94, -62, 0)):
        x = zx + a * 1.1 * k * math.cos(math.radians(hoek))
        y = zy + a * 0.8 * k * math.sin(math.radians(hoek))
        if naam == "saturnus":
            n = int(round(40 * k))
            bol = rp.saturnus(8 * k, (n, n), (n / 2, n / 2), kanteling=26, hoek=-15, licht=licht)
        else:
            bol = rp.planeet(naam, d * k, licht=licht, ss=8)
        rb.zet(img, bol, x, y)
    rb.bewaar_jpg(rb.naar_pil(rb.zacht_klemmen(img)), pad)


def _ellips(cx, cy, a, b, n=300):
    return [(cx + a * math.cos(2 * math.pi * i / n), cy + b * math.sin(2 * math.pi * i / n)) for i in range(n + 1)]


def menu6(pad):
    """Topic 'Het heelal en de sterrenstelsels': a spiral galaxy (M83)."""
    maat = rb.doelmaat(1020, 975)
    img = rh.uitsnede(rb.laad_foto("m83.png"), maat, (0.5, 0.5), 0.62)
    rb.bewaar_jpg(rb.naar_pil(np.clip(img * 1.1, 0, 1)), pad)


def menu4(pad):
    """Topic 'Naar de (sterren) hemel kijken': a telescope under a starry sky
    with the moon."""
    maat = rb.doelmaat(1020, 975)
    k = S / 1.5  # laid out at 1.5 times the box
    w, h = maat
    ys, xs = np.mgrid[0:h, 0:w].astype(float)
    img = (0.03 + 0.55 * (ys / h) ** 3)[..., None] * np.array([0.3, 0.4, 0.85])[None, None, :]
    img += (0.25 * (ys / h) ** 6)[..., None] * np.array([0.9, 0.5, 0.3])[None, None, :]
    img += rb.sterrenveld(maat, 70, np.random.default_rng(4001), helderheid=0.8, max_grootte=1.0 * k)
    rb.zet(img, rp.planeet("maan", 22 * k, licht=(0.9, 0.1, 0.3), ss=8, omgeving=0.0), 74 * k, 24 * k)
    t = rb.Tekening(maat, ss=6)
    heuvel = [(0, h)] + [(x, h - (18 + 6 * math.sin(x / k / 14) + 3 * math.sin(x / k / 5)) * k)
                         for x in range(0, w + 1, 2)] + [(w, h)]
    t.veelhoek(heuvel, vul=(6, 8, 14, 255))
    # a small telescope on its tripod
    bx, by = 36 * k, h - 24 * k
    t.lijn([(bx, by), (bx - 12 * k, h - 6 * k)], (6, 8, 14, 255), 2.2 * k)
    t.lijn([(bx, by), (bx + 12 * k, h - 6 * k)], (6, 8, 14, 255), 2.2 * k)
    t.lijn([(bx, by), (bx, h - 4 * k)], (6, 8, 14, 255), 2.2 * k)
    t.veelhoek([(bx - 16 * k, by + 2 * k), (bx + 24 * k, by - 24 * k), (bx + 28 * k, by - 18 * k),
                (bx - 12 * k, by + 8 * k)], vul=(6, 8, 14, 255))
    img = rb.plak(img, t.af())
    rb.bewaar_jpg(rb.naar_pil(rb.zacht_klemmen(img)), pad)


BEELDEN += [
    ("Beeld", "sterren.gif", sterren),
    ("Beeld", "menu1.jpg", menu1),
    ("Beeld", "menu6.jpg", menu6),
    ("Beeld", "menu4.jpg", menu4),
    ("Beeld", "melkweg01.jpg", melkweg01),
]
