#!/usr/bin/python3
"""The sun, the planets and their moons as lit spheres, rendered from the maps
that Debian's stellarium-data ships, and Saturn's rings drawn from the known
layout of its ring system."""
import math

import numpy as np
from scipy import ndimage

import ruimte_basis as rb

# map file, and how the surface is shaded: limb darkening (exponent on mu) for
# the gas planets, an atmosphere rim for planets with an atmosphere.
KAARTEN = {
    "zon": "sun.png",
    "mercurius": "mercury.png",
    "venus": "venus.png",
    "aarde": "earthmap.png",
    "maan": "moon.png",
    "mars": "mars.png",
    "jupiter": "jupiter.png",
    "saturnus": "saturn.png",
    "uranus": "uranus.png",
    "neptunus": "neptune.png",
    "pluto": "pluto.png",
    "ceres": "ceres.png",
    "vesta": "vesta.png",
    "io": "io.png",
    "europa": "europa.png",
    "ganymedes": "ganymede.png",
    "callisto": "callisto.png",
    "titan": "titan.png",
    "charon": "charon.png",
}

INSTELLING = {
    "mercurius": dict(randverdonkering=0.0, omgeving=0.02),
    "venus": dict(randverdonkering=0.25, omgeving=0.02, atmosfeer=((1.0, 0.9, 0.7), 0.25)),
    "aarde": dict(randverdonkering=0.0, omgeving=0.03, atmosfeer=((0.35, 0.6, 1.0), 0.7),
                  helderheid=1.35, textuur_gamma=0.85),
    "maan": dict(randverdonkering=0.0, omgeving=0.02),
    "mars": dict(randverdonkering=0.1, omgeving=0.02, atmosfeer=((1.0, 0.6, 0.4), 0.18)),
    "jupiter": dict(randverdonkering=0.35, omgeving=0.02),
    "saturnus": dict(randverdonkering=0.35, omgeving=0.02),
    "uranus": dict(randverdonkering=0.45, omgeving=0.03, atmosfeer=((0.6, 0.9, 1.0), 0.2)),
    "neptunus": dict(randverdonkering=0.45, omgeving=0.03, atmosfeer=((0.4, 0.6, 1.0), 0.25)),
    "pluto": dict(randverdonkering=0.0, omgeving=0.02),
}

# Equatorial diameters in km (rounded), for pictures drawn to scale.
DIAMETER_KM = {
    "zon": 1392700, "mercurius": 4879, "venus": 12104, "aarde": 12756, "maan": 3475,
    "mars": 6792, "jupiter": 142984, "saturnus": 120536, "uranus": 51118,
    "neptunus": 49528, "pluto": 2377, "ceres": 939, "vesta": 525,
}

_kaarten = {}


def kaart(naam):
    if naam not in _kaarten:
        t = rb.laad_textuur(KAARTEN[naam])
        if naam == "aarde":
            # the small map is palette based; soften its edges a little
            t = rb.vervaag(t, 0.6)
        _kaarten[naam] = t
    return _kaarten[naam]


def planeet(naam, diameter, licht=(-0.6, 0.25, 0.75), kanteling=0.0, hoek=0.0, lengte=0.0, ss=4,
            **extra):
    """A planet (or moon) as a lit sphere: RGBA float array of diameter x diameter."""
    instelling = dict(INSTELLING.get(naam, dict(omgeving=0.02)))
    instelling.update(extra)
    orient = rb.oriëntatie(kanteling, hoek, lengte)
    return rb.bol(diameter, kaart(naam), licht=licht, orient=orient, ss=ss, **instelling)


def zon(diameter, ss=4, lengte=0.0):
    """The sun: a glowing disc whose edge is darker and redder than its centre
    (limb darkening), with the granulation and spots of the stellarium map."""
    t = kaart("zon")
    lum = t.mean(axis=2)
    lum = (lum - np.percentile(lum, 2)) / (np.percentile(lum, 98) - np.percentile(lum, 2) + 1e-9)
    lum = np.clip(lum, 0, 1)
    tex = np.repeat((0.86 + 0.14 * lum)[..., None], 3, axis=2)
    bolletje = rb.bol(diameter, tex, orient=rb.oriëntatie(0, 0, lengte), ss=ss, zelflichtend=True,
                      randverdonkering=0.0)
    n = bolletje.shape[0]
    ys, xs = np.mgrid[0:n, 0:n].astype(np.float64)
    r = np.hypot(xs + 0.5 - n / 2, ys + 0.5 - n / 2) / (diameter / 2)
    mu = np.sqrt(np.clip(1 - r * r, 0, 1))
    midden = np.array([1.0, 0.9, 0.5])
    rand = np.array([0.95, 0.38, 0.02])
    k = mu ** 0.6
    kleur = rand[None, None, :] * (1 - k[..., None]) + midden[None, None, :] * k[..., None]
    helder = (0.62 + 0.38 * mu ** 0.6)[..., None]
    bolletje[..., :3] = bolletje[..., :3] * kleur * helder
    return bolletje


def zon_met_gloed(maat, midden, diameter, sterkte=0.9, ss=4):
    """The sun with a warm glow around it, as an RGB layer on black of size maat."""
    w, h = maat
    laag = np.zeros((h, w, 3))
    laag += rb.gloed(maat, midden[0], midden[1], diameter * 0.40, (1.0, 0.62, 0.18), sterkte * 0.8, 2.0, 3.5)
    laag += rb.gloed(maat, midden[0], midden[1], diameter * 0.53, (1.0, 0.85, 0.45), sterkte * 0.6, 6.0, 2.5)
    schijf = zon(diameter, ss)
    d = schijf.shape[0]
    rb.over(laag, schijf, int(round(midden[0] - d / 2)), int(round(midden[1] - d / 2)))
    return laag


# --------------------------------------------------------------------------
# Saturn's rings

def ringprofiel(r):
    """Opacity and colour of Saturn's rings at radius r (in Saturn radii)."""
    ops = np.zeros_like(r)
    kleur = np.zeros(r.shape + (3,))
    # C ring: thin and greyish
    c = (r >= 1.24) & (r < 1.527)
    ops[c] = 0.18 + 0.1 * (r[c] - 1.24) / 0.29
    kleur[c] = (0.62, 0.57, 0.5)
    # B ring: dense and bright
    b = (r >= 1.527) & (r < 1.951)
    t = (r[b] - 1.527) / 0.424
    ops[b] = 0.75 + 0.22 * np.sin(np.pi * np.clip(t * 1.1, 0, 1))
    kleur[b] = np.stack([0.93 - 0.05 * t, 0.85 - 0.06 * t, 0.70 - 0.08 * t], axis=-1)
    # Cassini division
    cd = (r >= 1.951) & (r < 2.027)
    ops[cd] = 0.08
    kleur[cd] = (0.5, 0.46, 0.4)
    # A ring with the Encke gap
    a = (r >= 2.027) & (r < 2.269)
    ops[a] = 0.62 - 0.12 * (r[a] - 2.027) / 0.242
    kleur[a] = (0.82, 0.76, 0.64)
    encke = (r >= 2.21) & (r < 2.218)
    ops[encke] = 0.1
    # fine ringlets
    golf = 1 + 0.08 * np.sin(r * 260) + 0.05 * np.sin(r * 97)
    ops = np.clip(ops * golf, 0, 1)
    return ops, kleur


def saturnus(straal, maat, midden, kanteling=27.0, hoek=0.0, licht=(-0.55, 0.3, 0.78), ss=4,
             naam="saturnus", profiel=None, lengte=20.0):
    """Saturn with its rings, RGBA float array of size maat=(w, h).

    straal: planet radius in pixels; midden: centre (x, y) in pixels;
    kanteling: how far the ring plane is opened towards the viewer (degrees);
    hoek: turn of the whole planet in the picture (degrees, anticlockwise)."""
    w, h = maat
    W, H = w * ss, h * ss
    R = straal * ss
    ys, xs = np.mgrid[0:H, 0:W].astype(np.float64)
    x = (xs + 0.5 - midden[0] * ss) / R
    y = -(ys + 0.5 - midden[1] * ss) / R
    if profiel is None:
        profiel = ringprofiel
    orient = rb.oriëntatie(kanteling, hoek, lengte)
    nr = orient @ np.array([0.0, 0.0, 1.0])
    L = np.asarray(licht, float)
    L = L / np.linalg.norm(L)

    # ring plane intersection along the line of sight
    t = -(nr[0] * x + nr[1] * y) / nr[2]
    P = np.stack([x, y, t], axis=-1)
    rr = np.linalg.norm(P, axis=-1)
    ops, rkleur = profiel(rr)
    # planet's shadow on the rings
    bq = P @ L
    disc = bq * bq - (rr * rr - 1)
    in_schaduw = (bq < 0) & (disc > 0)
    ringlicht = 0.35 + 0.65 * abs(float(nr @ L)) ** 0.35
    rkleur = rkleur * ringlicht
    rkleur[in_schaduw] *= 0.08

    # planet
    rd2 = x * x + y * y
    schijf = rd2 <= 1
    zs = np.sqrt(np.clip(1 - rd2, 0, 1))
    normaal = np.stack([x, y, zs], axis=-1)
    lichaam = normaal @ orient
    breedte = np.degrees(np.arcsin(np.clip(lichaam[..., 2], -1, 1)))
    lengte = np.degrees(np.arctan2(lichaam[..., 1], lichaam[..., 0]))
    tex = kaart(naam)
    th, tw = tex.shape[:2]
    u = (lengte + 180.0) / 360.0 * tw - 0.5
    v = (90.0 - breedte) / 180.0 * th - 0.5
    kleur = np.stack([ndimage.map_coordinates(tex[..., k], [v, u % tw], order=1, mode="wrap")
                      for k in range(3)], axis=-1)
    cos_i = normaal @ L
    rand = INSTELLING.get(naam, {}).get("randverdonkering", 0.3)
    verlicht = np.clip((cos_i + 0.06) / 1.06, 0, 1) ** 0.9 * zs ** rand
    # shadow of the rings on the planet
    s = -(normaal @ nr) / float(L @ nr)
    Q = normaal + s[..., None] * L[None, None, :]
    rq = np.linalg.norm(Q, axis=-1)
    rops, _ = profiel(rq)
    ringschaduw = np.where(s > 0, 1 - 0.85 * rops, 1.0)
    pkleur = kleur * (0.02 + 0.98 * verlicht * ringschaduw)[..., None]

    # composite (premultiplied): rings behind the planet, the planet, rings in front
    voor = t > zs
    a_v = np.where(schijf & voor, ops, 0.0)[..., None]
    buiten = (~schijf)[..., None]
    prem_rgb = np.where(buiten, rkleur * ops[..., None], pkleur * (1 - a_v) + rkleur * a_v)
    alfa = np.where(schijf, 1.0, ops)[..., None]
    prem = np.concatenate([prem_rgb, alfa], axis=-1)
    klein = rb.verklein(prem, ss)
    a = klein[..., 3:4]
    klein[..., :3] = np.where(a > 0, klein[..., :3] / np.maximum(a, 1e-6), 0)
    return klein


def ring_buitenmaat(straal, kanteling, hoek):
    """Half width and half height of Saturn's outer ring edge in pixels."""
    a = 2.3 * straal
    b = a * math.sin(math.radians(kanteling))
    th = math.radians(hoek)
    hw = math.sqrt((a * math.cos(th)) ** 2 + (b * math.sin(th)) ** 2)
    hh = math.sqrt((a * math.sin(th)) ** 2 + (b * math.cos(th)) ** 2)
    return hw, hh


def dunne_ringen(banden, kleur=(0.75, 0.72, 0.68)):
    """Profile of faint, narrow rings: banden is a list of (r0, r1, opacity)."""
    def profiel(r):
        ops = np.zeros_like(r)
        for r0, r1, o in banden:
            ops[(r >= r0) & (r < r1)] = o
        k = np.zeros(r.shape + (3,))
        k[...] = kleur
        return ops, k
    return profiel


# faint ring systems (opacity exaggerated a little so that they can be seen)
RINGEN_JUPITER = dunne_ringen([(1.72, 1.81, 0.22)], (0.8, 0.7, 0.6))
RINGEN_URANUS = dunne_ringen([(1.64, 1.66, 0.5), (1.7, 1.72, 0.5), (1.75, 1.77, 0.5), (1.96, 2.0, 0.75)],
                             (0.7, 0.75, 0.8))
RINGEN_NEPTUNUS = dunne_ringen([(1.69, 1.72, 0.35), (2.52, 2.56, 0.45)], (0.7, 0.72, 0.8))
