#!/usr/bin/python3
"""Shared building blocks for the photographs, planets and sky pictures.

Everything works on float RGB(A) arrays in the range 0..1 (numpy), and is
saved through Pillow.  All randomness comes from seeded generators so that
every run gives the same files.
"""
import math
import os

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont
from scipy import ndimage

import bijschriften

STELLARIUM = "/usr/share/stellarium"
TEXTUREN = os.path.join(STELLARIUM, "textures")
NEVELS = os.path.join(STELLARIUM, "nebulae", "default")
MODELLEN = os.path.join(STELLARIUM, "models")
LETTERS = "/usr/share/fonts/truetype/liberation"

# Boxes are laid out in twips; 15 twips make one pixel at 96 dpi.  Pictures are
# rendered at twice that size so that they stay sharp when the page is scaled
# up to a large classroom screen or a full-HD display.
SCHAAL = 2.0


def doelmaat(breedte_twips, hoogte_twips, schaal=SCHAAL):
    """Pixel size of a picture for a box given in twips."""
    return (int(round(breedte_twips / 15 * schaal)), int(round(hoogte_twips / 15 * schaal)))


def plek(schermx, schermy, box):
    """Spot in the picture (as a fraction 0..1) of a screen point given in twips.

    box is (left, top, width, height) of the picture in twips."""
    links, boven, breedte, hoogte = box
    return ((schermx - links) / breedte, (schermy - boven) / hoogte)


# --------------------------------------------------------------------------
# Fonts and text

_letters = {}


def letter(grootte, vet=False):
    sleutel = (int(round(grootte)), vet)
    if sleutel not in _letters:
        naam = "LiberationSans-Bold.ttf" if vet else "LiberationSans-Regular.ttf"
        _letters[sleutel] = ImageFont.truetype(os.path.join(LETTERS, naam), sleutel[0])
    return _letters[sleutel]


def tekst(beeld, xy, inhoud, grootte, kleur=(255, 255, 255), vet=False, anker="la",
          schaduw=True, schaduwkleur=(0, 0, 0), schaduwbreedte=None):
    """Draws text on a PIL image, with a soft dark halo for legibility."""
    f = letter(grootte, vet)
    if schaduw:
        if schaduwbreedte is None:
            schaduwbreedte = max(2, int(grootte / 7))
        laag = Image.new("L", beeld.size, 0)
        ImageDraw.Draw(laag).text(xy, inhoud, font=f, fill=255, anchor=anker,
                                  stroke_width=schaduwbreedte, stroke_fill=255)
        laag = laag.filter(ImageFilter.GaussianBlur(schaduwbreedte * 0.8))
        laag = laag.point(lambda v: min(255, int(v * 1.6)))
        donker = Image.new(beeld.mode, beeld.size, schaduwkleur if beeld.mode == "RGB" else schaduwkleur + (255,))
        beeld.paste(donker, (0, 0), laag)
    teken = ImageDraw.Draw(beeld)
    teken.text(xy, inhoud, font=f, fill=kleur, anchor=anker)
    vak = teken.textbbox(xy, inhoud, font=f, anchor=anker)
    bijschriften.noteer(beeld.size, vak, inhoud)
    return vak


def tekstbreedte(inhoud, grootte, vet=False):
    l, t, r, b = letter(grootte, vet).getbbox(inhoud)
    return r - l


# --------------------------------------------------------------------------
# Conversions and saving

def naar_pil(rgb):
    a = np.clip(rgb, 0, 1)
    return Image.fromarray((a * 255 + 0.5).astype(np.uint8))


def van_pil(beeld):
    return np.asarray(beeld.convert("RGB"), dtype=np.float64) / 255.0


def bewaar_jpg(beeld, pad):
    os.makedirs(os.path.dirname(pad), exist_ok=True)
    if isinstance(beeld, np.ndarray):
        beeld = naar_pil(beeld)
    beeld.convert("RGB").save(pad, "JPEG", quality=90, optimize=True, progressive=False,
                              subsampling="4:2:0")


def bewaar_gif(beeld, pad, transparant=None):
    """Saves a GIF89a.  beeld is RGB (PIL or float array); transparant is an
    optional boolean mask (True = see-through)."""
    os.makedirs(os.path.dirname(pad), exist_ok=True)
    if isinstance(beeld, np.ndarray):
        beeld = naar_pil(beeld)
    beeld = beeld.convert("RGB")
    if transparant is None:
        p = beeld.quantize(colors=256, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
        p.save(pad, "GIF", comment=b"Sterrenpad", optimize=False)
        return
    p = beeld.quantize(colors=255, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    idx = np.asarray(p).copy()
    palet = p.getpalette()[: 255 * 3]
    palet += [0, 0, 0] * (256 - len(palet) // 3)
    idx[transparant] = 255
    uit = Image.fromarray(idx.astype(np.uint8), "P")
    uit.putpalette(palet)
    uit.save(pad, "GIF", transparency=255, comment=b"Sterrenpad", optimize=False)


def verklein(rgb, factor):
    """Box-filter downsampling by an integer factor (for anti-aliasing)."""
    if factor == 1:
        return rgb
    h, w = rgb.shape[:2]
    h2, w2 = h // factor, w // factor
    a = rgb[: h2 * factor, : w2 * factor]
    return a.reshape(h2, factor, w2, factor, *a.shape[2:]).mean(axis=(1, 3))


def schaal_naar(rgb, maat, filter=Image.LANCZOS):
    """Resizes a float image (H, W, C) to maat = (w, h)."""
    kanalen = rgb.shape[2] if rgb.ndim == 3 else 1
    lagen = []
    for k in range(kanalen):
        laag = rgb[..., k] if rgb.ndim == 3 else rgb
        im = Image.fromarray(laag.astype(np.float32), "F").resize(maat, filter)
        lagen.append(np.asarray(im, dtype=np.float64))
    uit = np.stack(lagen, axis=-1) if rgb.ndim == 3 else lagen[0]
    return np.clip(uit, 0, None)


def over(onder, boven_rgba, x=0, y=0):
    """Composites an RGBA float layer over an RGB float image at (x, y)."""
    h, w = boven_rgba.shape[:2]
    H, W = onder.shape[:2]
    x0, y0 = max(0, x), max(0, y)
    x1, y1 = min(W, x + w), min(H, y + h)
    if x1 <= x0 or y1 <= y0:
        return onder
    b = boven_rgba[y0 - y: y1 - y, x0 - x: x1 - x]
    a = b[..., 3:4]
    onder[y0:y1, x0:x1] = onder[y0:y1, x0:x1] * (1 - a) + b[..., :3] * a
    return onder


def optellen(onder, licht, x=0, y=0):
    """Adds a light layer (RGB) onto an image at (x, y)."""
    h, w = licht.shape[:2]
    H, W = onder.shape[:2]
    x0, y0 = max(0, x), max(0, y)
    x1, y1 = min(W, x + w), min(H, y + h)
    if x1 > x0 and y1 > y0:
        onder[y0:y1, x0:x1] += licht[y0 - y: y1 - y, x0 - x: x1 - x]
    return onder


def zacht_klemmen(rgb, knik=0.8):
    """Rolls highlights off smoothly above knik instead of clipping hard."""
    uit = rgb.copy()
    boven = uit > knik
    uit[boven] = knik + (1 - knik) * (1 - np.exp(-(uit[boven] - knik) / (1 - knik)))
    return uit


# --------------------------------------------------------------------------
# Textures

def laad_textuur(naam, map=TEXTUREN):
    im = Image.open(os.path.join(map, naam))
    if im.mode in ("P", "LA", "L"):
        im = im.convert("RGBA" if im.mode in ("P", "LA") else "RGB")
    return np.asarray(im.convert("RGB"), dtype=np.float64) / 255.0


def laad_foto(naam):
    im = Image.open(os.path.join(NEVELS, naam))
    if im.mode == "P":
        im = im.convert("RGBA")
    return np.asarray(im.convert("RGB"), dtype=np.float64) / 255.0


# --------------------------------------------------------------------------
# Spheres

def draai(as_, hoek):
    """Rotation matrix about axis 'x', 'y' or 'z' (radians)."""
    c, s = math.cos(hoek), math.sin(hoek)
    if as_ == "x":
        return np.array([[1, 0, 0], [0, c, -s], [0, s, c]])
    if as_ == "y":
        return np.array([[c, 0, s], [0, 1, 0], [-s, 0, c]])
    return np.array([[c, -s, 0], [s, c, 0], [0, 0, 1]])


def licht_richting(links_rechts, boven_onder, naar_kijker):
    v = np.array([links_rechts, boven_onder, naar_kijker], dtype=float)
    return v / np.linalg.norm(v)


def oriëntatie(kanteling_naar_kijker=0.0, hoek_in_beeld=0.0, lengte=0.0):
    """Matrix from body coordinates (x to longitude 0, z to the north pole) to
    view coordinates (x right, y up, z towards the viewer).

    kanteling_naar_kijker: degrees the north pole leans towards the viewer;
    hoek_in_beeld: degrees the pole is turned anticlockwise in the picture;
    lengte: longitude (degrees) that faces the viewer."""
    # body z (pole) -> view y (up); body x at longitude L faces the viewer (view z)
    basis = np.array([[0, 1, 0], [0, 0, 1], [1, 0, 0]], dtype=float)  # body->view: x->z, y->x, z->y
    spin = draai("z", math.radians(-lengte))
    kantel = draai("x", math.radians(kanteling_naar_kijker))
    rol = draai("z", math.radians(hoek_in_beeld))
    return rol @ kantel @ basis @ spin


def bol(diameter, textuur, licht=(-0.5, 0.3, 0.8), orient=None, ss=4,
        randverdonkering=0.0, omgeving=0.0, zelflichtend=False, atmosfeer=None,
        helderheid=1.0, terminator_zachtheid=0.08, textuur_gamma=1.0):
    """Renders a textured sphere.  Returns an RGBA float array (diameter x diameter).

    textuur: equirectangular map (H, W, 3), north at the top, longitude -180 at
    the left edge.  licht: direction towards the light in view coordinates."""
    if orient is None:
        orient = oriëntatie()
    n = int(math.ceil(diameter)) * ss
    r = diameter * ss / 2.0
    ys, xs = np.mgrid[0:n, 0:n].astype(np.float64)
    x = (xs + 0.5 - n / 2.0) / r
    y = -(ys + 0.5 - n / 2.0) / r
    rr = x * x + y * y
    binnen = rr <= 1.0
    z = np.sqrt(np.clip(1 - rr, 0, 1))
    normaal = np.stack([x, y, z], axis=-1)
    lichaam = normaal @ orient  # view -> body (orient is orthonormal)
    breedte = np.degrees(np.arcsin(np.clip(lichaam[..., 2], -1, 1)))
    lengte = np.degrees(np.arctan2(lichaam[..., 1], lichaam[..., 0]))
    th, tw = textuur.shape[:2]
    u = (lengte + 180.0) / 360.0 * tw - 0.5
    v = (90.0 - breedte) / 180.0 * th - 0.5
    kleur = np.zeros((n, n, 3))
    for k in range(3):
        kleur[..., k] = ndimage.map_coordinates(textuur[..., k], [v, u % tw], order=1, mode="wrap")
    if textuur_gamma != 1.0:
        kleur = np.clip(kleur, 0, 1) ** textuur_gamma
    mu = z
    if zelflichtend:
        # limb darkening of a glowing ball: I(mu) = 1 - a (1 - mu)
        schaduw = (1 - randverdonkering * (1 - mu))[..., None]
    else:
        L = np.asarray(licht, dtype=float)
        L = L / np.linalg.norm(L)
        cos_i = normaal @ L
        # soft terminator
        verlicht = np.clip((cos_i + terminator_zachtheid) / (1 + terminator_zachtheid), 0, 1)
        verlicht = verlicht ** 0.9
        if randverdonkering:
            verlicht = verlicht * (mu ** randverdonkering)
        schaduw = (omgeving + (1 - omgeving) * verlicht)[..., None]
    rgb = kleur * schaduw * helderheid
    if atmosfeer is not None:
        kleur_a, sterkte = atmosfeer
        rand = (1 - mu) ** 3
        if not zelflichtend:
            L = np.asarray(licht, dtype=float) / np.linalg.norm(licht)
            dag = np.clip(normaal @ L + 0.25, 0, 1)
        else:
            dag = 1.0
        rgb = rgb + np.asarray(kleur_a)[None, None, :] * (rand * dag * sterkte)[..., None]
    rgba = np.concatenate([rgb * binnen[..., None], binnen[..., None].astype(float)], axis=-1)
    uit = verklein(rgba, ss)
    # un-premultiply colour
    a = uit[..., 3:4]
    uit[..., :3] = np.where(a > 0, uit[..., :3] / np.maximum(a, 1e-6), 0)
    return uit


# --------------------------------------------------------------------------
# Glow and stars

def gloed(maat, cx, cy, straal, kleur, sterkte=1.0, macht=2.0, bereik=6.0):
    """A soft radial glow (additive RGB layer) of size maat=(w, h) that fades
    out completely at bereik times straal."""
    w, h = maat
    ys, xs = np.mgrid[0:h, 0:w].astype(np.float64)
    d = np.hypot(xs - cx, ys - cy) / straal
    v = sterkte / (1 + d ** macht)
    v = v * np.clip(1 - d / bereik, 0, 1) ** 2
    return v[..., None] * np.asarray(kleur, dtype=float)[None, None, :]


def sterkleur(temp):
    """Approximate colour of a star of a given surface temperature (kelvin)."""
    t = temp / 100.0
    if t <= 66:
        r = 1.0
        g = np.clip((99.47 * math.log(t) - 161.12) / 255, 0, 1)
        b = 0.0 if t <= 19 else np.clip((138.52 * math.log(t - 10) - 305.04) / 255, 0, 1)
    else:
        r = np.clip(329.7 * (t - 60) ** -0.1332 / 255, 0, 1)
        g = np.clip(288.1 * (t - 60) ** -0.0755 / 255, 0, 1)
        b = 1.0
    return np.array([r, g, b])


def sterrenveld(maat, aantal, rng, helderheid=1.0, max_grootte=2.2, kleurrijk=0.6,
                dichtheid=None, mag_macht=1.6, ss=1):
    """Renders a random star field as an additive RGB layer.

    Each star is a small gaussian whose brightness follows a steep power law,
    so that most stars are faint and only a few are bright.  dichtheid is an
    optional 2D array (any size) that modulates where stars fall."""
    w, h = maat
    laag = np.zeros((h, w, 3))
    if dichtheid is not None:
        d = schaal_naar(dichtheid[..., None], (w, h))[..., 0]
        d = d / d.max()
        xs, ys = [], []
        while len(xs) < aantal:
            px = rng.uniform(0, w, aantal)
            py = rng.uniform(0, h, aantal)
            keep = rng.uniform(0, 1, aantal) < d[np.clip(py.astype(int), 0, h - 1), np.clip(px.astype(int), 0, w - 1)]
            xs.extend(px[keep])
            ys.extend(py[keep])
        xs = np.array(xs[:aantal])
        ys = np.array(ys[:aantal])
    else:
        xs = rng.uniform(0, w, aantal)
        ys = rng.uniform(0, h, aantal)
    hel = rng.uniform(0, 1, aantal) ** (mag_macht * 2.2)
    temps = np.exp(rng.normal(math.log(5600), 0.35, aantal))
    temps = np.clip(temps, 2800, 25000)
    for x, y, b, t in zip(xs, ys, hel, temps):
        kleur = sterkleur(t)
        kleur = kleurrijk * kleur / kleur.max() + (1 - kleurrijk) * np.ones(3)
        s = 0.55 + max_grootte * b ** 0.7
        rad = int(math.ceil(s * 3.5)) + 1
        x0, y0 = int(x) - rad, int(y) - rad
        gy, gx = np.mgrid[y0: y0 + 2 * rad + 1, x0: x0 + 2 * rad + 1].astype(float)
        d2 = (gx + 0.5 - x) ** 2 + (gy + 0.5 - y) ** 2
        v = np.exp(-d2 / (2 * (s * 0.5) ** 2)) * (0.15 + 1.6 * b) * helderheid
        if b > 0.35:
            v = v + 0.12 * b * helderheid / (1 + d2 / (s * s))
        optellen(laag, v[..., None] * kleur[None, None, :], x0, y0)
    return laag


def ruis(maat, rng, schalen=(64, 32, 16, 8, 4), gewichten=None):
    """Smooth value noise (sum of octaves), normalised to 0..1."""
    w, h = maat
    tot = np.zeros((h, w))
    if gewichten is None:
        gewichten = [1.0 / (i + 1) for i in range(len(schalen))]
    for s, g in zip(schalen, gewichten):
        kw, kh = max(2, w // s + 2), max(2, h // s + 2)
        grof = rng.uniform(0, 1, (kh, kw))
        fijn = ndimage.zoom(grof, (h / (kh - 1) * 1.001, w / (kw - 1) * 1.001), order=3)[:h, :w]
        tot += g * fijn
    tot -= tot.min()
    return tot / max(tot.max(), 1e-9)


def vervaag(rgb, sigma):
    if rgb.ndim == 3:
        return np.stack([ndimage.gaussian_filter(rgb[..., k], sigma) for k in range(rgb.shape[2])], axis=-1)
    return ndimage.gaussian_filter(rgb, sigma)


# --------------------------------------------------------------------------
# Drawing helpers on PIL images with supersampling

class Tekening:
    """A supersampled RGBA drawing layer; coordinates are in output pixels."""

    def __init__(self, maat, ss=4):
        self.ss = ss
        self.maat = maat
        self.beeld = Image.new("RGBA", (maat[0] * ss, maat[1] * ss), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.beeld)

    def _p(self, pts):
        return [(x * self.ss, y * self.ss) for x, y in pts]

    def lijn(self, pts, kleur, breedte=1.0):
        self.d.line(self._p(pts), fill=kleur, width=max(1, int(round(breedte * self.ss))), joint="curve")

    def ellips(self, cx, cy, rx, ry, rand=None, vul=None, breedte=1.0):
        s = self.ss
        self.d.ellipse([(cx - rx) * s, (cy - ry) * s, (cx + rx) * s, (cy + ry) * s],
                       outline=rand, fill=vul, width=max(1, int(round(breedte * s))))

    def veelhoek(self, pts, vul=None, rand=None, breedte=1.0):
        self.d.polygon(self._p(pts), fill=vul, outline=rand, width=max(1, int(round(breedte * self.ss))))

    def stippellijn_ellips(self, cx, cy, rx, ry, kleur, breedte=1.0, streep=6.0, gat=5.0, kanteling=0.0):
        omtrek = math.pi * (3 * (rx + ry) - math.sqrt((3 * rx + ry) * (rx + 3 * ry)))
        n = max(8, int(omtrek / (streep + gat)))
        for i in range(n):
            a0 = 2 * math.pi * i / n
            a1 = a0 + 2 * math.pi * streep / (streep + gat) / n
            pts = []
            for k in range(6):
                a = a0 + (a1 - a0) * k / 5
                px, py = rx * math.cos(a), ry * math.sin(a)
                c, s_ = math.cos(kanteling), math.sin(kanteling)
                pts.append((cx + px * c - py * s_, cy + px * s_ + py * c))
            self.lijn(pts, kleur, breedte)

    def af(self):
        """The finished layer as a float RGBA array at output size."""
        im = self.beeld.resize(self.maat, Image.BOX)
        return np.asarray(im, dtype=np.float64) / 255.0


def plak(onder, laag):
    """Composites a float RGBA layer over a float RGB image of the same size."""
    a = laag[..., 3:4]
    return onder * (1 - a) + laag[..., :3] * a


def sterrenhemel(maat, zaad, per_megapixel=900, helderheid=0.8, kleurrijk=0.5, max_grootte=2.0,
                 achtergrondkleur=(0.004, 0.006, 0.014)):
    """A dark sky with a calm field of random stars (float RGB)."""
    rng = np.random.default_rng(zaad)
    w, h = maat
    aantal = int(per_megapixel * w * h / 1e6)
    veld = sterrenveld(maat, aantal, rng, helderheid=helderheid, kleurrijk=kleurrijk,
                       max_grootte=max_grootte)
    lucht = np.zeros((h, w, 3)) + np.asarray(achtergrondkleur)[None, None, :]
    return lucht + veld


def zet(onder, rgba, cx, cy):
    """Places an RGBA layer centred on (cx, cy)."""
    h, w = rgba.shape[:2]
    return over(onder, rgba, int(round(cx - w / 2)), int(round(cy - h / 2)))
