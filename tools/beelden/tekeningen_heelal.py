#!/usr/bin/python3
"""Drawings of the universe topic: planet formation and minor planets.

heelal16  a disc of dust and gas around a young star, with young planets in
          its gaps
heelal17  from dust grains to a planet, in four steps
heelal26  the orbit of a near-earth minor planet crossing the earth's orbit
heelal27  a minor planet passing close by the earth
heelal28  pale drawing of a plain with a distant impact crater (backdrop
          under dark text)
"""

import math

import numpy as np
from PIL import Image
from scipy import ndimage

import tekeningen_basis as tb

WIT = (255, 255, 255)
ZACHTGEEL = (255, 236, 170)


# ---------------------------------------------------------------- heelal16

def stofschijf(maat):
    w, h = maat
    a = tb.leeg(w, h, (0.004, 0.004, 0.012))
    # faint remains of the cloud the star was born from
    wolk = tb.ruis2(w, h, 260, 6, zaad=161)
    wolk2 = tb.ruis2(w, h, 140, 5, zaad=162)
    nevel = np.clip(wolk * 1.3 - 0.45, 0, 1) ** 1.6
    a += nevel[:, :, None] * np.array([0.10, 0.035, 0.025])[None, None, :]
    a += (np.clip(wolk2 - 0.55, 0, 1) ** 1.5)[:, :, None] * \
        np.array([0.02, 0.03, 0.06])[None, None, :]
    tb.sterren(a, 260, zaad=163, helderheid=0.55)

    cx, cy = w * 0.5, h * 0.56
    A = w * 0.45                      # semi-major axis of the disc
    cosi = 0.30                       # seen from high above the plane
    xx, yy = tb.rooster(w, h)
    dx = (xx - cx) / A
    dy = (yy - cy) / (A * cosi)
    r = np.sqrt(dx * dx + dy * dy)
    th = np.arctan2(dy, dx)
    # brightness of the dust: bright inner rim, rings with dark gaps
    basis = np.exp(-r / 0.42) * np.clip((r - 0.015) / 0.04, 0, 1)
    binnenrand = np.exp(-((r - 0.06) / 0.03) ** 2) * 1.2
    ringen = np.ones_like(r)
    for rg, bg, diep in ((0.30, 0.026, 0.72), (0.52, 0.032, 0.78),
                         (0.73, 0.028, 0.6)):
        ringen *= 1 - diep * np.exp(-((r - rg) / bg) ** 2)
    for rb, bb, sterk in ((0.22, 0.05, 0.35), (0.42, 0.06, 0.4),
                          (0.63, 0.05, 0.35), (0.86, 0.06, 0.25)):
        ringen += sterk * np.exp(-((r - rb) / bb) ** 2)
    buiten = np.clip((1.0 - r) / 0.12, 0, 1) ** 1.5
    # clumpy texture that follows the orbits
    # clumps drawn out along the orbits: noise in (radius, angle)
    n3 = tb.Ruis3(164)
    stroom = n3.fbm(r * 9.0, np.cos(th) * 2.2, np.sin(th) * 2.2, octaven=4)
    textuur = 0.72 + 0.55 * np.clip(stroom + 0.5, 0, 1)
    e = basis * ringen * buiten * textuur + binnenrand * (r < 0.2)
    # the far half shows its lit surface a little brighter
    e *= 1.0 + 0.25 * np.clip(-dy, -1, 1)
    tint = np.stack([np.full_like(r, 1.0),
                     np.clip(0.55 + 0.45 * np.exp(-r / 0.25), 0, 1),
                     np.clip(0.25 + 0.6 * np.exp(-r / 0.15), 0, 1)], axis=-1)
    emissie = e[:, :, None] * tint * 1.25
    # dust blocks the light behind it
    dekking = np.clip(basis * ringen * buiten * 2.2, 0, 0.85) * (r < 1.05) \
        * np.clip((r - 0.06) / 0.1, 0, 1)

    # the young star
    ster = tb.leeg(w, h)
    tb.gloed(ster, cx, cy, 6.0, (1.0, 0.97, 0.92), 5.0)
    tb.gloed(ster, cx, cy, 14, (1.0, 0.88, 0.65), 1.2, vorm="halo")
    tb.gloed(ster, cx, cy, 50, (1.0, 0.7, 0.45), 0.3, vorm="exp")
    voor = (yy > cy).astype(np.float64)
    a = a * (1 - dekking[:, :, None]) + emissie
    a += ster * (1 - 0.75 * (dekking * voor)[:, :, None])

    # young planets sweeping their gaps clean
    planeten = [(0.30, 2.3), (0.52, -0.5), (0.73, 1.2)]
    posities = []
    for rp, hoek in planeten:
        px = cx + A * rp * math.cos(hoek)
        py = cy + A * cosi * rp * math.sin(hoek)
        tb.gloed(a, px, py, 6.5, (1.0, 0.55, 0.3), 0.35)
        tb.gloed(a, px, py, 1.7, (1.0, 0.85, 0.7), 1.4)
        posities.append((px, py))
    beeld = tb.naar_beeld(1.0 - np.exp(-np.clip(a, 0, None) * 1.35))

    laag = tb.Laag(w, h)
    rood = (255, 210, 140, 235)
    # labels with short pointer lines
    px, py = posities[1]
    laag.lijn([(px + 6, py + 5), (px + 38, py + 44)], rood, 1.6)
    laag.lijn([(cx + 4, cy - 6), (cx + 40, cy - 86)], rood, 1.6)
    rx_, ry_ = cx - A * 0.80 * math.cos(0.5), cy + A * cosi * 0.80 * math.sin(0.5)
    laag.lijn([(w * 0.15, h * 0.86 - 4), (rx_, ry_)], rood, 1.6)
    beeld = laag.op(beeld)
    f = 21
    tb.label(beeld, (px + 40, py + 44), "jonge planeet", f, ZACHTGEEL)
    tb.label(beeld, (cx + 42, cy - 108), "jonge ster", f, ZACHTGEEL)
    tb.label(beeld, (w * 0.04, h * 0.86), "schijf van stof en gas", f,
             ZACHTGEEL)
    return beeld


# ---------------------------------------------------------------- heelal17

def stof_tot_planeet(maat):
    w, h = maat
    a = tb.leeg(w, h, (0.01, 0.01, 0.025))
    tb.gloed(a, w * 0.1, h * 0.05, w * 0.9, (0.07, 0.04, 0.02), 1.0)
    tb.sterren(a, 60, zaad=171, helderheid=0.35, gloedjes=False)
    rij = h / 4.0
    mx = w * 0.22                     # centre of the pictures
    E = tb.EENHEID                    # sizes below are layout pixels
    rng = np.random.default_rng(172)
    # 1: dust grains
    for _ in range(170):
        x = mx + rng.normal() * 22 * E
        y = rij * 0.5 + rng.normal() * 15 * E
        b = 0.25 + 0.75 * rng.random()
        tb.gloed(a, x, y, 0.7 * E, (0.95 * b, 0.78 * b, 0.6 * b), 1.0)
    # 2: fluffy clumps
    for k in range(6):
        kx = mx + rng.uniform(-34, 34) * E
        ky = rij * 1.5 + rng.uniform(-20, 20) * E
        for _ in range(30):
            x = kx + rng.normal() * 3.2 * E
            y = ky + rng.normal() * 3.2 * E
            b = 0.35 + 0.65 * rng.random()
            tb.gloed(a, x, y, 0.8 * E, (0.9 * b, 0.72 * b, 0.55 * b), 0.9)
    # 3: rocks
    for k, (ox, oy, s) in enumerate(((-30, -10, 30), (8, 14, 38),
                                     (30, -16, 24), (-4, -24, 16))):
        ox, oy, s = ox * E, oy * E, int(round(s * E))
        r = tb.rots(s, int(s * 0.85), 175 + k, kraters=3, hobbels=0.25,
                    kleur=(0.62, 0.52, 0.42), licht=(-0.7, -0.5, 0.6))
        tb.plak(a, r, mx + ox - s / 2, rij * 2.5 + oy - s * 0.42)
    # 4: a young rocky planet
    d = int(round(72 * E))
    p = tb.rots(d, d, 179, kraters=26, hobbels=0.015, diepte=1.0,
                kleur=(0.66, 0.5, 0.4), kratergrootte=(0.04, 0.2),
                licht=(-0.7, -0.45, 0.55), kraterdiepte=0.6)
    tb.plak(a, p, mx - d / 2, rij * 3.5 - d / 2)
    beeld = tb.naar_beeld(np.clip(a, 0, 1))
    laag = tb.Laag(w, h)
    for k in range(3):
        y0 = rij * (k + 1) - 13 * E
        laag.pijl((mx, y0), (mx, y0 + 26 * E), (255, 210, 120, 255), 2.6,
                  10 * E)
    beeld = laag.op(beeld)
    # On frmHeelal10 a push button covers the top right corner of this
    # picture: the first row's words stay left of it, on two short lines.
    tx = w * 0.40
    f = 21
    for k, (t1, t2) in enumerate((("stofkorrels", "kleiner dan een\nmillimeter"),
                                  ("kluitjes", "plakken aan elkaar"),
                                  ("rotsblokken", "botsen en groeien"),
                                  ("planeet", "na miljoenen jaren"))):
        y = rij * (k + 0.5) - (8 * E if k == 0 else 0)
        tb.label(beeld, (tx, y - 3 * E), t1, f, ZACHTGEEL, vet=True, anker="ls")
        for i, regel in enumerate(t2.split("\n")):
            tb.label(beeld, (tx, y + (3 + 17 * i) * E), regel, 17,
                     (215, 215, 225), anker="lt")
    return beeld


# ---------------------------------------------------------------- heelal26

def aardscheerders(maat):
    w, h = maat
    E = tb.EENHEID                   # sizes below are layout pixels
    a = tb.leeg(w, h, (0.005, 0.008, 0.025))
    tb.sterren(a, 180, zaad=261, helderheid=0.45, gloedjes=False)
    cx, cy = w * 0.43, h * 0.55
    eenheid = h * 0.265              # one astronomical unit in pixels
    tb.gloed(a, cx, cy, 4.5 * E, (1.0, 0.95, 0.75), 3.0)
    tb.gloed(a, cx, cy, 14 * E, (1.0, 0.75, 0.3), 0.7, vorm="halo")
    beeld = tb.naar_beeld(np.clip(a, 0, 1))
    laag = tb.Laag(w, h)
    banen = (("Mercurius", 0.387, (150, 150, 160)),
             ("Venus", 0.723, (215, 190, 140)),
             ("aarde", 1.0, (90, 160, 255)),
             ("Mars", 1.524, (230, 110, 70)))
    for naam, r, k in banen:
        dikte = 2.4 if naam == "aarde" else 1.4
        laag.lijn(tb.ellipspunten(cx, cy, r * eenheid, r * eenheid),
                  k + (255 if naam == "aarde" else 170,), dikte)
    # the orbit of a near-earth minor planet: a = 1.45 AU, e = 0.55
    ah, e, omega = 1.45, 0.55, math.radians(200)
    c = ah * e
    bh = ah * math.sqrt(1 - e * e)
    ox = cx - c * eenheid * math.cos(omega)
    oy = cy - c * eenheid * math.sin(omega)
    baan = tb.ellipspunten(ox, oy, ah * eenheid, bh * eenheid, omega, 240)
    oranje = (255, 170, 60, 255)
    laag.stippellijn(baan, oranje, 2.0, 7, 5)
    # where the two orbits cross
    kruis = []
    for i in range(len(baan) - 1):
        d0 = math.hypot(baan[i][0] - cx, baan[i][1] - cy) - eenheid
        d1 = math.hypot(baan[i + 1][0] - cx, baan[i + 1][1] - cy) - eenheid
        if d0 * d1 < 0:
            kruis.append(baan[i])
    # planets on their orbits
    plan = {}
    for naam, r, k, hoek, straal in (("Mercurius", 0.387, (170, 170, 180), 2.5, 3),
                                     ("Venus", 0.723, (235, 215, 170), 0.6, 4.2),
                                     ("aarde", 1.0, (80, 150, 255), 0, 5.5),
                                     ("Mars", 1.524, (230, 105, 65), 2.35, 4.2)):
        x = cx + r * eenheid * math.cos(hoek)
        y = cy + r * eenheid * math.sin(hoek)
        plan[naam] = (x, y)
    # the earth a little before the upper crossing, the minor planet too
    kx, ky = min(kruis, key=lambda p: p[1])
    hoek_kruis = math.atan2(ky - cy, kx - cx)
    hoek_aarde = hoek_kruis + 0.32
    ex = cx + eenheid * math.cos(hoek_aarde)
    ey = cy + eenheid * math.sin(hoek_aarde)
    plan["aarde"] = (ex, ey)
    for naam, k, straal in (("Mercurius", (170, 170, 180), 3.2),
                            ("Venus", (235, 215, 170), 4.4),
                            ("aarde", (80, 150, 255), 6.0),
                            ("Mars", (230, 105, 65), 4.6)):
        x, y = plan[naam]
        laag.cirkel(x, y, straal * E, vul=k + (255,))
    # the minor planet itself, on its way to the crossing
    idx = baan.index((kx, ky))
    px, py = baan[(idx + 16) % len(baan)]
    laag.cirkel(px, py, 4.4 * E, vul=(255, 200, 120, 255), rand=(90, 50, 20, 255),
                dikte=1.0)
    # which way they move: anticlockwise, seen from above the north pole
    def pijlpunt(x, y, hoek, k):
        laag.pijl((x - 9 * E * math.cos(hoek), y - 9 * E * math.sin(hoek)),
                  (x + 4 * E * math.cos(hoek), y + 4 * E * math.sin(hoek)), k, 2.0,
                  9 * E)
    t = hoek_aarde + 0.9
    pijlpunt(cx + eenheid * math.cos(t), cy + eenheid * math.sin(t),
             t - math.pi / 2, (90, 160, 255, 255))
    for stap in (60, 150):
        i = (idx + stap) % len(baan)
        x0, y0 = baan[i]
        x1, y1 = baan[i - 1]
        pijlpunt(x0, y0, math.atan2(y1 - y0, x1 - x0), oranje)
    # marks on the crossings
    for x, y in kruis:
        laag.cirkel(x, y, 11 * E, rand=(255, 80, 60, 255), dikte=2.2)
    laag.cirkel(w - 228 * E, 52 * E, 8 * E, rand=(255, 80, 60, 255), dikte=2.2)
    beeld = laag.op(beeld)
    f = 19
    tb.label(beeld, (w - 214 * E, 52 * E), "de banen kruisen", 17, (255, 150, 130),
             anker="lm")
    tb.label(beeld, (cx, cy + 16 * E), "zon", f, ZACHTGEEL, anker="mt")
    x, y = plan["Mercurius"]
    tb.label(beeld, (x - 5 * E, y + 4 * E), "Mercurius", 17, (200, 200, 210),
             anker="rt")
    x, y = plan["Venus"]
    tb.label(beeld, (x + 8 * E, y), "Venus", 17, (235, 215, 170), anker="lm")
    x, y = plan["Mars"]
    tb.label(beeld, (x - 8 * E, y - 4 * E), "Mars", 17, (240, 130, 95), anker="rb")
    x, y = plan["aarde"]
    tb.label(beeld, (x + 9 * E, y + 5 * E), "aarde", f, (130, 185, 255), vet=True,
             anker="lt")
    tb.label(beeld, (px + 9 * E, py - 2 * E), "planetoïde", f, (255, 190, 100),
             vet=True, anker="lb")
    return beeld


# ---------------------------------------------------------------- heelal27

def bijna_inslag(maat):
    w, h = maat
    a = tb.leeg(w, h, (0.0, 0.0, 0.006))
    tb.sterren(a, 420, zaad=271, helderheid=0.7)
    # the earth, lit from the left
    d = int(h * 1.05)
    aarde = tb.bol(tb.textuur("earth_cmap.png"), d, licht=(-0.85, -0.3, 0.45),
                   lengte0=0.55, helling=0.3, kanteling=0.25,
                   atmosfeer=(0.25, 0.45, 1.0), randverdonkering=0.25)
    ex, ey = w * 0.70, h * 0.50
    # thin bright airglow around the lit limb
    xx, yy = tb.rooster(w, h)
    rr = np.sqrt((xx - ex) ** 2 + (yy - ey) ** 2) / (d / 2)
    lichtkant = np.clip(-(xx - ex) / (d / 2) * 0.8 - (yy - ey) / (d / 2) * 0.3
                        + 0.3, 0, 1)
    rand = np.exp(-np.abs(rr - 1.0) / 0.018) * (rr > 0.985) * lichtkant
    a += rand[:, :, None] * np.array([0.25, 0.5, 1.0])[None, None, :] * 0.8
    tb.plak(a, aarde, ex - d / 2, ey - d / 2)
    # the minor planet, closer to us, lit from the same side
    rw, rh = int(w * 0.33), int(h * 0.40)
    r = tb.rots(rw, rh, 272, kraters=24, hobbels=0.28,
                kleur=(0.52, 0.47, 0.42), licht=(-0.85, -0.35, 0.4),
                kratergrootte=(0.05, 0.25), omgeving=0.02)
    rx, ry = w * 0.20, h * 0.34
    tb.plak(a, r, rx - rw / 2, ry - rh / 2)
    beeld = tb.naar_beeld(np.clip(a, 0, 1))
    tb.label(beeld, (rx, ry + rh * 0.52), "planetoïde", 20, (255, 205, 120),
             vet=True, anker="mt")
    tb.label(beeld, (w * 0.96, h * 0.06), "aarde", 20, (150, 200, 255),
             vet=True, anker="ra")
    tb.label(beeld, (w * 0.03, h * 0.95), "niet op schaal", 17,
             (190, 190, 200), anker="ls")
    return beeld


# ---------------------------------------------------------------- heelal28

def _terrein(zaad):
    """Height field (metres) of a plain with one impact crater.

    Returns the grid, its extent and the crater's centre and radius."""
    n = 1024
    xmin, xmax, zmin, zmax = -9000.0, 9000.0, 0.0, 18000.0
    xs = np.linspace(xmin, xmax, n)
    zs = np.linspace(zmin, zmax, n)
    X, Z = np.meshgrid(xs, zs)
    kx, kz, R = 250.0, 2600.0, 680.0
    r = np.sqrt((X - kx) ** 2 + (Z - kz) ** 2) / R
    diep, wal = 190.0, 55.0
    kom = np.where(r < 1, -diep * np.clip(1 - r ** 2, 0, 1) ** 1.2 +
                   wal * r ** 6, 0.0)
    buiten = np.where(r >= 1, wal * np.exp(-(r - 1) / 0.18) +
                      wal * 0.25 * np.exp(-(r - 1) / 0.9), 0.0)
    # rough ejecta around the rim
    brokken = tb.ruis2(n, n, 6, 3, zaad=zaad + 3)
    buiten += np.where(r >= 0.95, (brokken - 0.5) * 14 * np.exp(-(r - 1) / 0.5),
                       0.0)
    ruis_ = tb.ruis2(n, n, 180, 6, zaad=zaad)
    middel = tb.ruis2(n, n, 40, 4, zaad=zaad + 4)
    golving = tb.ruis2(n, n, 600, 3, zaad=zaad + 1)
    hoogte = kom + buiten + (ruis_ - 0.5) * 40 + (middel - 0.5) * 14 + \
        (golving - 0.5) * 120
    # far hills
    heuvels = tb.ruis2(n, n, 260, 5, zaad=zaad + 2)
    hoogte += np.clip((Z - 8000) / 6000, 0, 1) ** 1.5 * heuvels * 1100
    return hoogte, (xmin, xmax, zmin, zmax), (kx, kz, R)


def kraterlandschap(maat):
    """A pale, high-key landscape with a distant impact crater.

    The terrain is rendered column by column from a camera on a low hill;
    light and colour are then compressed into a narrow band of light tones
    so that dark text stays legible everywhere."""
    w0, h0 = maat
    ss = 2
    w, h = w0 * ss, h0 * ss
    hoogte, (xmin, xmax, zmin, zmax), (kx, kz, R) = _terrein(281)
    n = hoogte.shape[0]
    gz, gx = np.gradient(hoogte, (zmax - zmin) / (n - 1),
                         (xmax - xmin) / (n - 1))
    albedo = tb.ruis2(n, n, 30, 5, zaad=290)
    cam_y, hor = 420.0, h * 0.40
    f = w * 0.5 / math.tan(math.radians(34))
    cols = (np.arange(w) + 0.5 - w / 2) / f
    stappen = np.geomspace(200, 17500, 1600)
    licht = np.array([-0.80, 0.42, 0.30])
    licht /= np.linalg.norm(licht)
    Y = np.empty((len(stappen), w))
    C = np.empty((len(stappen), w, 3), np.float32)
    zand = np.array([0.990, 0.955, 0.880])
    ver = np.array([0.935, 0.935, 0.965])
    for i, Z in enumerate(stappen):
        X = cols * Z
        gi = (Z - zmin) / (zmax - zmin) * (n - 1)
        gj = (X - xmin) / (xmax - xmin) * (n - 1)
        crd = [np.full(w, gi), gj]
        hg = ndimage.map_coordinates(hoogte, crd, order=1, mode="nearest")
        Y[i] = hor - (hg - cam_y) * f / Z
        dx = ndimage.map_coordinates(gx, crd, order=1, mode="nearest")
        dz = ndimage.map_coordinates(gz, crd, order=1, mode="nearest")
        al = ndimage.map_coordinates(albedo, crd, order=1, mode="nearest")
        nx, ny, nz = -dx, np.ones_like(dx), -dz
        nl = np.sqrt(nx * nx + ny * ny + nz * nz)
        lam = np.clip((nx * licht[0] + ny * licht[1] + nz * licht[2]) / nl,
                      0, 1)
        nevel = 1 - math.exp(-Z / 8000.0)
        waarde = 0.71 + 0.28 * lam ** 0.8 + (al - 0.5) * 0.05
        basis = zand * (1 - nevel) + ver * nevel
        pix = basis[None, :] * waarde[:, None]
        pix = pix * (1 - nevel * 0.65) + np.array([0.958, 0.955, 0.962]) * \
            nevel * 0.65
        C[i] = pix
    laagste = np.minimum.accumulate(Y, axis=0)
    rijen = np.arange(h) + 0.5
    stap = np.empty((h, w), np.int64)
    for c in range(w):
        # laagste[:, c] only decreases: the first step that covers each row
        stap[:, c] = len(stappen) - np.searchsorted(laagste[::-1, c], rijen,
                                                    side="right")
    lucht = tb.verloop(w, h, [(0.0, (0.885, 0.925, 0.962)),
                              (hor / h, (0.965, 0.958, 0.94)),
                              (1.0, (0.965, 0.958, 0.94))])
    wolk = tb.ruis2(w, h, 600, 6, zaad=288)
    lucht += (np.clip((wolk - 0.5) * 2.0, 0, 1) * 0.025)[:, :, None]
    grond = stap < len(stappen)
    kolom = np.broadcast_to(np.arange(w)[None, :], (h, w))
    a = np.where(grond[:, :, None],
                 C[np.clip(stap, 0, len(stappen) - 1), kolom], lucht)
    # pencil lines where a nearer ridge hides what lies behind it
    diepte = np.where(grond, np.log(stappen[np.clip(stap, 0,
                                                    len(stappen) - 1)]), 10.5)
    sprong = np.abs(np.diff(diepte, axis=0, prepend=diepte[:1]))
    potlood = np.clip((sprong - 0.04) * 1.2, 0, 0.16)
    potlood = ndimage.maximum_filter(potlood, size=(2, 1))
    a -= potlood[:, :, None] * np.array([1.0, 1.0, 0.92])
    beeld = tb.naar_beeld(np.clip(a, 0, 1)).resize((w0, h0), Image.LANCZOS)
    a = tb.uit_beeld(beeld)
    korrel = tb.ruis2(w0, h0, 2, 2, zaad=289)
    a += (korrel[:, :, None] - 0.5) * 0.012
    return tb.naar_beeld(np.clip(a, 0, 1))


BEELDEN = [
    ("Beeld5", "heelal16.jpg", 8055, 4815, stofschijf),
    ("Beeld5", "heelal17.jpg", 3495, 3615, stof_tot_planeet),
    ("Beeld5", "heelal26.jpg", 5415, 4455, aardscheerders),
    ("Beeld5", "heelal27.jpg", 6135, 4095, bijna_inslag),
    ("Beeld5", "heelal28.jpg", 12015, 8415, kraterlandschap),
]
