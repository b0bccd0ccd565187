#!/usr/bin/python3
"""Makes the intro's animated star field, content/Beeld2/sterren01.gif.

A calm night sky on black: a faint Milky Way band, a few thousand stars of
different brightness and colour that drift very slowly (near stars a little
more than far ones, on a closed loop so the animation repeats without a jump),
some of them twinkling, and one shooting star during the cycle.

The GIF is written by our own GIF89a writer and LZW encoder, shaped for the way
the intro screen plays it:

- The intro cuts the file at every occurrence of the bytes 00 21 F9 (a block
  terminator followed by a Graphic Control Extension).  The file holds that
  sequence exactly once per frame, in front of each frame's GCE, and nowhere
  else; an accidental occurrence in the colour table or the compressed data is
  removed by nudging a palette entry or by restarting the LZW table a little
  earlier (an extra clear code), after which the bytes are checked again.
- Each GCE is followed directly by its Image Descriptor: the intro reads the
  delay at bytes 3-4 and the image position at bytes 8-11 behind the GCE label.
- Each frame is decoded on its own into a canvas of the logical screen
  (801 x 559, background = colour 0 = black) and that canvas is then shown
  moved by the frame's image position.  A frame placed at (x, y) therefore
  shows its image at (2x, 2y) on screen; its picture is cut from the screen
  picture at (2x, 2y), so that every frame shows the stars at the same places.
  Such a frame leaves a black band of up to 8 pixels at the left and top.
  The sky is black there in every frame (stars start further in and the
  Milky Way fades in), so the band is never noticed.

After writing, the file is parsed again, split the way the intro splits it,
every piece is decoded with Pillow, composed as the screen shows it and
compared with the picture that was meant; a contact sheet of all composed
frames goes to /tmp/sterren01_overzicht.png.

    /usr/bin/python3 tools/intro/maak_intro.py [doelbestand]
"""

import io
import math
import os
import sys

import numpy as np
from PIL import Image, ImageDraw

HIER = os.path.dirname(os.path.abspath(__file__))
STANDAARD_DOEL = os.path.normpath(
    os.path.join(HIER, "..", "..", "content", "Beeld2", "sterren01.gif"))
OVERZICHT = "/tmp/sterren01_overzicht.png"

BREEDTE, HOOGTE = 801, 559      # logical screen = the intro's picture box in pixels
ZAAD = 1610                     # every random choice comes from this seed
RAND = 14                       # left/top margin: no stars, and the outer RAND - 4 pixels black in
                                # every frame (a moved frame leaves up to 2 x 4 pixels black there)
MARKER = b"\x00\x21\xf9"

# The cycle: (delay in hundredths of a second, image position) per frame.
# Frame 1 is always the full picture at 0,0.  Half of the later frames are
# sub-images at a small offset; the shooting star crosses frames 9 to 14,
# which run a little faster.
METEOOR_FRAMES = range(8, 14)   # 0-based frame indexes
_POSITIES = {1: (2, 1), 3: (1, 2), 5: (3, 1), 7: (1, 1), 9: (2, 3), 11: (4, 2),
             13: (1, 3), 15: (3, 3), 17: (2, 2), 19: (4, 1), 21: (1, 4), 23: (3, 2)}
AANTAL_FRAMES = 24
PLAN = []
for _i in range(AANTAL_FRAMES):
    _wacht = 14 if _i == 0 else (10 if _i in METEOOR_FRAMES else 12)
    PLAN.append((_wacht, _POSITIES.get(_i, (0, 0))))


# --------------------------------------------------------------------------
# Small helpers

def erf(x):
    """Error function (Abramowitz and Stegun 7.1.26, error below 2e-7)."""
    s = np.sign(x)
    a = np.abs(x)
    t = 1.0 / (1.0 + 0.3275911 * a)
    y = 1.0 - (((((1.061405429 * t - 1.453152027) * t) + 1.421413741) * t - 0.284496736) * t
               + 0.254829592) * t * np.exp(-a * a)
    return s * y


def gladstap(a, b, x):
    t = np.clip((x - a) / (b - a), 0.0, 1.0)
    return t * t * (3 - 2 * t)


def van_srgb(s):
    s = np.clip(s, 0.0, 1.0)
    return np.where(s <= 0.04045, s / 12.92, np.power((s + 0.055) / 1.055, 2.4))


def naar_srgb(lin):
    lin = np.clip(lin, 0.0, 1.0)
    return np.where(lin <= 0.0031308, 12.92 * lin, 1.055 * np.power(lin, 1 / 2.4) - 0.055)


def toon(lin):
    """Gentle tone curve: cores of bright stars go white, faint light stays linear."""
    return 1 - np.exp(-lin * 1.15)


def ruis(rng, hoogte, breedte, cel):
    """Smooth value noise in 0..1: a random grid of cel pixels, bicubically enlarged."""
    gh, gb = hoogte // cel + 3, breedte // cel + 3
    rooster = rng.random((gh, gb)).astype(np.float32)
    groot = Image.fromarray(rooster, mode="F").resize((gb * cel, gh * cel), Image.BICUBIC)
    a = np.asarray(groot)
    return a[cel:cel + hoogte, cel:cel + breedte]


def fbm(rng, hoogte, breedte, cellen, verval=0.55):
    som = np.zeros((hoogte, breedte), np.float32)
    gewicht, totaal = 1.0, 0.0
    for cel in cellen:
        som += gewicht * ruis(rng, hoogte, breedte, cel)
        totaal += gewicht
        gewicht *= verval
    som /= totaal
    # stretch to use the full range
    lo, hi = np.percentile(som, 1), np.percentile(som, 99)
    return np.clip((som - lo) / (hi - lo), 0, 1)


# --------------------------------------------------------------------------
# The sky

# Star colours (linear RGB, brightest channel 1) from hot to cool, with how
# often each occurs: blue-white, white, yellowish, orange and a few reddish.
KLEUREN = np.array([
    (0.66, 0.78, 1.00),   # blue-white (B)
    (0.82, 0.89, 1.00),   # white with a touch of blue (A)
    (1.00, 0.98, 0.95),   # white (F)
    (1.00, 0.91, 0.74),   # yellowish (G)
    (1.00, 0.78, 0.52),   # orange (K)
    (1.00, 0.62, 0.42),   # reddish (M)
])
KANS = np.array([0.10, 0.22, 0.25, 0.20, 0.16, 0.07])

ZWAKSTE = 0.07          # flux of the faintest stars (linear light x pixels)
GLANS_MAX = 0.045       # linear brightness of the brightest Milky Way glow
GLANS_STAPPEN = 20


class Hemel:
    """The star catalogue, the Milky Way glow and the shooting star."""

    def __init__(self):
        rng = np.random.default_rng(ZAAD)
        self.melkweg, self.band = self._melkweg(rng)
        self._sterren(rng)

    # The Milky Way: a band from the bottom edge up to the right edge, mottled
    # with star clouds and split by a dark dust lane.
    def _melkweg(self, rng):
        yy, xx = np.mgrid[0:HOOGTE, 0:BREEDTE].astype(np.float32)
        p0 = np.array([40.0, 700.0])
        p1 = np.array([900.0, 40.0])
        richting = (p1 - p0) / np.linalg.norm(p1 - p0)
        normaal = np.array([-richting[1], richting[0]])
        langs = (xx - p0[0]) * richting[0] + (yy - p0[1]) * richting[1]
        dwars = (xx - p0[0]) * normaal[0] + (yy - p0[1]) * normaal[1]
        dwars = dwars - 22 * np.sin(langs / 260.0 + 0.8)

        wolk = fbm(rng, HOOGTE, BREEDTE, [120, 60, 30, 15])
        stof = fbm(rng, HOOGTE, BREEDTE, [90, 45, 22])

        kern = np.exp(-(dwars / 62.0) ** 2)
        waas = np.exp(-(dwars / 150.0) ** 2)
        langs_n = langs / np.linalg.norm(p1 - p0)
        verloop = 0.55 + 0.45 * np.exp(-((langs_n - 0.48) / 0.30) ** 2)
        band = (0.75 * kern + 0.25 * waas) * verloop

        helder = band * (0.30 + 1.25 * wolk ** 1.6)
        baan = np.exp(-((dwars - 10 - 26 * (stof - 0.5)) / (13 + 10 * stof)) ** 2)
        helder *= 1.0 - 0.72 * baan * gladstap(0.15, 0.55, langs_n) * (0.55 + 0.45 * stof)
        # fade out towards the left and top edges (the strip without stars)
        helder *= gladstap(RAND - 4, RAND + 16, xx) * gladstap(RAND - 4, RAND + 16, yy)
        helder = np.clip(helder / np.percentile(helder, 99.9), 0, 1)
        helder = np.clip((helder - 0.10) / 0.90, 0, 1) ** 1.15     # dark sky beside the band

        # The glow takes a few even steps of screen brightness, each with its
        # own tint (bluish at the faint edges, warm in the bright middle).
        # Few steps of a smooth glow keep the frames small; at this faintness
        # the steps are too small to see.
        stappen = GLANS_STAPPEN
        top = naar_srgb(np.float64(GLANS_MAX))
        niveau = np.round(naar_srgb(GLANS_MAX * helder) / top * stappen).astype(int)
        warm = np.array([1.00, 0.88, 0.72])
        koel = np.array([0.60, 0.70, 1.00])
        self.glanskleuren = np.zeros((stappen + 1, 3))
        for q in range(1, stappen + 1):
            meng = (q / stappen) ** 1.3
            kleur = koel * (1 - meng) + warm * meng
            kleur /= kleur @ np.array([0.2126, 0.7152, 0.0722])
            self.glanskleuren[q] = van_srgb(q / stappen * top) * kleur
        return self.glanskleuren[niveau].astype(np.float32), band

    def _sterren(self, rng):
        def magnituden(n, m0, m1, helling=0.34):
            u = rng.random(n)
            a, b = 10 ** (helling * m0), 10 ** (helling * m1)
            return np.log10(a + u * (b - a)) / helling

        # stars all over the sky
        n1 = 1700
        x1 = rng.uniform(RAND + 4, BREEDTE + 1, n1)
        y1 = rng.uniform(RAND + 2, HOOGTE + 1, n1)
        m1 = magnituden(n1, 0.4, 7.5, 0.31)

        # many faint stars crowding in the Milky Way
        n2 = 1100
        xs, ys = [], []
        while len(xs) < n2:
            x = rng.uniform(RAND + 4, BREEDTE + 1, 4000)
            y = rng.uniform(RAND + 2, HOOGTE + 1, 4000)
            kans = self.band[np.clip(y.astype(int), 0, HOOGTE - 1), np.clip(x.astype(int), 0, BREEDTE - 1)]
            houd = rng.random(4000) < kans
            xs.extend(x[houd])
            ys.extend(y[houd])
        x2, y2 = np.array(xs[:n2]), np.array(ys[:n2])
        m2 = magnituden(n2, 5.6, 8.2, 0.25)

        self.x = np.concatenate([x1, x2])
        self.y = np.concatenate([y1, y2])
        self.mag = np.concatenate([m1, m2])
        # stars with a halo keep clear of the left and top edges
        helder = self.mag < 4.2
        self.x[helder] = np.maximum(self.x[helder], RAND + 24)
        self.y[helder] = np.maximum(self.y[helder], RAND + 24)
        n = len(self.x)
        self.flux = ZWAKSTE * 10 ** (-0.4 * (self.mag - 7.5))
        soort = rng.choice(len(KLEUREN), size=n, p=KANS)
        # the faintest stars look almost white to the eye
        verzadiging = np.clip((8.0 - self.mag) / 4.0, 0.35, 1.0)[:, None]
        self.kleur = 1 - verzadiging * (1 - KLEUREN[soort])

        # depth: near stars drift a little more; brighter stars are more often near
        nabij = rng.random(n) ** 1.4 * 0.8 + np.clip((6.0 - self.mag) / 6.0, 0, 1) * 0.6
        self.drift = 0.35 + 1.25 * np.clip(nabij, 0, 1)

        # twinkling: a third of the brighter stars and some fainter ones, on
        # whole periods of the cycle so that the loop closes
        twinkel = ((self.mag < 5.5) & (rng.random(n) < 0.36)) | \
                  ((self.mag >= 5.5) & (self.mag < 6.8) & (rng.random(n) < 0.14))
        self.twinkel = np.where(twinkel, rng.uniform(0.30, 0.62, n), 0.0)
        self.k1 = rng.integers(1, 4, n)
        self.k2 = rng.integers(4, 8, n)
        self.f1 = rng.uniform(0, 2 * math.pi, n)
        self.f2 = rng.uniform(0, 2 * math.pi, n)

    # ------------------------------------------------------------------
    def verschuiving(self, t):
        """Drift of the nearest layer at phase t (0..1): a slow closed loop."""
        hoek = 2 * math.pi * t
        return 1.7 * math.cos(hoek), 1.0 * math.sin(hoek)

    def render(self, frame):
        """Linear RGB picture of the sky as the screen shows it in one frame."""
        t = frame / AANTAL_FRAMES
        beeld = self.melkweg.copy()
        dx, dy = self.verschuiving(t)
        hoek = 2 * math.pi * t
        factor = 1 + self.twinkel * (0.65 * np.sin(self.k1 * hoek + self.f1)
                                     + 0.35 * np.sin(self.k2 * hoek + self.f2))
        factor = np.clip(factor, 0.25, 1.8)
        for i in np.argsort(-self.mag):
            px = self.x[i] + dx * self.drift[i]
            py = self.y[i] + dy * self.drift[i]
            self._ster(beeld, px, py, self.flux[i] * factor[i], self.kleur[i], self.mag[i])
        if frame in METEOOR_FRAMES:
            self._meteoor(beeld, frame - METEOOR_FRAMES.start)
        return toon(beeld)

    @staticmethod
    def _vlek(beeld, px, py, sigma, gewicht, kleur, straal):
        """Adds a pixel-integrated Gaussian spot."""
        x0, x1 = max(int(px - straal), 0), min(int(px + straal) + 2, BREEDTE)
        y0, y1 = max(int(py - straal), 0), min(int(py + straal) + 2, HOOGTE)
        if x0 >= x1 or y0 >= y1:
            return
        s = sigma * math.sqrt(2)
        xs = np.arange(x0, x1 + 1, dtype=np.float64)
        ys = np.arange(y0, y1 + 1, dtype=np.float64)
        gx = np.diff(erf((xs - px) / s)) / 2
        gy = np.diff(erf((ys - py) / s)) / 2
        beeld[y0:y1, x0:x1] += (gewicht * np.outer(gy, gx))[..., None] * kleur

    def _ster(self, beeld, px, py, flux, kleur, mag):
        self._vlek(beeld, px, py, 0.5, flux, kleur, 3)
        if mag < 4.2:
            self._vlek(beeld, px, py, 1.5, flux * 0.07, kleur, 6)
        if mag < 2.6:
            self._vlek(beeld, px, py, 4.0, flux * 0.022, kleur, 14)
        if mag < 1.3:
            # four faint rays for the very brightest stars
            lengte = 3.5 + 2.5 * (1.3 - mag)
            for ux, uy in ((1, 0), (0, 1)):
                for s in np.arange(-4 * lengte, 4 * lengte + 0.01, 0.5):
                    w = math.exp(-abs(s) / lengte) * flux * 0.010
                    self._vlek(beeld, px + ux * s, py + uy * s, 0.5, w, kleur, 2)

    def _meteoor(self, beeld, stap):
        """The shooting star in its stap-th frame (0..5)."""
        begin = np.array([655.0, 62.0])
        richting = np.array([-0.83, 0.56])
        richting /= np.linalg.norm(richting)
        snelheid = 60.0
        helderheid = [0.45, 0.95, 1.0, 0.9, 0.6, 0.28][stap]
        staart = [40, 85, 120, 140, 150, 150][stap]
        kop = begin + richting * snelheid * (stap + 1)
        kopkleur = np.array([1.0, 1.0, 1.0])
        staartkleur = np.array([1.0, 0.90, 0.72])
        stip = 0.4
        for s in np.arange(0, staart, stip):
            a = 1 - s / staart
            w = helderheid * 0.9 * a ** 1.8 * stip
            meng = min(1.0, s / 25)
            kleur = kopkleur * (1 - meng) + staartkleur * meng
            p = kop - richting * s
            self._vlek(beeld, p[0], p[1], 0.6, w, kleur, 2)
        self._vlek(beeld, kop[0], kop[1], 0.7, helderheid * 1.6, kopkleur, 3)
        self._vlek(beeld, kop[0], kop[1], 2.2, helderheid * 0.8, np.array([0.85, 0.92, 1.0]), 7)


# --------------------------------------------------------------------------
# Colour table

def maak_kleurtabel(beelden, vast, rng):
    """256 colours for all frames together: colour 0 exactly black, then the
    fixed colours vast (the glow steps), then the rest.

    The rest comes from a weighted k-means over the other colours that occur,
    each weighted by the square root of how often it occurs, so that the few
    pixels of bright stars still get colours of their own."""
    alles = np.concatenate([b.reshape(-1, 3) for b in beelden])
    gepakt = (alles[:, 0].astype(np.int64) << 16) | (alles[:, 1].astype(np.int64) << 8) | alles[:, 2]
    uniek, tel = np.unique(gepakt, return_counts=True)
    kleuren = np.stack([(uniek >> 16) & 255, (uniek >> 8) & 255, uniek & 255], axis=1).astype(np.float64)
    vast_gepakt = [(int(r) << 16) | (int(g) << 8) | int(b) for r, g, b in vast]
    overig = (uniek != 0) & ~np.isin(uniek, vast_gepakt)
    punten = kleuren[overig]
    gewicht = np.sqrt(tel[overig].astype(np.float64))

    k = 255 - len(vast)
    if len(punten) <= k:
        centra = punten.copy()
    else:
        # k-means++ start
        centra = [punten[rng.choice(len(punten), p=gewicht / gewicht.sum())]]
        afstand = ((punten - centra[0]) ** 2).sum(1)
        for _ in range(k - 1):
            p = gewicht * afstand
            c = punten[rng.choice(len(punten), p=p / p.sum())]
            centra.append(c)
            afstand = np.minimum(afstand, ((punten - c) ** 2).sum(1))
        centra = np.array(centra)
        for _ in range(30):
            toewijzing = dichtstbij(punten, centra)
            som = np.zeros_like(centra)
            np.add.at(som, toewijzing, punten * gewicht[:, None])
            massa = np.bincount(toewijzing, weights=gewicht, minlength=k)
            leeg = massa == 0
            centra[~leeg] = som[~leeg] / massa[~leeg, None]
    tabel = np.zeros((256, 3), np.uint8)
    tabel[1:1 + len(vast)] = vast
    tabel[1 + len(vast):1 + len(vast) + len(centra)] = np.clip(np.round(centra), 0, 255).astype(np.uint8)
    # no second pure black: the background must be colour 0 only
    for i in range(1, 256):
        if not tabel[i].any():
            tabel[i] = (1, 1, 1)
    return tabel


def dichtstbij(punten, centra, blok=20000):
    uit = np.empty(len(punten), np.int64)
    c2 = (centra ** 2).sum(1)
    for s in range(0, len(punten), blok):
        p = punten[s:s + blok]
        d = c2[None, :] - 2 * p @ centra.T
        uit[s:s + blok] = d.argmin(1)
    return uit


def kwantiseer(beeld, tabel):
    """Maps an RGB picture onto the colour table (nearest colour, no dithering)."""
    plat = beeld.reshape(-1, 3)
    gepakt = (plat[:, 0].astype(np.int64) << 16) | (plat[:, 1].astype(np.int64) << 8) | plat[:, 2]
    uniek, terug = np.unique(gepakt, return_inverse=True)
    kleuren = np.stack([(uniek >> 16) & 255, (uniek >> 8) & 255, uniek & 255], axis=1).astype(np.float64)
    index = dichtstbij(kleuren, tabel.astype(np.float64))
    index[uniek == 0] = 0
    return index[terug].reshape(beeld.shape[:2]).astype(np.uint8)


# --------------------------------------------------------------------------
# GIF89a writer

def lzw(pixels, extra_wissen=()):
    """GIF LZW compression of 8-bit colour indexes.

    Returns the code stream as bytes and the bit offset of every code.
    extra_wissen holds code numbers before which the table is restarted with
    a clear code although it is not full yet; that changes every byte from
    there on and is how an accidental frame marker is broken up."""
    WIS, EINDE = 256, 257
    extra = set(extra_wissen)
    uit = bytearray()
    posities = []
    acc = 0
    bits = 0
    grootte = 9
    volgende = 258
    tabel = {}

    def schrijf(code):
        nonlocal acc, bits, grootte
        posities.append(len(uit) * 8 + bits)
        acc |= code << bits
        bits += grootte
        while bits >= 8:
            uit.append(acc & 0xFF)
            acc >>= 8
            bits -= 8
        if volgende >= (1 << grootte) and grootte < 12:
            grootte += 1

    schrijf(WIS)
    it = iter(pixels)
    voor = next(it)
    for c in it:
        sleutel = (voor << 8) | c
        code = tabel.get(sleutel)
        if code is not None:
            voor = code
            continue
        schrijf(voor)
        voor = c
        if volgende >= 4095 or len(posities) in extra:
            schrijf(WIS)
            grootte = 9
            volgende = 258
            tabel = {}
        else:
            tabel[sleutel] = volgende
            volgende += 1
    schrijf(voor)
    schrijf(EINDE)
    if bits:
        uit.append(acc & 0xFF)
    return bytes(uit), posities


def in_blokken(data):
    """Data sub-blocks of at most 255 bytes, closed with the block terminator."""
    uit = bytearray()
    for s in range(0, len(data), 255):
        stuk = data[s:s + 255]
        uit.append(len(stuk))
        uit += stuk
    uit.append(0)
    return bytes(uit)


def kop_bytes(tabel):
    """Header, logical screen descriptor, global colour table and looping extension."""
    kop = bytearray(b"GIF89a")
    kop += BREEDTE.to_bytes(2, "little") + HOOGTE.to_bytes(2, "little")
    kop += bytes([0xF7, 0, 0])   # global table of 256 colours, background colour 0, no aspect
    kop += tabel.tobytes()
    kop += b"\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00"   # loop forever
    return bytes(kop)


def frame_bytes(index_beeld, wacht, positie, extra_wissen=()):
    """GCE (disposal 1, no transparency) directly followed by the image."""
    x, y = positie
    h, b = index_beeld.shape
    gce = bytes([0x21, 0xF9, 4, 0x04]) + wacht.to_bytes(2, "little") + b"\x00\x00"
    beschrijving = (b"\x2c" + x.to_bytes(2, "little") + y.to_bytes(2, "little")
                    + b.to_bytes(2, "little") + h.to_bytes(2, "little") + b"\x00")
    data, posities = lzw(index_beeld.tobytes(), extra_wissen)
    return gce + beschrijving + b"\x08" + in_blokken(data), posities, len(gce) + len(beschrijving) + 1


def zoek_alle(data, patroon):
    uit = []
    i = data.find(patroon)
    while i >= 0:
        uit.append(i)
        i = data.find(patroon, i + 1)
    return uit


def veilige_kop(tabel):
    """Header bytes without the marker; nudges palette entries until that holds."""
    tabel = tabel.copy()
    for _ in range(100):
        kop = kop_bytes(tabel)
        fout = zoek_alle(kop + b"\x21\xf9", MARKER)[:-1]
        if not fout:
            return kop, tabel
        plek = fout[0] - 13
        for d in range(3):      # the colour that holds one of the marker's bytes
            j = plek + d
            if 0 <= j < 768 and j >= 3:
                kanaal = tabel.reshape(-1)
                kanaal[j] = kanaal[j] + 1 if kanaal[j] < 255 else kanaal[j] - 1
                break
        else:
            raise RuntimeError("frame marker inside the fixed header bytes")
    raise RuntimeError("could not keep the frame marker out of the colour table")


def veilig_frame(index_beeld, wacht, positie):
    """Frame bytes in which 00 21 F9 does not occur (the frame starts with 21 F9
    behind the previous block's terminator and ends with its own terminator)."""
    extra = []
    for poging in range(200):
        blok, posities, begin_data = frame_bytes(index_beeld, wacht, positie, extra)
        fout = zoek_alle(b"\x00" + blok + b"\x21\xf9", MARKER)
        fout = [f - 1 for f in fout if f != 0 and f != len(blok)]   # offsets within blok
        if not fout:
            return blok, len(extra)
        # which code wrote the offending bytes: undo the sub-block framing
        in_data = fout[0] - begin_data
        ruw = max(0, in_data - (in_data // 256) - 1)
        code = int(np.searchsorted(posities, ruw * 8, side="right")) - 1
        extra.append(max(1, code - 1 - (poging % 5)))
    raise RuntimeError("could not keep the frame marker out of the image data")


def schrijf_gif(indexen, tabel, pad):
    kop, tabel = veilige_kop(tabel)
    stukken = [kop]
    extra_totaal = 0
    for nummer, (beeld, (wacht, (x, y))) in enumerate(zip(indexen, PLAN)):
        # the part of the screen picture that this frame must hold: the frame
        # appears moved by (x, y) and its image sits at (x, y) in its canvas
        onder = np.zeros((HOOGTE + 2 * y, BREEDTE + 2 * x), np.uint8)
        onder[:HOOGTE, :BREEDTE] = beeld
        deel = np.ascontiguousarray(onder[2 * y:2 * y + HOOGTE - y, 2 * x:2 * x + BREEDTE - x])
        blok, extra = veilig_frame(deel, wacht, (x, y))
        extra_totaal += extra
        stukken.append(blok)
    data = b"".join(stukken) + b"\x3b"
    map_ = os.path.dirname(os.path.abspath(pad))
    os.makedirs(map_, exist_ok=True)
    with open(pad, "wb") as f:
        f.write(data)
    return data, tabel, extra_totaal


# --------------------------------------------------------------------------
# Checks on the written file

class Fout(Exception):
    pass


def eis(voorwaarde, tekst):
    if not voorwaarde:
        raise Fout(tekst)


def ontleed(data):
    """Walks the GIF block structure; returns the GCE and image descriptor of every frame."""
    eis(data[:6] == b"GIF89a", "no GIF89a signature")
    b = int.from_bytes(data[6:8], "little")
    h = int.from_bytes(data[8:10], "little")
    eis((b, h) == (BREEDTE, HOOGTE), f"logical screen is {b} x {h}")
    vlag = data[10]
    eis(vlag & 0x80 and (vlag & 7) == 7, "no global colour table of 256 colours")
    eis(data[11] == 0, "background colour is not colour 0")
    eis(tuple(data[13:16]) == (0, 0, 0), "colour 0 is not black")
    p = 13 + 768
    frames = []
    gce = None
    lus = False
    while True:
        eis(p < len(data), "file ends without trailer")
        soort = data[p]
        if soort == 0x3B:
            eis(p == len(data) - 1, "bytes after the trailer")
            break
        if soort == 0x21:
            label = data[p + 1]
            if label == 0xF9:
                eis(gce is None, "two GCEs without an image between them")
                eis(data[p + 2] == 4 and data[p + 7] == 0, "malformed GCE")
                vlag = data[p + 3]
                eis((vlag >> 2) & 7 == 1, "disposal is not 1")
                eis(not vlag & 1, "transparency flag set")
                gce = {"plek": p, "wacht": int.from_bytes(data[p + 4:p + 6], "little")}
                p += 8
                eis(data[p] == 0x2C, "GCE not directly followed by an image descriptor")
                continue
            if label == 0xFF:
                eis(not frames and gce is None, "application extension not before the first frame")
                eis(data[p + 2] == 11 and data[p + 3:p + 14] == b"NETSCAPE2.0", "unknown application extension")
                eis(data[p + 14:p + 19] == b"\x03\x01\x00\x00\x00", "not looping forever")
                lus = True
                p += 19
                continue
            raise Fout(f"unexpected extension {label:#x} at {p}")
        eis(soort == 0x2C, f"unexpected byte {soort:#x} at {p}")
        eis(gce is not None, "image without GCE")
        x, y, w, hh = (int.from_bytes(data[p + 1 + 2 * i:p + 3 + 2 * i], "little") for i in range(4))
        eis(data[p + 9] == 0, "local colour table or interlace")
        eis(data[p + 10] == 8, "LZW minimum code size is not 8")
        q = p + 11
        while data[q] != 0:
            q += data[q] + 1
        frames.append(dict(gce, x=x, y=y, w=w, h=hh, einde=q + 1))
        gce = None
        p = q + 1
    eis(lus, "no looping extension")
    return frames


def controleer(data, indexen, tabel):
    frames = ontleed(data)
    eis(len(frames) == len(PLAN), f"{len(frames)} frames instead of {len(PLAN)}")
    eis(12 <= len(frames) <= 40, "frame count out of range")
    markers = zoek_alle(data, MARKER)
    eis(markers == [f["plek"] - 1 for f in frames],
        "frame markers do not sit exactly in front of the GCEs")
    for k in markers:
        eis(data[k] == 0 and data[k + 1] == 0x21 and data[k + 2] == 0xF9, "marker bytes")
    for i, (f, (wacht, (x, y))) in enumerate(zip(frames, PLAN)):
        eis(f["wacht"] == wacht and 10 <= wacht <= 15, f"frame {i + 1}: delay {f['wacht']}")
        eis((f["x"], f["y"]) == (x, y), f"frame {i + 1}: position")
        eis(f["x"] + f["w"] == BREEDTE and f["y"] + f["h"] == HOOGTE,
            f"frame {i + 1}: image does not reach the right and bottom edges")
        eis(f["x"] <= 4 and f["y"] <= 4, f"frame {i + 1}: offset too large")
    eis((frames[0]["x"], frames[0]["y"]) == (0, 0), "frame 1 not at 0,0")
    verschoven = sum(1 for f in frames[1:] if (f["x"], f["y"]) != (0, 0))
    eis(verschoven * 3 >= len(frames) - 1, "fewer than a third of the later frames are moved")

    # Split the way the intro does: header up to and including the first
    # marker's 21; frame m from its F9 up to the next marker's 21.
    kop = data[:markers[0] + 2]
    eis(kop.endswith(b"\x00\x21"), "header does not end with 00 21")
    eis(len(kop) == 13 + 768 + 19 + 1, f"header length {len(kop)}")
    schermen = []
    for m, k in enumerate(markers):
        einde = markers[m + 1] + 2 if m + 1 < len(markers) else len(data)
        stuk = data[k + 2:einde]
        eis(len(stuk) == frames[m]["einde"] - frames[m]["plek"], f"frame {m + 1}: length of its bytes")
        eis(stuk[0] == 0xF9, "frame does not start with F9")
        wacht = (stuk[3] + 256 * stuk[4]) * 10
        eis(wacht == PLAN[m][0] * 10, f"frame {m + 1}: delay read as {wacht} ms")
        x = stuk[8] + 256 * stuk[9] if m else 0
        y = stuk[10] + 256 * stuk[11] if m else 0
        eis((x, y) == (PLAN[m][1] if m else (0, 0)), f"frame {m + 1}: position read as {x}, {y}")
        tijdelijk = kop + stuk
        with Image.open(io.BytesIO(tijdelijk)) as beeld:
            doek = np.asarray(beeld.convert("RGB"))
        eis(doek.shape == (HOOGTE, BREEDTE, 3), f"frame {m + 1}: canvas {doek.shape}")
        scherm = np.zeros((HOOGTE + 8, BREEDTE + 8, 3), np.uint8)
        scherm[y:y + HOOGTE, x:x + BREEDTE] = doek
        scherm = scherm[:HOOGTE, :BREEDTE]
        bedoeld = tabel[indexen[m]]
        verschil = np.abs(scherm.astype(int) - bedoeld.astype(int)).max()
        eis(verschil == 0, f"frame {m + 1}: shown picture differs from the intended one by {verschil}")
        schermen.append(scherm)

    # No jumps: consecutive screens must line up (apart from the slow drift).
    for m in range(len(schermen)):
        a = schermen[m].mean(2)
        b = schermen[(m + 1) % len(schermen)].mean(2)
        beste = min(((np.abs(a[20:-20, 20:-20] - b[20 + dy:HOOGTE - 20 + dy, 20 + dx:BREEDTE - 20 + dx]).mean(), dx, dy)
                     for dx in range(-3, 4) for dy in range(-3, 4)))
        eis(beste[1:] == (0, 0), f"frames {m + 1} and {(m + 1) % len(schermen) + 1} are shifted by {beste[1:]}")
    return frames, schermen


def overzicht(schermen, pad):
    kolommen = 6
    schaal = 2
    b, h = BREEDTE // schaal, HOOGTE // schaal
    rijen = (len(schermen) + kolommen - 1) // kolommen
    blad = Image.new("RGB", (kolommen * (b + 6) + 6, rijen * (h + 22) + 6), (60, 60, 60))
    teken = ImageDraw.Draw(blad)
    for i, s in enumerate(schermen):
        r, k = divmod(i, kolommen)
        x, y = 6 + k * (b + 6), 6 + r * (h + 22)
        blad.paste(Image.fromarray(s).resize((b, h), Image.BOX), (x, y))
        wacht, (px, py) = PLAN[i]
        teken.text((x + 2, y + h + 3), f"{i + 1}: {wacht} cs, pos {px},{py}", fill=(230, 230, 230))
    blad.save(pad)


# --------------------------------------------------------------------------

def main(argv):
    pad = argv[1] if len(argv) > 1 else STANDAARD_DOEL
    hemel = Hemel()
    beelden = []
    for frame in range(AANTAL_FRAMES):
        srgb = np.round(naar_srgb(hemel.render(frame)) * 255).astype(np.uint8)
        srgb[srgb.max(2) <= 3] = 0       # the faintest haze is simply black
        beelden.append(srgb)
    glans = np.round(naar_srgb(toon(hemel.glanskleuren)) * 255).astype(np.uint8)
    glans = np.unique(glans[glans.max(1) > 3], axis=0)
    tabel = maak_kleurtabel(beelden, glans, np.random.default_rng(ZAAD + 1))
    indexen = []
    for b in beelden:
        idx = kwantiseer(b, tabel)
        idx[:, :RAND - 4] = 0            # the strip a moved frame leaves black
        idx[:RAND - 4, :] = 0
        indexen.append(idx)
    data, tabel, extra = schrijf_gif(indexen, tabel, pad)
    frames, schermen = controleer(data, indexen, tabel)
    overzicht(schermen, OVERZICHT)
    print(f"{pad}: {len(data)} bytes, {len(frames)} frames, "
          f"{sum(w for w, _ in PLAN)} cs per cycle, {extra} extra clear codes")
    for i, f in enumerate(frames):
        print(f"  frame {i + 1:2d}: delay {f['wacht']} cs, position {f['x']},{f['y']}, "
              f"image {f['w']} x {f['h']}, {f['einde'] - f['plek']} bytes")
    print(f"checked; contact sheet {OVERZICHT}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
