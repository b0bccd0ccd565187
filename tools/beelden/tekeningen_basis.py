#!/usr/bin/python3
"""Shared building blocks for the drawings and diagrams of Sterrenpad.

Every drawing is rendered at twice the size of the box it fills on the screen
(a box is given in twips, 15 twips make one pixel at 96 dpi), so that it stays
sharp when the page is scaled up to a large screen.  The drawings were laid
out for pictures at one and a half times their box: lettering and line widths
given in pixels are multiplied by EENHEID so that they keep their size on the
screen.  Vector shapes are drawn on a
supersampled layer and scaled down, which gives smooth, anti-aliased edges.
Soft light (glows, nebulae, stars) is built in floating-point numpy arrays.
All randomness comes from fixed seeds, so every run gives the same pictures.
"""

import math
import os

import numpy as np
from PIL import Image, ImageDraw, ImageFont
from scipy import ndimage

import bijschriften

STELLARIUM = "/usr/share/stellarium"
LETTERS = "/usr/share/fonts/truetype/liberation"

# Supersampling factor of vector layers.
SS = 4


# Pixels of the picture per pixel of its box, and per pixel of the original
# layout at one and a half times the box.
FACTOR = 2.0
EENHEID = FACTOR / 1.5


def maat(breedte_twips, hoogte_twips, factor=FACTOR):
    """Pixel size of a picture for a box of the given size in twips."""
    return (int(round(breedte_twips / 15 * factor)),
            int(round(hoogte_twips / 15 * factor)))


def plek(scherm_x, scherm_y, box, maat_px):
    """Pixel spot in a picture for a point of the window given in twips.

    box is (left, top, width, height) of the picture's box in twips and
    maat_px the picture's size in pixels."""
    links, boven, breedte, hoogte = box
    return ((scherm_x - links) / breedte * maat_px[0],
            (scherm_y - boven) / hoogte * maat_px[1])


_lettercache = {}


def letter(px, vet=False, cursief=False):
    """Liberation Sans at a size given in pixels of the layout (see EENHEID)."""
    px = px * EENHEID
    naam = "LiberationSans-" + {(False, False): "Regular", (True, False): "Bold",
                                (False, True): "Italic",
                                (True, True): "BoldItalic"}[(vet, cursief)]
    sleutel = (naam, int(round(px)))
    if sleutel not in _lettercache:
        _lettercache[sleutel] = ImageFont.truetype(
            os.path.join(LETTERS, naam + ".ttf"), int(round(px)))
    return _lettercache[sleutel]


# ---------------------------------------------------------------- colours

def kleur(hexa, alfa=255):
    hexa = hexa.lstrip("#")
    return (int(hexa[0:2], 16), int(hexa[2:4], 16), int(hexa[4:6], 16), alfa)


def meng(a, b, t):
    """Blend two colour tuples; t=0 gives a, t=1 gives b."""
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(len(a)))


# ---------------------------------------------------------------- noise

def ruis2(breedte, hoogte, schaal, octaven=5, zaad=0, verval=0.5):
    """Fractal value noise in [0, 1] of the given size.

    schaal is the size in pixels of the coarsest features."""
    rng = np.random.default_rng(zaad)
    som = np.zeros((hoogte, breedte), np.float64)
    gewicht = 1.0
    totaal = 0.0
    s = float(schaal)
    for _ in range(octaven):
        gw = max(2, int(math.ceil(breedte / s)) + 3)
        gh = max(2, int(math.ceil(hoogte / s)) + 3)
        rooster = rng.random((gh, gw))
        # Cubic interpolation of the lattice at a random sub-cell offset.
        ys = np.arange(hoogte) / s + rng.random()
        xs = np.arange(breedte) / s + rng.random()
        yy, xx = np.meshgrid(ys, xs, indexing="ij")
        laag = ndimage.map_coordinates(rooster, [yy, xx], order=3,
                                       mode="reflect")
        som += gewicht * laag
        totaal += gewicht
        gewicht *= verval
        s /= 2.0
        if s < 1.0:
            break
    som /= totaal
    lo, hi = np.percentile(som, 0.5), np.percentile(som, 99.5)
    return np.clip((som - lo) / (hi - lo + 1e-9), 0, 1)


class Ruis3:
    """Smooth 3-D value noise, for surfaces on a sphere."""

    def __init__(self, zaad=0, grootte=64):
        rng = np.random.default_rng(zaad)
        self.n = grootte
        self.rooster = rng.random((grootte, grootte, grootte)) * 2 - 1

    def __call__(self, x, y, z):
        n = self.n
        coords = [np.mod(c, n) for c in (x, y, z)]
        return ndimage.map_coordinates(self.rooster, coords, order=3,
                                       mode="grid-wrap")

    def fbm(self, x, y, z, octaven=5, verval=0.5, freq=1.0):
        som = np.zeros_like(x, dtype=np.float64)
        g = 1.0
        tot = 0.0
        for i in range(octaven):
            som += g * self(x * freq + 17.3 * i, y * freq + 5.1 * i,
                            z * freq + 11.7 * i)
            tot += g
            g *= verval
            freq *= 2.0
        return som / tot


# ---------------------------------------------------------------- float images

def leeg(breedte, hoogte, rgb=(0.0, 0.0, 0.0)):
    a = np.zeros((hoogte, breedte, 3), np.float64)
    a[:, :] = rgb
    return a


def naar_beeld(a):
    return Image.fromarray(np.clip(a * 255.0 + 0.5, 0, 255).astype(np.uint8),
                           "RGB")


def uit_beeld(im):
    return np.asarray(im.convert("RGB"), np.float64) / 255.0


def verloop(breedte, hoogte, stops, richting="v"):
    """Linear gradient through (position, (r,g,b)) stops, 0..1 values."""
    n = hoogte if richting == "v" else breedte
    t = np.linspace(0, 1, n)
    pos = [s[0] for s in stops]
    kan = [np.interp(t, pos, [s[1][c] for s in stops]) for c in range(3)]
    lijn = np.stack(kan, axis=-1)
    if richting == "v":
        return np.repeat(lijn[:, None, :], breedte, axis=1)
    return np.repeat(lijn[None, :, :], hoogte, axis=0)


def rooster(breedte, hoogte):
    yy, xx = np.mgrid[0:hoogte, 0:breedte].astype(np.float64)
    return xx + 0.5, yy + 0.5


def gloed(a, cx, cy, straal, rgb, sterkte=1.0, vorm="gauss", rek=(1.0, 1.0),
          hoek=0.0):
    """Add a soft glow to a float image."""
    h, w = a.shape[:2]
    xx, yy = rooster(w, h)
    dx, dy = xx - cx, yy - cy
    if hoek:
        c, s = math.cos(hoek), math.sin(hoek)
        dx, dy = c * dx + s * dy, -s * dx + c * dy
    r = np.sqrt((dx / rek[0]) ** 2 + (dy / rek[1]) ** 2) / straal
    if vorm == "gauss":
        f = np.exp(-0.5 * r * r)
    elif vorm == "exp":
        f = np.exp(-r)
    else:  # "halo": bright core with a long soft fall-off
        f = 1.0 / (1.0 + r * r * 4.0) ** 1.5
    a += sterkte * f[:, :, None] * np.asarray(rgb)[None, None, :]
    return a


def toon(a, wit=1.0):
    """Soft tone curve that keeps bright light from clipping hard."""
    return 1.0 - np.exp(-a / wit * 1.0) if wit else a


STERKLEUREN = [(0.70, 0.80, 1.00), (0.85, 0.90, 1.00), (1.00, 1.00, 1.00),
               (1.00, 0.96, 0.86), (1.00, 0.88, 0.70), (1.00, 0.78, 0.58)]


def sterren(a, aantal, zaad, helderheid=1.0, masker=None, scherpte=0.55,
            machtsverdeling=2.2, gloedjes=True):
    """Scatter stars with a realistic spread of brightness over a float image.

    masker, if given, is a float array (h, w) with where stars may show."""
    h, w = a.shape[:2]
    rng = np.random.default_rng(zaad)
    xs = rng.random(aantal) * w
    ys = rng.random(aantal) * h
    # Many faint stars, few bright ones.
    b = rng.random(aantal) ** machtsverdeling
    kleuren = rng.integers(0, len(STERKLEUREN), aantal)
    for x, y, br, k in zip(xs, ys, b, kleuren):
        m = 1.0
        if masker is not None:
            m = masker[min(h - 1, int(y)), min(w - 1, int(x))]
            if m <= 0.01:
                continue
        kl = np.asarray(STERKLEUREN[k])
        sig = scherpte * (0.8 + 0.9 * br)
        r = int(math.ceil(sig * 4 + (6 if br > 0.8 and gloedjes else 0)))
        x0, x1 = max(0, int(x) - r), min(w, int(x) + r + 1)
        y0, y1 = max(0, int(y) - r), min(h, int(y) + r + 1)
        if x0 >= x1 or y0 >= y1:
            continue
        gx, gy = np.meshgrid(np.arange(x0, x1) + 0.5 - x,
                             np.arange(y0, y1) + 0.5 - y)
        d2 = gx * gx + gy * gy
        f = np.exp(-0.5 * d2 / (sig * sig)) * (0.25 + 1.6 * br)
        if br > 0.8 and gloedjes:
            f += 0.08 * br * np.exp(-np.sqrt(d2) / 2.2)
        a[y0:y1, x0:x1] += (helderheid * m * f)[:, :, None] * kl[None, None, :]
    return a


def vervaag(a, sigma):
    return np.stack([ndimage.gaussian_filter(a[:, :, c], sigma)
                     for c in range(a.shape[2])], axis=-1)


# ---------------------------------------------------------------- vector layers

class Laag:
    """A transparent supersampled layer for anti-aliased vector drawing.

    Coordinates are given in pixels of the final picture."""

    def __init__(self, breedte, hoogte, ss=SS):
        self.w, self.h, self.ss = breedte, hoogte, ss
        self.im = Image.new("RGBA", (breedte * ss, hoogte * ss), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.im)
        self._mengen = False

    def _doorzichtig(self, *kleuren):
        """True when a colour is partly transparent: such shapes must be
        blended over what is already drawn instead of replacing it."""
        return any(k is not None and len(k) == 4 and k[3] < 255
                   for k in kleuren)

    def _gemengd(self, teken):
        tijdelijk = Image.new("RGBA", self.im.size, (0, 0, 0, 0))
        oud = self.d
        self.d = ImageDraw.Draw(tijdelijk)
        self._mengen = True
        try:
            teken()
        finally:
            self.d = oud
            self._mengen = False
        self.im.alpha_composite(tijdelijk)

    def _p(self, pts):
        s = self.ss
        return [(x * s, y * s) for x, y in pts]

    def _b(self, box):
        s = self.ss
        return [box[0] * s, box[1] * s, box[2] * s, box[3] * s]

    def veelhoek(self, pts, vul=None, rand=None, dikte=1.0):
        if self._doorzichtig(vul, rand) and not self._mengen:
            return self._gemengd(lambda: self.veelhoek(pts, vul, rand, dikte))
        self.d.polygon(self._p(pts), fill=vul)
        if rand is not None:
            self.lijn(list(pts) + [pts[0]], rand, dikte)

    def ellips(self, box, vul=None, rand=None, dikte=1.0):
        if self._doorzichtig(vul, rand) and not self._mengen:
            return self._gemengd(lambda: self.ellips(box, vul, rand, dikte))
        self.d.ellipse(self._b(box), fill=vul, outline=rand,
                       width=max(1, int(round(dikte * EENHEID * self.ss)))
                       if rand else 0)

    def cirkel(self, cx, cy, r, vul=None, rand=None, dikte=1.0):
        self.ellips((cx - r, cy - r, cx + r, cy + r), vul, rand, dikte)

    def rechthoek(self, box, vul=None, rand=None, dikte=1.0, straal=0):
        if self._doorzichtig(vul, rand) and not self._mengen:
            return self._gemengd(lambda: self.rechthoek(box, vul, rand, dikte,
                                                        straal))
        b = self._b(box)
        if straal:
            self.d.rounded_rectangle(b, radius=straal * self.ss, fill=vul,
                                     outline=rand,
                                     width=int(round(dikte * EENHEID * self.ss)) if rand else 0)
        else:
            self.d.rectangle(b, fill=vul, outline=rand,
                             width=int(round(dikte * EENHEID * self.ss)) if rand else 0)

    def lijn(self, pts, kleur, dikte=1.0, rond=True):
        if self._doorzichtig(kleur) and not self._mengen:
            return self._gemengd(lambda: self.lijn(pts, kleur, dikte, rond))
        p = self._p(pts)
        bw = max(1, int(round(dikte * EENHEID * self.ss)))
        self.d.line(p, fill=kleur, width=bw, joint="curve" if rond else None)
        if rond:
            r = bw / 2.0
            for x, y in (p[0], p[-1]):
                self.d.ellipse([x - r, y - r, x + r, y + r], fill=kleur)

    def stippellijn(self, pts, kleur, dikte=1.0, aan=6.0, uit=4.0):
        """Dashed polyline; aan/uit are dash and gap lengths in pixels."""
        if self._doorzichtig(kleur) and not self._mengen:
            return self._gemengd(lambda: self.stippellijn(pts, kleur, dikte,
                                                          aan, uit))
        seg = []
        rest = 0.0
        tekenen = True
        aan, uit = aan * EENHEID, uit * EENHEID
        for (x0, y0), (x1, y1) in zip(pts[:-1], pts[1:]):
            l = math.hypot(x1 - x0, y1 - y0)
            t = 0.0
            # the small margins keep rounding from stalling the walk along
            # a long segment
            while t < l - 1e-6:
                stap = max((aan if tekenen else uit) - rest, 1e-3)
                t1 = min(l, t + stap)
                if tekenen:
                    seg.append(((x0 + (x1 - x0) * t / l, y0 + (y1 - y0) * t / l),
                                (x0 + (x1 - x0) * t1 / l, y0 + (y1 - y0) * t1 / l)))
                if t1 - t < stap - 1e-6:
                    rest += t1 - t
                else:
                    rest = 0.0
                    tekenen = not tekenen
                t = t1
        for a, b in seg:
            self.lijn([a, b], kleur, dikte)

    def pijl(self, van, naar, kleur, dikte=2.0, punt=None, stippel=False):
        if self._doorzichtig(kleur) and not self._mengen:
            return self._gemengd(lambda: self.pijl(van, naar, kleur, dikte,
                                                   punt, stippel))
        punt = punt or max(7.0, dikte * 4.0)
        hoek = math.atan2(naar[1] - van[1], naar[0] - van[0])
        basis = (naar[0] - punt * 0.8 * math.cos(hoek),
                 naar[1] - punt * 0.8 * math.sin(hoek))
        if stippel:
            self.stippellijn([van, basis], kleur, dikte)
        else:
            self.lijn([van, basis], kleur, dikte)
        links = (naar[0] - punt * math.cos(hoek - 0.45),
                 naar[1] - punt * math.sin(hoek - 0.45))
        rechts = (naar[0] - punt * math.cos(hoek + 0.45),
                  naar[1] - punt * math.sin(hoek + 0.45))
        self.veelhoek([naar, links, basis, rechts], vul=kleur)

    def tekst(self, xy, tekst, px, kleur, vet=False, anker="la", rand=None,
              randdikte=0):
        if self._doorzichtig(kleur, rand) and not self._mengen:
            return self._gemengd(lambda: self.tekst(xy, tekst, px, kleur, vet,
                                                    anker, rand, randdikte))
        f = letter(px * self.ss, vet)
        kw = {}
        if rand is not None and randdikte:
            kw = dict(stroke_width=int(round(randdikte * self.ss)),
                      stroke_fill=rand)
        self.d.text((xy[0] * self.ss, xy[1] * self.ss), tekst, font=f,
                    fill=kleur, anchor=anker, **kw)
        bijschriften.noteer(self.im.size, self.d.textbbox(
            (xy[0] * self.ss, xy[1] * self.ss), tekst, font=f, anchor=anker,
            stroke_width=kw.get("stroke_width", 0)), tekst)

    def klaar(self):
        """The layer at final size (RGBA)."""
        return self.im.resize((self.w, self.h), Image.LANCZOS)

    def op(self, beeld):
        """Composite this layer onto an RGB or RGBA PIL image."""
        basis = beeld.convert("RGBA")
        basis.alpha_composite(self.klaar())
        return basis.convert(beeld.mode) if beeld.mode != "RGBA" else basis


def bezier(punten, n=40):
    """Points along a cubic (4 points) or quadratic (3 points) Bezier curve."""
    t = np.linspace(0, 1, n)[:, None]
    p = np.asarray(punten, np.float64)
    if len(p) == 3:
        c = (1 - t) ** 2 * p[0] + 2 * (1 - t) * t * p[1] + t ** 2 * p[2]
    else:
        c = ((1 - t) ** 3 * p[0] + 3 * (1 - t) ** 2 * t * p[1]
             + 3 * (1 - t) * t ** 2 * p[2] + t ** 3 * p[3])
    return [tuple(q) for q in c]


def pad(*stukken, n=30):
    """Join Bezier pieces (each a list of 3 or 4 control points) into one path."""
    uit = []
    for s in stukken:
        pts = bezier(s, n)
        if uit:
            pts = pts[1:]
        uit.extend(pts)
    return uit


def ellipspunten(cx, cy, rx, ry, hoek=0.0, n=180, t0=0.0, t1=2 * math.pi):
    c, s = math.cos(hoek), math.sin(hoek)
    uit = []
    for i in range(n + 1):
        t = t0 + (t1 - t0) * i / n
        x, y = rx * math.cos(t), ry * math.sin(t)
        uit.append((cx + c * x - s * y, cy + s * x + c * y))
    return uit


# ---------------------------------------------------------------- labels

def label(beeld, xy, tekst, px, kleur=(255, 255, 255), vet=False, anker="la",
          rand=(0, 0, 0), randdikte=None):
    """Text with a thin contrasting outline, straight onto a PIL image."""
    d = ImageDraw.Draw(beeld)
    if randdikte is None:
        randdikte = max(2, int(round(px / 9)))
    randdikte = int(round(randdikte * EENHEID))
    kw = {}
    if rand is not None and randdikte:
        kw = dict(stroke_width=randdikte, stroke_fill=rand)
    f = letter(px, vet)
    d.text(xy, tekst, font=f, fill=kleur, anchor=anker, **kw)
    bijschriften.noteer(beeld.size, d.textbbox(xy, tekst, font=f, anchor=anker,
                                               stroke_width=kw.get("stroke_width", 0)), tekst)


def tekstmaat(tekst, px, vet=False):
    l, t, r, b = letter(px, vet).getbbox(tekst)
    return r - l, b - t


# ---------------------------------------------------------------- textures

def textuur(naam):
    """A stellarium texture as a float RGB array."""
    pad_ = os.path.join(STELLARIUM, "textures", naam)
    return uit_beeld(Image.open(pad_).convert("RGB"))


def bol(tex, diameter, licht=(-0.6, -0.35, 0.72), lengte0=0.0, kanteling=0.0,
        helling=0.0, randverdonkering=0.35, omgeving=0.0, atmosfeer=None,
        ss=2):
    """Render a lit sphere from an equirectangular texture.

    Returns an RGBA float array (diameter x diameter x 4).  lengte0 turns the
    globe about its axis (radians), helling tips the axis towards the viewer,
    kanteling turns the picture in the image plane.  licht is a direction in
    screen space (x right, y down, z towards the viewer)."""
    n = int(diameter * ss)
    xx, yy = rooster(n, n)
    x = (xx - n / 2) / (n / 2)
    y = (yy - n / 2) / (n / 2)
    r2 = x * x + y * y
    binnen = r2 < 1.0
    z = np.sqrt(np.clip(1 - r2, 0, 1))
    # turn in the image plane
    c, s = math.cos(kanteling), math.sin(kanteling)
    xr, yr = c * x + s * y, -s * x + c * y
    # tip the axis: rotate about the x axis
    ch, sh = math.cos(helling), math.sin(helling)
    ny = -yr * ch + z * sh   # up is +
    nz = yr * sh + z * ch
    nx = xr
    breedte = np.arcsin(np.clip(ny, -1, 1))
    lengte = np.arctan2(nx, nz) + lengte0
    th, tw = tex.shape[:2]
    u = (lengte / (2 * math.pi) + 0.5) % 1.0 * tw
    v = (0.5 - breedte / math.pi) * th
    kleur_ = np.stack([ndimage.map_coordinates(tex[:, :, k], [v, u], order=1,
                                               mode="wrap")
                       for k in range(3)], axis=-1)
    L = np.asarray(licht, np.float64)
    L /= np.linalg.norm(L)
    lam = x * L[0] + y * L[1] + z * L[2]
    schaduw = np.clip(lam * 1.15 + 0.08, 0, 1) ** 0.9
    rand_ = 1 - randverdonkering * (1 - z) ** 1.5
    rgb = kleur_ * (schaduw * rand_ + omgeving)[:, :, None]
    if atmosfeer is not None:
        rim = np.exp(-z * 5.0) * np.clip(lam + 0.35, 0, 1)
        rgb += rim[:, :, None] * np.asarray(atmosfeer)[None, None, :]
    alfa = np.clip((1.0 - np.sqrt(r2)) * n / 2 + 0.5, 0, 1)
    uit = np.concatenate([rgb * binnen[:, :, None], alfa[:, :, None]], axis=-1)
    if ss != 1:
        im = Image.fromarray(np.clip(uit * 255 + 0.5, 0, 255).astype(np.uint8),
                             "RGBA").resize((diameter, diameter), Image.LANCZOS)
        uit = np.asarray(im, np.float64) / 255.0
    return uit


def plak(a, rgba, x, y):
    """Alpha-composite an RGBA float array onto a float image at (x, y)."""
    h, w = rgba.shape[:2]
    H, W = a.shape[:2]
    x0, y0 = int(round(x)), int(round(y))
    sx0, sy0 = max(0, -x0), max(0, -y0)
    dx0, dy0 = max(0, x0), max(0, y0)
    dx1, dy1 = min(W, x0 + w), min(H, y0 + h)
    if dx1 <= dx0 or dy1 <= dy0:
        return a
    stuk = rgba[sy0:sy0 + dy1 - dy0, sx0:sx0 + dx1 - dx0]
    al = stuk[:, :, 3:4]
    a[dy0:dy1, dx0:dx1] = a[dy0:dy1, dx0:dx1] * (1 - al) + stuk[:, :, :3] * al
    return a


def rots(breedte, hoogte, zaad, licht=(-0.7, -0.5, 0.5), kraters=12,
         hobbels=0.22, kleur=(0.45, 0.42, 0.38), kleurvariatie=0.25,
         kraterdiepte=1.0, diepte=0.9, omgeving=0.06, korrel=0.12, ss=2,
         kratergrootte=(0.06, 0.28), vlekken=None, glans=0.0,
         binnenkant=None):
    """Render an irregular rocky body (asteroid, comet nucleus, meteorite).

    Returns an RGBA float array of the given size.  The outline is a lumpy
    ellipse, the surface carries lumps, craters and grain, lit from licht.
    glans adds a soft sheen; binnenkant, a tuple (direction, size, colour),
    breaks off a piece so that the lighter, speckled inside shows."""
    W, H = breedte * ss, hoogte * ss
    xx, yy = rooster(W, H)
    x = (xx - W / 2) / (W / 2)
    y = (yy - H / 2) / (H / 2)
    psi = np.arctan2(y, x)
    r = np.sqrt(x * x + y * y)
    n3 = Ruis3(zaad)
    # lumpy outline: limb radius as function of the polar angle
    hoeken = np.linspace(-math.pi, math.pi, 721)
    lx, ly = np.cos(hoeken), np.sin(hoeken)
    limb = 0.84 + hobbels * n3.fbm(lx * 1.1 + 3, ly * 1.1 + 3,
                                   np.full_like(lx, 3.0), octaven=3,
                                   verval=0.4) * 1.8
    limb = np.clip(limb, 0.45, 0.99)
    rho = np.interp(psi, hoeken, limb)
    rn = r / rho
    binnen = rn < 1.0
    z0 = np.sqrt(np.clip(1 - rn * rn, 0, 1))
    # direction on the unit sphere for surface detail
    ux, uy, uz = np.where(binnen, x / rho, 0), np.where(binnen, y / rho, 0), z0
    hoogte_ = z0 * diepte
    hoogte_ += hobbels * 0.6 * n3.fbm(ux * 2 + 7, uy * 2 + 7, uz * 2 + 7,
                                      octaven=5) * z0 ** 0.5
    rng = np.random.default_rng(zaad + 99)
    for _ in range(kraters):
        # craters spread over the visible half, more often facing us
        while True:
            c = rng.normal(size=3)
            c /= np.linalg.norm(c)
            if c[2] > 0.15:
                break
        rc = kratergrootte[0] + (kratergrootte[1] - kratergrootte[0]) * \
            rng.random() ** 2.2
        d = np.arccos(np.clip(ux * c[0] + uy * c[1] + uz * c[2], -1, 1))
        t = d / rc
        kom = np.where(t < 1, -(1 - t * t), 0.0)
        wal = 0.3 * np.exp(-((t - 1.0) / 0.16) ** 2)
        hoogte_ += kraterdiepte * rc * 0.55 * (kom + wal) * (z0 > 0)
    breuk = None
    if binnenkant is not None:
        c, grootte, _ = binnenkant
        c = np.asarray(c, np.float64)
        c /= np.linalg.norm(c)
        nabij = ux * c[0] + uy * c[1] + uz * c[2]
        breuk = np.clip((nabij - (1 - grootte)) / 0.02, 0, 1) * (z0 > 0)
        # the broken face is a rough plane
        vlak = z0 * diepte * 0.75
        hoogte_ = hoogte_ * (1 - breuk) + np.minimum(hoogte_, vlak + 0.02) * breuk
    # grain
    korrel_ = n3.fbm(ux * 14 + 1, uy * 14 + 1, uz * 14 + 1, octaven=3)
    hoogte_ += korrel * 0.05 * korrel_
    gy, gx = np.gradient(hoogte_ * (W / 2))
    nx, ny, nz = -gx, -gy, np.ones_like(gx)
    nl = np.sqrt(nx * nx + ny * ny + nz * nz)
    nx, ny, nz = nx / nl, ny / nl, nz / nl
    L = np.asarray(licht, np.float64)
    L /= np.linalg.norm(L)
    lam = np.clip(nx * L[0] + ny * L[1] + nz * L[2], 0, 1)
    # self-shadowing approximated by darkening steep far-side slopes
    alb = 1.0 + kleurvariatie * (n3.fbm(ux * 3 + 40, uy * 3 + 40,
                                        uz * 3 + 40, octaven=4) * 1.5)
    if vlekken is not None:
        alb = alb * vlekken(ux, uy, uz, n3)
    k = np.asarray(kleur)
    kleurvlak = np.broadcast_to(k[None, None, :], (H, W, 3)).copy()
    if breuk is not None:
        binnen_k = np.asarray(binnenkant[2], np.float64)
        spikkels = n3.fbm(ux * 40 + 3, uy * 40 + 3, uz * 40 + 3, octaven=2)
        korrels = np.clip((spikkels - 0.25) * 4, 0, 1)
        metaal = np.clip((n3.fbm(ux * 60 + 9, uy * 60 + 9, uz * 60 + 9,
                                 octaven=1) - 0.45) * 8, 0, 1)
        binnen_kleur = binnen_k[None, None, :] * (0.85 + 0.3 * korrels)[:, :, None]
        binnen_kleur += metaal[:, :, None] * 0.35
        kleurvlak = kleurvlak * (1 - breuk[:, :, None]) + \
            binnen_kleur * breuk[:, :, None]
        alb = alb * (1 - breuk) + breuk
    rgb = kleurvlak * (alb * (1.25 * lam ** 0.85 + omgeving))[:, :, None]
    if glans:
        hv = L + np.array([0.0, 0.0, 1.0])
        hv /= np.linalg.norm(hv)
        glim = np.clip(nx * hv[0] + ny * hv[1] + nz * hv[2], 0, 1) ** 18
        if breuk is not None:
            glim = glim * (1 - breuk)
        rgb += (glans * glim)[:, :, None] * np.array([0.9, 0.9, 1.0])
    alfa = np.clip((1.0 - rn) * rho * W / 2 / 1.0 + 0.5, 0, 1)
    uit = np.concatenate([np.clip(rgb, 0, 4) * binnen[:, :, None],
                          alfa[:, :, None]], axis=-1)
    if ss != 1:
        kan = [Image.fromarray(uit[:, :, c].astype(np.float32), "F").resize(
            (breedte, hoogte), Image.LANCZOS) for c in range(4)]
        uit = np.stack([np.asarray(k_, np.float64) for k_ in kan], axis=-1)
        uit[:, :, 3] = np.clip(uit[:, :, 3], 0, 1)
    return uit


# ---------------------------------------------------------------- output

def bewaar_jpeg(beeld, pad_, kwaliteit=90):
    os.makedirs(os.path.dirname(pad_), exist_ok=True)
    beeld.convert("RGB").save(pad_, "JPEG", quality=kwaliteit, optimize=True,
                              subsampling=0, progressive=False)


def bewaar_gif(beeld, pad_, transparant=None, kleuren=255):
    """Save as a single-image GIF89a.

    transparant, if given, is an (h, w) boolean array of pixels that become
    the transparent colour; the transparent palette entry keeps the colour
    those pixels have in beeld, so a viewer that ignores transparency still
    shows something sensible there."""
    os.makedirs(os.path.dirname(pad_), exist_ok=True)
    rgb = beeld.convert("RGB")
    if transparant is None:
        p = rgb.quantize(colors=kleuren, method=Image.Quantize.MEDIANCUT,
                         dither=Image.Dither.FLOYDSTEINBERG)
        p.save(pad_, "GIF", comment=b"Sterrenpad")
    else:
        arr = np.asarray(rgb)
        gemiddeld = tuple(int(v) for v in arr[transparant].mean(axis=0)) \
            if transparant.any() else (0, 0, 0)
        p = rgb.quantize(colors=kleuren - 1, method=Image.Quantize.MEDIANCUT,
                         dither=Image.Dither.FLOYDSTEINBERG)
        idx = np.asarray(p).copy()
        pal = p.getpalette()[:3 * (kleuren - 1)]
        pal += [0, 0, 0] * (kleuren - 1 - len(pal) // 3)
        idx[transparant] = kleuren - 1
        pal += list(gemiddeld)
        uit = Image.fromarray(idx.astype(np.uint8), "P")
        uit.putpalette(pal)
        uit.save(pad_, "GIF", transparency=kleuren - 1, comment=b"Sterrenpad")
    with open(pad_, "rb") as f:
        kop = f.read(6)
    if kop != b"GIF89a":
        raise RuntimeError("%s is geen GIF89a-bestand" % pad_)


# ---------------------------------------------------------------- comets

def komeet(a, kx, ky, hoek, lengte, helder=1.0, coma=None, ionen=1.0,
           stof=1.0, kromming=0.18, stofbreedte=0.2, zaad=0, kern=True):
    """Add a comet to a float image: nucleus, coma, gas tail and dust tail.

    (kx, ky) is the nucleus; hoek the direction in which the tails point
    (radians, image coordinates, away from the sun); lengte the length of
    the tails in pixels.  The dust tail bends away to the right of the gas
    tail by kromming (a fraction of its length) and widens by stofbreedte
    per pixel of length."""
    h, w = a.shape[:2]
    coma = coma or lengte * 0.07
    xx, yy = rooster(w, h)
    dx, dy = xx - kx, yy - ky
    c, s = math.cos(hoek), math.sin(hoek)
    u = dx * c + dy * s           # along the tail
    v = -dx * s + dy * c          # across, positive to the right of the tail
    zacht = coma * 0.35
    up = zacht * np.logaddexp(0, u / zacht)          # smooth max(u, 0)
    begin = 1.0 / (1.0 + np.exp(-u / (coma * 0.45)))  # smooth onset
    einde = np.clip(1 - up / lengte, 0, 1) ** 1.2
    # gas (ion) tail: straight, narrow, bluish, with fine streamers
    sigma_i = coma * 0.45 + up * 0.03
    streep = ruis2(2048, 64, 10, 3, zaad=zaad + 1)
    vi = np.clip(v / sigma_i * 110 + 1024, 0, 2047).astype(int)
    ui = np.clip(up / lengte * 40, 0, 63).astype(int)
    strepen = streep[ui, vi]
    ion = np.exp(-up / (lengte * 0.6)) * np.exp(-(v / sigma_i) ** 2) * \
        (0.45 + 1.0 * strepen) * begin * einde
    # dust tail: broader, curved, yellowish white, brightest along its
    # leading (outer) edge
    midden = kromming * up * up / lengte
    sigma_s = coma * 0.55 + up * stofbreedte
    vs = v - midden
    profiel = np.where(vs > 0, np.exp(-(vs / (sigma_s * 0.8)) ** 2),
                       np.exp(-(vs / (sigma_s * 1.2)) ** 2))
    stofstaart = np.exp(-up / (lengte * 0.4)) * profiel * begin * einde
    # coma: bright, round, slightly drawn out along the tail
    rc = np.sqrt((u / np.where(u > 0, 1.5, 1.0)) ** 2 + v * v)
    comaf = np.exp(-rc / coma) + 0.5 * coma / (rc + coma * 0.5) * \
        np.exp(-rc / (coma * 3.5))
    a += ionen * helder * 0.6 * ion[:, :, None] * np.array([0.42, 0.66, 1.0])
    a += stof * helder * 0.85 * stofstaart[:, :, None] * \
        np.array([1.0, 0.9, 0.72])
    a += helder * 0.85 * comaf[:, :, None] * np.array([0.80, 1.0, 0.90])
    if kern:
        gloed(a, kx, ky, max(0.8, coma * 0.07), (1.0, 1.0, 0.95), 2.5 * helder)
    return a


# ---------------------------------------------------------------- landscape

def silhouet(breedte, hoogte, hoogtelijn, zaad, bomen=30, heuvel=0.05,
             boomgrootte=(0.04, 0.11), huizen=(), vrij=()):
    """Mask (0..1, anti-aliased) of a dark landscape seen against the sky.

    hoogtelijn is the mean height of the ground line as a fraction of the
    picture height from the top; heuvel the size of the rolling hills.
    bomen scatters that many trees along the ground; huizen is a list of
    (x, width, height) fractions for simple houses; vrij a list of (from, to)
    fractions of the width where no trees stand."""
    w, h = breedte, hoogte
    rng = np.random.default_rng(zaad)
    laag = Laag(w, h)
    lijnruis = ruis2(w, 4, w * 0.35, 4, zaad=zaad)[1]
    grond = hoogte * (hoogtelijn - heuvel * (lijnruis - 0.5) * 2)
    pts = [(x, grond[min(w - 1, x)]) for x in range(0, w, 3)] + \
        [(w, grond[-1]), (w, h + 2), (0, h + 2)]
    wit = (255, 255, 255, 255)
    laag.veelhoek(pts, vul=wit)
    for _ in range(bomen):
        bx = rng.uniform(0, w)
        if any(v0 * w - 0.04 * w < bx < v1 * w + 0.04 * w for v0, v1 in vrij):
            continue
        gy = grond[min(w - 1, int(bx))] + 2
        bh = h * rng.uniform(*boomgrootte)
        if rng.random() < 0.5:
            # conifer: stacked jagged triangles
            lagen = 5
            for k in range(lagen):
                t = k / lagen
                top = gy - bh * (0.25 + 0.75 * (k + 1) / lagen)
                bw = bh * 0.32 * (1 - t * 0.7)
                laag.veelhoek([(bx, top), (bx - bw, gy - bh * 0.18 - t * bh * 0.7),
                               (bx + bw, gy - bh * 0.18 - t * bh * 0.7)],
                              vul=wit)
            laag.rechthoek((bx - bh * 0.03, gy - bh * 0.25, bx + bh * 0.03, gy),
                           vul=wit)
        else:
            # broad tree: a cluster of round blobs on a trunk
            laag.veelhoek([(bx - bh * 0.04, gy), (bx - bh * 0.02, gy - bh * 0.5),
                           (bx + bh * 0.02, gy - bh * 0.5), (bx + bh * 0.04, gy)],
                          vul=wit)
            for _ in range(9):
                ox = rng.normal() * bh * 0.17
                oy = -bh * (0.62 + rng.normal() * 0.12)
                rr = bh * rng.uniform(0.13, 0.22)
                laag.cirkel(bx + ox, gy + oy, rr, vul=wit)
    for hx, hb, hh in huizen:
        x0 = hx * w
        bw, bh = hb * w, hh * h
        gy = grond[min(w - 1, int(x0 + bw / 2))] + 2
        laag.rechthoek((x0, gy - bh, x0 + bw, gy), vul=wit)
        laag.veelhoek([(x0 - bw * 0.08, gy - bh), (x0 + bw / 2, gy - bh * 1.75),
                       (x0 + bw * 1.08, gy - bh)], vul=wit)
        laag.rechthoek((x0 + bw * 0.7, gy - bh * 1.75, x0 + bw * 0.82,
                        gy - bh * 1.2), vul=wit)
    return np.asarray(laag.klaar(), np.float64)[:, :, 3] / 255.0, grond


def punten(a, xs, ys, kleuren, sigma=0.7):
    """Add many small soft dots at once (bilinear splat, then a blur).

    kleuren is an (n, 3) array of colours times brightness."""
    h, w = a.shape[:2]
    xs = np.asarray(xs, np.float64) - 0.5
    ys = np.asarray(ys, np.float64) - 0.5
    kleuren = np.asarray(kleuren, np.float64).reshape(-1, 3)
    if kleuren.shape[0] == 1:
        kleuren = np.repeat(kleuren, len(xs), axis=0)
    x0 = np.floor(xs).astype(int)
    y0 = np.floor(ys).astype(int)
    fx, fy = xs - x0, ys - y0
    acc = np.zeros((h + 2, w + 2, 3))
    for dx, dy, gw in ((0, 0, (1 - fx) * (1 - fy)), (1, 0, fx * (1 - fy)),
                       (0, 1, (1 - fx) * fy), (1, 1, fx * fy)):
        xi = np.clip(x0 + dx + 1, 0, w + 1)
        yi = np.clip(y0 + dy + 1, 0, h + 1)
        for c in range(3):
            np.add.at(acc[:, :, c], (yi, xi), gw * kleuren[:, c])
    acc = acc[1:-1, 1:-1]
    # a gaussian of this sigma keeps the peak of a dot at about its colour
    piek = 1.0 / (2 * math.pi * sigma * sigma)
    a += vervaag(acc, sigma) / piek * 0.5 if sigma > 0 else acc
    return a
