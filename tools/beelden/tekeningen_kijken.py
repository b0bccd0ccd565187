#!/usr/bin/python3
"""Drawings of the observing topic.

kijken1   night sky over a dark landscape: backdrop of three pages, dark and
          calm under yellow text
kijken2   Venus and Jupiter as bright points in the evening twilight, with the
          crescent moon
kijken3   Mars shifting among the stars of the Bull, week after week
kijken4   a small telescope on a tripod
kijken5   the moon through binoculars
kijken6   Saturn through a small telescope
kijken7   (GIF) strip: visitors arriving at a public observatory, lying on the
          backdrop below the addresses
kijken8   a public observatory at night
kijken9   inside the dome: a child looks through the big telescope
kijken10  never point a telescope or binoculars at the sun
kijken11  a child watching a partial solar eclipse with eclipse glasses
kijken12  strip: eclipse glasses are safe, sunglasses are not
kijken13  (GIF) strip: a partial solar eclipse as seen through eclipse glasses
"""

import math

import numpy as np
from PIL import Image

import tekeningen_basis as tb

ZACHTGEEL = (255, 236, 170)
GRIJS = (205, 205, 215)
LIJN = (40, 30, 45, 255)

KIJKEN1_TWIPS = (12015, 8415)


# ---------------------------------------------------------------- kijken1

def _achtergrond(maat):
    """The backdrop as a float array, shared with the observatory strip."""
    w, h = maat
    a = tb.verloop(w, h, [(0.0, (0.0, 0.004, 0.016)),
                          (0.55, (0.008, 0.016, 0.045)),
                          (0.92, (0.025, 0.045, 0.10)),
                          (1.0, (0.03, 0.05, 0.11))])
    # only a few, faint stars: the page's text must stay easy to read
    tb.sterren(a, 420, zaad=1, helderheid=0.38, machtsverdeling=3.0,
               gloedjes=False)
    land, grond = tb.silhouet(w, h, 0.935, 2, bomen=16, heuvel=0.025,
                              boomgrootte=(0.03, 0.075), vrij=[(0.30, 0.98)])
    a = a * (1 - land[:, :, None]) + np.array([0.004, 0.005, 0.009]) * \
        land[:, :, None]
    return a, grond


def nachtachtergrond(maat):
    a, _ = _achtergrond(maat)
    return tb.naar_beeld(np.clip(a, 0, 1))


# ---------------------------------------------------------------- kijken2

def avondhemel(maat):
    w, h = maat
    a = tb.verloop(w, h, [(0.0, (0.015, 0.03, 0.10)),
                          (0.45, (0.06, 0.12, 0.28)),
                          (0.72, (0.30, 0.30, 0.38)),
                          (0.84, (0.75, 0.45, 0.22)),
                          (1.0, (0.85, 0.42, 0.15))])
    tb.sterren(a, 40, zaad=21, helderheid=0.35,
               masker=np.repeat(np.clip(1 - np.linspace(0, 1.6, h), 0, 1)[:, None],
                                w, axis=1), gloedjes=False)
    # Venus, very bright, low in the west; Jupiter higher up
    vx, vy = w * 0.62, h * 0.50
    tb.gloed(a, vx, vy, 2.2, (1.0, 1.0, 0.95), 3.0)
    tb.gloed(a, vx, vy, 9, (1.0, 0.98, 0.9), 0.35, vorm="halo")
    jx, jy = w * 0.30, h * 0.22
    tb.gloed(a, jx, jy, 1.6, (1.0, 0.97, 0.88), 2.0)
    tb.gloed(a, jx, jy, 5, (1.0, 0.95, 0.85), 0.15, vorm="halo")
    # the thin crescent moon, lit from the sun below the horizon
    mx, my, mr = w * 0.80, h * 0.30, h * 0.055
    xx, yy = tb.rooster(w, h)
    d1 = np.sqrt((xx - mx) ** 2 + (yy - my) ** 2)
    d2 = np.sqrt((xx - mx + mr * 0.38) ** 2 + (yy - my + mr * 0.30) ** 2)
    schijf = np.clip(mr - d1 + 0.5, 0, 1)
    sikkel = schijf * np.clip(d2 - mr * 1.0 + 0.5, 0, 1)
    a = a * (1 - sikkel[:, :, None]) + sikkel[:, :, None] * np.array([1.0, 0.96, 0.84])
    # earthshine on the dark part
    a += (schijf - sikkel)[:, :, None] * np.array([0.04, 0.05, 0.07])
    land, grond = tb.silhouet(w, h, 0.86, 22, bomen=9, heuvel=0.03,
                              boomgrootte=(0.07, 0.16),
                              huizen=[(0.10, 0.13, 0.07), (0.30, 0.09, 0.05)])
    a = a * (1 - land[:, :, None]) + np.array([0.02, 0.02, 0.035]) * land[:, :, None]
    beeld = tb.naar_beeld(np.clip(a, 0, 1))
    tb.label(beeld, (vx + 12, vy + 4), "Venus", 19, (255, 250, 220), vet=True,
             anker="lt")
    tb.label(beeld, (jx + 9, jy + 3), "Jupiter", 18, (240, 235, 220), anker="lt")
    tb.label(beeld, (mx, my + mr + 6), "maan", 18, (240, 235, 220), anker="mt")
    return beeld


# ---------------------------------------------------------------- kijken3

# Bright stars of the Bull (Taurus): right ascension (h), declination (deg),
# magnitude.  The Pleiades as a tight group.
STIER = {
    "Aldebaran": (4.599, 16.51, 0.85), "Elnath": (5.438, 28.61, 1.65),
    "zeta": (5.627, 21.14, 3.0), "gamma": (4.330, 15.63, 3.65),
    "delta": (4.382, 17.54, 3.76), "epsilon": (4.477, 19.18, 3.53),
    "theta": (4.478, 15.87, 3.4), "lambda": (4.011, 12.49, 3.4),
    "omicron": (3.414, 9.03, 3.6), "xi": (3.452, 9.73, 3.7),
    "tau": (4.704, 22.96, 4.3), "iota": (5.049, 21.59, 4.6),
    "Alcyone": (3.791, 24.105, 2.87), "Atlas": (3.819, 24.05, 3.6),
    "Electra": (3.748, 24.11, 3.7), "Maia": (3.763, 24.37, 3.9),
    "Merope": (3.772, 23.95, 4.1), "Taygeta": (3.754, 24.47, 4.3),
}


def mars_tussen_sterren(maat):
    w, h = maat
    a = tb.leeg(w, h, (0.008, 0.012, 0.035))
    tb.sterren(a, 120, zaad=31, helderheid=0.28, gloedjes=False)
    schaal = w / 19.0                    # pixels per degree
    ra0, dec0 = 4.12, 19.4

    def plaats(ra, dec):
        x = w / 2 - (ra - ra0) * 15 * math.cos(math.radians(dec0)) * schaal
        y = h * 0.47 - (dec - dec0) * schaal
        return x, y
    beeld_lijnen = tb.Laag(w, h)
    # only the V of the Hyades, the Bull's face, is drawn
    for p, q in [("epsilon", "delta"), ("delta", "gamma"), ("gamma", "theta"),
                 ("theta", "Aldebaran")]:
        beeld_lijnen.lijn([plaats(*STIER[p][:2]), plaats(*STIER[q][:2])],
                          (90, 120, 180, 150), 1.2)
    for naam, (ra, dec, mag) in STIER.items():
        x, y = plaats(ra, dec)
        b = 10 ** (-0.4 * (mag - 1.0))
        kl = (1.0, 0.72, 0.45) if naam == "Aldebaran" else (0.9, 0.94, 1.0)
        tb.gloed(a, x, y, 1.1 + 0.5 * min(b, 1.6), kl, 0.8 * min(2.0, b) + 0.55)
    # Mars, week after week, moving eastwards (to the left) along the ecliptic
    marsposities = [(3.62, 19.6), (3.90, 20.3), (4.18, 21.0), (4.46, 21.6)]
    pts = [plaats(*p) for p in marsposities]
    for i, (x, y) in enumerate(pts):
        sterk = 0.45 + 0.55 * (i + 1) / len(pts)
        tb.gloed(a, x, y, 1.8, (1.0, 0.45, 0.25), 2.0 * sterk)
        tb.gloed(a, x, y, 5, (1.0, 0.4, 0.2), 0.12 * sterk, vorm="halo")
    beeld = tb.naar_beeld(1 - np.exp(-np.clip(a, 0, None) * 1.5))
    beeld = beeld_lijnen.op(beeld)
    laag = tb.Laag(w, h)
    for (x0, y0), (x1, y1) in zip(pts[:-1], pts[1:]):
        l = math.hypot(x1 - x0, y1 - y0)
        ux, uy = (x1 - x0) / l, (y1 - y0) / l
        laag.pijl((x0 + ux * 7, y0 + uy * 7), (x1 - ux * 7, y1 - uy * 7),
                  (255, 140, 100, 220), 1.6, 7)
    beeld = laag.op(beeld)
    for i, (x, y) in enumerate(pts):
        tb.label(beeld, (x, y - 9), str(i + 1), 17, (255, 170, 130), vet=True,
                 anker="mb")
    x, y = plaats(*STIER["Aldebaran"][:2])
    tb.label(beeld, (x + 6, y + 8), "Aldebaran", 17, GRIJS, anker="lt")
    x, y = plaats(3.78, 24.3)
    tb.label(beeld, (x, y - 12), "Zevengesternte", 17, GRIJS, anker="mb")
    tb.label(beeld, (w * 0.5, h * 0.955), "Mars, vier weken na elkaar", 17,
             (255, 170, 130), vet=True, anker="ms")
    return beeld


# ---------------------------------------------------------------- kijken4

def telescoop_op_statief(maat):
    w, h = maat
    a = tb.verloop(w, h, [(0.0, (0.02, 0.03, 0.09)), (0.75, (0.08, 0.12, 0.25)),
                          (1.0, (0.10, 0.13, 0.22))])
    tb.sterren(a, 90, zaad=41, helderheid=0.45,
               masker=np.repeat(np.clip(1.3 - np.linspace(0, 1.6, h), 0, 1)[:, None],
                                w, axis=1))
    beeld = tb.naar_beeld(np.clip(a, 0, 1))
    L = tb.Laag(w, h)
    s = w / 278.0
    # grass at the bottom
    L.veelhoek([(0, h * 0.90), (w, h * 0.88), (w, h), (0, h)],
               vul=(18, 34, 26, 255))

    def p(x, y):
        return (x * s, y * s)
    # tripod legs, from the mount down to the ground
    kop = p(139, 246)
    for voet, kleur in ((p(52, 440), (150, 150, 160, 255)),
                        (p(228, 440), (150, 150, 160, 255)),
                        (p(150, 452), (120, 120, 130, 255))):
        L.lijn([kop, voet], (30, 30, 36, 255), 9.5 * s)
        L.lijn([kop, voet], kleur, 6.5 * s)
        # feet
        L.cirkel(voet[0], voet[1], 4 * s, vul=(30, 30, 36, 255))
    # accessory tray between the legs
    L.veelhoek([p(100, 360), p(182, 360), p(186, 368), p(96, 368)],
               vul=(110, 110, 120, 255))
    # mount head
    L.rechthoek((p(124, 222)[0], p(124, 222)[1], p(154, 252)[0],
                 p(154, 252)[1]), vul=(60, 62, 70, 255), rand=LIJN, dikte=1.5,
                straal=4 * s)
    L.cirkel(139 * s, 226 * s, 9 * s, vul=(80, 82, 92, 255), rand=LIJN,
             dikte=1.5)
    # the tube: white, pointing up to the upper right
    hoek = math.radians(-50)
    c, sn = math.cos(hoek), math.sin(hoek)
    cx, cy = 139 * s, 214 * s
    lengte, dik = 230 * s, 26 * s

    def buis(u, v):
        return (cx + c * u - sn * v, cy + sn * u + c * v)
    romp = [buis(-90 * s, -dik / 2), buis(lengte - 90 * s, -dik / 2),
            buis(lengte - 90 * s, dik / 2), buis(-90 * s, dik / 2)]
    L.veelhoek(romp, vul=(236, 238, 242, 255), rand=LIJN, dikte=1.6)
    # shading along the lower side of the tube
    L.veelhoek([buis(-90 * s, dik * 0.18), buis(lengte - 90 * s, dik * 0.18),
                buis(lengte - 90 * s, dik / 2), buis(-90 * s, dik / 2)],
               vul=(190, 196, 210, 255))
    # dew shield at the front, a bit wider
    kap = [buis(lengte - 150 * s, -dik * 0.62), buis(lengte - 88 * s, -dik * 0.62),
           buis(lengte - 88 * s, dik * 0.62), buis(lengte - 150 * s, dik * 0.62)]
    L.veelhoek(kap, vul=(40, 44, 60, 255), rand=LIJN, dikte=1.6)
    # the lens at the front, catching a little light
    L.lijn([buis(lengte - 89 * s, -dik * 0.5), buis(lengte - 89 * s, dik * 0.5)],
           (120, 170, 230, 255), 2.4 * s)
    # tube rings and dovetail
    for u in (-20 * s, 40 * s):
        L.veelhoek([buis(u - 5 * s, -dik * 0.58), buis(u + 5 * s, -dik * 0.58),
                    buis(u + 5 * s, dik * 0.58), buis(u - 5 * s, dik * 0.58)],
                   vul=(50, 52, 60, 255))
    # focuser, diagonal and eyepiece at the back
    L.veelhoek([buis(-112 * s, -8 * s), buis(-88 * s, -8 * s),
                buis(-88 * s, 8 * s), buis(-112 * s, 8 * s)],
               vul=(40, 42, 50, 255), rand=LIJN, dikte=1.2)
    oc = buis(-118 * s, 0)
    L.veelhoek([oc, (oc[0] - 6 * s, oc[1] - 20 * s), (oc[0] + 6 * s, oc[1] - 24 * s),
                (oc[0] + 10 * s, oc[1] - 6 * s)], vul=(30, 32, 40, 255))
    L.rechthoek((oc[0] - 7 * s, oc[1] - 40 * s, oc[0] + 5 * s, oc[1] - 20 * s),
                vul=(20, 22, 28, 255), rand=(80, 80, 90, 255), dikte=1.0)
    # small finder scope on top of the tube
    L.veelhoek([buis(-30 * s, -dik * 0.5 - 14 * s), buis(40 * s, -dik * 0.5 - 14 * s),
                buis(40 * s, -dik * 0.5 - 6 * s), buis(-30 * s, -dik * 0.5 - 6 * s)],
               vul=(210, 212, 220, 255), rand=LIJN, dikte=1.2)
    L.lijn([buis(0, -dik * 0.5), buis(0, -dik * 0.5 - 7 * s)], (50, 52, 60, 255),
           3 * s)
    # labels' pointer lines
    geel = (255, 226, 140, 220)
    L.lijn([buis(lengte - 140 * s, -dik * 0.7), (w * 0.60, h * 0.07)], geel, 1.2)
    L.lijn([p(206, 390), (w * 0.80, h * 0.70)], geel, 1.2)
    L.lijn([(oc[0] - 1 * s, oc[1] - 40 * s), (w * 0.14, h * 0.33)], geel, 1.2)
    beeld = L.op(beeld)
    tb.label(beeld, (w * 0.60, h * 0.065), "objectief", 18, ZACHTGEEL, anker="rb")
    tb.label(beeld, (w * 0.80, h * 0.695), "statief", 18, ZACHTGEEL,
             anker="mb")
    tb.label(beeld, (w * 0.14, h * 0.325), "oculair", 18, ZACHTGEEL,
             anker="mb")
    return beeld


# ---------------------------------------------------------------- kijken5

def maan_in_verrekijker(maat):
    w, h = maat
    a = tb.leeg(w, h)
    maan = tb.bol(tb.textuur("moon_4k.jpg"), int(h * 0.62),
                  licht=(-0.85, -0.1, 0.30), lengte0=0.0, randverdonkering=0.1,
                  omgeving=0.0, ss=2)
    maan[:, :, :3] *= 1.25
    d = maan.shape[0]
    tb.gloed(a, w * 0.5, h * 0.46, h * 0.5, (0.012, 0.014, 0.02), 1.0)
    tb.sterren(a, 40, zaad=51, helderheid=0.5, gloedjes=False)
    tb.plak(a, maan, w * 0.5 - d / 2, h * 0.46 - d / 2)
    # the view of binoculars: two round fields that overlap
    xx, yy = tb.rooster(w, h)
    r = h * 0.44
    v1 = np.sqrt((xx - (w * 0.5 - r * 0.55)) ** 2 + (yy - h * 0.46) ** 2)
    v2 = np.sqrt((xx - (w * 0.5 + r * 0.55)) ** 2 + (yy - h * 0.46) ** 2)
    veld = np.clip(np.maximum(r - v1, r - v2) / 3.0 + 0.5, 0, 1)
    rand = np.clip(1 - np.maximum(0, np.minimum(v1, v2) - r * 0.85) / (r * 0.15),
                   0.35, 1)
    a = a + np.array([0.012, 0.016, 0.03]) * 1.0
    a = a * (veld * rand)[:, :, None]
    beeld = tb.naar_beeld(np.clip(a, 0, 1))
    laag = tb.Laag(w, h)
    for cx_ in (w * 0.5 - r * 0.55, w * 0.5 + r * 0.55):
        ander = w - cx_
        hoek0 = math.acos(min(1.0, abs(ander - cx_) / 2 / r))
        if cx_ < w / 2:
            t0, t1 = hoek0, 2 * math.pi - hoek0
        else:
            t0, t1 = -math.pi + hoek0, math.pi - hoek0
        laag.lijn(tb.ellipspunten(cx_, h * 0.46, r + 1, r + 1, 0, 90, t0, t1),
                  (80, 80, 92, 255), 1.5)
    beeld = laag.op(beeld)
    tb.label(beeld, (w * 0.5, h * 0.955), "door een verrekijker", 17,
             ZACHTGEEL, vet=True, anker="ms")
    return beeld


# ---------------------------------------------------------------- kijken6

def _saturnus_kaart():
    """A map of Saturn's clouds: soft yellow-beige bands, darker poles."""
    hoogte, breedte = 256, 512
    breedte_graden = np.linspace(90, -90, hoogte)[:, None]
    b = np.radians(breedte_graden)
    banden = 0.06 * np.sin(b * 14) + 0.04 * np.sin(b * 23 + 0.7) + \
        0.03 * np.sin(b * 37 + 1.9)
    ruis = tb.ruis2(breedte, hoogte, 60, 3, zaad=61)
    ruis = ndimage_vaag_langs(ruis)
    licht = 0.92 + banden - 0.22 * np.abs(np.sin(b)) ** 3 + 0.03 * (ruis - 0.5)
    kleur = np.stack([0.90 * licht, 0.80 * licht, 0.60 * licht + 0.05 *
                      np.abs(np.sin(b)) ** 4], -1)
    return np.broadcast_to(kleur, (hoogte, breedte, 3)).copy()


def ndimage_vaag_langs(a):
    """Smear a noise field along the rows, as the winds smear the clouds."""
    from scipy import ndimage
    return ndimage.gaussian_filter(a, (1.0, 18.0))


def _ringprofiel(n, binnen, buiten):
    """Brightness and opacity of Saturn's rings from the inner to the outer
    edge: the faint C ring, the bright B ring, the Cassini division and the
    A ring with the narrow Encke gap."""
    r = np.linspace(binnen, buiten, n)
    alfa = np.where(r < 1.53, 0.18, 0.0)
    alfa = np.where((r >= 1.53) & (r < 1.95), 0.92, alfa)
    alfa = np.where((r >= 1.95) & (r < 2.03), 0.06, alfa)
    alfa = np.where(r >= 2.03, 0.72, alfa)
    alfa = np.where(np.abs(r - 2.214) < 0.008, 0.15, alfa)
    helder = np.where(r < 1.53, 0.55, np.where(r < 1.95, 1.0, 0.82))
    helder = helder * (1 + 0.06 * np.sin(r * 90))
    uit = np.zeros((n, 4))
    uit[:, 0] = 0.88 * helder
    uit[:, 1] = 0.80 * helder
    uit[:, 2] = 0.66 * helder
    uit[:, 3] = alfa
    return uit


def saturnus(diameter, opening=math.radians(20), kanteling=math.radians(-8),
             licht=(-0.4, -0.2, 0.9), ss=2):
    """Saturn with its rings as an RGBA float array (square, rings included).

    diameter is the width of the whole ring system."""
    n = int(diameter * ss)
    buiten, binnen = 2.32, 1.24          # ring radii in planet radii
    R = n / 2 / buiten * 0.98            # planet radius in pixels
    xx, yy = tb.rooster(n, n)
    x = (xx - n / 2) / R
    y = (yy - n / 2) / R
    c, s = math.cos(kanteling), math.sin(kanteling)
    xr, yr = c * x + s * y, -s * x + c * y
    # the planet, a little flattened
    yp = yr / 0.90
    r2 = xr * xr + yp * yp
    op = r2 < 1
    z = np.sqrt(np.clip(1 - r2, 0, 1))
    tex = _saturnus_kaart()
    th, tw = tex.shape[:2]
    sinb = math.sin(opening)
    cosb = math.cos(opening)
    ny = -yp * cosb + z * sinb
    nz = yp * sinb + z * cosb
    breedte = np.arcsin(np.clip(ny, -1, 1))
    lengte = np.arctan2(xr, nz)
    from scipy import ndimage
    u = (lengte / (2 * math.pi) + 0.5) % 1.0 * tw
    v = (0.5 - breedte / math.pi) * th
    kleur = np.stack([ndimage.map_coordinates(tex[:, :, k], [v, u], order=1,
                                              mode="wrap") for k in range(3)],
                     -1)
    L = np.asarray(licht, np.float64)
    L /= np.linalg.norm(L)
    lam = np.clip(xr * L[0] + yp * L[1] + z * L[2], 0, 1) ** 0.8
    planeet = kleur * (lam * (1 - 0.25 * (1 - z)))[:, :, None] * 1.15
    # rings: where the line of sight meets the ring plane
    rr = np.sqrt(xr * xr + (yr / max(sinb, 1e-3)) ** 2)
    ring_tex = _ringprofiel(256, binnen, buiten)
    t = np.clip((rr - binnen) / (buiten - binnen), 0, 1) * (len(ring_tex) - 1)
    ti = t.astype(int)
    rk = ring_tex[ti, :3]
    ra = ring_tex[ti, 3] * ((rr > binnen) & (rr < buiten))
    # the planet hides the far half of the rings; the near half lies in front
    voor = yr > 0
    # the planet's shadow on the rings, behind the planet away from the sun
    yring = yr / max(sinb, 1e-3)
    schaduw = (np.abs(xr - 0.35 * (-yring)) < 0.97) & (yring < 0) & ~op
    rk = rk * np.where(schaduw, 0.25, 1.0)[:, :, None]
    rgb = np.zeros((n, n, 3))
    alfa = np.zeros((n, n))
    # back rings
    achter = ~voor
    rgb = np.where((achter & (ra > 0))[:, :, None], rk, rgb)
    alfa = np.where(achter, ra, alfa)
    # planet
    pa = np.clip((1 - np.sqrt(r2)) * R + 0.5, 0, 1)
    rgb = rgb * (1 - pa[:, :, None]) * alfa[:, :, None] + planeet * pa[:, :, None]
    alfa = np.maximum(alfa, pa)
    rgb = np.where(alfa[:, :, None] > 0, rgb / np.maximum(alfa, 1e-6)[:, :, None]
                   * np.maximum(alfa, 1e-6)[:, :, None], rgb)
    # front rings over the planet
    fa = ra * voor
    rgb = rgb * (1 - fa[:, :, None]) + rk * fa[:, :, None]
    alfa = alfa + fa * (1 - alfa)
    uit = np.concatenate([rgb, alfa[:, :, None]], -1)
    im = Image.fromarray(np.clip(uit * 255 + 0.5, 0, 255).astype(np.uint8), "RGBA")
    im = im.resize((int(diameter), int(diameter)), Image.LANCZOS)
    return np.asarray(im, np.float64) / 255.0


def saturnus_in_telescoop(maat):
    w, h = maat
    a = tb.leeg(w, h)
    cx, cy, r = w * 0.5, h * 0.45, h * 0.41
    tb.gloed(a, cx, cy, r * 0.9, (0.012, 0.012, 0.018), 1.0)
    sat = saturnus(int(r * 1.72))
    # Saturn's rings in an eyepiece: keep the background black
    rgba = sat.copy()
    d = sat.shape[0]
    tb.plak(a, rgba, cx - d / 2, cy - d / 2)
    # a few moons as faint points
    for mx, my, b in ((cx - r * 0.90, cy + r * 0.22, 0.5),
                      (cx + r * 0.55, cy - r * 0.45, 0.3)):
        tb.gloed(a, mx, my, 1.1, (1.0, 0.95, 0.85), b)
    xx, yy = tb.rooster(w, h)
    dd = np.sqrt((xx - cx) ** 2 + (yy - cy) ** 2)
    veld = np.clip(r - dd + 0.5, 0, 1) * np.clip(1 - np.maximum(0, dd - r * 0.8)
                                                 / (r * 0.2) * 0.6, 0.4, 1)
    a = a * veld[:, :, None]
    beeld = tb.naar_beeld(np.clip(a, 0, 1))
    laag = tb.Laag(w, h)
    laag.cirkel(cx, cy, r + 1.0, rand=(70, 70, 80, 255), dikte=1.5)
    beeld = laag.op(beeld)
    tb.label(beeld, (w * 0.5, h * 0.96), "door een telescoop", 17, ZACHTGEEL,
             vet=True, anker="ms")
    tb.label(beeld, (w * 0.97, h * 0.04), "Saturnus", 17, GRIJS, anker="ra")
    return beeld


# ---------------------------------------------------------------- kijken7

K7_BOX = (2520, 6720, 9615, 1575)


def _sterrenwacht_silhouet(laag, x, grond, schaal, donker, raam, open_=True,
                           telescoop=True):
    """A small observatory: a building with a dome, seen as a silhouette."""
    s = schaal
    breedte, hoogte = 70 * s, 36 * s
    laag.rechthoek((x - breedte / 2, grond - hoogte, x + breedte / 2, grond + 2),
                   vul=donker)
    # dome
    laag.veelhoek(tb.ellipspunten(x, grond - hoogte, breedte * 0.42,
                                  breedte * 0.42, 0, 60, math.pi, 2 * math.pi),
                  vul=donker)
    if open_:
        # the open slit with the telescope pointing out of it
        spleet = [(x - 5 * s, grond - hoogte - breedte * 0.42),
                  (x + 5 * s, grond - hoogte - breedte * 0.42),
                  (x + 7 * s, grond - hoogte - 4 * s),
                  (x - 3 * s, grond - hoogte - 4 * s)]
        laag.veelhoek(spleet, vul=(0, 0, 0, 0))
        if telescoop:
            laag.lijn([(x, grond - hoogte - 6 * s),
                       (x + 9 * s, grond - hoogte - breedte * 0.47)],
                      donker, 5 * s)
    # windows and door with warm light
    for k in range(3):
        wx = x - breedte * 0.36 + k * 12 * s
        laag.rechthoek((wx, grond - hoogte * 0.72, wx + 7 * s,
                        grond - hoogte * 0.40), vul=raam)
    laag.rechthoek((x + breedte * 0.20, grond - hoogte * 0.62,
                    x + breedte * 0.34, grond), vul=raam)


def _persoon(laag, x, grond, lengte, kleur, wijst=False, kind=False):
    """A standing person in silhouette."""
    hd = lengte * (0.16 if kind else 0.13)
    top = grond - lengte
    laag.cirkel(x, top + hd, hd, vul=kleur)
    romp_b = lengte * 0.11
    laag.veelhoek([(x - romp_b, top + hd * 2.1), (x + romp_b, top + hd * 2.1),
                   (x + romp_b * 1.15, grond - lengte * 0.42),
                   (x - romp_b * 1.15, grond - lengte * 0.42)], vul=kleur)
    laag.lijn([(x - romp_b * 0.5, grond - lengte * 0.44), (x - romp_b * 0.6, grond)],
              kleur, romp_b * 0.8)
    laag.lijn([(x + romp_b * 0.5, grond - lengte * 0.44), (x + romp_b * 0.6, grond)],
              kleur, romp_b * 0.8)
    if wijst:
        laag.lijn([(x + romp_b * 0.8, top + hd * 2.4),
                   (x + lengte * 0.32, top - lengte * 0.05)], kleur, romp_b * 0.55)
        laag.lijn([(x - romp_b * 0.8, top + hd * 2.4),
                   (x - romp_b * 1.2, grond - lengte * 0.45)], kleur, romp_b * 0.5)
    else:
        for zijde in (-1, 1):
            laag.lijn([(x + zijde * romp_b * 0.85, top + hd * 2.4),
                       (x + zijde * romp_b * 1.25, grond - lengte * 0.45)],
                      kleur, romp_b * 0.5)


def sterrenwacht_strook(maat):
    """Visitors arriving at a public observatory, as a strip over the backdrop.

    The strip's background is the part of the backdrop it covers, so the strip
    blends in; those pixels are also marked transparent."""
    w, h = maat
    bw, bh = tb.maat(*KIJKEN1_TWIPS)
    achter, grond_a = _achtergrond((bw, bh))
    links, boven, breedte, hoogte = K7_BOX
    x0 = int(round(links / KIJKEN1_TWIPS[0] * bw))
    y0 = int(round(boven / KIJKEN1_TWIPS[1] * bh))
    stuk = np.zeros((h, w, 3))
    x1 = min(bw, x0 + w)
    stuk[:, :x1 - x0] = achter[y0:y0 + h, x0:x1]
    basis = tb.naar_beeld(np.clip(stuk, 0, 1))
    laag = tb.Laag(w, h)
    donker = (5, 6, 10, 255)
    raam = (255, 196, 110, 255)
    rood = (200, 40, 30, 255)

    def grond(x):
        xi = int(min(bw - 1, max(0, x0 + x)))
        return grond_a[xi] - y0
    # the observatory: main building with a big dome, a smaller dome beside it
    hx = w * 0.64
    _sterrenwacht_silhouet(laag, hx, grond(hx), 1.55, donker, raam)
    kx = w * 0.80
    _sterrenwacht_silhouet(laag, kx, grond(kx) + 1, 0.95, donker, raam,
                           telescoop=True)
    # a path of warm light from the door
    # visitors: families walking up, children pointing at the sky
    for px_, l, kind, wijst in ((w * 0.33, 60, False, False),
                                (w * 0.36, 40, True, True),
                                (w * 0.435, 62, False, True),
                                (w * 0.465, 42, True, False),
                                (w * 0.53, 58, False, False),
                                (w * 0.555, 38, True, True)):
        _persoon(laag, px_, grond(px_) + 1, l * h / 158.0, donker, wijst, kind)
    # a telescope on a tripod on the lawn, with its small red torch
    tx = w * 0.92
    g = grond(tx) + 1
    for dx in (-14, 0, 14):
        laag.lijn([(tx, g - 34), (tx + dx, g)], donker, 2.6)
    laag.lijn([(tx - 16, g - 30), (tx + 22, g - 58)], donker, 7)
    laag.cirkel(tx - 26, g - 20, 2.2, vul=rood)
    beeld = laag.op(basis)
    # transparent where the backdrop shows through
    getekend = np.asarray(laag.klaar())[:, :, 3] > 8
    masker = ~getekend
    return beeld, masker


# ---------------------------------------------------------------- kijken8

def sterrenwacht(maat):
    w, h = maat
    a = tb.verloop(w, h, [(0.0, (0.01, 0.02, 0.06)), (0.7, (0.05, 0.08, 0.18)),
                          (1.0, (0.06, 0.09, 0.18))])
    tb.sterren(a, 160, zaad=81, helderheid=0.6)
    beeld = tb.naar_beeld(np.clip(a, 0, 1))
    L = tb.Laag(w, h)
    s = w / 302.0

    def p(x, y):
        return (x * s, y * s)
    # hill and lawn
    L.veelhoek([p(0, 236), p(90, 226), p(200, 228), p(302, 238), p(302, 290),
                p(0, 290)], vul=(16, 30, 22, 255))
    # building
    L.rechthoek((p(70, 168)[0], p(70, 168)[1], p(232, 240)[0], p(232, 240)[1]),
                vul=(196, 190, 178, 255), rand=LIJN, dikte=1.5)
    L.rechthoek((p(70, 168)[0], p(70, 168)[1], p(232, 176)[0], p(232, 176)[1]),
                vul=(150, 146, 138, 255))
    # dome, with light and shade, and the open slit
    koepel = tb.ellipspunten(151 * s, 168 * s, 62 * s, 62 * s, 0, 80, math.pi,
                             2 * math.pi)
    L.veelhoek(koepel, vul=(228, 230, 236, 255), rand=LIJN, dikte=1.5)
    L.veelhoek(tb.ellipspunten(151 * s, 168 * s, 62 * s, 62 * s, 0, 40,
                               math.pi * 1.5, 2 * math.pi) + [p(151, 168)],
               vul=(176, 182, 196, 255))
    for k in range(1, 4):
        L.lijn(tb.ellipspunten(151 * s, 168 * s, 62 * s * k / 4, 62 * s, 0, 30,
                               math.pi, 2 * math.pi), (150, 156, 170, 255), 0.8)
    spleet = [p(140, 108), p(156, 107), p(160, 168), p(140, 168)]
    L.veelhoek(spleet, vul=(10, 14, 26, 255))
    # the telescope inside, its tube showing in the slit
    L.lijn([p(147, 160), p(160, 114)], (235, 235, 240, 255), 7 * s)
    L.lijn([p(147, 160), p(160, 114)], (40, 40, 50, 255), 1.0)
    # windows with warm light and a lit door
    for k in range(4):
        x = 82 + k * 20
        L.rechthoek((p(x, 190)[0], p(x, 190)[1], p(x + 11, 190)[0],
                     p(x + 11, 206)[1]), vul=(255, 200, 110, 255),
                    rand=LIJN, dikte=1.0)
    L.rechthoek((p(186, 196)[0], p(186, 196)[1], p(206, 240)[0],
                 p(206, 240)[1]), vul=(255, 214, 140, 255), rand=LIJN,
                dikte=1.2)
    # light falling out of the door onto the path
    L.veelhoek([p(186, 240), p(206, 240), p(236, 290), p(168, 290)],
               vul=(255, 210, 130, 70))
    # a sign
    L.rechthoek((p(236, 214)[0], p(236, 214)[1], p(270, 226)[0],
                 p(270, 226)[1]), vul=(40, 70, 130, 255), rand=LIJN, dikte=1.0)
    L.lijn([p(253, 226), p(253, 240)], LIJN, 2 * s)
    # visitors walking to the door
    for x, l, kind, wijst in ((226, 34, False, False), (240, 24, True, True),
                              (120, 32, False, False), (108, 22, True, False)):
        _persoon(L, x * s, 262 * s, l * s, (14, 16, 24, 255), wijst, kind)
    beeld = L.op(beeld)
    tb.label(beeld, (w * 0.5, h * 0.04), "volkssterrenwacht", 18, ZACHTGEEL,
             vet=True, anker="ma")
    return beeld


# ---------------------------------------------------------------- kijken9

def in_de_koepel(maat):
    w, h = maat
    s = w / 314.0

    def p(x, y):
        return (x * s, y * s)
    a = tb.verloop(w, h, [(0.0, (0.06, 0.025, 0.03)), (1.0, (0.13, 0.04, 0.035))])
    xx, yy = tb.rooster(w, h)
    # the open slit of the dome, with stars
    spleet = (np.abs(xx - (232 - (yy / s) * 0.25) * s) < 30 * s) & (yy < 130 * s)
    lucht = tb.verloop(w, h, [(0.0, (0.01, 0.02, 0.06)), (1.0, (0.03, 0.05, 0.12))])
    tb.sterren(lucht, 220, zaad=91, helderheid=0.9)
    a = np.where(spleet[:, :, None], lucht, a)
    # dim red light inside the dome, so that eyes stay used to the dark
    tb.gloed(a, 60 * s, 250 * s, 150 * s, (0.35, 0.06, 0.05), 1.0)
    beeld = tb.naar_beeld(np.clip(a, 0, 1))
    L = tb.Laag(w, h)
    rib = (80, 30, 32, 255)
    for x in (20, 90, 300):
        L.lijn([p(x, 0), p(x + 10, 200)], rib, 2.5 * s)
    # floor
    L.veelhoek([p(0, 238), p(314, 232), p(314, 266), p(0, 266)],
               vul=(46, 18, 20, 255))
    # pier and mount
    L.veelhoek([p(206, 240), p(238, 240), p(230, 120), p(214, 120)],
               vul=(78, 78, 90, 255), rand=LIJN, dikte=1.2)
    L.lijn([p(222, 112), p(262, 150)], (60, 62, 72, 255), 5 * s)
    L.rechthoek((p(256, 146)[0], p(256, 146)[1], p(272, 164)[0],
                 p(272, 164)[1]), vul=(50, 52, 60, 255), rand=LIJN, dikte=1.0)
    L.cirkel(222 * s, 112 * s, 12 * s, vul=(66, 68, 80, 255), rand=LIJN,
             dikte=1.2)
    # the big telescope tube, pointing up through the slit
    onder, boven = p(150, 178), p(268, 30)
    hoek = math.atan2(boven[1] - onder[1], boven[0] - onder[0])
    c, sn = math.cos(hoek), math.sin(hoek)
    lengte = math.hypot(boven[0] - onder[0], boven[1] - onder[1])
    dik = 34 * s

    def buis(u, v):
        return (onder[0] + c * u - sn * v, onder[1] + sn * u + c * v)
    L.veelhoek([buis(0, -dik / 2), buis(lengte, -dik / 2), buis(lengte, dik / 2),
                buis(0, dik / 2)], vul=(236, 238, 244, 255), rand=LIJN, dikte=1.6)
    L.veelhoek([buis(0, dik * 0.15), buis(lengte, dik * 0.15),
                buis(lengte, dik / 2), buis(0, dik / 2)], vul=(190, 194, 208, 255))
    for u in (lengte * 0.35, lengte * 0.62, lengte - 6 * s):
        L.veelhoek([buis(u - 4 * s, -dik * 0.56), buis(u + 4 * s, -dik * 0.56),
                    buis(u + 4 * s, dik * 0.56), buis(u - 4 * s, dik * 0.56)],
                   vul=(60, 62, 72, 255))
    # eyepiece at the lower end
    oc = buis(-10 * s, -2 * s)
    L.lijn([buis(0, 0), oc], (30, 30, 36, 255), 12 * s)
    L.lijn([oc, (oc[0] - 6 * s, oc[1] + 2 * s)], (20, 20, 24, 255), 9 * s)
    # a child on a wooden step, one eye at the eyepiece
    huid = (240, 200, 172, 255)
    trui = (60, 130, 215, 255)
    kx, ky = oc[0] - 13 * s, oc[1] + 5 * s        # centre of the head
    L.veelhoek([p(96, 240), p(150, 240), p(146, 222), p(100, 222)],
               vul=(150, 100, 60, 255), rand=LIJN, dikte=1.2)
    L.lijn([p(104, 231), p(142, 231)], (110, 70, 40, 255), 1.2 * s)
    # legs, body, arm reaching up to the tube
    L.lijn([(kx - 4 * s, ky + 40 * s), (kx - 6 * s, 222 * s)], (120, 95, 75, 255),
           8 * s)
    L.lijn([(kx + 6 * s, ky + 40 * s), (kx + 8 * s, 222 * s)], (120, 95, 75, 255),
           8 * s)
    L.veelhoek([(kx - 14 * s, ky + 12 * s), (kx + 12 * s, ky + 10 * s),
                (kx + 14 * s, ky + 44 * s), (kx - 14 * s, ky + 44 * s)],
               vul=trui, rand=LIJN, dikte=1.4)
    L.lijn([(kx + 8 * s, ky + 16 * s), (oc[0] + 12 * s, oc[1] - 4 * s)], trui,
           7 * s)
    L.cirkel(oc[0] + 13 * s, oc[1] - 5 * s, 4 * s, vul=huid)
    L.cirkel(kx, ky, 13 * s, vul=huid, rand=LIJN, dikte=1.4)
    L.veelhoek(tb.ellipspunten(kx - 3 * s, ky - 3 * s, 14 * s, 12 * s, -0.3, 30,
                               math.pi * 0.9, 2 * math.pi), vul=(110, 65, 35, 255))
    L.lijn([(kx + 6 * s, ky - 1 * s), (kx + 10 * s, ky - 2 * s)], LIJN, 1.4)
    # the guide, pointing at the sky and holding a red torch
    gx = 58 * s
    L.veelhoek([(gx - 17 * s, 150 * s), (gx + 17 * s, 150 * s),
                (gx + 19 * s, 238 * s), (gx - 19 * s, 238 * s)],
               vul=(55, 65, 90, 255), rand=LIJN, dikte=1.4)
    L.lijn([(gx, 200 * s), (gx, 238 * s)], (35, 40, 60, 255), 1.4)
    L.cirkel(gx, 133 * s, 15 * s, vul=huid, rand=LIJN, dikte=1.4)
    L.veelhoek(tb.ellipspunten(gx, 127 * s, 16 * s, 12 * s, 0, 30, math.pi,
                               2 * math.pi), vul=(150, 150, 160, 255))
    L.lijn([(gx + 13 * s, 158 * s), (gx + 40 * s, 120 * s)], (55, 65, 90, 255),
           8 * s)
    L.cirkel(gx + 42 * s, 117 * s, 4.5 * s, vul=huid)
    L.lijn([(gx - 13 * s, 160 * s), (gx - 20 * s, 196 * s)], (55, 65, 90, 255),
           8 * s)
    L.lijn([(gx - 20 * s, 198 * s), (gx - 16 * s, 206 * s)], (40, 40, 46, 255),
           5 * s)
    L.cirkel(gx - 15 * s, 208 * s, 3.2 * s, vul=(255, 60, 40, 255))
    beeld = L.op(beeld)
    arr = tb.uit_beeld(beeld)
    tb.gloed(arr, gx - 15 * s, 208 * s, 10 * s, (0.5, 0.05, 0.03), 0.5)
    return tb.naar_beeld(np.clip(arr, 0, 1))


# ---------------------------------------------------------------- kijken10

def nooit_naar_de_zon(maat):
    w, h = maat
    a = tb.verloop(w, h, [(0.0, (0.05, 0.10, 0.25)), (1.0, (0.02, 0.04, 0.12))])
    beeld = tb.naar_beeld(a)
    L = tb.Laag(w, h)
    cx, cy, r = w * 0.5, h * 0.44, h * 0.38
    L.cirkel(cx, cy, r, vul=(255, 255, 255, 255))
    # the sun in the upper right of the sign
    zx, zy = cx + r * 0.42, cy - r * 0.42
    for k in range(12):
        t = 2 * math.pi * k / 12
        L.lijn([(zx + 17 * math.cos(t), zy + 17 * math.sin(t)),
                (zx + 25 * math.cos(t), zy + 25 * math.sin(t))],
               (245, 150, 20, 255), 3.2)
    L.cirkel(zx, zy, 13, vul=(255, 190, 30, 255))
    # a small telescope on a tripod pointing at the sun
    tx, ty = cx - r * 0.20, cy + r * 0.20
    hoek = math.atan2(zy - ty, zx - tx)
    c, s = math.cos(hoek), math.sin(hoek)
    L.lijn([(tx - c * 36, ty - s * 36), (tx + c * 30, ty + s * 30)],
           (30, 30, 40, 255), 13)
    L.lijn([(tx + c * 22, ty + s * 22), (tx + c * 34, ty + s * 34)],
           (30, 30, 40, 255), 17)
    for dx in (-22, 0, 22):
        L.lijn([(tx, ty + 4), (tx + dx, ty + r * 0.55)], (30, 30, 40, 255), 3.5)
    # binoculars in the lower left
    bx, by = cx - r * 0.50, cy - r * 0.12
    for dx in (-9, 9):
        L.rechthoek((bx + dx - 7, by - 12, bx + dx + 7, by + 12),
                    vul=(30, 30, 40, 255), straal=3)
    L.rechthoek((bx - 4, by - 6, bx + 4, by + 2), vul=(30, 30, 40, 255))
    # the prohibition sign
    L.cirkel(cx, cy, r - 6, rand=(220, 20, 20, 255), dikte=13)
    L.lijn([(cx - (r - 10) * 0.707, cy - (r - 10) * 0.707),
            (cx + (r - 10) * 0.707, cy + (r - 10) * 0.707)],
           (220, 20, 20, 255), 13, rond=False)
    beeld = L.op(beeld)
    tb.label(beeld, (w * 0.5, h * 0.955), "NOOIT DOEN!", 24, (255, 80, 70),
             vet=True, anker="ms", rand=(40, 0, 0))
    return beeld


# ---------------------------------------------------------------- kijken11

def kind_met_eclipsbril(maat):
    w, h = maat
    a = tb.verloop(w, h, [(0.0, (0.35, 0.58, 0.88)), (1.0, (0.70, 0.84, 0.96))])
    # the partly covered sun, as it looks without glasses: a glaring light
    zx, zy = w * 0.80, h * 0.22
    tb.gloed(a, zx, zy, h * 0.10, (1.0, 1.0, 0.95), 0.9)
    tb.gloed(a, zx, zy, h * 0.30, (1.0, 0.95, 0.85), 0.25)
    beeld = tb.naar_beeld(np.clip(a, 0, 1))
    L = tb.Laag(w, h)
    # what the glasses show: an inset with the orange crescent
    ix, iy, ir = w * 0.80, h * 0.22, h * 0.12
    L.cirkel(ix, iy, ir + 4, vul=(10, 10, 14, 255), rand=(250, 250, 250, 255),
             dikte=2.0)
    beeld = L.op(beeld)
    arr = tb.uit_beeld(beeld)
    xx, yy = tb.rooster(w, h)
    zr = ir * 0.75
    d1 = np.sqrt((xx - ix) ** 2 + (yy - iy) ** 2)
    d2 = np.sqrt((xx - ix - zr * 0.55) ** 2 + (yy - iy + zr * 0.25) ** 2)
    zon = np.clip(zr - d1 + 0.5, 0, 1) * np.clip(d2 - zr + 0.5, 0, 1)
    rand = np.clip(d1 / zr, 0, 1)
    oranje = np.stack([np.full_like(rand, 1.0), 0.62 - 0.2 * rand ** 2,
                       0.12 - 0.08 * rand], -1)
    arr = arr * (1 - zon[:, :, None]) + oranje * zon[:, :, None]
    beeld = tb.naar_beeld(np.clip(arr, 0, 1))
    L = tb.Laag(w, h)
    s = h / 314.0

    def q(x, y):
        return ((x - 170) * s + w * 0.36, y * s)

    def ovaal(cx, cy, rx, ry, vul, hoek=0.0, dikte=2.0, rand=LIJN, n=72):
        pts = tb.ellipspunten(q(cx, cy)[0], q(cx, cy)[1], rx * s, ry * s, hoek,
                              n)[:-1]
        L.veelhoek(pts, vul=vul)
        if rand is not None:
            L.lijn(pts + pts[:2], rand, dikte)
    huid = (248, 210, 180, 255)
    huid_s = (230, 182, 150, 255)
    haar = (92, 52, 30, 255)
    shirt = (70, 165, 95, 255)
    shirt_s = (52, 135, 75, 255)
    # body in a T-shirt
    romp = [q(84, 320), q(92, 252), q(120, 226), q(220, 226), q(248, 252),
            q(256, 320)]
    L.veelhoek(romp, vul=shirt)
    L.lijn(romp, LIJN, 2.0)
    L.veelhoek([q(92, 252), q(120, 226), q(134, 226), q(118, 320), q(84, 320)],
               vul=shirt_s)
    L.lijn([q(146, 226), q(170, 242), q(194, 226)], LIJN, 2.0)
    # neck
    L.veelhoek([q(154, 196), q(186, 196), q(188, 228), q(152, 228)],
               vul=huid_s)
    # raised arm: upper arm in the sleeve, forearm up to the glasses
    L.veelhoek([q(226, 230), q(252, 248), q(276, 222), q(262, 204)],
               vul=shirt)
    L.lijn([q(226, 230), q(252, 248), q(276, 222), q(262, 204)], LIJN, 2.0)
    onderarm = [q(258, 210), q(276, 222), q(262, 160), q(246, 156)]
    L.veelhoek(onderarm, vul=huid)
    L.lijn(onderarm, LIJN, 2.0)
    # ears
    ovaal(108, 150, 10, 15, huid)
    ovaal(232, 150, 10, 15, huid)
    # head
    ovaal(170, 140, 62, 66, huid, dikte=2.2)
    L.veelhoek([q(x, y) for x, y in tb.bezier([(222, 112), (236, 150), (226, 190),
                                               (196, 204)], 20)] +
               [q(214, 170), q(222, 130)], vul=huid_s)
    # hair with a fringe
    kap = tb.ellipspunten(q(170, 136)[0], q(170, 136)[1], 66 * s, 70 * s, 0, 60,
                          math.pi * 1.02, math.pi * 1.98)
    franje = [q(228, 112), q(214, 100), q(204, 112), q(190, 96), q(176, 110),
              q(160, 94), q(146, 108), q(130, 96), q(118, 112), q(106, 118)]
    L.veelhoek(kap + franje, vul=haar)
    L.lijn(kap + franje + [kap[0]], LIJN, 2.0)
    # eclipse glasses: a cardboard frame printed with little stars
    karton = (248, 248, 244, 255)
    bril = [q(94, 118), q(246, 118), q(246, 160), q(196, 164), q(182, 152),
            q(158, 152), q(144, 164), q(94, 160)]
    L.veelhoek(bril, vul=karton)
    L.lijn(bril + bril[:2], LIJN, 2.0)
    for lx in (140, 200):
        ovaal(lx, 139, 25, 15, (16, 16, 22, 255), rand=(120, 120, 130, 255),
              dikte=1.4)
        L.lijn([q(lx - 14, 133), q(lx - 4, 129)], (170, 170, 185, 220), 2.0)
    for sx, sy in ((102, 126), (236, 152), (170, 126), (108, 152), (230, 126)):
        L.cirkel(q(sx, sy)[0], q(sx, sy)[1], 2.6 * s, vul=(255, 185, 40, 255))
    # nose, cheeks, freckles and a happy mouth
    L.lijn([q(x, y) for x, y in tb.bezier([(166, 170), (172, 176), (178, 172)],
                                          10)], LIJN, 1.8)
    L.cirkel(q(128, 176)[0], q(128, 176)[1], 10 * s, vul=(240, 145, 135, 120))
    L.cirkel(q(214, 176)[0], q(214, 176)[1], 10 * s, vul=(240, 145, 135, 120))
    for fx, fy in ((122, 170), (130, 167), (134, 174), (208, 168), (216, 172),
                   (220, 166)):
        L.cirkel(q(fx, fy)[0], q(fx, fy)[1], 1.5 * s, vul=(190, 120, 90, 255))
    mond = [q(x, y) for x, y in tb.bezier([(150, 184), (156, 204), (186, 204),
                                           (192, 184)], 20)]
    L.veelhoek(mond, vul=(150, 45, 55, 255))
    L.lijn(mond + [mond[0]], LIJN, 1.8)
    L.veelhoek([q(x, y) for x, y in tb.bezier([(160, 198), (166, 203), (178, 203),
                                               (184, 198)], 10)] + [q(172, 194)],
               vul=(235, 115, 115, 255))
    # hand holding the side of the glasses
    ovaal(250, 150, 13, 15, huid, dikte=2.0)
    L.lijn([q(242, 142), q(250, 140)], huid_s, 1.6)
    beeld = L.op(beeld)
    tb.label(beeld, (ix, iy + ir + 10), "door de eclipsbril", 17, (20, 30, 60),
             vet=True, anker="mt", rand=(235, 242, 250), randdikte=2)
    return beeld


# ---------------------------------------------------------------- kijken12

def brillen(maat):
    w, h = maat
    beeld = Image.new("RGB", (w, h), (0, 0, 0))
    L = tb.Laag(w, h)
    # eclipse glasses: white cardboard frame, black-silver lenses
    cx, cy = w * 0.20, h * 0.36
    frame = [(cx - 92, cy - 30), (cx + 92, cy - 30), (cx + 92, cy + 24),
             (cx + 30, cy + 26), (cx + 14, cy + 8), (cx - 14, cy + 8),
             (cx - 30, cy + 26), (cx - 92, cy + 24)]
    L.veelhoek(frame, vul=(246, 246, 240, 255), rand=(150, 150, 150, 255),
               dikte=1.5)
    for lx in (-46, 46):
        L.ellips((cx + lx - 32, cy - 20, cx + lx + 32, cy + 18),
                 vul=(18, 18, 24, 255), rand=(170, 170, 180, 255), dikte=1.5)
        L.lijn([(cx + lx - 18, cy - 12), (cx + lx - 6, cy - 15)],
               (200, 200, 215, 200), 2.0)
    for sx, sy in ((-84, -22), (78, 16), (0, -20)):
        L.cirkel(cx + sx, cy + sy, 3, vul=(255, 180, 30, 255))
    # green tick
    vx, vy = w * 0.40, h * 0.36
    L.cirkel(vx, vy, 26, vul=(30, 160, 60, 255))
    L.lijn([(vx - 12, vy + 1), (vx - 3, vy + 11), (vx + 13, vy - 10)],
           (255, 255, 255, 255), 6)
    # sunglasses
    zx, zy = w * 0.70, h * 0.36
    for lx in (-42, 42):
        L.veelhoek(tb.ellipspunten(zx + lx, zy, 36, 24, 0, 40)[:-1],
                   vul=(50, 60, 70, 255), rand=(20, 20, 20, 255), dikte=3)
        L.lijn([(zx + lx - 20, zy - 10), (zx + lx - 6, zy - 16)],
               (160, 175, 190, 200), 2.5)
    L.lijn([(zx - 8, zy - 8), (zx + 8, zy - 8)], (20, 20, 20, 255), 4)
    L.lijn([(zx - 78, zy - 10), (zx - 100, zy - 16)], (60, 60, 60, 255), 4)
    L.lijn([(zx + 78, zy - 10), (zx + 100, zy - 16)], (60, 60, 60, 255), 4)
    # red cross
    kx, ky = w * 0.90, h * 0.36
    L.cirkel(kx, ky, 26, vul=(210, 30, 30, 255))
    for d in (1, -1):
        L.lijn([(kx - 11, ky - 11 * d), (kx + 11, ky + 11 * d)],
               (255, 255, 255, 255), 6)
    beeld = L.op(beeld)
    tb.label(beeld, (w * 0.27, h * 0.80), "eclipsbril: veilig", 22,
             (140, 235, 150), vet=True, anker="ms", rand=None)
    tb.label(beeld, (w * 0.77, h * 0.80), "zonnebril: niet veilig", 22,
             (255, 130, 120), vet=True, anker="ms", rand=None)
    return beeld


# ---------------------------------------------------------------- kijken13

def eclipsreeks(maat):
    w, h = maat
    a = tb.leeg(w, h)
    n = 7
    xx, yy = tb.rooster(w, h)
    zr = min(h * 0.40, w / n * 0.42)
    # how far the moon has moved in front of the sun, left to right
    stand = [1.9, 1.25, 0.62, 0.18, 0.62, 1.25, 1.9]
    for i, st in enumerate(stand):
        cx = w * (i + 0.5) / n
        cy = h * 0.5
        d = np.sqrt((xx - cx) ** 2 + (yy - cy) ** 2)
        schijf = np.clip(zr - d + 0.5, 0, 1)
        # the moon comes in from the right and leaves on the left, a bit high
        richting = 1 if i < 3 else -1
        if i == 3:
            richting = 1
        mx = cx + richting * st * zr * 0.96
        my = cy - st * zr * 0.16 * richting
        dm = np.sqrt((xx - mx) ** 2 + (yy - my) ** 2)
        maan = np.clip(zr * 1.03 - dm + 0.5, 0, 1)
        rand = np.clip(d / zr, 0, 1)
        donker = 1 - 0.45 * (1 - np.sqrt(np.clip(1 - rand ** 2, 0, 1)))
        kleur = np.stack([np.full_like(d, 1.0) * donker,
                          (0.62 - 0.15 * rand ** 2) * donker,
                          (0.10 + 0.02 * rand) * donker], -1)
        zicht = schijf * (1 - maan)
        a += kleur * zicht[:, :, None]
    return tb.naar_beeld(np.clip(a, 0, 1))


BEELDEN = [
    ("Beeld5", "kijken1.jpg", 12015, 8415, nachtachtergrond),
    ("Beeld5", "kijken2.jpg", 3735, 3615, avondhemel),
    ("Beeld5", "kijken3.jpg", 3015, 3015, mars_tussen_sterren),
    ("Beeld5", "kijken4.jpg", 2775, 4695, telescoop_op_statief),
    ("Beeld5", "kijken5.jpg", 3015, 2295, maan_in_verrekijker),
    ("Beeld5", "kijken6.jpg", 2775, 2775, saturnus_in_telescoop),
    ("Beeld5", "kijken7.gif", 9615, 1575, sterrenwacht_strook),
    ("Beeld5", "kijken8.jpg", 3015, 2895, sterrenwacht),
    ("Beeld5", "kijken9.jpg", 3135, 2655, in_de_koepel),
    ("Beeld5", "kijken10.jpg", 3255, 2895, nooit_naar_de_zon),
    ("Beeld5", "kijken11.jpg", 4455, 3135, kind_met_eclipsbril),
    ("Beeld5", "kijken12.jpg", 7095, 2055, brillen),
    ("Beeld5", "kijken13.gif", 6855, 1575, eclipsreeks),
]
