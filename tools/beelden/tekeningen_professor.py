#!/usr/bin/python3
"""The professor of the solar-system topic.

A friendly cartoon astronomer stands on a small rocky planet and points up
at the text beside him, which says that one can stand on the rocky planets.
He lies unframed on the black window, so the background stays black.
"""

import math

import numpy as np

import tekeningen_basis as tb

LIJN = (40, 30, 45, 255)
HUID = (248, 212, 182, 255)
HUID_S = (232, 178, 146, 255)
JAS = (246, 246, 242, 255)
JAS_S = (208, 214, 226, 255)
BROEK = (46, 58, 96, 255)
BROEK_S = (32, 40, 70, 255)
SCHOEN = (110, 62, 36, 255)
HAAR = (250, 250, 252, 255)
HAAR_S = (205, 210, 222, 255)


def _vorm(laag, pts, vul, dikte=2.2, rand=LIJN):
    laag.veelhoek(pts, vul=vul)
    if rand is not None:
        laag.lijn(list(pts) + [pts[0], pts[1]], rand, dikte)


def _ovaal(laag, cx, cy, rx, ry, vul, dikte=2.2, rand=LIJN, hoek=0.0):
    _vorm(laag, tb.ellipspunten(cx, cy, rx, ry, hoek, 72)[:-1], vul, dikte, rand)


def _wolk(cx, cy, rx, ry, bulten, zaad, hoek=0.0):
    """Outline of a fluffy tuft (hair, moustache) made of small arcs."""
    rng = np.random.default_rng(zaad)
    pts = []
    for i in range(bulten):
        t0 = 2 * math.pi * i / bulten
        t1 = 2 * math.pi * (i + 1) / bulten
        b = 1.0 + 0.18 * rng.random()
        for k in range(9):
            t = t0 + (t1 - t0) * k / 8
            bolling = math.sin(math.pi * k / 8) * 0.16 * b
            x = (1 + bolling) * rx * math.cos(t)
            y = (1 + bolling) * ry * math.sin(t)
            c, s = math.cos(hoek), math.sin(hoek)
            pts.append((cx + c * x - s * y, cy + s * x + c * y))
    return pts


def _planeet(w, h):
    """Top of a small rocky planet, cartoon style, as a float RGBA layer."""
    R = w * 1.45
    cx, cy = w * 0.5, h * 0.815 + R
    xx, yy = tb.rooster(w, h)
    d = np.sqrt((xx - cx) ** 2 + (yy - cy) ** 2)
    binnen = d < R
    # lit from the upper left: lighter towards the top-left edge
    t = np.clip((R - d) / (h * 0.22), 0, 1)
    licht = np.clip(1.0 - (xx / w) * 0.35, 0.6, 1.0)
    basis = np.array([0.66, 0.56, 0.47])
    donker = np.array([0.36, 0.29, 0.25])
    kleur = basis[None, None, :] * (1 - t[:, :, None] * 0.55) + \
        donker[None, None, :] * t[:, :, None] * 0.55
    kleur = kleur * licht[:, :, None]
    vlek = tb.ruis2(w, h, 40, 4, zaad=31)
    kleur *= (0.9 + 0.2 * vlek)[:, :, None]
    rand = np.exp(-np.abs(d - R) / 2.5) * binnen
    kleur += (rand * 0.25)[:, :, None] * np.array([1.0, 0.9, 0.8])
    alfa = np.clip(R - d + 0.5, 0, 1)
    return np.concatenate([kleur, alfa[:, :, None]], axis=-1), (cx, cy, R)


def professor(maat):
    w, h = maat
    a = tb.leeg(w, h)
    # a few stars, well away from the edges so the box never shows
    tb.sterren(a, 40, zaad=301, helderheid=0.55, gloedjes=False)
    a[:10] = 0
    a[:, :10] = 0
    a[:, -10:] = 0
    planeet, (pcx, pcy, R) = _planeet(w, h)
    tb.plak(a, planeet, 0, 0)
    beeld = tb.naar_beeld(np.clip(a, 0, 1))

    s = w / 374.0                     # drawing designed at 374 px wide

    def p(x, y):
        return (x * s, y * s)

    def ps(pts):
        return [p(x, y) for x, y in pts]

    L = tb.Laag(w, h)
    # craters on the planet, squashed by perspective
    for kx, ky, kr in ((40, 420, 22), (300, 398, 16), (118, 440, 12),
                       (345, 440, 26), (232, 432, 11), (78, 393, 9)):
        _ovaal(L, kx * s, ky * s, kr * s, kr * 0.42 * s, (120, 100, 86, 255),
               1.6, (90, 72, 62, 255))
        L.veelhoek(tb.ellipspunten(kx * s, (ky + kr * 0.06) * s, kr * 0.82 * s,
                                   kr * 0.3 * s, 0, 40, 0, math.pi)[:-1],
                   vul=(150, 128, 110, 255))
    # planet outline
    L.lijn(tb.ellipspunten(pcx, pcy, R, R, 0, 720, math.pi * 1.25,
                           math.pi * 1.75), LIJN, 2.4)

    # shadow at his feet
    L.ellips((p(112, 374)[0], p(112, 374)[1], p(262, 390)[0], p(262, 390)[1]),
             vul=(60, 45, 40, 150))
    # legs
    _vorm(L, ps([(146, 300), (176, 300), (174, 372), (148, 372)]), BROEK)
    _vorm(L, ps([(198, 300), (228, 300), (226, 372), (200, 372)]), BROEK)
    L.veelhoek(ps([(146, 300), (157, 300), (156, 372), (148, 372)]),
               vul=BROEK_S)
    # shoes
    _ovaal(L, 152 * s, 376 * s, 28 * s, 11 * s, SCHOEN)
    _ovaal(L, 224 * s, 376 * s, 28 * s, 11 * s, SCHOEN)
    L.ellips((p(136, 368)[0], p(136, 368)[1], p(152, 373)[0], p(152, 373)[1]),
             vul=(170, 110, 70, 255))
    L.ellips((p(224, 368)[0], p(224, 368)[1], p(240, 373)[0], p(240, 373)[1]),
             vul=(170, 110, 70, 255))

    # the lab coat
    jas = ps([(162, 182), (122, 196), (110, 214), (104, 322), (150, 330),
              (187, 326), (226, 330), (272, 322), (266, 214), (254, 196),
              (212, 182)])
    _vorm(L, jas, JAS)
    L.veelhoek(ps([(122, 196), (110, 214), (104, 322), (132, 327),
                   (134, 230)]), vul=JAS_S)
    # shirt and the opening of the coat
    _vorm(L, ps([(166, 184), (208, 184), (187, 262)]), (225, 235, 250, 255),
          1.8)
    L.lijn(ps([(187, 262), (187, 326)]), LIJN, 1.8)
    # lapels
    _vorm(L, ps([(162, 182), (150, 196), (164, 214), (187, 262)]), JAS, 1.8)
    _vorm(L, ps([(212, 182), (224, 196), (210, 214), (187, 262)]), JAS, 1.8)
    # buttons
    for by in (278, 300):
        L.cirkel(180 * s, by * s, 3.2 * s, vul=(150, 160, 180, 255),
                 rand=LIJN, dikte=1.2)
    # breast pocket with pens
    L.rechthoek((p(138, 236)[0], p(138, 228)[1], p(142, 236)[0],
                 p(142, 248)[1]), vul=(220, 40, 40, 255))
    L.rechthoek((p(145, 236)[0], p(145, 225)[1], p(149, 236)[0],
                 p(149, 248)[1]), vul=(40, 90, 220, 255))
    _vorm(L, ps([(132, 236), (160, 236), (159, 256), (133, 256)]), JAS, 1.6)

    # left arm hanging, holding a book
    _vorm(L, ps([(122, 198), (104, 220), (96, 262), (110, 292), (132, 288),
                 (124, 258), (136, 226)]), JAS)
    L.veelhoek(ps([(122, 198), (104, 220), (96, 262), (106, 284), (112, 258),
                   (120, 226)]), vul=JAS_S)
    # the book: dark red with a golden ringed planet on the cover
    boek = ps([(104, 268), (146, 262), (152, 318), (110, 324)])
    _vorm(L, boek, (150, 35, 45, 255))
    L.veelhoek(ps([(146, 262), (152, 318), (157, 316), (151, 261)]),
               vul=(235, 235, 225, 255))
    L.cirkel(131 * s, 290 * s, 7 * s, vul=(255, 205, 70, 255))
    L.lijn(tb.ellipspunten(131 * s, 290 * s, 13 * s, 4 * s, -0.35, 40),
           (255, 205, 70, 255), 1.8)
    L.cirkel(131 * s, 290 * s, 7 * s, vul=(255, 205, 70, 255))
    L.lijn(tb.ellipspunten(131 * s, 290 * s, 13 * s, 4 * s, -0.35, 20, 0,
                           math.pi), (255, 205, 70, 255), 1.8)
    # hand over the book
    _ovaal(L, 118 * s, 292 * s, 12 * s, 10 * s, HUID)

    # right arm raised, pointing up
    mouw = ps([(248, 198), (268, 214), (296, 186), (304, 140), (282, 136),
               (276, 176), (256, 196)])
    _vorm(L, mouw, JAS)
    L.veelhoek(ps([(268, 214), (296, 186), (304, 140), (297, 139),
                   (288, 182)]), vul=JAS_S)
    # cuff
    _vorm(L, ps([(280, 138), (306, 142), (307, 130), (282, 126)]), JAS_S, 1.8)
    # hand with raised index finger
    vinger = ps([(290, 106), (290, 76)]) + \
        [p(*q) for q in tb.bezier([(290, 76), (290, 66), (301, 66), (301, 76)],
                                  12)] + ps([(301, 106)])
    _vorm(L, vinger, HUID, 2.0)
    vuist = [p(*q) for q in tb.bezier([(282, 104), (281, 130), (306, 132),
                                       (307, 106)], 20)] + ps([(300, 100),
                                                              (288, 100)])
    _vorm(L, vuist, HUID, 2.2)
    L.lijn(ps([(284, 113), (293, 114)]), HUID_S, 1.6)
    L.lijn(ps([(284, 121), (294, 122)]), HUID_S, 1.6)
    # thumb folded over the fingers
    _ovaal(L, 291 * s, 109 * s, 9 * s, 4.5 * s, HUID, 1.8, hoek=-0.35)

    # neck
    _vorm(L, ps([(174, 168), (200, 168), (202, 188), (172, 188)]), HUID_S)
    # bow tie: blue with little stars
    _vorm(L, ps([(187, 190), (165, 179), (164, 201)]), (50, 95, 210, 255), 1.8)
    _vorm(L, ps([(187, 190), (209, 179), (210, 201)]), (50, 95, 210, 255), 1.8)
    _ovaal(L, 187 * s, 190 * s, 5 * s, 5 * s, (40, 75, 180, 255), 1.6)
    for sx, sy in ((171, 188), (203, 186), (174, 196), (201, 195)):
        L.cirkel(sx * s, sy * s, 1.6 * s, vul=(255, 225, 90, 255))

    # ears
    _ovaal(L, 133 * s, 130 * s, 10 * s, 15 * s, HUID)
    _ovaal(L, 241 * s, 130 * s, 10 * s, 15 * s, HUID)
    L.lijn(ps([(131, 124), (135, 132), (132, 139)]), HUID_S, 2.0)
    L.lijn(ps([(243, 124), (239, 132), (242, 139)]), HUID_S, 2.0)
    # head
    hoofd = tb.ellipspunten(187 * s, 124 * s, 53 * s, 56 * s, 0, 90)[:-1]
    _vorm(L, hoofd, HUID, 2.4)
    # shading on the right of the face
    L.veelhoek([pt for pt in tb.ellipspunten(187 * s, 124 * s, 53 * s, 56 * s,
                                             0, 40, -1.25, 1.35)] +
               [p(222, 170), p(228, 124), p(219, 76)], vul=HUID_S)
    # hair: white tufts on both sides and a few wisps on the bald crown
    for cx_, cy_, rx, ry, z in ((134, 104, 17, 22, 1), (131, 82, 15, 16, 2),
                                (240, 104, 17, 22, 3), (243, 82, 15, 16, 4)):
        _vorm(L, _wolk(cx_ * s, cy_ * s, rx * s, ry * s, 7, z), HAAR, 2.0)
    for pts in (((178, 70), (172, 58), (162, 56)),
                ((188, 69), (190, 55), (201, 50)),
                ((197, 71), (204, 62), (214, 63))):
        krul = [p(*q) for q in tb.bezier(pts, 16)]
        L.lijn(krul, LIJN, 4.4)
        L.lijn(krul, HAAR, 2.2)
    # bushy eyebrows
    for cx_ in (164, 210):
        _vorm(L, _wolk(cx_ * s, 104 * s, 15 * s, 5.5 * s, 6, cx_), HAAR, 1.6)
    # glasses
    for cx_ in (166, 208):
        L.cirkel(cx_ * s, 124 * s, 15.5 * s, vul=(255, 255, 255, 90),
                 rand=LIJN, dikte=2.6)
        # eyes with a happy sparkle
        L.ellips((p(cx_ - 4.5, 118)[0], p(cx_ - 4.5, 118)[1],
                  p(cx_ + 4.5, 130)[0], p(cx_ + 4.5, 130)[1]),
                 vul=(45, 35, 40, 255))
        L.cirkel((cx_ + 1.6) * s, 121.5 * s, 1.8 * s, vul=(255, 255, 255, 255))
        # a glint on the lens
        L.lijn(ps([(cx_ - 10, 116), (cx_ - 6, 112)]), (255, 255, 255, 200),
               1.6)
    L.lijn(ps([(181, 124), (187, 121), (193, 124)]), LIJN, 2.4)
    L.lijn(ps([(150, 122), (136, 118)]), LIJN, 2.2)
    L.lijn(ps([(224, 122), (238, 118)]), LIJN, 2.2)
    # rosy cheeks
    L.cirkel(153 * s, 150 * s, 9 * s, vul=(240, 140, 140, 90))
    L.cirkel(221 * s, 150 * s, 9 * s, vul=(240, 140, 140, 90))
    # smile: an open happy mouth
    mond = tb.bezier([(168, 160), (176, 184), (198, 184), (206, 160)], 24)
    _vorm(L, [p(*q) for q in mond] + [p(187, 163)], (150, 40, 50, 255), 2.0)
    L.veelhoek([p(*q) for q in tb.bezier([(178, 176), (184, 183), (192, 183),
                                          (197, 176)], 12)] + [p(187, 172)],
               vul=(235, 110, 110, 255))
    # moustache
    _vorm(L, _wolk(177 * s, 156 * s, 15 * s, 7 * s, 6, 11, -0.18), HAAR, 1.8)
    _vorm(L, _wolk(197 * s, 156 * s, 15 * s, 7 * s, 6, 12, 0.18), HAAR, 1.8)
    # round nose
    _ovaal(L, 187 * s, 143 * s, 10 * s, 9 * s, (240, 170, 145, 255), 2.0)
    L.cirkel(184 * s, 140 * s, 2.6 * s, vul=(255, 230, 215, 255))
    beeld = L.op(beeld)
    # fade the planet out towards the edges of the box: the picture lies
    # unframed on the black window and must show no straight edges
    arr = tb.uit_beeld(beeld)
    xx, yy = tb.rooster(w, h)
    rand = 0.09 * w
    f = np.clip(np.minimum(xx, w - xx) / rand, 0, 1) * \
        np.clip((h - yy) / (0.12 * h), 0, 1)
    f = f * f * (3 - 2 * f)
    arr *= f[:, :, None]
    return tb.naar_beeld(arr)


BEELDEN = [
    ("Beeld", "professor.jpg", 3735, 4575, professor),
]
