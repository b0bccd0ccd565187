#!/usr/bin/python3
"""The sun, the planets and their moons as lit spheres, rendered from the maps
that Debian's stellarium-data ships, and Saturn's rings drawn from the known
layout of its ring system.  Jupiter, Io, Europa and Callisto are not taken from
maps: their surfaces are computed here (jupiterkaart, iokaart, europakaart,
callistokaart), so that no picture depends on a map whose licence does not let
it be shared and changed freely."""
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
    "saturnus": "saturn.png",
    "uranus": "uranus.png",
    "neptunus": "neptune.png",
    "pluto": "pluto.png",
    "ceres": "ceres.png",
    "vesta": "vesta.png",
    "ganymedes": "ganymede.png",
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
    n = 3000
    richting = rng.normal(size=(n, 3))
    richting /= np.linalg.norm(richting, axis=1, keepdims=True)
    straal = 0.003 + 0.03 * rng.uniform(0, 1, n) ** 8
    kracht = rng.uniform(0.1, 0.6, n) * rng.uniform(0, 1, n) ** 0.5
    rij_lat = lat[:, 0]
    for r, s, k in zip(richting, straal, kracht):
        # only the rows near this crater
        b0 = math.asin(max(-1.0, min(1.0, r[2])))
        rijen = np.nonzero(np.abs(rij_lat - b0) < s * 3)[0]
        if len(rijen) == 0:
            continue
        stuk = pos[rijen[0]:rijen[-1] + 1]
        cosd = stuk @ r
        dichtbij = cosd > math.cos(s * 3)
        d = np.arccos(np.clip(cosd[dichtbij], -1, 1)) / s
        licht = k * (np.exp(-d ** 2 * 2.0) * 0.9 + 0.35 * np.exp(-((d - 1) / 0.25) ** 2))
        blok = hel[rijen[0]:rijen[-1] + 1]
        blok[dichtbij] += licht * 0.6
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


_kaarten = {}
_EIGEN = {"jupiter": jupiterkaart, "io": iokaart, "europa": europakaart, "callisto": callistokaart}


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
