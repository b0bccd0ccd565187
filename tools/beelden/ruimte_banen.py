#!/usr/bin/python3
"""The solar system: the sun and planets of the orbit screen (Beeld3, Beeld4)
and the pictures of the solar-system lessons (baanrijk01 to baanrijk07)."""
import math

import numpy as np
from PIL import Image

import ruimte_basis as rb
import ruimte_planeten as rp

# ---------------------------------------------------------------------------
# Orbit screen: each picture is made at twice the pixel size of its box (the
# screen draws it into its box).  The outer pixels that are mostly empty become
# transparent; the rest is blended onto black.

def _px(box_px):
    """Picture size in pixels for a box of box_px pixels at 96 dpi."""
    return int(round(box_px * rb.SCHAAL))

VOORLICHT = (-0.35, 0.3, 0.88)


def _bewaar_icoon(rgba, pad, drempel=0.3):
    rgb = rgba[..., :3] * rgba[..., 3:4]
    rb.bewaar_gif(rgb, pad, transparant=rgba[..., 3] < drempel)


def _icoon(naam, px, schijf=None, **extra):
    """A planet filling its box of px pixels, or, with schijf, a disc of schijf
    pixels in the middle of that box (the rest transparent)."""
    def maak(pad):
        rgba = rp.planeet(naam, _px(schijf or px), licht=VOORLICHT, ss=8, **extra)
        _bewaar_icoon(_in_vak(rgba, _px(px)), pad)
    return maak


def _in_vak(rgba, n):
    """rgba centred on a transparent square of n pixels."""
    if rgba.shape[0] == n:
        return rgba
    uit = np.zeros((n, n, 4))
    k = rgba.shape[0]
    o = (n - k) // 2
    uit[o:o + k, o:o + k] = rgba
    return uit


def _stip(naam, px, kleur, schijf=None):
    """Very small planets (9 pixels in their box): a clear coloured dot with a
    hint of light, which stays round when it is drawn at the size of its box.
    With schijf the dot is that many pixels across, in the middle of the box."""
    def maak(pad):
        rgba = _in_vak(rp.planeet(naam, _px(schijf or px), licht=VOORLICHT, ss=8, omgeving=0.35), _px(px))
        # brighten and tint towards the planet's typical colour so the dot reads
        rgb = rgba[..., :3]
        lum = rgb.mean(axis=2, keepdims=True)
        rgb = 0.45 * rgb / max(lum.max(), 1e-6) + 0.55 * np.asarray(kleur)[None, None, :] * (0.6 + 0.6 * lum / max(lum.max(), 1e-6))
        rgba[..., :3] = np.clip(rgb, 0, 1)
        _bewaar_icoon(rgba, pad, 0.35)
    return maak


def zon02(pad):
    maat = _px(109)
    laag = rp.zon_met_gloed((maat, maat), (maat / 2, maat / 2), maat * 80 / 109, sterkte=0.85, ss=6)
    # the glow fades to nothing at the edge of the box
    ys, xs = np.mgrid[0:maat, 0:maat].astype(float)
    r = np.hypot(xs + 0.5 - maat / 2, ys + 0.5 - maat / 2) / (maat / 2)
    laag *= np.clip((1.0 - r) / 0.25, 0, 1)[..., None] ** 1.5
    laag = rb.zacht_klemmen(laag, 0.85)
    helder = laag.max(axis=2)
    rb.bewaar_gif(np.clip(laag, 0, 1), pad, transparant=helder < 0.03)


def saturnus02(pad):
    w, h = _px(49), _px(57)
    kanteling, hoek = 26.0, 55.0
    hw, hh = rp.ring_buitenmaat(1.0, kanteling, hoek)
    straal = min((w / 2 - 0.6) / hw, (h / 2 - 0.6) / hh)
    rgba = rp.saturnus(straal, (w, h), (w / 2, h / 2), kanteling=kanteling, hoek=hoek,
                       licht=VOORLICHT, ss=8)
    _bewaar_icoon(rgba, pad, 0.3)


# ---------------------------------------------------------------------------

BEELDEN = [
    ("Beeld4", "zon02.gif", zon02),
    ("Beeld4", "mercurius02.gif", _stip("mercurius", 9, (0.75, 0.72, 0.68))),
    # Venus's box is larger than the earth's, Pluto's as large as Mercury's: the
    # discs inside them keep the real order of size (Venus a little smaller
    # than the earth, Pluto about half as wide as Mercury)
    ("Beeld4", "venus02.gif", _icoon("venus", 17, schijf=14)),
    ("Beeld3", "aarde02.gif", _icoon("aarde", 15)),
    ("Beeld3", "mars02.gif", _icoon("mars", 12)),
    ("Beeld3", "jupiter02.gif", _icoon("jupiter", 41)),
    ("Beeld4", "saturnus02.gif", saturnus02),
    ("Beeld4", "uranus02.gif", _icoon("uranus", 25)),
    ("Beeld3", "neptunus02.gif", _icoon("neptunus", 25)),
    ("Beeld3", "pluto02.gif", _stip("pluto", 9, (0.85, 0.72, 0.58), schijf=5)),
]


# ---------------------------------------------------------------------------
# Lesson pictures.  Positions are worked out in the pixels of the box at 96 dpi
# (1 px = 15 twips) and scaled by S to the rendered size.

S = rb.SCHAAL
LABEL = (235, 235, 225)


def _achtergrond(maat, zaad, **kw):
    return rb.sterrenhemel(maat, zaad, **kw)


def _label(beeld, x, y, tekst, grootte=13.5, kleur=LABEL, anker="ma", vet=False):
    rb.tekst(beeld, (x * S, y * S), tekst, grootte * S, kleur=kleur, vet=vet, anker=anker)


def baanrijk01(pad):
    """The sun and the planets in order from the sun (frmBaanrijk2).  The top
    of the picture lies under a block of text and stays dark."""
    bw, bh = 809, 401
    maat = rb.doelmaat(12135, 6015)
    img = _achtergrond(maat, 101, per_megapixel=500, helderheid=0.6)
    # the sun: a large arc at the left edge, low enough to stay clear of the text
    img += rp.zon_met_gloed(maat, (-150 * S, 262 * S), 2 * 190 * S, sterkte=0.6)
    licht = (-0.9, 0.05, 0.45)
    rij = [  # name, centre x, diameter (box px), label
        ("mercurius", 126, 12, "Mercurius"), ("venus", 165, 22, "Venus"), ("aarde", 210, 23, "aarde"),
        ("mars", 252, 16, "Mars"), ("jupiter", 345, 104, "Jupiter"), ("saturnus", 480, 88, "Saturnus"),
        ("uranus", 595, 42, "Uranus"), ("neptunus", 672, 41, "Neptunus"), ("pluto", 748, 8, "Pluto"),
    ]
    y = 250
    for naam, x, d, _ in rij:
        if naam == "saturnus":
            straal = d / 2 * S
            w, h = int(2.5 * straal * 2), int(straal * 2.6)
            bol = rp.saturnus(straal, (w, h), (w / 2, h / 2), kanteling=22, hoek=-8, licht=licht)
        else:
            bol = rp.planeet(naam, d * S, licht=licht)
        rb.zet(img, bol, x * S, y * S)
    beeld = rb.naar_pil(rb.zacht_klemmen(img))
    for i, (naam, x, d, lab) in enumerate(rij):
        if d > 30:
            ly = y + 58
        else:
            ly = y + 18 + (20 if i % 2 else 0)
        _label(beeld, x, ly, lab)
    _label(beeld, 748, y + 58, "(dwergplaneet)", grootte=11, kleur=(200, 200, 190))
    _label(beeld, 30, 318, "zon", grootte=15, kleur=(255, 236, 180), vet=True)
    # the push button "banen ?" and the toolbar cover the lower corners of the picture
    _label(beeld, 405, 382, "grootte en afstand niet op schaal", grootte=11, kleur=(170, 170, 165), anker="ma")
    rb.bewaar_jpg(beeld, pad)


def _planeet_op(img, naam, cx, cy, d, licht, **kw):
    rb.zet(img, rp.planeet(naam, d * S, licht=licht, **kw), cx * S, cy * S)


def _banen_door(maat, zon, planeten, kleur=(150, 175, 220, 120)):
    """Faint orbit arcs round a sun (box pixels, may lie outside the picture),
    one through each planet, so that the order of the orbits shows."""
    t = rb.Tekening(maat, ss=3)
    for x, y in planeten:
        r = math.hypot(x - zon[0], y - zon[1])
        t.lijn([(p[0] * S, p[1] * S) for p in _ellips_punten(zon[0], zon[1], r, r, n=1440)], kleur, 1.1 * S)
    return t.af()


def baanrijk06(pad):
    """Jupiter and the four rocky planets, each just beside its red caption
    (frmBaanrijk2a, upper picture).  The sun lies far below the right edge;
    faint arcs through the planets show the order of their orbits: Mercurius,
    Venus, aarde, Mars, and Jupiter farthest out."""
    maat = rb.doelmaat(12015, 4215)
    img = _achtergrond(maat, 106, per_megapixel=700, helderheid=0.7)
    zon = (780, 760)
    planeten = {"jupiter": (82, 168, 150), "aarde": (516, 142, 28), "venus": (566, 153, 27),
                "mars": (628, 86, 18), "mercurius": (692, 166, 14)}
    afstand = {n: math.hypot(x - zon[0], y - zon[1]) for n, (x, y, _) in planeten.items()}
    volgorde = sorted(afstand, key=afstand.get)
    if volgorde != ["mercurius", "venus", "aarde", "mars", "jupiter"]:
        raise RuntimeError("baanrijk06: banen in de verkeerde volgorde: %s" % volgorde)
    img = rb.plak(img, _banen_door(maat, zon, [(x, y) for x, y, _ in planeten.values()]))
    # the sun's light comes up from below the right edge
    img += rp.zon_met_gloed(maat, (zon[0] * S, zon[1] * S), 900 * S, sterkte=0.35)
    licht = (0.45, -0.7, 0.55)
    for naam, (x, y, d) in planeten.items():
        _planeet_op(img, naam, x, y, d, licht)
    beeld = rb.naar_pil(rb.zacht_klemmen(img))
    _label(beeld, 8, 262, "grootte en afstand niet op schaal", grootte=11, kleur=(170, 170, 165), anker="la")
    rb.bewaar_jpg(beeld, pad)


def baanrijk07(pad):
    """Saturn, Jupiter, Uranus, Neptune and Pluto beside their captions
    (frmBaanrijk2a, lower picture).  The sun lies far to the left; faint arcs
    through the four giant planets show the order of their orbits.  Pluto's
    own orbit is drawn as well, in its own colour: a long, narrow loop seen
    slanting out of the plane of the others, from Pluto's place below them out
    beyond Neptune's orbit, so that Pluto is not read as lying between Jupiter
    and Saturn."""
    maat = rb.doelmaat(12015, 4215)
    img = _achtergrond(maat, 107, per_megapixel=700, helderheid=0.7)
    zon = (-400, 150)
    reuzen = {"jupiter": (236, 112), "saturnus": (462, 72), "uranus": (540, 153), "neptunus": (674, 182)}
    afstand = {n: math.hypot(x - zon[0], y - zon[1]) for n, (x, y) in reuzen.items()}
    if sorted(afstand, key=afstand.get) != ["jupiter", "saturnus", "uranus", "neptunus"]:
        raise RuntimeError("baanrijk07: banen in de verkeerde volgorde")
    img = rb.plak(img, _banen_door(maat, zon, reuzen.values()))
    # Pluto's orbit: its near end at Pluto, its far end past Neptune's orbit and
    # out of the picture; tilted against the plane in which the others lie
    pluto = (300, 233)
    kanteling = math.radians(-7)
    lengte = 400
    midden = (pluto[0] + lengte * math.cos(kanteling), pluto[1] + lengte * math.sin(kanteling))
    verste = (pluto[0] + 2 * lengte * math.cos(kanteling), pluto[1] + 2 * lengte * math.sin(kanteling))
    if math.hypot(verste[0] - zon[0], verste[1] - zon[1]) <= afstand["neptunus"]:
        raise RuntimeError("baanrijk07: de baan van Pluto komt niet voorbij die van Neptunus")
    t = rb.Tekening(maat, ss=3)
    t.lijn([(x * S, y * S) for x, y in _ellips_punten(midden[0], midden[1], lengte, 26, kanteling, n=1440)],
           (235, 185, 130, 150), 1.2 * S)
    img = rb.plak(img, t.af())
    licht = (-0.85, 0.05, 0.5)
    _planeet_op(img, "jupiter", *reuzen["jupiter"], 92, licht)
    straal = 44 * S
    w, h = int(straal * 5), int(straal * 3)
    rb.zet(img, rp.saturnus(straal, (w, h), (w / 2, h / 2), kanteling=24, hoek=-12, licht=licht),
           reuzen["saturnus"][0] * S, reuzen["saturnus"][1] * S)
    uranus = rp.saturnus(20 * S, (int(100 * S), int(100 * S)), (50 * S, 50 * S), kanteling=12, hoek=82,
                         licht=licht, naam="uranus", profiel=rp.RINGEN_URANUS)
    rb.zet(img, uranus, reuzen["uranus"][0] * S, reuzen["uranus"][1] * S)
    _planeet_op(img, "neptunus", *reuzen["neptunus"], 38, licht)
    _planeet_op(img, "pluto", *pluto, 11, licht, omgeving=0.1)
    beeld = rb.naar_pil(rb.zacht_klemmen(img))
    _label(beeld, 420, 236, "baan van Pluto", grootte=11, kleur=(235, 195, 150), anker="la")
    _label(beeld, 790, 262, "grootte en afstand niet op schaal", grootte=11, kleur=(170, 170, 165), anker="ra")
    rb.bewaar_jpg(beeld, pad)


BEELDEN += [
    ("Beeld5", "baanrijk01.jpg", baanrijk01),
    ("Beeld5", "baanrijk06.jpg", baanrijk06),
    ("Beeld5", "baanrijk07.jpg", baanrijk07),
]


def baanrijk02(pad):
    """The four giant planets with their rings (two gas giants, two ice giants)
    and the four rocky planets, all drawn at the same scale (frmBaanrijk3)."""
    maat = rb.doelmaat(6615, 6135)
    img = _achtergrond(maat, 102, per_megapixel=500, helderheid=0.55)
    licht = (-0.7, 0.3, 0.65)
    km = 1.0 / 1100.0  # box pixels per km
    def d(naam):
        return rp.DIAMETER_KM[naam] * km
    # giant planets
    jr = d("jupiter") / 2 * S
    w = int(jr * 4.2)
    rb.zet(img, rp.saturnus(jr, (w, w), (w / 2, w / 2), kanteling=6, hoek=-4, licht=licht, naam="jupiter",
                            profiel=rp.RINGEN_JUPITER), 86 * S, 125 * S)
    sr = d("saturnus") / 2 * S
    w = int(sr * 5)
    rb.zet(img, rp.saturnus(sr, (w, w), (w / 2, w / 2), kanteling=24, hoek=-8, licht=licht), 305 * S, 125 * S)
    ur = d("uranus") / 2 * S
    w = int(ur * 5)
    rb.zet(img, rp.saturnus(ur, (w, w), (w / 2, w / 2), kanteling=14, hoek=80, licht=licht, naam="uranus",
                            profiel=rp.RINGEN_URANUS), 250 * S, 262 * S)
    nr = d("neptunus") / 2 * S
    w = int(nr * 6)
    rb.zet(img, rp.saturnus(nr, (w, w), (w / 2, w / 2), kanteling=20, hoek=-10, licht=licht, naam="neptunus",
                            profiel=rp.RINGEN_NEPTUNUS), 350 * S, 262 * S)
    # rocky planets
    for naam, x in (("mercurius", 210), ("venus", 262), ("aarde", 314), ("mars", 366)):
        _planeet_op(img, naam, x, 362, max(d(naam), 4.5), licht, ss=8)
    beeld = rb.naar_pil(rb.zacht_klemmen(img))
    geel = (255, 225, 140)
    _label(beeld, 12, 34, "gasreuzen", grootte=15, kleur=geel, anker="la", vet=True)
    _label(beeld, 12, 236, "ijsreuzen", grootte=15, kleur=geel, anker="la", vet=True)
    for x, y, n in ((86, 200, "Jupiter"), (305, 200, "Saturnus"), (250, 300, "Uranus"), (350, 300, "Neptunus")):
        _label(beeld, x, y, n)
    _label(beeld, 12, 330, "rotsplaneten", grootte=15, kleur=geel, anker="la", vet=True)
    for x, n in ((210, "Mercurius"), (262, "Venus"), (314, "aarde"), (366, "Mars")):
        _label(beeld, x, 378, n, grootte=12)
    _label(beeld, 12, 392, "alle planeten op dezelfde schaal", grootte=11, kleur=(170, 170, 165), anker="la")
    rb.bewaar_jpg(beeld, pad)


def baanrijk04(pad):
    """Jupiter and its four large moons in a row, as a telescope shows them
    (frmBaanrijk5); the moons are drawn larger than they are."""
    maat = rb.doelmaat(5655, 3975)
    img = _achtergrond(maat, 104, per_megapixel=400, helderheid=0.5)
    licht = (-0.8, 0.2, 0.55)
    _planeet_op(img, "jupiter", 80, 150, 150, licht)
    manen = (("io", 190, 22, "Io"), ("europa", 238, 20, "Europa"), ("ganymedes", 290, 30, "Ganymedes"),
             ("callisto", 345, 28, "Callisto"))
    for naam, x, dd, _ in manen:
        _planeet_op(img, naam, x, 150, dd, licht, omgeving=0.03)
    beeld = rb.naar_pil(rb.zacht_klemmen(img))
    _label(beeld, 80, 232, "Jupiter", grootte=14)
    for i, (naam, x, dd, lab) in enumerate(manen):
        _label(beeld, x, 172 + (0 if i % 2 == 0 else 18), lab, grootte=12.5)
    _label(beeld, 370, 246, "manen groter getekend", grootte=11, kleur=(170, 170, 165), anker="ra")
    rb.bewaar_jpg(beeld, pad)


def baanrijk05(pad):
    """The earth and its moon (frmBaanrijk5, small picture)."""
    maat = rb.doelmaat(3375, 2295)
    img = _achtergrond(maat, 105, per_megapixel=400, helderheid=0.5)
    licht = (-0.85, 0.2, 0.5)
    _planeet_op(img, "aarde", 70, 70, 104, licht, lengte=10)
    _planeet_op(img, "maan", 182, 92, 28, licht, lengte=0)
    beeld = rb.naar_pil(rb.zacht_klemmen(img))
    _label(beeld, 70, 128, "aarde", grootte=13)
    _label(beeld, 182, 112, "maan", grootte=13)
    _label(beeld, 220, 146, "afstand niet op schaal", grootte=11, kleur=(170, 170, 165), anker="rs")
    rb.bewaar_jpg(beeld, pad)


BEELDEN += [
    ("Beeld5", "baanrijk02.jpg", baanrijk02),
    ("Beeld5", "baanrijk04.jpg", baanrijk04),
    ("Beeld5", "baanrijk05.jpg", baanrijk05),
]


def _ellips_punten(cx, cy, a, b, kanteling=0.0, n=360, van=0.0, tot=2 * math.pi, fx=0.0):
    """Points of an ellipse (centre offset fx along its major axis), turned by
    kanteling radians in the picture."""
    c, s = math.cos(kanteling), math.sin(kanteling)
    pts = []
    for i in range(n + 1):
        t = van + (tot - van) * i / n
        x, y = a * math.cos(t) + fx, b * math.sin(t)
        pts.append((cx + x * c - y * s, cy + x * s + y * c))
    return pts


def baanrijk03(pad):
    """The orbits of the solar system seen at a slant: nearly circular planet
    orbits in one flat plane, the belt of minor planets, and the exceptions, the
    tilted and stretched orbits of Pluto and of a comet; the Kuiper belt at the
    edge (frmBaanrijk4).  The upper part and the left side lie under text and
    stay dark."""
    maat = rb.doelmaat(9255, 7095)
    img = _achtergrond(maat, 103, per_megapixel=350, helderheid=0.45)
    zx, zy, k = 372, 368, 0.3
    t = rb.Tekening(maat, ss=3)
    banen = (("mercurius", 26, 200), ("venus", 38, 110), ("aarde", 50, 300), ("mars", 64, 40),
             ("jupiter", 128, 240), ("saturnus", 168, 320), ("uranus", 206, 20), ("neptunus", 244, 150))
    for naam, a, _ in banen:
        t.lijn(_ellips_punten(zx * S, zy * S, a * S, a * k * S), (120, 160, 230, 200), 1.3 * S)
    # Pluto: a stretched orbit, tilted out of the plane
    t.lijn(_ellips_punten(zx * S, zy * S, 262 * S, 262 * k * S * 1.0, kanteling=math.radians(-7), fx=-60 * S),
           (230, 170, 120, 230), 1.3 * S)
    # a comet: a long, thin ellipse with the sun near one end
    t.lijn(_ellips_punten(zx * S, zy * S, 250 * S, 44 * S, kanteling=math.radians(-19), fx=234 * S),
           (150, 230, 210, 220), 1.3 * S)
    img = rb.plak(img, t.af())
    rng = np.random.default_rng(33)
    # belt of minor planets between Mars and Jupiter, and the Kuiper belt
    for (r0, r1, n, kleur) in ((84, 104, 2600, (0.85, 0.78, 0.66)), (262, 318, 3400, (0.62, 0.72, 0.9))):
        hoek = rng.uniform(0, 2 * math.pi, n)
        r = np.sqrt(rng.uniform(r0 ** 2, r1 ** 2, n))
        xs = (zx + r * np.cos(hoek)) * S
        ys = (zy + r * k * np.sin(hoek) + rng.normal(0, 2.5, n)) * S
        hel = rng.uniform(0.25, 0.85, n)
        for x, y, v in zip(xs, ys, hel):
            if 0 <= x < maat[0] - 1 and 0 <= y < maat[1] - 1:
                img[int(y), int(x)] += v * np.asarray(kleur)
    img += rp.zon_met_gloed(maat, (zx * S, zy * S), 22 * S, sterkte=0.6)
    licht = (0, 0.2, 1)
    for naam, a, hoekgraden in banen:
        h = math.radians(hoekgraden)
        d = {"jupiter": 14, "saturnus": 12, "uranus": 9, "neptunus": 9}.get(naam, 6)
        x, y = zx + a * math.cos(h), zy + a * k * math.sin(h)
        if naam == "saturnus":
            straal = d / 2 * S
            w = int(straal * 5)
            rb.zet(img, rp.saturnus(straal, (w, w), (w / 2, w / 2), kanteling=25, licht=licht), x * S, y * S)
        else:
            _planeet_op(img, naam, x, y, d, licht, ss=6)
    # Pluto on its orbit
    pc = _ellips_punten(zx, zy, 262, 262 * k, kanteling=math.radians(-7), fx=-60, n=360)
    px, py = pc[200]
    _planeet_op(img, "pluto", px, py, 6, licht, ss=6, omgeving=0.2)
    beeld = rb.naar_pil(rb.zacht_klemmen(img))
    _label(beeld, zx, zy + 14, "zon", grootte=13, kleur=(255, 230, 170))
    _label(beeld, zx + 26, zy + 34, "planetoïdengordel", grootte=12.5, kleur=(240, 220, 190), anker="la")
    jx, jy = zx + 128 * math.cos(math.radians(240)), zy + 128 * k * math.sin(math.radians(240))
    _label(beeld, jx, jy - 10, "Jupiter", grootte=12.5, anker="ms")
    nx, ny = zx + 244 * math.cos(math.radians(150)), zy + 244 * k * math.sin(math.radians(150))
    _label(beeld, nx - 8, ny + 14, "Neptunus", grootte=12.5, anker="ma")
    _label(beeld, px, py + 8, "Pluto", grootte=12.5, kleur=(240, 190, 150), anker="ma")
    _label(beeld, 606, 452, "Kuipergordel", grootte=12.5, kleur=(170, 195, 240), anker="rs")
    _label(beeld, 560, 245, "komeet", grootte=12.5, kleur=(160, 235, 215), anker="ms")
    _label(beeld, 8, 466, "afstanden niet op schaal", grootte=11, kleur=(170, 170, 165), anker="ls")
    rb.bewaar_jpg(beeld, pad)


BEELDEN += [("Beeld5", "baanrijk03.jpg", baanrijk03)]
