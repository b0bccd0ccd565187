#!/usr/bin/python3
"""The sun, the planets and their moons as lit spheres, and Saturn's rings
drawn from the known layout of its ring system.

Only the earth and the moon are rendered from maps out of Debian's
stellarium-data: NASA's Blue Marble for the earth, and the moon map that the
Stellarium team put together from public-domain USGS and Clementine data (their
sources and licences: content/CREDITS).  Every other surface is computed here
from what is known of it (the *kaart functions), so that no picture depends on
a map whose publisher or licence cannot be traced."""
import math

import numpy as np
from scipy import ndimage

import ruimte_basis as rb

# map file, and how the surface is shaded: limb darkening (exponent on mu) for
# the gas planets, an atmosphere rim for planets with an atmosphere.
KAARTEN = {
    "aarde": "earthmap.png",
    "maan": "moon.png",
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

# Jupiter's belts (dark) and zones (light) by latitude in degrees: (from, to,
# darkness 0..1).  The equatorial zone is light, the two equatorial belts are
# the darkest; towards the poles the bands grow fainter and the colour turns
# grey-brown.
JUPITER_BANDEN = (
    (7, 18, 0.95),      # north equatorial belt
    (-19, -7, 0.9),     # south equatorial belt
    (27, 33, 0.55),     # north temperate belt
    (-33, -27, 0.45),   # south temperate belt
    (37, 42, 0.35),     # north north temperate belt
    (-43, -38, 0.3),    # south south temperate belt
    (-2, 2, 0.12),      # the thin equatorial band
)


def jupiterkaart(breedte=2048):
    """Jupiter's cloud bands as an equirectangular map (north up, longitude -180
    at the left), computed here: light zones and brown belts whose edges are
    stirred by turbulence, fine streaks along the bands, white ovals, and the
    Great Red Spot at 22 degrees south in its pale hollow."""
    w, h = breedte, breedte // 2
    rng = np.random.default_rng(5)
    ys, xs = np.mgrid[0:h, 0:w].astype(np.float64)
    lat = 90.0 - (ys + 0.5) / h * 180.0
    lon = (xs + 0.5) / w * 360.0 - 180.0
    # turbulence: noise stretched along the bands, and a little across them
    def rekruis(schalen, rek, zaad):
        klein = rb.ruis((w // rek, h), np.random.default_rng(zaad), schalen=schalen)
        return rb.schaal_naar(klein[..., None], (w, h), filter=rb.Image.BICUBIC)[..., 0]
    golf = rekruis((64, 32, 16, 8), 3, 51)
    streep = rekruis((16, 8, 4, 2), 6, 52)
    fijn = rb.ruis((w, h), np.random.default_rng(53), schalen=(32, 16, 8, 4))
    lat_v = lat + (golf - 0.5) * 3.2 + np.sin(np.radians(lon) * 7 + lat * 0.4) * 0.6
    donker = np.zeros((h, w))
    for van, tot, d in JUPITER_BANDEN:
        rand = 1.3
        binnen = np.clip((lat_v - van) / rand + 0.5, 0, 1) * np.clip((tot - lat_v) / rand + 0.5, 0, 1)
        donker = np.maximum(donker, binnen * d)
    # belts are streaky, zones calmer
    donker = donker * (0.75 + 0.45 * streep) + (fijn - 0.5) * 0.12
    # festoons: dark plumes reaching from the north equatorial belt into the zone
    for i in range(14):
        l0 = -180 + i * 360 / 14 + rng.uniform(-8, 8)
        d_lon = (lon - l0 + 180) % 360 - 180
        pluim = np.exp(-((d_lon + (7 - lat) * 1.8) / 3.5) ** 2) * np.clip((lat - 1) / 6, 0, 1) * (lat < 7.5)
        donker = np.maximum(donker, pluim * 0.55)
    pool = np.clip((np.abs(lat) - 45) / 25, 0, 1)
    donker = donker * (1 - 0.5 * pool) + pool * (0.45 + 0.25 * (fijn - 0.5))
    donker = np.clip(donker, 0, 1)
    zone = np.array([0.95, 0.91, 0.82])
    gordel = np.array([0.60, 0.42, 0.30])
    poolkleur = np.array([0.62, 0.58, 0.54])
    kleur = zone[None, None, :] * (1 - donker[..., None]) + gordel[None, None, :] * donker[..., None]
    kleur = kleur * (1 - 0.6 * pool[..., None]) + poolkleur[None, None, :] * 0.6 * pool[..., None]
    # a faint yellowish cast on the equatorial zone
    ez = np.exp(-(lat / 6) ** 2)[..., None]
    kleur = kleur * (1 - 0.15 * ez) + np.array([0.98, 0.86, 0.62])[None, None, :] * 0.15 * ez
    # white ovals in the southern temperate belts
    for l0, b0, a_, b_ in ((60, -33, 7, 2.6), (110, -31, 5, 2.2), (-120, -40, 4, 1.8), (150, -41, 4, 1.7)):
        d_lon = (lon - l0 + 180) % 360 - 180
        e = (d_lon / a_) ** 2 + ((lat - b0) / b_) ** 2
        kleur = kleur * (1 - 0.8 * np.exp(-e ** 2)[..., None]) + 0.8 * np.exp(-e ** 2)[..., None] * 0.96
    # the Great Red Spot: a reddish oval (about 14 000 km by 11 000 km) in a pale hollow
    d_lon = (lon - (-20) + 180) % 360 - 180
    e = np.hypot(d_lon / 12.0, (lat + 22.0) / 6.2)
    holte = np.exp(-((e - 1.25) / 0.35) ** 2) * 0.7
    kleur = kleur * (1 - holte[..., None]) + holte[..., None] * np.array([0.96, 0.92, 0.84])
    vlek = np.clip((1.05 - e) / 0.2, 0, 1)
    hoek = np.arctan2((lat + 22.0) / 6.2, d_lon / 12.0)
    wervel = 0.94 + 0.06 * np.sin(hoek * 2 + e * 6)
    rood = np.array([0.78, 0.42, 0.28])[None, None, :] * (0.92 + 0.12 * np.clip(1 - e, 0, 1))[..., None]
    kleur = kleur * (1 - vlek[..., None]) + vlek[..., None] * rood * wervel[..., None]
    return np.clip(kleur, 0, 1)


def callistokaart(breedte=1024):
    """Callisto's surface as an equirectangular map, computed here: an old, dark
    crust saturated with craters whose fresh ejecta are bright, and the large
    ringed impact basin Valhalla."""
    w, h = breedte, breedte // 2
    rng = np.random.default_rng(7)
    ys, xs = np.mgrid[0:h, 0:w].astype(np.float64)
    lat = np.radians(90.0 - (ys + 0.5) / h * 180.0)
    lon = np.radians((xs + 0.5) / w * 360.0 - 180.0)
    pos = np.stack([np.cos(lat) * np.cos(lon), np.cos(lat) * np.sin(lon), np.sin(lat)], axis=-1)
    basis = rb.ruis((w, h), rng, schalen=(128, 64, 32, 16, 8, 4))
    hel = 0.26 + 0.12 * (basis - 0.5)
    # craters: bright rims and rays on the dark crust; many small, few large
    _kraters(hel, pos, rng, 3000, rij_lat=lat[:, 0])
    # Valhalla: a bright centre and rings around it
    val = np.array([math.cos(math.radians(14)) * math.cos(math.radians(-56)),
                    math.cos(math.radians(14)) * math.sin(math.radians(-56)), math.sin(math.radians(14))])
    d = np.degrees(np.arccos(np.clip(pos @ val, -1, 1)))
    hel += 0.22 * np.exp(-(d / 6) ** 2)
    for ring in (10, 15, 21, 28):
        hel += 0.06 * np.exp(-((d - ring) / 0.9) ** 2)
    hel = np.clip(hel, 0, 1)
    tint = np.array([0.92, 0.86, 0.78])
    return np.clip(hel[..., None] * tint[None, None, :] * 1.05, 0, 1)


def _bolpunten(breedte):
    """Latitude, longitude (radians) and unit vectors of an equirectangular map."""
    w, h = breedte, breedte // 2
    ys, xs = np.mgrid[0:h, 0:w].astype(np.float64)
    lat = np.radians(90.0 - (ys + 0.5) / h * 180.0)
    lon = np.radians((xs + 0.5) / w * 360.0 - 180.0)
    pos = np.stack([np.cos(lat) * np.cos(lon), np.cos(lat) * np.sin(lon), np.sin(lat)], axis=-1)
    return lat, lon, pos


def _vlekken(pos, rng, aantal, straal, kracht):
    """Sum of soft round spots at random places on the sphere (values 0..)."""
    uit = np.zeros(pos.shape[:2])
    richting = rng.normal(size=(aantal, 3))
    richting /= np.linalg.norm(richting, axis=1, keepdims=True)
    for r in richting:
        s = straal * rng.uniform(0.4, 1.6)
        d = np.arccos(np.clip(pos @ r, -1, 1)) / s
        uit += kracht * rng.uniform(0.4, 1.0) * np.exp(-d * d)
    return uit


def iokaart(breedte=512):
    """Io's surface, computed here: sulphur yellow and orange, pale frost
    patches, dark volcanic spots and reddish-brown polar regions."""
    w, h = breedte, breedte // 2
    rng = np.random.default_rng(11)
    lat, lon, pos = _bolpunten(breedte)
    ruw = rb.ruis((w, h), rng, schalen=(64, 32, 16, 8))
    geel = np.array([0.92, 0.82, 0.42])
    oranje = np.array([0.85, 0.58, 0.28])
    kleur = geel[None, None, :] * (1 - ruw[..., None]) + oranje[None, None, :] * ruw[..., None]
    wit = np.clip(_vlekken(pos, rng, 40, 0.18, 0.8), 0, 1)
    kleur = kleur * (1 - 0.6 * wit[..., None]) + 0.6 * wit[..., None] * np.array([0.95, 0.93, 0.85])
    pool = np.clip((np.abs(np.degrees(lat)) - 45) / 30, 0, 1)[..., None]
    kleur = kleur * (1 - 0.6 * pool) + 0.6 * pool * np.array([0.55, 0.38, 0.25])
    vulkaan = np.clip(_vlekken(pos, rng, 60, 0.035, 1.2), 0, 1)[..., None]
    kleur = kleur * (1 - 0.8 * vulkaan) + 0.8 * vulkaan * np.array([0.25, 0.12, 0.06])
    return np.clip(kleur, 0, 1)


def europakaart(breedte=512):
    """Europa's icy surface, computed here: pale cream ice crossed by long
    brownish cracks, with darker mottled patches."""
    w, h = breedte, breedte // 2
    rng = np.random.default_rng(12)
    lat, lon, pos = _bolpunten(breedte)
    ruw = rb.ruis((w, h), rng, schalen=(64, 32, 16))
    kleur = np.array([0.93, 0.90, 0.84])[None, None, :] * (0.9 + 0.1 * ruw[..., None])
    vlek = np.clip(_vlekken(pos, rng, 25, 0.25, 0.7) * (ruw > 0.45), 0, 1)[..., None]
    kleur = kleur * (1 - 0.35 * vlek) + 0.35 * vlek * np.array([0.62, 0.48, 0.36])
    # cracks: pieces of great circles
    scheur = np.zeros((h, w))
    for _ in range(45):
        n = rng.normal(size=3)
        n /= np.linalg.norm(n)
        afstand = np.abs(pos @ n)
        midden = rng.normal(size=3)
        midden -= (midden @ n) * n
        midden /= np.linalg.norm(midden)
        stuk = np.clip(pos @ midden - math.cos(rng.uniform(0.4, 1.2)), 0, None) > 0
        scheur = np.maximum(scheur, np.exp(-(afstand / 0.006) ** 2) * stuk * rng.uniform(0.5, 1.0))
    kleur = kleur * (1 - 0.6 * scheur[..., None]) + 0.6 * scheur[..., None] * np.array([0.55, 0.35, 0.22])
    return np.clip(kleur, 0, 1)


# --------------------------------------------------------------------------
# Further computed surfaces.  Each is an equirectangular map (north up,
# longitude -180 at the left) with values 0..1; the seeds are fixed.

def _ruis(maat, rng, schalen=(64, 32, 16, 8, 4)):
    """Value noise like rb.ruis, but its right edge runs on into its left edge,
    so that a map made from it shows no seam on the globe."""
    w, h = maat
    k = max(2, w // 8)
    n = rb.ruis((w + k, h), rng, schalen=schalen)
    uit = n[:, :w].copy()
    t = np.linspace(0.0, 1.0, k)[None, :]
    uit[:, :k] = n[:, w:w + k] * (1 - t) + n[:, :k] * t
    return uit


def _zonder_polen(ruis, lat):
    """Noise of a map, faded to its mean towards the poles, where the rows of
    an equirectangular map shrink to a point and the noise would show as
    streaks running out from the pole."""
    afname = np.clip(np.cos(lat) * 2.5, 0, 1)
    return 0.5 + (ruis - 0.5) * afname


def _kraters(hel, pos, rng, aantal, klein=0.003, groot=0.03, kracht=(0.1, 0.6), donker=0.0, rij_lat=None):
    """Adds craters to a brightness map in place: a bright rim and, with
    donker, a darker floor; many small, few large.  rij_lat: the latitude of
    each row (radians), when the caller has it."""
    lat = np.arcsin(np.clip(pos[:, 0, 2], -1, 1)) if rij_lat is None else rij_lat
    richting = rng.normal(size=(aantal, 3))
    richting /= np.linalg.norm(richting, axis=1, keepdims=True)
    straal = klein + groot * rng.uniform(0, 1, aantal) ** 8
    sterkte = rng.uniform(*kracht, aantal) * rng.uniform(0, 1, aantal) ** 0.5
    for r, st, k in zip(richting, straal, sterkte):
        b0 = math.asin(max(-1.0, min(1.0, r[2])))
        rijen = np.nonzero(np.abs(lat - b0) < st * 3)[0]
        if len(rijen) == 0:
            continue
        stuk = pos[rijen[0]:rijen[-1] + 1]
        cosd = stuk @ r
        dichtbij = cosd > math.cos(st * 3)
        d = np.arccos(np.clip(cosd[dichtbij], -1, 1)) / st
        licht = k * (np.exp(-d ** 2 * 2.0) * (0.9 - 1.6 * donker) + 0.35 * np.exp(-((d - 1) / 0.25) ** 2))
        blok = hel[rijen[0]:rijen[-1] + 1]
        blok[dichtbij] += licht * 0.6


def _kleur(hel, tint):
    return np.clip(hel[..., None] * np.asarray(tint)[None, None, :], 0, 1)


def _lengteverschil(lon_graden, l0):
    return (lon_graden - l0 + 180) % 360 - 180


def zonkaart(breedte=1024):
    """The sun's surface: fine granulation and a few dark sunspots with their
    paler penumbra (only the brightness is used)."""
    w, h = breedte, breedte // 2
    rng = np.random.default_rng(21)
    lat, lon, pos = _bolpunten(breedte)
    korrel = _ruis((w, h), rng, schalen=(8, 4, 2))
    hel = 0.8 + 0.2 * korrel
    for l0, b0, r in ((-40, 14, 3.0), (25, -18, 2.2), (70, 10, 1.6)):
        d = np.hypot(_lengteverschil(np.degrees(lon), l0) * np.cos(lat), np.degrees(lat) - b0) / r
        hel *= 1 - 0.55 * np.exp(-(d / 1.8) ** 4) - 0.35 * np.exp(-(d / 0.9) ** 4)
    return np.repeat(np.clip(hel, 0, 1)[..., None], 3, axis=2)


def mercuriuskaart(breedte=1024):
    """Mercury: grey-brown rock saturated with craters, fresh ones with bright
    rays, and the smooth plain of the Caloris basin."""
    w, h = breedte, breedte // 2
    rng = np.random.default_rng(22)
    lat, lon, pos = _bolpunten(breedte)
    hel = 0.42 + 0.14 * (_ruis((w, h), rng, schalen=(128, 64, 32, 16, 8, 4)) - 0.5)
    calo = np.array([math.cos(math.radians(31)) * math.cos(math.radians(-170)),
                     math.cos(math.radians(31)) * math.sin(math.radians(-170)), math.sin(math.radians(31))])
    d = np.degrees(np.arccos(np.clip(pos @ calo, -1, 1)))
    hel += 0.06 * np.exp(-(d / 28) ** 6) + 0.05 * np.exp(-((d - 30) / 2.0) ** 2)
    _kraters(hel, pos, rng, 2600, kracht=(0.1, 0.7))
    return _kleur(hel, (0.95, 0.90, 0.84))


def venuskaart(breedte=1024):
    """Venus's cloud tops: pale yellow-white, with faint streaks that the fast
    winds draw along the equator and a sideways V."""
    w, h = breedte, breedte // 2
    rng = np.random.default_rng(23)
    lat, lon, pos = _bolpunten(breedte)
    b = np.degrees(lat)
    klein = _ruis((w // 4, h), rng, schalen=(32, 16, 8, 4))
    streep = rb.schaal_naar(klein[..., None], (w, h), filter=rb.Image.BICUBIC)[..., 0]
    v = np.abs(b) * 1.2 - (np.degrees(lon) % 120) * 0.5
    hel = 0.86 + 0.07 * (streep - 0.5) - 0.05 * np.exp(-((v % 60 - 30) / 8) ** 2) * (np.abs(b) < 45)
    hel -= 0.06 * np.clip((np.abs(b) - 55) / 30, 0, 1)
    kleur = _kleur(hel, (1.0, 0.94, 0.78))
    return kleur


def marskaart(breedte=1024):
    """Mars: rusty orange deserts, the dark patches that telescopes show (most
    of them south of the equator, one wedge like Syrtis Major reaching north),
    the long canyon of Valles Marineris and white polar caps, the southern one
    smaller."""
    w, h = breedte, breedte // 2
    rng = np.random.default_rng(24)
    lat, lon, pos = _bolpunten(breedte)
    b, l = np.degrees(lat), np.degrees(lon)
    grof = _ruis((w, h), rng, schalen=(256, 128, 64, 32))
    fijn = _ruis((w, h), rng, schalen=(16, 8, 4))
    donker = np.clip((grof - 0.42) / 0.16, 0, 1) * np.exp(-((b + 12) / 30) ** 2)
    # a wedge of dark ground reaching north (like Syrtis Major)
    wig = np.exp(-((_lengteverschil(l, 70) + (b - 5) * 0.5) / 9) ** 2) * np.clip((25 - b) / 20, 0, 1) * (b > -30)
    donker = np.clip(donker + 0.8 * wig, 0, 1)
    hel = 0.68 + 0.08 * (fijn - 0.5)
    kleur = _kleur(hel, (1.0, 0.60, 0.38))
    kleur = kleur * (1 - 0.6 * donker[..., None]) + 0.6 * donker[..., None] * np.array([0.36, 0.25, 0.19])
    # Valles Marineris: a dark scar just south of the equator
    kloof = np.exp(-((b + 8 + 0.08 * _lengteverschil(l, -70)) / 1.6) ** 2) * np.exp(-(_lengteverschil(l, -70) / 22) ** 4)
    kleur *= (1 - 0.22 * kloof)[..., None]
    for grens, zacht in ((78, 2.5), (-83, 2.0)):
        kap = np.clip(((b - grens) if grens > 0 else (grens - b)) / zacht + 0.5, 0, 1)
        kleur = kleur * (1 - kap[..., None]) + kap[..., None] * 0.95
    return np.clip(kleur, 0, 1)


def _banden(breedte, banden, zone, gordel, zaad, golf=2.0):
    """A planet of cloud bands (from, to, darkness) with softly stirred edges."""
    w, h = breedte, breedte // 2
    rng = np.random.default_rng(zaad)
    lat, lon, pos = _bolpunten(breedte)
    b = np.degrees(lat)
    klein = _ruis((w // 3, h), rng, schalen=(64, 32, 16, 8))
    roer = rb.schaal_naar(klein[..., None], (w, h), filter=rb.Image.BICUBIC)[..., 0]
    b_v = b + (roer - 0.5) * golf
    donker = np.zeros((h, w))
    for van, tot, d in banden:
        binnen = np.clip((b_v - van) / 1.5 + 0.5, 0, 1) * np.clip((tot - b_v) / 1.5 + 0.5, 0, 1)
        donker = np.maximum(donker, binnen * d)
    donker = np.clip(donker * (0.85 + 0.3 * roer), 0, 1)[..., None]
    return np.asarray(zone)[None, None, :] * (1 - donker) + np.asarray(gordel)[None, None, :] * donker, b, lon


def saturnuskaart(breedte=1024):
    """Saturn's calm, pale gold bands, darker and greyer towards the poles."""
    banden = ((5, 20, 0.55), (-20, -5, 0.5), (28, 38, 0.4), (-38, -28, 0.35), (48, 56, 0.3), (-56, -48, 0.25))
    kleur, b, _ = _banden(breedte, banden, (0.94, 0.86, 0.66), (0.78, 0.64, 0.44), 25)
    pool = np.clip((np.abs(b) - 60) / 25, 0, 1)[..., None]
    return np.clip(kleur * (1 - 0.5 * pool) + 0.5 * pool * np.array([0.62, 0.62, 0.60]), 0, 1)


def uranuskaart(breedte=512):
    """Uranus: pale blue-green, with bands so faint they hardly show."""
    banden = ((-30, -10, 0.25), (10, 30, 0.2))
    kleur, _, _ = _banden(breedte, banden, (0.70, 0.90, 0.93), (0.60, 0.82, 0.88), 26, golf=1.0)
    return kleur


def neptunuskaart(breedte=512):
    """Neptune: deep blue with darker bands, a great dark spot and a few
    bright streaks of high cloud."""
    banden = ((-50, -40, 0.5), (-25, -15, 0.35), (20, 35, 0.4))
    kleur, b, lon = _banden(breedte, banden, (0.33, 0.52, 0.90), (0.20, 0.33, 0.70), 27, golf=2.5)
    l = np.degrees(lon)
    vlek = np.exp(-((_lengteverschil(l, 30) / 10) ** 2 + ((b + 20) / 5) ** 2))[..., None]
    kleur = kleur * (1 - 0.55 * vlek) + 0.55 * vlek * np.array([0.12, 0.18, 0.45])
    for l0, b0, lang in ((42, -27, 12), (-80, 30, 20), (150, -45, 16)):
        wolk = np.exp(-((_lengteverschil(l, l0) / lang) ** 2 + ((b - b0) / 1.6) ** 2))[..., None]
        kleur = kleur * (1 - 0.7 * wolk) + 0.7 * wolk * 0.95
    return np.clip(kleur, 0, 1)


def plutokaart(breedte=512):
    """Pluto as New Horizons showed it: beige and pale orange ground, the
    bright heart-shaped plain of nitrogen ice (Tombaugh Regio) and the long
    dark, reddish region west of it near the equator (Cthulhu)."""
    w, h = breedte, breedte // 2
    rng = np.random.default_rng(28)
    lat, lon, pos = _bolpunten(breedte)
    b, l = np.degrees(lat), np.degrees(lon)
    ruw = _ruis((w, h), rng, schalen=(64, 32, 16, 8))
    kleur = _kleur(0.78 + 0.12 * (ruw - 0.5), (0.95, 0.80, 0.64))
    hart = np.zeros((h, w))
    for l0, b0, rl, rb_ in ((-3, 16, 14, 18), (12, 9, 15, 16)):   # the two lobes of the heart
        e = (_lengteverschil(l, l0) / rl) ** 2 + ((b - b0) / rb_) ** 2 + 0.5 * (ruw - 0.5)
        hart = np.maximum(hart, np.clip((1.0 - e) / 0.7, 0, 1))
    kleur = kleur * (1 - 0.75 * hart[..., None]) + 0.75 * hart[..., None] * np.array([0.96, 0.93, 0.88])
    e = (_lengteverschil(l, -75) / 50) ** 2 + ((b + 2) / 13) ** 2 + 0.8 * (ruw - 0.5)
    cthulhu = np.clip((1.0 - e) / 0.5, 0, 1)[..., None]
    kleur = kleur * (1 - 0.7 * cthulhu) + 0.7 * cthulhu * np.array([0.32, 0.18, 0.12])
    pool = np.clip((b - 55) / 25, 0, 1)[..., None]
    return np.clip(kleur * (1 - 0.35 * pool) + 0.35 * pool * np.array([0.55, 0.42, 0.35]), 0, 1)


def cereskaart(breedte=512):
    """Ceres: dark grey ground full of craters, with the bright salt spots of
    the crater Occator."""
    w, h = breedte, breedte // 2
    rng = np.random.default_rng(29)
    lat, lon, pos = _bolpunten(breedte)
    hel = 0.34 + 0.08 * (_ruis((w, h), rng, schalen=(64, 32, 16, 8, 4)) - 0.5)
    _kraters(hel, pos, rng, 900, klein=0.006, groot=0.05, kracht=(0.05, 0.3))
    occ = np.array([math.cos(math.radians(20)) * math.cos(math.radians(-120)),
                    math.cos(math.radians(20)) * math.sin(math.radians(-120)), math.sin(math.radians(20))])
    d = np.degrees(np.arccos(np.clip(pos @ occ, -1, 1)))
    hel += 0.6 * np.exp(-(d / 1.2) ** 2) + 0.3 * np.exp(-((d - 2.5) / 0.8) ** 2)
    return _kleur(hel, (0.98, 0.97, 0.95))


def vestakaart(breedte=512):
    """Vesta: grey-brown rock with craters, darker and lighter patches, and
    round the south pole the rim of the giant impact basin Rheasilvia."""
    w, h = breedte, breedte // 2
    rng = np.random.default_rng(30)
    lat, lon, pos = _bolpunten(breedte)
    b = np.degrees(lat)
    hel = 0.46 + 0.22 * (_zonder_polen(_ruis((w, h), rng, schalen=(128, 64, 32, 16, 8, 4)), lat) - 0.5)
    hel += 0.10 * np.exp(-((b + 52) / 4) ** 2) - 0.06 * np.clip((-60 - b) / 20, 0, 1)
    _kraters(hel, pos, rng, 2200, klein=0.006, groot=0.06, kracht=(0.1, 0.5), donker=0.45)
    return _kleur(hel, (0.88, 0.86, 0.82))


def ganymedeskaart(breedte=512):
    """Ganymede: old, dark regions scarred by craters beside younger, brighter
    ground crossed by grooves, and fresh craters with bright rays."""
    w, h = breedte, breedte // 2
    rng = np.random.default_rng(31)
    lat, lon, pos = _bolpunten(breedte)
    grof = _ruis((w, h), rng, schalen=(256, 128, 64))
    donker = np.clip((grof - 0.55) / 0.08, 0, 1)
    klein = _ruis((w // 6, h), rng, schalen=(16, 8, 4))
    groef = rb.schaal_naar(klein[..., None], (w, h), filter=rb.Image.BICUBIC)[..., 0]
    hel = (0.62 + 0.08 * (groef - 0.5)) * (1 - donker) + 0.36 * donker
    _kraters(hel, pos, rng, 700, klein=0.004, groot=0.03, kracht=(0.1, 0.6))
    return _kleur(hel, (0.95, 0.90, 0.84))


def _kleine_kaart(zaad, basis, tint):
    """Rough grey rock with craters, for the shape models of small bodies."""
    def maak(breedte=512):
        w, h = breedte, breedte // 2
        rng = np.random.default_rng(zaad)
        lat, lon, pos = _bolpunten(breedte)
        hel = basis + 0.12 * (_zonder_polen(_ruis((w, h), rng, schalen=(64, 32, 16, 8, 4, 2)), lat) - 0.5)
        _kraters(hel, pos, rng, 500, klein=0.01, groot=0.08, kracht=(0.05, 0.3), donker=0.4)
        return _kleur(hel, tint)
    return maak


_kaarten = {}
_EIGEN = {"jupiter": jupiterkaart, "io": iokaart, "europa": europakaart, "callisto": callistokaart,
          "zon": zonkaart, "mercurius": mercuriuskaart, "venus": venuskaart, "mars": marskaart,
          "saturnus": saturnuskaart, "uranus": uranuskaart, "neptunus": neptunuskaart,
          "pluto": plutokaart, "ceres": cereskaart, "vesta": vestakaart, "ganymedes": ganymedeskaart,
          "ida": _kleine_kaart(32, 0.46, (0.95, 0.90, 0.82)),
          "gaspra": _kleine_kaart(33, 0.50, (1.0, 0.90, 0.78))}


def kaart(naam):
    if naam not in _kaarten:
        if naam in _EIGEN:
            _kaarten[naam] = _EIGEN[naam]()
            return _kaarten[naam]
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
    (limb darkening), with granulation and sunspots (zonkaart)."""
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
