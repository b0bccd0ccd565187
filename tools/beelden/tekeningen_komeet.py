#!/usr/bin/python3
"""Drawings of the chapter on comets, meteoroids and meteors.

komeet1   a bright comet over a dark landscape
komeet2   where comets come from: the Kuiper belt and the Oort cloud
komeet3   a comet close up: nucleus, coma, gas tail and dust tail
komeet4   a comet wearing out, pass after pass, into a rocky remnant
komeet5   an active comet nucleus with jets of gas and dust
komeet6   a comet falling apart
komeet7   the dust trail of a comet along its orbit, crossed by the earth
komeet8   meteoroids: grains and pebbles in space
komeet9   a shooting star over a dark landscape
komeet10  how a meteor forms high in the atmosphere
komeet11  a stony meteorite
komeet12  a cut and etched iron meteorite
komeet13  a meteor shower streaming from its radiant
"""

import math

import numpy as np
from PIL import Image
from scipy import ndimage

import tekeningen_basis as tb

ZACHTGEEL = (255, 236, 170)
LICHTBLAUW = (160, 205, 255)
GRIJS = (205, 205, 215)


def nachtlucht(w, h, zaad, horizon=0.85, schemer=None, sterren=900):
    """A night sky: dark blue, lighter near the horizon, with stars."""
    a = tb.verloop(w, h, [(0.0, (0.004, 0.007, 0.022)),
                          (horizon, (0.025, 0.04, 0.085)),
                          (1.0, (0.03, 0.045, 0.09))])
    if schemer is not None:
        sx, sy, sr, kl = schemer
        tb.gloed(a, sx, sy, sr, kl, 1.0, rek=(1.8, 1.0))
    tb.sterren(a, sterren, zaad=zaad, helderheid=0.8)
    return a


# ---------------------------------------------------------------- komeet1

def komeet_boven_land(maat):
    w, h = maat
    a = nachtlucht(w, h, 11, horizon=0.86,
                   schemer=(w * 0.92, h * 1.02, h * 0.30, (0.14, 0.07, 0.035)),
                   sterren=550)
    kx, ky = w * 0.68, h * 0.60
    tb.komeet(a, kx, ky, math.radians(-114), h * 0.85, helder=1.0,
              coma=h * 0.016, stof=1.7, kromming=0.33, stofbreedte=0.15,
              zaad=12)
    land, _ = tb.silhouet(w, h, 0.905, 13, bomen=34, heuvel=0.04,
                          boomgrootte=(0.035, 0.10),
                          huizen=[(0.50, 0.035, 0.028)])
    grond = np.array([0.006, 0.008, 0.012])
    a = a * (1 - land[:, :, None]) + grond * land[:, :, None]
    beeld = tb.naar_beeld(1 - np.exp(-np.clip(a, 0, None) * 1.4))
    return beeld


# ---------------------------------------------------------------- komeet3

# where the captions' pointer lines end on the page, and the picture's box
K3_BOX = (3600, 1800, 8295, 6375)
K3_KERN = (6600, 7080)
K3_COMA = (6840, 6480)
K3_STAART = (7440, 4080)


def komeet_van_dichtbij(maat):
    w, h = maat
    kern = tb.plek(*K3_KERN, K3_BOX, maat)
    coma = tb.plek(*K3_COMA, K3_BOX, maat)
    staart = tb.plek(*K3_STAART, K3_BOX, maat)
    # the nucleus sits just beyond the tip of its pointer line
    kx, ky = kern[0] + 4, kern[1] - 2
    hoek = math.atan2(staart[1] - ky, staart[0] - kx)
    a = tb.leeg(w, h, (0.003, 0.004, 0.012))
    tb.sterren(a, 500, zaad=31, helderheid=0.6)
    lengte, krom, coma_ = h * 1.05, 0.45, h * 0.045
    tb.komeet(a, kx, ky, hoek, lengte, helder=1.0, coma=coma_, stof=1.8,
              kromming=krom, stofbreedte=0.16, zaad=32)
    beeld = tb.naar_beeld(1 - np.exp(-np.clip(a, 0, None) * 1.35))
    # the red pointer lines on the page must land on what they name
    helder = np.asarray(beeld.convert("L"), np.float64) / 255.0
    for naam, (x, y), minimum in (("kern", (kx, ky), 0.9),
                                  ("coma", coma, 0.45),
                                  ("staart", staart, 0.15)):
        if helder[int(y), int(x)] < minimum:
            raise RuntimeError("komeet3: de lijn naar '%s' wijst naar de "
                               "donkere hemel" % naam)
    laag = tb.Laag(w, h)
    # which way the sun is: opposite to the tails
    tegen = hoek + math.pi
    x0, y0 = kx + 70, ky + 50
    laag.pijl((x0, y0), (x0 + 62 * math.cos(tegen), y0 + 62 * math.sin(tegen)),
              (255, 215, 90, 255), 2.6, 11)
    beeld = laag.op(beeld)
    tb.label(beeld, (x0 + 12, y0 + 34), "naar de zon", 19, (255, 220, 110),
             anker="lm")
    c, s = math.cos(hoek), math.sin(hoek)
    u0 = lengte * 0.62
    g = (kx + u0 * c - 22 * s, ky + u0 * s + 22 * c)
    tb.label(beeld, (g[0] - 18, g[1]), "gasstaart", 20, LICHTBLAUW,
             vet=True, anker="rm")
    u1 = lengte * 0.50
    m = krom * u1 * u1 / lengte + (coma_ * 0.55 + u1 * 0.16) * 1.0
    d = (kx + u1 * c - m * s, ky + u1 * s + m * c)
    tb.label(beeld, (d[0] + 10, d[1]), "stofstaart", 20, ZACHTGEEL,
             vet=True, anker="lm")
    return beeld


# ---------------------------------------------------------------- komeet2

def kuiper_en_oort(maat):
    w, h = maat
    a = tb.leeg(w, h, (0.004, 0.006, 0.02))
    tb.sterren(a, 260, zaad=21, helderheid=0.3, gloedjes=False)
    rng = np.random.default_rng(22)
    # left: the planets and the Kuiper belt, seen at a slant
    zx, zy = w * 0.25, h * 0.52
    au = w * 0.0043                   # pixels per astronomical unit
    plat = 0.36
    tb.gloed(a, zx, zy, 3.0, (1.0, 0.95, 0.75), 2.5)
    tb.gloed(a, zx, zy, 10, (1.0, 0.75, 0.35), 0.5, vorm="halo")
    n = 3200
    r = np.concatenate([rng.uniform(36, 50, n // 4),
                        rng.normal(44, 2.2, n - n // 4)])
    t = rng.uniform(0, 2 * math.pi, n)
    dik = rng.normal(0, 2.2, n)
    b = rng.uniform(0.25, 0.8, n)
    tb.punten(a, zx + r * au * np.cos(t),
              zy + r * au * np.sin(t) * plat + dik * au * 0.9,
              b[:, None] * np.array([0.75, 0.85, 1.0]), 0.65)
    # right: the Oort cloud, a huge round shell of icy bodies
    ox, oy, orad = w * 0.745, h * 0.5, h * 0.445
    m = 16000
    rr = orad * (0.2 + 0.8 * rng.random(m) ** 0.6)
    cost = rng.uniform(-1, 1, m)
    phi = rng.uniform(0, 2 * math.pi, m)
    sint = np.sqrt(1 - cost ** 2)
    px_ = ox + rr * sint * np.cos(phi)
    py_ = oy + rr * cost
    diep = rr * sint * np.sin(phi) / orad
    b = rng.uniform(0.25, 0.9, m) * (0.75 + 0.25 * diep)
    tb.punten(a, px_, py_, b[:, None] * np.array([0.7, 0.82, 1.0]), 0.6)
    tb.gloed(a, ox, oy, orad * 0.6, (0.035, 0.05, 0.10), 1.0)
    tb.gloed(a, ox, oy, 1.6, (1.0, 0.9, 0.6), 2.0)
    beeld = tb.naar_beeld(np.clip(a, 0, 1))

    laag = tb.Laag(w, h)
    banen = ((5.2, (230, 190, 140)), (9.5, (230, 210, 150)),
             (19.2, (150, 220, 230)), (30.1, (110, 150, 255)))
    for rb, k in banen:
        laag.lijn(tb.ellipspunten(zx, zy, rb * au, rb * au * plat, 0, 200),
                  k + (200,), 1.4)
    # planets on their orbits
    for rb, k, hoek, straal in ((5.2, (230, 190, 140), 0.9, 3.2),
                                (9.5, (230, 210, 150), 2.3, 3.0),
                                (19.2, (150, 220, 230), 4.1, 2.6),
                                (30.1, (110, 150, 255), 0.35, 2.6)):
        laag.cirkel(zx + rb * au * math.cos(hoek),
                    zy + rb * au * plat * math.sin(hoek), straal,
                    vul=k + (255,))
    # the dwarf planet Pluto, in the Kuiper belt
    pluto = (zx + 39.5 * au * math.cos(2.2), zy + 39.5 * au * plat * math.sin(2.2))
    laag.cirkel(pluto[0], pluto[1], 2.6, vul=(235, 215, 190, 255))
    # zoom lines from the left scene to the tiny centre of the cloud
    kader = (12, h * 0.15, w * 0.485, h * 0.90)
    grijs = (200, 200, 220, 150)
    laag.stippellijn([(kader[0], kader[1]), (kader[2], kader[1]),
                      (kader[2], kader[3]), (kader[0], kader[3]),
                      (kader[0], kader[1])], grijs, 1.2, 5, 5)
    laag.stippellijn([(kader[2], kader[1]), (ox - 6, oy - 3)], grijs, 1.2, 5, 5)
    laag.stippellijn([(kader[2], kader[3]), (ox - 6, oy + 3)], grijs, 1.2, 5, 5)
    laag.ellips((ox - 7, oy - 3, ox + 7, oy + 3), rand=(255, 255, 255, 220),
                dikte=1.2)
    # a comet on its long way in from the cloud
    pad = tb.bezier([(ox + orad * 0.62, oy - orad * 0.55),
                     (ox + orad * 0.32, oy - orad * 0.42),
                     (ox + orad * 0.12, oy - orad * 0.18),
                     (ox + 10, oy - 5)], 50)
    laag.stippellijn(pad[:-4], (255, 210, 120, 230), 1.8, 6, 5)
    laag.pijl(pad[-8], pad[-2], (255, 210, 120, 255), 1.8, 9)
    beeld = laag.op(beeld)
    f = 21
    tb.label(beeld, (zx, zy + 19), "zon", 18, ZACHTGEEL, anker="mt")
    x = zx + 30.1 * au * math.cos(0.35)
    y = zy + 30.1 * au * plat * math.sin(0.35)
    tb.label(beeld, (x + 8, y - 10), "Neptunus", 18, (140, 175, 255),
             anker="lb")
    tb.label(beeld, (pluto[0] - 6, pluto[1] + 4), "Pluto", 17,
             (235, 215, 190), anker="rt")
    tb.label(beeld, (zx, zy + 50 * au * plat + 22), "Kuipergordel", f + 1,
             (190, 215, 255), vet=True, anker="mt")
    tb.label(beeld, (zx, h * 0.075), "de planeten en de Kuipergordel", 18,
             GRIJS, anker="mt")
    tb.label(beeld, (ox + orad * 0.80, oy - orad * 0.88), "Oortwolk", f + 1,
             (190, 215, 255), vet=True, anker="lm")
    tb.label(beeld, (ox + orad * 0.80, oy - orad * 0.88 + 14 * tb.EENHEID),
             "(vermoedelijk)", 16, GRIJS, anker="lt")
    cx_, cy_ = pad[20]
    tb.label(beeld, (cx_ + 10, cy_ - 6), "komeet", 18, (255, 210, 120),
             anker="lb")
    tb.label(beeld, (w - 10, h - 8), "niet op schaal", 17, (170, 170, 185),
             anker="rb")
    return beeld


# ---------------------------------------------------------------- komeet4-6

def _kern(d, zaad, licht, kleur=(0.40, 0.37, 0.34)):
    """A comet nucleus: a dark, lumpy lump of ice and dust."""
    return tb.rots(d, int(d * 0.8), zaad, licht=licht, kraters=10,
                   hobbels=0.30, kleur=kleur, kratergrootte=(0.05, 0.22),
                   kraterdiepte=0.7, omgeving=0.03)


def _stralen(a, kx, ky, richtingen, lengte, sterkte, zaad):
    """Jets of gas and dust from the sunlit side of a nucleus."""
    rng = np.random.default_rng(zaad)
    for hoek in richtingen:
        for k in range(3):
            hk = hoek + rng.normal() * 0.08
            l = lengte * rng.uniform(0.6, 1.0)
            cx = kx + math.cos(hk) * l * 0.5
            cy = ky + math.sin(hk) * l * 0.5
            tb.gloed(a, cx, cy, l * 0.5, (0.85, 0.95, 1.0), sterkte * 0.35,
                     rek=(1.0, 0.09), hoek=hk)
    return a


def komeet_slijt(maat):
    w, h = maat
    a = tb.leeg(w, h, (0.004, 0.005, 0.014))
    tb.sterren(a, 380, zaad=41, helderheid=0.5)
    links = w * 0.075
    pb = (w - links) / 3.0
    ky = h * 0.60
    stappen = [(1.0, 1.0, 92), (0.42, 0.45, 80), (0.0, 0.0, 70)]
    kernen = []
    for i, (act, staart, d) in enumerate(stappen):
        kx = links + pb * (i + 0.5)
        if act > 0:
            tb.komeet(a, kx, ky, -math.pi / 2 + 0.06, h * 0.62 * staart + 40,
                      helder=0.55 * act + 0.15, coma=d * 0.45, stof=1.4,
                      kromming=0.22, stofbreedte=0.13, zaad=42 + i,
                      kern=False)
            _stralen(a, kx, ky + d * 0.2, [math.pi / 2 - 0.5, math.pi / 2 + 0.3,
                                           math.pi / 2 + 0.9],
                     d * 0.6 * act + 8, act * 0.8, 43 + i)
        kernen.append((kx, ky, d))
    for i, (kx, ky_, d) in enumerate(kernen):
        kleur = (0.42, 0.39, 0.36) if i < 2 else (0.36, 0.33, 0.31)
        tb.plak(a, _kern(d, 45 + i, (0.25, 0.9, 0.45), kleur), kx - d / 2,
                ky_ - d * 0.4)
    # a thin veil of coma over the active nuclei
    for i, (kx, ky_, d) in enumerate(kernen[:2]):
        tb.gloed(a, kx, ky_, d * 0.55, (0.5, 0.6, 0.55),
                 0.10 * stappen[i][0])
    beeld = tb.naar_beeld(1 - np.exp(-np.clip(a, 0, None) * 1.4))
    laag = tb.Laag(w, h)
    for i in range(2):
        x = links + pb * (i + 1)
        laag.pijl((x - 22, ky), (x + 22, ky), (255, 210, 110, 255), 3.0, 13)
    # the sun lies below the picture
    laag.pijl((w * 0.5, h * 0.90), (w * 0.5, h * 0.975), (255, 215, 90, 255),
              2.4, 10)
    beeld = laag.op(beeld)
    tb.label(beeld, (w * 0.5 + 12, h * 0.94), "naar de zon", 18,
             (255, 220, 110), anker="lm")
    for i, (t1, t2) in enumerate((("veel ijs", "grote coma en staart"),
                                  ("minder ijs", "kleine staart"),
                                  ("het ijs is op", "een donker rotsblok"))):
        x = links + pb * (i + 0.5)
        tb.label(beeld, (x, h * 0.745), t1, 21, ZACHTGEEL, vet=True,
                 anker="mt")
        tb.label(beeld, (x, h * 0.745 + 27), t2, 18, GRIJS, anker="mt")
    tb.label(beeld, (w - 12, h * 0.045), "na honderden rondjes om de zon", 18,
             GRIJS, anker="ra")
    return beeld


def komeetkern(maat):
    w, h = maat
    a = tb.leeg(w, h, (0.003, 0.004, 0.012))
    tb.sterren(a, 60, zaad=51, helderheid=0.45)
    kx, ky, d = w * 0.56, h * 0.47, int(w * 0.62)
    tb.gloed(a, kx, ky, d * 0.7, (0.20, 0.26, 0.30), 0.5)
    _stralen(a, kx - d * 0.18, ky, [math.pi - 0.5, math.pi - 0.1,
                                     math.pi + 0.35], d * 0.75, 1.2, 52)
    tb.plak(a, _kern(d, 53, (-0.85, -0.2, 0.5)), kx - d / 2, ky - d * 0.4)
    _stralen(a, kx - d * 0.36, ky + d * 0.05, [math.pi - 0.25, math.pi + 0.2],
             d * 0.5, 0.9, 54)
    beeld = tb.naar_beeld(1 - np.exp(-np.clip(a, 0, None) * 1.4))
    laag = tb.Laag(w, h)
    laag.pijl((w * 0.22, h * 0.10), (w * 0.05, h * 0.10), (255, 215, 90, 255),
              2.2, 9)
    beeld = laag.op(beeld)
    tb.label(beeld, (w * 0.24, h * 0.10), "zon", 17, (255, 220, 110),
             anker="lm")
    tb.label(beeld, (w * 0.5, h * 0.95), "komeetkern", 19, ZACHTGEEL,
             vet=True, anker="ms")
    return beeld


def komeet_in_stukken(maat):
    w, h = maat
    a = tb.leeg(w, h, (0.003, 0.004, 0.012))
    tb.sterren(a, 90, zaad=61, helderheid=0.5)
    rng = np.random.default_rng(62)
    # fragments along the orbit, each with its own little coma and tail
    for k in range(6):
        t = k / 5.0
        x = w * (0.13 + 0.70 * t) + rng.normal() * 3
        y = h * (0.74 - 0.22 * t) + rng.normal() * 3
        grootte = [1.0, 0.55, 0.8, 0.4, 0.65, 0.35][k]
        tb.komeet(a, x, y, math.radians(-98), h * 0.45 * grootte + 14,
                  helder=0.55 * grootte + 0.1, coma=4 + 5 * grootte,
                  stof=1.4, kromming=0.2, stofbreedte=0.12, zaad=63 + k)
    beeld = tb.naar_beeld(1 - np.exp(-np.clip(a, 0, None) * 1.4))
    tb.label(beeld, (w * 0.5, h * 0.95), "komeet in stukken", 19, ZACHTGEEL,
             vet=True, anker="ms")
    return beeld


# ---------------------------------------------------------------- komeet7

def stofspoor(maat):
    w, h = maat
    a = tb.leeg(w, h, (0.004, 0.006, 0.018))
    tb.sterren(a, 260, zaad=71, helderheid=0.4, gloedjes=False)
    rng = np.random.default_rng(72)
    zx, zy = w * 0.38, h * 0.56
    re = h * 0.30                     # radius of the earth's orbit
    # the comet's orbit: long and narrow, its far end off to the right
    ah, e = re * 5.0, 0.90
    q = ah * (1 - e)
    bh = ah * math.sqrt(1 - e * e)
    rich = math.radians(196)          # direction of the point nearest the sun
    cx = zx - (ah - q) * math.cos(rich)
    cy = zy - (ah - q) * math.sin(rich)
    cr, sr = math.cos(rich), math.sin(rich)

    def baanpunt(t):
        x, y = ah * math.cos(t), bh * math.sin(t)
        return cx + cr * x - sr * y, cy + sr * x + cr * y

    # the dust trail: grains spread along the whole orbit
    n = 26000
    t = rng.uniform(0, 2 * math.pi, n)
    x = ah * np.cos(t)
    y = bh * np.sin(t)
    spreiding = rng.normal(0, 1, n) * (4 + 5 * np.abs(np.sin(t)))
    # offset across the orbit
    nx_, ny_ = -bh * np.cos(t), -ah * np.sin(t)
    nl = np.sqrt(nx_ ** 2 + ny_ ** 2)
    x = x + spreiding * nx_ / nl
    y = y + spreiding * ny_ / nl
    px_ = cx + cr * x - sr * y
    py_ = cy + sr * x + cr * y
    b = rng.uniform(0.15, 0.55, n)
    tb.punten(a, px_, py_, b[:, None] * np.array([1.0, 0.78, 0.55]), 0.7)
    # the sun
    tb.gloed(a, zx, zy, 5, (1.0, 0.95, 0.75), 3.0)
    tb.gloed(a, zx, zy, 16, (1.0, 0.75, 0.3), 0.6, vorm="halo")
    # the comet on its way in, tail pointing away from the sun
    # put the comet on the upper branch, inbound, well inside the picture
    kandidaten = [baanpunt(2 * math.pi * i / 720) for i in range(720)]
    kx, ky = min((p for p in kandidaten if p[1] < zy and 0 < p[1]),
                 key=lambda p: abs(p[0] - w * 0.74))
    hoek = math.atan2(ky - zy, kx - zx)
    tb.komeet(a, kx, ky, hoek, h * 0.22, helder=0.8, coma=5, stof=1.4,
              kromming=0.15, stofbreedte=0.12, zaad=73)
    beeld = tb.naar_beeld(1 - np.exp(-np.clip(a, 0, None) * 1.5))
    laag = tb.Laag(w, h)
    blauw = (90, 160, 255, 255)
    laag.lijn(tb.ellipspunten(zx, zy, re, re, 0, 240), blauw[:3] + (210,), 2.0)
    # where the earth's orbit runs through the trail
    kruis = []
    vorig = None
    for i in range(2001):
        p = baanpunt(2 * math.pi * i / 2000)
        d = math.hypot(p[0] - zx, p[1] - zy) - re
        if vorig is not None and d * vorig[1] < 0:
            kruis.append(p)
        vorig = (p, d)
    ex, ey = min(kruis, key=lambda p: p[1])
    laag.cirkel(ex, ey, 7, vul=(80, 150, 255, 255), rand=(200, 225, 255, 255),
                dikte=1.2)
    # the earth moves anticlockwise
    for hk in (math.radians(120), math.radians(345)):
        px0, py0 = zx + re * math.cos(hk), zy + re * math.sin(hk)
        r_ = hk - math.pi / 2
        laag.pijl((px0 - 8 * math.cos(r_), py0 - 8 * math.sin(r_)),
                  (px0 + 5 * math.cos(r_), py0 + 5 * math.sin(r_)), blauw, 2.0,
                  10)
    beeld = laag.op(beeld)
    f = 20
    tb.label(beeld, (zx, zy + 20), "zon", f, ZACHTGEEL, anker="mt")
    tb.label(beeld, (ex + 12, ey - 6), "aarde", f, (140, 190, 255), vet=True,
             anker="lb")
    tb.label(beeld, (ex + 12, ey + 2), "vliegt door het stof", 17, GRIJS,
             anker="lt")
    tb.label(beeld, (zx + re * 0.72, zy + re * 0.98), "baan van de aarde", 17,
             (140, 190, 255), anker="lt")
    tb.label(beeld, (kx - 14, ky - 14), "komeet", f, ZACHTGEEL, vet=True,
             anker="rb")
    tb.label(beeld, (w * 0.985, h * 0.29), "stofspoor van de komeet", f,
             (255, 200, 150), vet=True, anker="ra")
    tb.label(beeld, (w - 10, h - 8), "niet op schaal", 17, (170, 170, 185),
             anker="rb")
    return beeld


# ---------------------------------------------------------------- komeet8

def meteoroiden(maat):
    w, h = maat
    a = tb.leeg(w, h, (0.003, 0.004, 0.012))
    tb.sterren(a, 110, zaad=81, helderheid=0.45)
    rng = np.random.default_rng(82)
    licht = (-0.85, -0.25, 0.45)
    for k, (fx, fy, d) in enumerate(((0.30, 0.45, 96), (0.70, 0.33, 60),
                                     (0.62, 0.70, 44), (0.88, 0.62, 26),
                                     (0.13, 0.78, 22), (0.47, 0.20, 18))):
        r = tb.rots(d, int(d * 0.8), 83 + k, licht=licht, kraters=4,
                    hobbels=0.32, kleur=(0.55, 0.50, 0.45),
                    kratergrootte=(0.08, 0.25))
        tb.plak(a, r, w * fx - d / 2, h * fy - d * 0.4)
    n = 220
    xs, ys = rng.uniform(0, w, n), rng.uniform(h * 0.08, h * 0.86, n)
    b = rng.uniform(0.2, 0.8, n)
    tb.punten(a, xs, ys, b[:, None] * np.array([0.9, 0.82, 0.7]), 0.55)
    beeld = tb.naar_beeld(np.clip(a, 0, 1))
    tb.label(beeld, (w * 0.5, h * 0.955), "stofkorrels en steentjes", 18,
             ZACHTGEEL, vet=True, anker="ms")
    tb.label(beeld, (w * 0.97, h * 0.04), "sterk vergroot", 15, (190, 190, 200),
             anker="ra")
    return beeld


# ---------------------------------------------------------------- komeet9

def melkweg(a, van, naar, breedte, zaad, sterkte=1.0):
    """A faint band of the Milky Way with dark dust lanes."""
    h, w = a.shape[:2]
    xx, yy = tb.rooster(w, h)
    dx, dy = naar[0] - van[0], naar[1] - van[1]
    l = math.hypot(dx, dy)
    v = ((xx - van[0]) * -dy + (yy - van[1]) * dx) / l
    band = np.exp(-(v / breedte) ** 2)
    wolk = tb.ruis2(w, h, breedte * 0.9, 6, zaad=zaad)
    stof = tb.ruis2(w, h, breedte * 0.4, 5, zaad=zaad + 1)
    licht = band * (0.4 + 0.9 * wolk) * (1 - 0.75 * np.clip((stof - 0.45) * 3, 0, 1)
                                         * np.exp(-(v / (breedte * 0.35)) ** 2))
    a += sterkte * licht[:, :, None] * np.array([0.09, 0.09, 0.11])
    rng = np.random.default_rng(zaad + 2)
    n = int(w * h / 150)
    xs, ys = rng.uniform(0, w, n), rng.uniform(0, h, n)
    bi = np.clip(np.interp(ys * w + xs, np.arange(w * h),
                           band.ravel()), 0, 1)
    keep = rng.random(n) < bi
    bb = rng.uniform(0.1, 0.45, keep.sum())
    tb.punten(a, xs[keep], ys[keep], bb[:, None] * np.array([1.0, 0.97, 0.92]),
              0.5)
    return a


def spoor(a, van, naar, breedte, kleur, sterkte=1.0):
    """A meteor: a thin streak that brightens and then fades out."""
    h, w = a.shape[:2]
    xx, yy = tb.rooster(w, h)
    dx, dy = naar[0] - van[0], naar[1] - van[1]
    l = math.hypot(dx, dy)
    u = ((xx - van[0]) * dx + (yy - van[1]) * dy) / l
    v = ((xx - van[0]) * -dy + (yy - van[1]) * dx) / l
    t = np.clip(u / l, 0, 1)
    binnen = (u > 0) & (u < l)
    profiel = np.sin(np.pi * t ** 0.75) ** 1.5 * (0.5 + 0.8 * t)
    dik = breedte * (0.35 + 0.9 * t)
    streep = np.exp(-(v / dik) ** 2) * profiel * binnen
    gloed_ = np.exp(-np.abs(v) / (dik * 6)) * profiel * binnen * 0.12
    a += sterkte * (streep + gloed_)[:, :, None] * np.asarray(kleur)
    return a


def vallende_ster(maat):
    w, h = maat
    a = tb.verloop(w, h, [(0.0, (0.004, 0.006, 0.02)),
                          (0.82, (0.02, 0.035, 0.075)),
                          (1.0, (0.03, 0.045, 0.09))])
    melkweg(a, (w * 0.05, h * 0.95), (w * 0.95, -h * 0.1), w * 0.11, 91, 1.0)
    tb.sterren(a, 700, zaad=92, helderheid=0.75)
    spoor(a, (w * 0.30, h * 0.16), (w * 0.66, h * 0.45), 1.3,
          (0.85, 1.0, 0.9), 1.5)
    spoor(a, (w * 0.78, h * 0.10), (w * 0.88, h * 0.22), 0.8,
          (0.9, 0.95, 1.0), 0.7)
    land, grond = tb.silhouet(w, h, 0.89, 93, bomen=22, heuvel=0.035,
                              boomgrootte=(0.05, 0.13),
                              huizen=[(0.12, 0.07, 0.05)], vrij=[(0.55, 0.72)])
    a = a * (1 - land[:, :, None]) + np.array([0.006, 0.007, 0.011]) *         land[:, :, None]
    beeld = tb.naar_beeld(1 - np.exp(-np.clip(a, 0, None) * 1.5))
    laag = tb.Laag(w, h)
    # a lit window in the house
    gx = int(w * 0.155)
    gy = grond[gx] - h * 0.032
    laag.rechthoek((gx - 5, gy - 6, gx + 5, gy + 4), vul=(255, 200, 110, 255))
    # two children watching, one pointing at the shooting star
    kind_x = w * 0.62
    ky = grond[int(kind_x)] + 3
    zwart = (3, 4, 6, 255)
    for dx_, hoogte, wijst in ((0, h * 0.11, True), (34, h * 0.09, False)):
        x = kind_x + dx_
        hd = hoogte * 0.17
        laag.cirkel(x, ky - hoogte + hd, hd, vul=zwart)
        laag.veelhoek([(x - hd * 0.9, ky - hoogte + hd * 2.0),
                       (x + hd * 0.9, ky - hoogte + hd * 2.0),
                       (x + hd * 1.0, ky - hoogte * 0.45),
                       (x - hd * 1.0, ky - hoogte * 0.45)], vul=zwart)
        laag.lijn([(x - hd * 0.45, ky - hoogte * 0.46), (x - hd * 0.5, ky)],
                  zwart, hd * 0.8)
        laag.lijn([(x + hd * 0.45, ky - hoogte * 0.46), (x + hd * 0.5, ky)],
                  zwart, hd * 0.8)
        if wijst:
            laag.lijn([(x - hd * 0.6, ky - hoogte + hd * 2.3),
                       (x - hd * 2.2, ky - hoogte - hd * 0.9)], zwart, hd * 0.55)
        else:
            laag.lijn([(x - hd * 0.8, ky - hoogte + hd * 2.3),
                       (x - hd * 1.1, ky - hoogte * 0.5)], zwart, hd * 0.5)
    beeld = laag.op(beeld)
    return beeld


# ---------------------------------------------------------------- komeet10

def meteoor_in_dampkring(maat):
    w, h = maat
    grond_y = h * 0.90
    km = (grond_y - h * 0.05) / 150.0       # pixels per kilometre

    def y_van(hoogte_km):
        return grond_y - hoogte_km * km
    # the air thins out with height: blue near the ground, black in space
    hoogtes = np.clip((grond_y - np.arange(h)) / km, 0, None)
    dicht = np.exp(-hoogtes / 28.0)
    lucht = np.array([0.16, 0.36, 0.70])[None, :] * dicht[:, None] +         np.array([0.006, 0.008, 0.022])[None, :] * (1 - dicht[:, None])
    a = np.repeat(lucht[:, None, :], w, axis=1)
    masker = np.clip(1 - dicht * 3, 0, 1)
    tb.sterren(a, 160, zaad=101, helderheid=0.5,
               masker=np.repeat(masker[:, None], w, axis=1))
    # the meteoroid's path: from space down to about 75 km
    van = (w * 0.88, y_van(140))
    naar = (w * 0.40, y_van(72))

    def op_hoogte(km_):
        t = (140 - km_) / (140 - 72)
        return (van[0] + (naar[0] - van[0]) * t, van[1] + (naar[1] - van[1]) * t)
    begin = op_hoogte(112)
    spoor(a, begin, naar, 1.8, (1.0, 0.95, 0.75), 1.6)
    spoor(a, begin, naar, 5.0, (1.0, 0.55, 0.25), 0.35)
    beeld = tb.naar_beeld(1 - np.exp(-np.clip(a, 0, None) * 1.6))
    laag = tb.Laag(w, h)
    # ground with a little town and trees
    laag.veelhoek([(0, grond_y), (w, grond_y), (w, h), (0, h)],
                  vul=(40, 80, 45, 255))
    laag.lijn([(0, grond_y), (w, grond_y)], (90, 140, 80, 255), 1.5)
    for k, (x, bw, bh) in enumerate(((0.58, 14, 12), (0.62, 10, 18),
                                     (0.655, 16, 10), (0.70, 12, 15))):
        x0 = w * x
        laag.rechthoek((x0, grond_y - bh, x0 + bw, grond_y),
                       vul=(30, 40, 50, 255))
    for x in (0.08, 0.14, 0.86, 0.93):
        laag.cirkel(w * x, grond_y - 9, 8, vul=(25, 60, 35, 255))
    # clouds and an aeroplane for scale
    for cx_, cy_, r_ in ((0.25, 6, 9), (0.29, 7, 11), (0.33, 6, 8),
                         (0.78, 5, 8), (0.815, 6, 10)):
        laag.cirkel(w * cx_, y_van(cy_), r_, vul=(235, 240, 250, 230))
    vx, vy = w * 0.50, y_van(11)
    vliegtuig = [(-14, 0), (-10, -2), (8, -2), (14, 0), (8, 2), (-10, 2)]
    laag.veelhoek([(vx + x, vy + y) for x, y in vliegtuig], vul=(240, 240, 245, 255))
    laag.veelhoek([(vx - 2, vy), (vx + 4, vy), (vx - 4, vy + 9), (vx - 7, vy + 9)],
                  vul=(240, 240, 245, 255))
    laag.veelhoek([(vx - 10, vy - 1), (vx - 7, vy - 1), (vx - 12, vy - 7),
                   (vx - 14, vy - 7)], vul=(240, 240, 245, 255))
    # the path through space, dashed
    laag.stippellijn([van, begin], (230, 230, 240, 200), 1.5, 5, 5)
    # the meteoroid itself
    laag.cirkel(van[0], van[1], 4.5, vul=(175, 160, 145, 255),
                rand=(90, 80, 70, 255), dikte=1)
    # height scale: the axis stands far enough in that the widest label,
    # "150 km", keeps a margin to the picture's left edge
    as_x = 94
    grijs = (200, 205, 220, 200)
    for km_ in (0, 50, 100, 150):
        y = y_van(km_)
        laag.lijn([(as_x - 8, y), (as_x, y)], grijs, 1.4)
        if km_:
            laag.stippellijn([(as_x + 4, y), (w, y)], (200, 205, 220, 70), 1.0, 3, 6)
    laag.lijn([(as_x, y_van(0)), (as_x, y_van(150))], grijs, 1.4)
    beeld = laag.op(beeld)
    f = 17
    for km_ in (0, 50, 100, 150):
        tb.label(beeld, (as_x - 12, y_van(km_)), "%d km" % km_, 17, GRIJS, anker="rm")
    tb.label(beeld, (van[0] - 8, van[1] - 6), "meteoroïde", f + 1, ZACHTGEEL,
             vet=True, anker="rb")
    m = op_hoogte(95)
    tb.label(beeld, (m[0] + 14, m[1] + 4), "meteoor:", f + 1, (255, 220, 150),
             vet=True, anker="ls")
    tb.label(beeld, (m[0] + 14, m[1] + 8), "lichtspoor", f, (255, 220, 150),
             anker="lt")
    tb.label(beeld, (naar[0] - 6, naar[1] + 10), "opgebrand", f, GRIJS,
             anker="rt")
    tb.label(beeld, (vx + 18, vy), "vliegtuig", 17, GRIJS, anker="lm")
    tb.label(beeld, (w - 8, y_van(30)), "dampkring", f + 1, (190, 220, 255),
             vet=True, anker="rm")
    tb.label(beeld, (as_x + 10, y_van(140)), "ruimte", f, GRIJS, anker="lm")
    return beeld


# ---------------------------------------------------------------- komeet11

def steenmeteoriet(maat):
    w, h = maat
    a = tb.verloop(w, h, [(0.0, (0.80, 0.82, 0.85)), (1.0, (0.62, 0.64, 0.68))])
    xx, yy = tb.rooster(w, h)
    tb.gloed(a, w * 0.55, h * 0.35, w * 0.5, (0.06, 0.06, 0.06), 1.0)
    rw, rh = int(w * 0.56), int(h * 0.62)
    rx, ry = w * 0.60, h * 0.54
    # soft shadow under the stone
    schaduw = np.exp(-(((xx - rx - rw * 0.05) / (rw * 0.46)) ** 2 +
                       ((yy - ry - rh * 0.33) / (rh * 0.09)) ** 2))
    a *= (1 - 0.6 * schaduw)[:, :, None]
    steen = tb.rots(rw, rh, 111, licht=(-0.6, -0.75, 0.55), kraters=22,
                    hobbels=0.20, kleur=(0.17, 0.14, 0.12),
                    kratergrootte=(0.10, 0.22), kraterdiepte=0.35,
                    diepte=0.75, omgeving=0.10, korrel=0.08, glans=0.18,
                    binnenkant=((0.75, -0.45, 0.5), 0.20, (0.62, 0.60, 0.56)))
    tb.plak(a, steen, rx - rw / 2, ry - rh / 2)
    beeld = tb.naar_beeld(np.clip(a, 0, 1))
    laag = tb.Laag(w, h)
    # a 2 cm scale bar, the stone being about 9 cm across
    cm = rw * 0.86 / 9.0
    bx, by = w * 0.94 - 2 * cm, h * 0.92
    laag.rechthoek((bx, by - 4, bx + cm, by + 4), vul=(30, 30, 35, 255))
    laag.rechthoek((bx + cm, by - 4, bx + 2 * cm, by + 4),
                   vul=(250, 250, 250, 255), rand=(30, 30, 35, 255), dikte=1.2)
    laag.rechthoek((bx, by - 4, bx + 2 * cm, by + 4), rand=(30, 30, 35, 255),
                   dikte=1.2)
    beeld = laag.op(beeld)
    tb.label(beeld, (bx + cm, by - 10), "2 cm", 18, (30, 30, 35), anker="mb",
             rand=None)
    tb.label(beeld, (w * 0.05, h * 0.05), "steenmeteoriet", 24, (25, 25, 30),
             vet=True, anker="la", rand=None)
    tb.label(beeld, (w * 0.05, h * 0.05 + 32), "zwarte smeltkorst, lichte "
             "binnenkant", 18, (45, 45, 55), anker="la", rand=None)
    return beeld


# ---------------------------------------------------------------- komeet12

def ijzermeteoriet(maat):
    """A cut, polished and etched slice of an iron meteorite.

    Etching shows the Widmanstaetten pattern: long plates of nickel-iron in
    three directions, each direction catching the light differently, with
    darker, finely mottled fields in between."""
    from PIL import ImageDraw
    w, h = maat
    ss = 3
    W, H = w * ss, h * ss
    rng = np.random.default_rng(121)
    ids = Image.new("L", (W, H), 0)
    d = ImageDraw.Draw(ids)
    hoeken = [math.radians(12), math.radians(72), math.radians(132)]
    # plates grow in packets of parallel lamellae that stop against others
    for _ in range(110):
        k = int(rng.integers(0, 3))
        hk = hoeken[k] + rng.normal() * 0.01
        c, s_ = math.cos(hk), math.sin(hk)
        cx, cy = rng.uniform(-0.05, 1.05) * W, rng.uniform(-0.05, 1.05) * H
        aantal = int(rng.integers(2, 7))
        breedte = rng.uniform(1.6, 3.4) * ss
        stap = breedte * rng.uniform(1.15, 1.6)
        for j in range(aantal):
            off = (j - aantal / 2) * stap
            lengte = rng.uniform(0.25, 0.7) * W
            mx = cx - s_ * off + c * rng.normal() * lengte * 0.1
            my = cy + c * off + s_ * rng.normal() * lengte * 0.1
            pts = [(mx + c * lengte / 2 - s_ * breedte / 2,
                    my + s_ * lengte / 2 + c * breedte / 2),
                   (mx + c * lengte / 2 + s_ * breedte / 2,
                    my + s_ * lengte / 2 - c * breedte / 2),
                   (mx - c * lengte / 2 + s_ * breedte / 2,
                    my - s_ * lengte / 2 - c * breedte / 2),
                   (mx - c * lengte / 2 - s_ * breedte / 2,
                    my - s_ * lengte / 2 + c * breedte / 2)]
            d.polygon(pts, fill=k + 1)
    idarr = np.asarray(ids)
    plessiet = 0.30 + 0.10 * tb.ruis2(W, H, 3, 2, zaad=122)
    helder = np.array([0.0, 0.86, 0.54, 0.70])
    waarde = np.where(idarr > 0, helder[idarr], plessiet)
    waarde = waarde + (idarr > 0) * 0.04 * (tb.ruis2(W, H, 40, 3, zaad=124) - 0.5)
    # thin bright taenite borders where a plate meets its surroundings
    grens = (ndimage.maximum_filter(idarr, 2) != ndimage.minimum_filter(idarr, 2))
    waarde = np.where(grens & (idarr == 0), 0.62, waarde)
    waarde = ndimage.gaussian_filter(waarde, 0.6)
    xx, yy = tb.rooster(W, H)
    t = np.arctan2(yy - H / 2, xx - W / 2)
    rvorm = 1.0 + 0.06 * np.sin(3 * t + 0.7) + 0.04 * np.sin(5 * t + 2.1)
    r = np.sqrt(((xx - W * 0.5) / (W * 0.44)) ** 2 +
                ((yy - H * 0.46) / (H * 0.40)) ** 2) / rvorm
    plak_ = r < 1.0
    korst = (r > 0.97) & plak_
    licht = 1.05 - 0.22 * (xx / W) - 0.12 * (yy / H)
    metaal = np.stack([waarde * 0.97, waarde * 0.985, waarde * 1.03], -1) * \
        licht[:, :, None]
    metaal = np.where(korst[:, :, None], np.array([0.20, 0.15, 0.11]), metaal)
    achter = tb.verloop(W, H, [(0.0, (0.13, 0.13, 0.16)), (1.0, (0.07, 0.07, 0.09))])
    alfa = np.clip((1.0 - r) * W * 0.44 / 2.0, 0, 1)
    a = achter * (1 - alfa[:, :, None]) + metaal * alfa[:, :, None]
    beeld = tb.naar_beeld(np.clip(a, 0, 1)).resize((w, h), Image.LANCZOS)
    tb.label(beeld, (w * 0.5, h * 0.965), "ijzermeteoriet, doorgezaagd", 17,
             ZACHTGEEL, vet=True, anker="ms")
    return beeld


# ---------------------------------------------------------------- komeet13

def radiant(maat):
    w, h = maat
    a = tb.leeg(w, h, (0.006, 0.009, 0.026))
    tb.sterren(a, 260, zaad=131, helderheid=0.75)
    rng = np.random.default_rng(132)
    rx, ry = w * 0.40, h * 0.36
    E = tb.EENHEID                    # lengths below are layout pixels
    for k in range(13):
        hoek = 2 * math.pi * k / 13 + rng.uniform(-0.2, 0.2)
        r1 = rng.uniform(20, 80) * E
        lengte = rng.uniform(25, 70) * E
        van = (rx + r1 * math.cos(hoek), ry + r1 * math.sin(hoek))
        naar = (rx + (r1 + lengte) * math.cos(hoek),
                ry + (r1 + lengte) * math.sin(hoek))
        spoor(a, van, naar, rng.uniform(0.6, 1.1), (0.9, 1.0, 0.92),
              rng.uniform(0.7, 1.4))
    beeld = tb.naar_beeld(1 - np.exp(-np.clip(a, 0, None) * 1.5))
    laag = tb.Laag(w, h)
    laag.cirkel(rx, ry, 9 * E, rand=(255, 90, 70, 255), dikte=1.8)
    beeld = laag.op(beeld)
    tb.label(beeld, (rx + 13 * E, ry - 9 * E), "Perseus", 17, (255, 150, 130),
             vet=True, anker="lb")
    # on frmHeelal23 the iron meteorite's picture covers the lower right
    # corner, so the caption stays at the left, clear of the bottom edge
    tb.label(beeld, (w * 0.04, h * 0.88), "de Perseïden", 18, ZACHTGEEL,
             vet=True, anker="ls")
    return beeld


BEELDEN = [
    ("Beeld5", "komeet1.jpg", 9255, 6615, komeet_boven_land),
    ("Beeld5", "komeet2.jpg", 11535, 4935, kuiper_en_oort),
    ("Beeld5", "komeet3.jpg", 8295, 6375, komeet_van_dichtbij),
    ("Beeld5", "komeet4.jpg", 9255, 6375, komeet_slijt),
    ("Beeld5", "komeet5.jpg", 2895, 2775, komeetkern),
    ("Beeld5", "komeet6.jpg", 2895, 2775, komeet_in_stukken),
    ("Beeld5", "komeet7.jpg", 9255, 5295, stofspoor),
    ("Beeld5", "komeet8.jpg", 3735, 2775, meteoroiden),
    ("Beeld5", "komeet9.jpg", 6855, 5655, vallende_ster),
    ("Beeld5", "komeet10.jpg", 4575, 4815, meteoor_in_dampkring),
    ("Beeld5", "komeet11.jpg", 7095, 5415, steenmeteoriet),
    ("Beeld5", "komeet12.jpg", 3375, 2655, ijzermeteoriet),
    ("Beeld5", "komeet13.jpg", 3255, 2535, radiant),
]
