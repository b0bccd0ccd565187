#!/usr/bin/python3
"""Pictures of the universe lessons: galaxies, nebulae and the life of stars
(photographs from stellarium-data), and rendered scenes of the sky, of stars
and of the minor planets."""
import math

import numpy as np
from PIL import Image
from scipy import ndimage

import ruimte_basis as rb
import ruimte_planeten as rp

S = rb.SCHAAL
LABEL = (235, 235, 225)
GRIJS = (175, 175, 170)


def _label(beeld, x, y, tekst, grootte=13.0, kleur=LABEL, anker="la", vet=False):
    rb.tekst(beeld, (x * S, y * S), tekst, grootte * S, kleur=kleur, vet=vet, anker=anker)


def uitsnede(foto, maat, midden=(0.5, 0.5), breedte=1.0):
    """Cuts a window with the aspect of maat out of a photograph and scales it.

    midden: centre of the window as fractions of the photo; breedte: width of the
    window as a fraction of the photo's width."""
    h, w = foto.shape[:2]
    asp = maat[0] / maat[1]
    bw = breedte * w
    bh = bw / asp
    x0 = midden[0] * w - bw / 2
    y0 = midden[1] * h - bh / 2
    x0 = min(max(0, x0), w - bw)
    y0 = min(max(0, y0), h - bh)
    im = Image.fromarray((np.clip(foto, 0, 1) * 255 + 0.5).astype(np.uint8))
    im = im.resize(maat, Image.LANCZOS, box=(x0, y0, x0 + bw, y0 + bh))
    return np.asarray(im, dtype=np.float64) / 255.0


def _foto_beeld(bron, box_twips, midden, breedte, onderschrift=None, zwart=0.0, gamma=1.0,
                versterk=1.0, hoek=(4, -6)):
    def maak(pad):
        maat = rb.doelmaat(*box_twips)
        foto = rb.laad_foto(bron) if isinstance(bron, str) else bron()
        img = uitsnede(foto, maat, midden, breedte)
        img = np.clip((img - zwart) / (1 - zwart), 0, 1) ** gamma * versterk
        beeld = rb.naar_pil(rb.zacht_klemmen(img, 0.85))
        if onderschrift:
            bw, bh = box_twips[0] / 15, box_twips[1] / 15
            _label(beeld, hoek[0] if hoek[0] >= 0 else bw + hoek[0], bh + hoek[1], onderschrift, grootte=12,
                   anker="ls" if hoek[0] >= 0 else "rs")
        rb.bewaar_jpg(beeld, pad)
    return maak


def _sterrenwolk(maat, dichtheid, aantal, rng, kleur=(1.0, 0.97, 0.92), helder=(0.15, 0.6)):
    """Many faint stars, scattered with the given density map (0..1): the
    resolved stars of a galaxy or of the Milky Way (float RGB layer)."""
    w, h = maat
    xs, ys = rng.uniform(0, w, aantal * 3), rng.uniform(0, h, aantal * 3)
    kans = dichtheid[ys.astype(int).clip(0, h - 1), xs.astype(int).clip(0, w - 1)]
    blijf = rng.uniform(0, 1, len(xs)) < kans
    xs, ys = xs[blijf][:aantal], ys[blijf][:aantal]
    laag = np.zeros((h, w))
    np.add.at(laag, (ys.astype(int), xs.astype(int)), rng.uniform(*helder, len(xs)) ** 2 * 2.5)
    laag = ndimage.gaussian_filter(laag, 0.6 * S)
    return laag[..., None] * np.asarray(kleur)[None, None, :] * 6.0


def heelal05(pad):
    """The Large Magellanic Cloud, drawn here from its known shape: an
    irregular galaxy with an off-centre bar of old stars, patchy star clouds
    round it, pink clouds of glowing hydrogen where stars are born, and the
    bright Tarantula Nebula north-east of the bar (frmHeelal4)."""
    maat = rb.doelmaat(6615, 6375)
    w, h = maat
    rng = np.random.default_rng(505)
    img = rb.sterrenhemel(maat, 505, per_megapixel=700, helderheid=0.55)
    ys, xs = np.mgrid[0:h, 0:w].astype(float)
    cx, cy = w * 0.50, h * 0.54
    hoek = math.radians(-22)
    u = ((xs - cx) * math.cos(hoek) + (ys - cy) * math.sin(hoek)) / (w * 0.30)
    v = (-(xs - cx) * math.sin(hoek) + (ys - cy) * math.cos(hoek)) / (w * 0.075)
    balk = np.exp(-(u ** 2 + v ** 2) ** 0.8)
    wolk = rb.ruis(maat, rng, schalen=(220, 110, 55, 27))
    fijn = rb.ruis(maat, rng, schalen=(30, 15, 7))
    schijf = np.exp(-(((xs - w * 0.47) / (w * 0.36)) ** 2 + ((ys - h * 0.47) / (h * 0.33)) ** 2) ** 0.9)
    schijf *= np.clip(0.2 + 1.3 * (wolk - 0.35), 0, 1.2)
    gloed = 0.55 * balk * (0.8 + 0.3 * fijn) + 0.28 * schijf * (0.7 + 0.5 * fijn)
    img += gloed[..., None] * np.array([0.62, 0.64, 0.78])
    img += _sterrenwolk(maat, np.clip(0.9 * balk + 0.8 * schijf - 0.05, 0, 1), 9000, rng,
                        kleur=(0.85, 0.88, 1.0))
    # regions of star birth: pink hydrogen clouds with young blue stars, most
    # of them in the disc round the bar
    for _ in range(34):
        hx, hy = rng.normal(w * 0.47, w * 0.20), rng.normal(h * 0.45, h * 0.18)
        if not (0.05 * w < hx < 0.95 * w and 0.05 * h < hy < 0.92 * h):
            continue
        r = rng.uniform(4, 13) * S
        img += rb.gloed(maat, hx, hy, r, (1.0, 0.35, 0.55), rng.uniform(0.12, 0.35), 2.5, 4.0)
        img += rb.gloed(maat, hx + rng.normal(0, r * 0.4), hy + rng.normal(0, r * 0.4), r * 0.3,
                        (0.7, 0.8, 1.0), 0.35, 2.5, 4.0)
    # the Tarantula Nebula, the brightest of them
    tx, ty = w * 0.30, h * 0.38
    img += rb.gloed(maat, tx, ty, 30 * S, (1.0, 0.42, 0.6), 0.45, 2.0, 4.0)
    img += rb.gloed(maat, tx, ty, 9 * S, (1.0, 0.85, 0.9), 0.9, 2.2, 4.0)
    beeld = rb.naar_pil(rb.zacht_klemmen(img, 0.85))
    bh = 6375 / 15
    _label(beeld, 4, bh - 6, "Grote Magelhaense Wolk", grootte=12, anker="ls")
    rb.bewaar_jpg(beeld, pad)


def heelal11(pad):
    """The planetary nebula IC 3568 as the Hubble Space Telescope saw it: a
    round shell of glowing gas round the hot core of a star like the sun
    (frmHeelal8, and smaller on frmHeelal9, the page about heavy stars).  The
    caption says what it shows on both pages: how a star like the sun ends.
    It stands on three short lines so that it stays readable in the smaller
    box too; the nebula sits above them."""
    box = (3255, 3135)
    maat = rb.doelmaat(*box)
    img = uitsnede(ndimage.gaussian_filter(rb.laad_foto("ic3568.png"), (0.7, 0.7, 0)), maat, (0.5, 0.6), 0.72)
    # the faint outer halo stays, the grain of the dark sky round it goes
    img = np.clip((img - 0.09) / 0.91, 0, 1) ** 1.2 * 1.1
    beeld = rb.naar_pil(rb.zacht_klemmen(img, 0.85))
    bh = box[1] / 15
    _label(beeld, 5, bh - 45, "planetaire nevel:", grootte=17, vet=True, anker="ls")
    _label(beeld, 5, bh - 26, "zo eindigt een ster", grootte=17, anker="ls")
    _label(beeld, 5, bh - 7, "als de zon", grootte=17, anker="ls")
    rb.bewaar_jpg(beeld, pad)


BEELDEN = [
    ("Beeld5", "heelal02.jpg", _foto_beeld("fornax_cluster.png", (6975, 5415), (0.5, 0.5), 0.7,
                                           "Fornaxcluster: een cluster van sterrenstelsels", zwart=0.03,
                                           gamma=0.9, versterk=1.15)),
    ("Beeld5", "heelal03.jpg", _foto_beeld("m83.png", (6255, 5055), (0.5, 0.5), 0.8,
                                           "spiraalstelsel M83", zwart=0.03)),
    ("Beeld5", "heelal04.jpg", _foto_beeld("m59.png", (5295, 4215), (0.5, 0.5), 0.42,
                                           "elliptisch stelsel M59", zwart=0.03)),
    ("Beeld5", "heelal05.jpg", heelal05),
    ("Beeld5", "heelal06.jpg", _foto_beeld("n6822.png", (4935, 4935), (0.5, 0.5), 0.85,
                                           "dwergstelsel NGC 6822", zwart=0.02)),
    ("Beeld5", "heelal11.jpg", heelal11),
    ("Beeld5", "heelal13.jpg", _foto_beeld("velasnr.png", (9135, 5295), (0.5, 0.5), 1.0,
                                           "resten van een supernova (sterrenbeeld Zeilen)", zwart=0.02)),
]


# ---------------------------------------------------------------------------
# Small bodies from the shape models of stellarium-data

def lees_obj(naam):
    v, vt, f = [], [], []
    with open(rb.os.path.join(rb.MODELLEN, naam)) as bestand:
        for regel in bestand:
            d = regel.split()
            if not d:
                continue
            if d[0] == "v":
                v.append([float(x) for x in d[1:4]])
            elif d[0] == "vt":
                vt.append([float(x) for x in d[1:3]])
            elif d[0] == "f":
                idx = [p.split("/") for p in d[1:]]
                for k in range(1, len(idx) - 1):
                    f.append([idx[0], idx[k], idx[k + 1]])
    v = np.array(v)
    vt = np.array(vt) if vt else None
    fv = np.array([[int(p[0]) - 1 for p in tri] for tri in f])
    ft = np.array([[int(p[1]) - 1 if len(p) > 1 and p[1] else 0 for p in tri] for tri in f])
    return v, vt, fv, ft


def _rasteriseer(xy, z, drie, maat):
    """Z-buffer rasteriser: for every pixel centre of an image of size maat
    (w, h) the nearest triangle (largest z) and its barycentric weights.
    xy: vertex positions in pixels (n, 2); z: depth, larger is nearer;
    drie: vertex indices per triangle.  Returns (diepte, nummer, gewichten);
    nummer is -1 where no triangle covers the pixel."""
    w, h = maat
    diepte = np.full((h, w), -np.inf)
    nummer = np.full((h, w), -1, dtype=np.int64)
    gewicht = np.zeros((h, w, 3))
    for i, (a, b, c) in enumerate(drie):
        (xa, ya), (xb, yb), (xc, yc) = xy[a], xy[b], xy[c]
        opp = (xb - xa) * (yc - ya) - (xc - xa) * (yb - ya)
        if abs(opp) < 1e-12:
            continue
        x0 = max(int(math.floor(min(xa, xb, xc) - 0.5)), 0)
        x1 = min(int(math.ceil(max(xa, xb, xc) - 0.5)), w - 1)
        y0 = max(int(math.floor(min(ya, yb, yc) - 0.5)), 0)
        y1 = min(int(math.ceil(max(ya, yb, yc) - 0.5)), h - 1)
        if x1 < x0 or y1 < y0:
            continue
        px = np.arange(x0, x1 + 1) + 0.5
        py = (np.arange(y0, y1 + 1) + 0.5)[:, None]
        la = ((xb - px) * (yc - py) - (xc - px) * (yb - py)) / opp
        lb = ((xc - px) * (ya - py) - (xa - px) * (yc - py)) / opp
        lc = 1.0 - la - lb
        rand = -1e-9
        binnen = (la >= rand) & (lb >= rand) & (lc >= rand)
        if not binnen.any():
            continue
        zz = la * z[a] + lb * z[b] + lc * z[c]
        vak = diepte[y0:y1 + 1, x0:x1 + 1]
        beter = binnen & (zz > vak)
        if not beter.any():
            continue
        vak[beter] = zz[beter]
        nummer[y0:y1 + 1, x0:x1 + 1][beter] = i
        g = gewicht[y0:y1 + 1, x0:x1 + 1]
        g[beter] = np.stack([la[beter], lb[beter], lc[beter]], axis=-1)
    return diepte, nummer, gewicht


def _bilineair(tex, u, v):
    """Samples a texture map (h, w, 3) at uv coordinates with bilinear
    interpolation; u wraps around, v is clamped."""
    th, tw = tex.shape[:2]
    x = (u % 1.0) * tw - 0.5
    y = np.clip((1.0 - v) * th - 0.5, 0, th - 1)
    x0 = np.floor(x).astype(np.int64)
    y0 = np.floor(y).astype(np.int64)
    fx = (x - x0)[..., None]
    fy = (y - y0)[..., None]
    x0 %= tw
    x1 = (x0 + 1) % tw
    y1 = np.minimum(y0 + 1, th - 1)
    boven = tex[y0, x0] * (1 - fx) + tex[y0, x1] * fx
    onder = tex[y1, x0] * (1 - fx) + tex[y1, x1] * fx
    return boven * (1 - fy) + onder * fy


def _naadloos(tex, n=24):
    """The left and right edges of a map need not meet: the jump in
    brightness is spread over n columns on either side."""
    sprong = ndimage.gaussian_filter1d(tex[:, 0] - tex[:, -1], 2.0, axis=0)
    uit = tex.copy()
    t = 1.0 - np.arange(n) / n
    uit[:, :n] -= 0.5 * sprong[:, None, :] * t[None, :, None]
    uit[:, -n:] += 0.5 * sprong[:, None, :] * t[::-1][None, :, None]
    return np.clip(uit, 0, 1)


def _poolfilter(tex):
    """Blurs each row of a cylindrical map along the parallel, the more the
    nearer to a pole, so that near the poles, where the rows shrink to a point,
    a pixel averages the ground it covers instead of showing radial streaks."""
    th = tex.shape[0]
    breedte = (0.5 - (np.arange(th) + 0.5) / th) * math.pi
    uit = tex.copy()
    for r in range(th):
        sigma = 1.2 / max(math.cos(breedte[r]), 1e-3) - 1.2
        if sigma > 0.3:
            uit[r] = ndimage.gaussian_filter1d(tex[r], min(sigma, tex.shape[1]), axis=0, mode="wrap")
    return uit


def lichaam(obj, textuur, maat, midden, grootte, draaiing, licht=(-0.7, 0.35, 0.6), ss=3, tint=None,
            omgeving=0.03):
    """Renders a shape model as an RGBA layer of size maat.  grootte: longest
    extent in pixels; draaiing: rotation matrix applied to the model.

    Every pixel is shaded on its own: the mesh goes into a z-buffer, and the
    position, the smoothed normal and the map coordinates are interpolated
    inside each triangle.  The map is sampled bilinearly, the light follows
    the Lommel-Seeliger law of dusty rock mixed with Lambert's, and the body
    casts shadows on itself (a depth map seen from the sun).  ss-fold
    supersampling smooths the outline."""
    v, vt, fv, _ = lees_obj(obj)
    eigen = v  # the model's own frame: the map follows its longitude and latitude
    v = v - v.mean(axis=0)
    # turn the longest axis of the body to x, the shortest to z
    _, _, vh = np.linalg.svd(v, full_matrices=False)
    v = v @ vh.T
    v = v @ draaiing.T
    schaal = grootte / (np.ptp(v[:, 0]) if np.ptp(v[:, 0]) > np.ptp(v[:, 1]) else np.ptp(v[:, 1]))
    tex = rp.kaart(textuur) if textuur else None
    if tex is not None:
        tex = _poolfilter(_naadloos(tex))
        if tint is not None:
            lum = tex.mean(axis=2, keepdims=True)
            tex = lum * np.asarray(tint)[None, None, :]
        # a softer copy for the rim, where the ground is seen edge-on and many
        # texels fall into one pixel
        tex_zacht = ndimage.gaussian_filter(tex, (1.5, 1.5, 0), mode=("nearest", "wrap", "nearest"))
    L = np.asarray(licht, float)
    L /= np.linalg.norm(L)

    # smoothed vertex normals: the area-weighted mean of the faces around a
    # point; corners that the model stores twice (seams of the map) count as one
    p = v * schaal * ss  # model in supersampled pixels
    _, punt = np.unique(np.round(v, 6), axis=0, return_inverse=True)
    punt = punt.ravel()
    a, b, c = p[fv[:, 0]], p[fv[:, 1]], p[fv[:, 2]]
    vlak = np.cross(b - a, c - a)  # length: twice the area
    som = np.zeros((punt.max() + 1, 3))
    for k in range(3):
        np.add.at(som, punt[fv[:, k]], vlak)
    som /= np.maximum(np.linalg.norm(som, axis=1, keepdims=True), 1e-12)
    normaal = som[punt]

    # what the viewer sees
    W, H = maat[0] * ss, maat[1] * ss
    cx, cy = midden[0] * ss, midden[1] * ss
    xy = np.stack([cx + p[:, 0], cy - p[:, 1]], axis=1)
    voor = fv[vlak[:, 2] > 0]
    _, nummer, gew = _rasteriseer(xy, p[:, 2], voor, (W, H))
    raak = nummer >= 0
    tri = nummer[raak]
    g = gew[raak]
    hoek = voor[tri]
    pos = np.einsum("nk,nkj->nj", g, p[hoek])
    nrm = np.einsum("nk,nkj->nj", g, normaal[hoek])
    nrm /= np.maximum(np.linalg.norm(nrm, axis=1, keepdims=True), 1e-12)

    # shadows: a depth map of the body seen from the sun
    e1 = np.cross(L, [0.0, 0.0, 1.0] if abs(L[2]) < 0.9 else [1.0, 0.0, 0.0])
    e1 /= np.linalg.norm(e1)
    e2 = np.cross(L, e1)
    lx, ly, lz = p @ e1, p @ e2, p @ L
    rand = 4
    ox, oy = lx.min() - rand, ly.min() - rand
    lmaat = (int(np.ptp(lx)) + 2 * rand + 1, int(np.ptp(ly)) + 2 * rand + 1)
    lvlak = np.einsum("ij,j->i", vlak, L)
    zdiep, _, _ = _rasteriseer(np.stack([lx - ox, ly - oy], axis=1), lz, fv[lvlak > 0], lmaat)
    qx, qy, qz = pos @ e1 - ox - 0.5, pos @ e2 - oy - 0.5, pos @ L
    # the depth of a surface seen at a slant from the sun changes fast from one
    # texel of the depth map to the next: the allowance grows with the slant
    cos_l = np.clip(nrm @ L, 0.05, 1.0)
    stap = max(1.5, 0.004 * grootte * ss)  # spread of the taps that soften the shadow's edge
    marge = 1.5 + np.minimum(1.7 * stap * np.sqrt(1 - cos_l ** 2) / cos_l, 8.0 * stap)
    zon = np.zeros(len(pos))
    # a few taps around the point soften the edge of the shadow
    taps = [(dx, dy) for dx in (-stap, 0.0, stap) for dy in (-stap, 0.0, stap)]
    for dx, dy in taps:
        ix = np.clip(np.round(qx + dx).astype(np.int64), 0, lmaat[0] - 1)
        iy = np.clip(np.round(qy + dy).astype(np.int64), 0, lmaat[1] - 1)
        zon += (zdiep[iy, ix] <= qz + marge)
    zon /= len(taps)

    mu0 = np.clip(nrm @ L, 0.0, 1.0)
    mu = np.clip(nrm[:, 2], 0.05, 1.0)
    zacht = np.clip(mu0 / 0.12, 0, 1) ** 2 * (3 - 2 * np.clip(mu0 / 0.12, 0, 1))
    ls = 2 * mu0 / (mu0 + mu + 1e-9)
    helder = (0.5 * mu0 + 0.5 * ls * zacht) * zon
    licht_i = omgeving + (1 - omgeving) * helder

    if tex is not None and vt is not None:
        # the maps of these models are cylindrical: u = (longitude - 90 deg) / 360,
        # v = (latitude + 90 deg) / 180 of the point in the model's own frame; working
        # them out per pixel leaves no seam where the map closes on itself
        q = np.einsum("nk,nkj->nj", g, eigen[hoek])
        lengte = np.degrees(np.arctan2(q[:, 1], q[:, 0]))
        breedte = np.degrees(np.arcsin(np.clip(q[:, 2] / np.maximum(np.linalg.norm(q, axis=1), 1e-12), -1, 1)))
        uu, vv = (lengte - 90.0) / 360.0, (breedte + 90.0) / 180.0
        rand = np.clip((0.4 - nrm[:, 2]) / 0.3, 0, 1)[:, None]
        kleur = _bilineair(tex, uu, vv) * (1 - rand) + _bilineair(tex_zacht, uu, vv) * rand
    else:
        kleur = np.broadcast_to(np.array([0.6, 0.55, 0.5]), (len(tri), 3))
    rgba = np.zeros((H, W, 4))
    rgba[raak, :3] = np.clip(kleur * licht_i[:, None] * 1.15, 0, 1)
    rgba[raak, 3] = 1.0
    rgba[..., :3] *= rgba[..., 3:4]
    klein = rb.verklein(rgba, ss)
    a = klein[..., 3:4]
    klein[..., :3] = np.where(a > 0, klein[..., :3] / np.maximum(a, 1e-6), 0)
    return klein


def heelal25(pad):
    """Gaspra, an elongated stony minor planet of about 18 km (frmHeelal14);
    the red caption "Gaspra" lies at the top left."""
    maat = rb.doelmaat(2415, 1935)
    img = rb.sterrenhemel(maat, 125, per_megapixel=300, helderheid=0.5)
    rot = rb.draai("z", math.radians(-18)) @ rb.draai("x", math.radians(60))
    laag = lichaam("951gaspra_MLfix.obj", "gaspra", maat, (92 * S, 76 * S), 118 * S, rot)
    img = rb.plak(img, laag)
    beeld = rb.naar_pil(img)
    _label(beeld, 156, 124, "ca. 18 km lang", grootte=11, kleur=GRIJS, anker="rs")
    rb.bewaar_jpg(beeld, pad)


BEELDEN += [("Beeld5", "heelal25.jpg", heelal25)]


def _ellips(cx, cy, a, b, n=400):
    return [(cx + a * math.cos(2 * math.pi * i / n), cy + b * math.sin(2 * math.pi * i / n)) for i in range(n + 1)]


def heelal19(pad):
    """The belt of minor planets between the orbits of Mars and Jupiter, seen at
    a slant; distances to scale (frmHeelal12).  The screen points at the belt
    with an arrow, rings Mars and draws a line up to Jupiter, so the sun is
    placed such that Mars (1.52 AU), the middle of the belt (2.5 AU) and Jupiter
    (5.2 AU) fall exactly on those spots."""
    box = (4560, 2160, 7455, 6015)
    maat = rb.doelmaat(*box[2:])
    img = rb.sterrenhemel(maat, 119, per_megapixel=350, helderheid=0.45)
    bw = box[2] / 15
    mars = ((9600 + 495 / 2 - box[0]) / 15, (3720 + 375 / 2 - box[1]) / 15)
    jupiter = ((9600 - box[0]) / 15, (6480 - box[1]) / 15 - 12)
    zx, zy, k = 288.0, 140.0, 0.5
    ae = math.hypot(jupiter[0] - zx, (jupiter[1] - zy) / k) / 5.203  # box pixels per astronomical unit
    t = rb.Tekening(maat, ss=3)
    for a_au, kleur in ((0.387, (150, 150, 160)), (0.723, (200, 180, 130)), (1.0, (110, 160, 255)),
                        (1.524, (230, 110, 80)), (5.203, (220, 180, 130))):
        a = a_au * ae
        t.lijn([(x * S, y * S) for x, y in _ellips(zx, zy, a, a * k)], kleur + (210,), 1.4 * S)
    img = rb.plak(img, t.af())
    rng = np.random.default_rng(1219)
    n = 9000
    r = rng.uniform(2.1, 3.3, n)
    # fewer bodies where Jupiter's pull clears gaps (Kirkwood gaps)
    for gat in (2.5, 2.82, 2.95):
        weg = (np.abs(r - gat) < 0.025) & (rng.uniform(0, 1, n) < 0.8)
        r[weg] = rng.uniform(2.1, 3.3, weg.sum())
    hoek = rng.uniform(0, 2 * math.pi, n)
    xs = (zx + r * ae * np.cos(hoek)) * S
    ys = (zy + r * ae * k * np.sin(hoek) + rng.normal(0, 3, n)) * S
    for x, y, v in zip(xs, ys, rng.uniform(0.2, 0.75, n)):
        if 0 <= x < maat[0] - 1 and 0 <= y < maat[1] - 1:
            img[int(y), int(x)] += v * np.array([0.9, 0.82, 0.7])
    img += rp.zon_met_gloed(maat, (zx * S, zy * S), 16 * S, sterkte=0.7)
    licht = (0, 0.3, 1)
    hoek_aarde = math.radians(120)
    aarde = (zx + ae * math.cos(hoek_aarde), zy + ae * k * math.sin(hoek_aarde))
    rb.zet(img, rp.planeet("aarde", 9 * S, licht=licht), aarde[0] * S, aarde[1] * S)
    rb.zet(img, rp.planeet("mars", 10 * S, licht=licht, helderheid=1.5), mars[0] * S, mars[1] * S)
    rb.zet(img, rp.planeet("jupiter", 22 * S, licht=licht), jupiter[0] * S, jupiter[1] * S)
    beeld = rb.naar_pil(rb.zacht_klemmen(img))
    _label(beeld, zx, zy + 13, "zon", grootte=12, kleur=(255, 230, 170), anker="ma")
    _label(beeld, aarde[0], aarde[1] + 8, "aarde", grootte=12, kleur=(170, 200, 255), anker="ma")
    _label(beeld, bw - 6, 394, "afstanden op schaal, planeten groter getekend", grootte=11, kleur=GRIJS, anker="rs")
    rb.bewaar_jpg(beeld, pad)


BEELDEN += [("Beeld5", "heelal19.jpg", heelal19)]


def heelal23(pad):
    """The largest minor planets beside the moon, all at the same scale
    (frmHeelal14).  The red caption "Ceres" of the screen lies just below Ceres."""
    box = (4560, 3360, 7335, 4815)
    maat = rb.doelmaat(*box[2:])
    img = rb.sterrenhemel(maat, 123, per_megapixel=350, helderheid=0.45)
    px_km = 62 / 939.0
    licht = (0.55, 0.3, 0.75)
    cap_x = (8760 - box[0]) / 15
    cap_y = (6000 - box[1]) / 15
    ceres = (cap_x + 28, cap_y - 36)
    # the moon as a large ball at the left edge
    maan_d = 3475 * px_km
    rb.zet(img, rp.planeet("maan", maan_d * S, licht=licht), (maan_d / 2 - 125) * S, 135 * S)
    rb.zet(img, rp.planeet("ceres", 939 * px_km * S, licht=licht), ceres[0] * S, ceres[1] * S)
    rb.zet(img, rp.planeet("vesta", 525 * px_km * S, licht=licht, lengte=60), 400 * S, 112 * S)
    # Pallas and Hygiea have no maps: grey stand-ins shaded like stony bodies
    rb.zet(img, rp.planeet("ceres", 512 * px_km * S, licht=licht, lengte=150, helderheid=0.8), 400 * S, 215 * S)
    rb.zet(img, rp.planeet("ceres", 434 * px_km * S, licht=licht, lengte=250, helderheid=0.7), 455 * S, 165 * S)
    beeld = rb.naar_pil(rb.zacht_klemmen(img))
    _label(beeld, 70, 30, "maan", grootte=13, anker="ma")
    _label(beeld, 400, 140, "Vesta", grootte=13, anker="ma")
    _label(beeld, 400, 242, "Pallas", grootte=13, anker="ma")
    _label(beeld, 455, 189, "Hygiea", grootte=13, anker="ma")
    _label(beeld, 482, 312, "alle op dezelfde schaal", grootte=11, kleur=GRIJS, anker="rs")
    rb.bewaar_jpg(beeld, pad)


def heelal24(pad):
    """Seen from above: the many known minor planets, most of them in the belt
    between Mars and Jupiter, the two swarms that share Jupiter's orbit, and
    the near-earth minor planets (frmHeelal14).  The orbits are grey lines with
    their names; the three groups have colours of their own, named in the
    legend at the top."""
    maat = rb.doelmaat(4215, 3975)
    w, h = maat
    img = np.zeros((h, w, 3)) + 0.01
    zx, zy = 140 * S, 128 * S
    ae = 22.5 * S
    baan = (150, 150, 150, 200)
    t = rb.Tekening(maat, ss=3)
    for a_au in (1.0, 1.524, 5.203):
        t.lijn(_ellips(zx, zy, a_au * ae, a_au * ae), baan, 1.1 * S)
    img = rb.plak(img, t.af())
    rng = np.random.default_rng(124)
    jup_hoek = math.radians(-35)
    n = 16000
    r = rng.normal(2.7, 0.32, n).clip(1.8, 3.6)
    hoek = rng.uniform(0, 2 * math.pi, n)
    tn = 2400
    troj_r = rng.normal(5.2, 0.15, tn)
    troj_h = jup_hoek + np.where(rng.uniform(0, 1, tn) < 0.5, 1, -1) * math.radians(60) + rng.normal(0, 0.22, tn)
    GORDEL, TROJANEN, AARDE = (0.45, 0.85, 0.45), (0.85, 0.5, 1.0), (1.0, 0.92, 0.3)
    for rr, hh, kleur in ((r, hoek, GORDEL), (troj_r, troj_h, TROJANEN)):
        xs = zx + rr * ae * np.cos(hh)
        ys = zy + rr * ae * np.sin(hh)
        for x, y in zip(xs, ys):
            if 0 <= x < w - 1 and 0 <= y < h - 1:
                img[int(y), int(x)] += 0.55 * np.asarray(kleur)
    img += rp.zon_met_gloed(maat, (zx, zy), 9 * S, sterkte=0.6)
    # the near-earth minor planets are fewer: larger dots, so that they show at screen size
    nea = 170
    nea_r = rng.uniform(0.8, 1.7, nea)
    nea_h = rng.uniform(0, 2 * math.pi, nea)
    stip = rb.Tekening(maat, ss=3)
    for rr, hh in zip(nea_r, nea_h):
        stip.ellips(zx + rr * ae * math.cos(hh), zy + rr * ae * math.sin(hh), 0.9 * S, 0.9 * S,
                    vul=tuple(int(255 * c) for c in AARDE) + (255,))
    img = rb.plak(img, stip.af())
    jx, jy = zx + 5.203 * ae * math.cos(jup_hoek), zy + 5.203 * ae * math.sin(jup_hoek)
    rb.zet(img, rp.planeet("jupiter", 12 * S, licht=(0, 0, 1)), jx, jy)
    beeld = rb.naar_pil(rb.zacht_klemmen(img))
    grijs = (215, 215, 210)
    _label(beeld, jx / S + 8, jy / S - 6, "Jupiter", grootte=12, kleur=grijs, anker="ls")
    _label(beeld, zx / S, zy / S + 22.5 + 2, "aarde", grootte=11, kleur=grijs, anker="ma")
    _label(beeld, zx / S, zy / S - 34.3 - 2, "Mars", grootte=11, kleur=grijs, anker="ms")

    def kleur255(k):
        return tuple(int(255 * min(1.0, c * 1.1)) for c in k)
    _label(beeld, 4, 14, "gordel", grootte=11, kleur=kleur255(GORDEL), anker="ls", vet=True)
    _label(beeld, 4, 28, "Trojanen", grootte=11, kleur=kleur255(TROJANEN), anker="ls", vet=True)
    _label(beeld, 277, 14, "aardscheerders", grootte=11, kleur=kleur255(AARDE), anker="rs", vet=True)
    rb.bewaar_jpg(beeld, pad)


def heelal20(pad):
    """Vesta, one of the largest minor planets (525 km), from its shape model
    and map (frmHeelal12)."""
    maat = rb.doelmaat(4215, 5175)
    img = rb.sterrenhemel(maat, 120, per_megapixel=350, helderheid=0.45)
    rot = rb.draai("x", math.radians(-20)) @ rb.draai("z", math.radians(90))
    laag = lichaam("4vesta_21_MLfix.obj", "vesta", maat, (140 * S, 168 * S), 230 * S, rot,
                   licht=(-0.75, 0.35, 0.55))
    img = rb.plak(img, laag)
    beeld = rb.naar_pil(img)
    _label(beeld, 140, 318, "Vesta (ongeveer 525 km)", grootte=13, anker="ma")
    rb.bewaar_jpg(beeld, pad)


def heelal21(pad):
    """Minor planets are left-over rocks that never grew into a planet: Jupiter's
    pull kept stirring them up (frmHeelal13).  Ida and Gaspra in front, Jupiter far
    behind; sizes and distances are not to scale."""
    maat = rb.doelmaat(7335, 3975)
    img = rb.sterrenhemel(maat, 121, per_megapixel=500, helderheid=0.5)
    licht = (-0.8, 0.3, 0.5)
    rb.zet(img, rp.planeet("jupiter", 120 * S, licht=licht), 400 * S, 95 * S)
    for obj, tex, mid, grootte, rot in (
            ("243ida_MLfix.obj", "ida", (150, 150), 210, rb.draai("z", math.radians(15)) @ rb.draai("x", math.radians(70))),
            ("951gaspra_MLfix.obj", "gaspra", (330, 205), 90, rb.draai("z", math.radians(-30)) @ rb.draai("x", math.radians(40)))):
        laag = lichaam(obj, tex, maat, (mid[0] * S, mid[1] * S), grootte * S, rot, licht=licht)
        img = rb.plak(img, laag)
    beeld = rb.naar_pil(rb.zacht_klemmen(img))
    _label(beeld, 150, 230, "Ida", grootte=12, anker="ma")
    _label(beeld, 330, 238, "Gaspra", grootte=12, anker="ma")
    _label(beeld, 400, 166, "Jupiter, heel ver weg", grootte=12, anker="ma")
    _label(beeld, 484, 260, "niet op schaal", grootte=11, kleur=GRIJS, anker="rs")
    rb.bewaar_jpg(beeld, pad)


def heelal22(pad):
    """Three kinds of minor planets by what they are made of: dark, carbon-rich
    ones; stony ones; metallic ones (frmHeelal13)."""
    maat = rb.doelmaat(4215, 3135)
    img = rb.sterrenhemel(maat, 122, per_megapixel=350, helderheid=0.4)
    licht = (-0.75, 0.35, 0.55)
    soorten = (("koolstof", (0.33, 0.32, 0.31), 50, "243ida_MLfix.obj", 25),
               ("steen", (0.95, 0.78, 0.6), 140, "951gaspra_MLfix.obj", -20),
               ("metaal", (0.85, 0.88, 0.95), 230, "243ida_MLfix.obj", 140))
    for naam, tint, x, obj, hoek in soorten:
        rot = rb.draai("z", math.radians(hoek)) @ rb.draai("x", math.radians(50))
        laag = lichaam(obj, "ida" if "ida" in obj else "gaspra", maat, (x * S, 95 * S), 78 * S, rot,
                       licht=licht, tint=np.asarray(tint) * 1.3)
        img = rb.plak(img, laag)
    beeld = rb.naar_pil(rb.zacht_klemmen(img))
    for naam, _, x, _, _ in soorten:
        _label(beeld, x, 150, naam, grootte=14, anker="ma")
    for x, uitleg in ((50, "donker"), (140, "grijsbruin"), (230, "glanzend")):
        _label(beeld, x, 170, uitleg, grootte=11, kleur=GRIJS, anker="ma")
    rb.bewaar_jpg(beeld, pad)


BEELDEN += [
    ("Beeld5", "heelal20.jpg", heelal20),
    ("Beeld5", "heelal21.jpg", heelal21),
    ("Beeld5", "heelal22.jpg", heelal22),
    ("Beeld5", "heelal23.jpg", heelal23),
    ("Beeld5", "heelal24.jpg", heelal24),
]


def heelal18(pad):
    """The eight planets side by side at the same scale: four small rocky
    planets, two gas giants and two ice giants (frmHeelal11).  The top edge lies under text."""
    maat = rb.doelmaat(11895, 4695)
    img = rb.sterrenhemel(maat, 118, per_megapixel=400, helderheid=0.45)
    km = 1 / 690.0
    licht = (-0.8, 0.25, 0.55)
    # the edge of the sun, at the same scale, at the left
    zon_d = rp.DIAMETER_KM["zon"] * km
    img += rp.zon_met_gloed(maat, (-(zon_d / 2 - 28) * S, 175 * S), zon_d * S, sterkte=0.5, ss=1)
    y = 175
    rij = (("mercurius", 52), ("venus", 76), ("aarde", 106), ("mars", 132), ("jupiter", 262), ("saturnus", 480),
           ("uranus", 638), ("neptunus", 730))
    for naam, x in rij:
        d = rp.DIAMETER_KM[naam] * km
        if naam == "saturnus":
            straal = d / 2 * S
            w = int(straal * 5)
            rb.zet(img, rp.saturnus(straal, (w, w), (w / 2, w / 2), kanteling=18, hoek=-6, licht=licht), x * S, y * S)
        else:
            rb.zet(img, rp.planeet(naam, d * S, licht=licht, ss=8 if d < 20 else 4), x * S, y * S)
    beeld = rb.naar_pil(rb.zacht_klemmen(img))
    for i, (naam, x) in enumerate(rij):
        d = rp.DIAMETER_KM[naam] * km
        naamtekst = naam.capitalize() if naam != "aarde" else "aarde"
        ly = y + max(d / 2, 8) + 8 + (16 if (i < 4 and i % 2) else 0)
        _label(beeld, x, ly, naamtekst, grootte=13, anker="ma")
    _label(beeld, 92, 40, "rotsplaneten", grootte=15, kleur=(255, 225, 140), anker="ma", vet=True)
    _label(beeld, 371, 40, "gasreuzen", grootte=15, kleur=(255, 225, 140), anker="ma", vet=True)
    _label(beeld, 684, 40, "ijsreuzen", grootte=15, kleur=(255, 225, 140), anker="ma", vet=True)
    _label(beeld, 785, 306, "grootte op schaal, afstand niet", grootte=11, kleur=GRIJS, anker="rs")
    rb.bewaar_jpg(beeld, pad)


def heelal12(pad):
    """A red giant: an old star swollen to many times the size of the sun,
    with the sun of today beside it for comparison (frmHeelal8)."""
    maat = rb.doelmaat(3255, 2895)
    w, h = maat
    img = rb.sterrenhemel(maat, 112, per_megapixel=400, helderheid=0.4)
    rng = np.random.default_rng(12)
    d = 300 * S
    cx, cy = 120 * S, 205 * S
    ys, xs = np.mgrid[0:h, 0:w].astype(float)
    r = np.hypot(xs - cx, ys - cy) / (d / 2)
    mu = np.sqrt(np.clip(1 - r * r, 0, 1))
    vlekken = rb.ruis(maat, rng, schalen=(40, 20, 10, 5))
    kleur = np.array([1.0, 0.42, 0.12])
    schijf = (0.35 + 0.65 * mu ** 0.8) * (0.75 + 0.45 * vlekken)
    binnen = r < 1
    img[binnen] = (schijf[..., None] * kleur)[binnen]
    img += rb.gloed(maat, cx, cy, d * 0.52, (1.0, 0.35, 0.1), 0.5, 6.0, 1.6) * (~binnen)[..., None]
    img += rp.zon_met_gloed(maat, (196 * S, 22 * S), 7 * S, sterkte=0.6)
    beeld = rb.naar_pil(rb.zacht_klemmen(img))
    _label(beeld, 188, 27, "de zon", grootte=12, anker="rs")
    _label(beeld, 8, 186, "rode reus", grootte=14, kleur=(255, 235, 210), anker="ls", vet=True)
    _label(beeld, 210, 186, "niet op schaal", grootte=11, kleur=(240, 220, 200), anker="rs")
    rb.bewaar_jpg(beeld, pad)


def heelal14(pad):
    """A black hole: a dark ball of nothing, with a glowing disc of gas that
    swirls round it; its light is bent over and under the hole (frmHeelal9)."""
    maat = rb.doelmaat(2295, 2175)
    w, h = maat
    img = rb.sterrenhemel(maat, 114, per_megapixel=700, helderheid=0.5)
    cx, cy = w / 2, h / 2 + 6 * S
    ys, xs = np.mgrid[0:h, 0:w].astype(float)
    dx, dy = (xs - cx) / S, (ys - cy) / S
    rg = 20.0
    kleur = np.array([1.0, 0.6, 0.2])
    # the disc of hot gas, seen almost edge on
    e = np.hypot(dx / rg, dy / (rg * 0.22))
    schijf = np.clip((e - 1.25) / 0.3, 0, 1) * np.clip((3.4 - e) / 2.0, 0, 1) ** 1.4
    schijf *= 1 + 0.6 * np.clip(-dx / (3 * rg), -0.8, 1)  # the side that moves towards us is brighter
    # the far side of the disc, its light bent up over the hole
    rb_ = np.hypot(dx, dy) / rg
    boog = np.clip(1 - np.abs(rb_ - 1.55) / 0.45, 0, 1) ** 1.5 * (dy < 0)
    gat = np.hypot(dx, dy) < rg
    voor = dy > 0
    licht = np.where(gat & ~voor, 0, np.maximum(schijf, boog * 0.8))
    licht = np.where(gat & voor, schijf, licht)
    img = np.where(gat[..., None], 0.0, img)
    img = img * (1 - np.clip(licht, 0, 1))[..., None] + (licht[..., None] * kleur * 1.4)
    rand = np.exp(-((np.hypot(dx, dy) - rg) ** 2) / (2 * 0.8 ** 2)) * (~(gat & voor))
    img += rand[..., None] * np.array([1.0, 0.75, 0.45]) * 0.7
    beeld = rb.naar_pil(rb.zacht_klemmen(img))
    _label(beeld, 6, 141, "zwart gat", grootte=12, anker="ls")
    rb.bewaar_jpg(beeld, pad)


BEELDEN += [
    ("Beeld5", "heelal12.jpg", heelal12),
    ("Beeld5", "heelal14.jpg", heelal14),
    ("Beeld5", "heelal18.jpg", heelal18),
]


def heelal15(pad):
    """Backdrop of the chapter index: a calm starry sky with the spiral galaxy
    NGC 300 low at the right; the left and the top, where the red heading and
    the yellow chapter titles lie, stay dark."""
    maat = rb.doelmaat(12135, 8415)
    w, h = maat
    img = rb.sterrenhemel(maat, 115, per_megapixel=500, helderheid=0.5, max_grootte=1.6)
    foto = rb.laad_foto("n300.png")
    stuk = uitsnede(foto, (int(470 * S), int(360 * S)), (0.5, 0.5), 0.85)
    sh, sw = stuk.shape[:2]
    ys, xs = np.mgrid[0:sh, 0:sw].astype(float)
    rand = np.clip(np.minimum.reduce([xs, ys, sw - 1 - xs, sh - 1 - ys]) / (70 * S), 0, 1) ** 1.5
    x0, y0 = w - sw, h - sh
    doel = img[y0:, x0:]
    img[y0:, x0:] = np.maximum(doel, stuk * rand[..., None] * 0.95)
    beeld = rb.naar_pil(rb.zacht_klemmen(img))
    _label(beeld, 800, 553, "het sterrenstelsel NGC 300", grootte=11, kleur=GRIJS, anker="rs")
    rb.bewaar_jpg(beeld, pad)


def heelal07(pad):
    """The colour of a star tells its temperature: from red (cool) to blue
    (very hot); the sun is a yellow star in between (frmHeelal5)."""
    maat = rb.doelmaat(6615, 6375)
    img = rb.sterrenhemel(maat, 107, per_megapixel=300, helderheid=0.35)
    # the colours are drawn a little stronger than the eye sees them
    # the temperatures are those of the lesson text; every disc has the same
    # size, so that only the colour tells how hot a star is
    d = 60
    sterren = (((1.0, 0.42, 0.25), "rood", "zo'n 3000 graden"),
               ((1.0, 0.9, 0.45), "geel, zoals de zon", "zo'n 5500 graden"),
               ((0.97, 0.97, 1.0), "wit", "nog heter"),
               ((0.55, 0.7, 1.0), "blauw", "tot wel 40 000 graden"))
    for i, (kleur, _, _) in enumerate(sterren):
        cy = 70 + i * 100
        kleur = np.asarray(kleur)
        img += rb.gloed(maat, 90 * S, cy * S, d * 0.5 * S, kleur, 0.55, 2.2, 3.0)
        n = int(d * S) + 2
        ys, xs = np.mgrid[0:n, 0:n].astype(float)
        r = np.hypot(xs + 0.5 - n / 2, ys + 0.5 - n / 2) / (d * S / 2)
        mu = np.sqrt(np.clip(1 - r * r, 0, 1))
        schijf = np.zeros((n, n, 4))
        schijf[..., :3] = (0.62 + 0.38 * mu[..., None]) * (0.85 * kleur + 0.15)[None, None, :]
        schijf[..., 3] = np.clip((1 - r) * d * S / 2, 0, 1)
        rb.zet(img, schijf, 90 * S, cy * S)
    beeld = rb.naar_pil(rb.zacht_klemmen(img))
    _label(beeld, 10, 16, "kleur en temperatuur van sterren", grootte=15, kleur=(255, 225, 140), vet=True)
    for i, (_, kleurnaam, temp) in enumerate(sterren):
        cy = 70 + i * 100
        _label(beeld, 150, cy - 4, kleurnaam, grootte=15, anker="ls")
        _label(beeld, 150, cy + 16, temp, grootte=13, kleur=(200, 200, 195), anker="ls")
    rb.bewaar_jpg(beeld, pad)


def heelal10(pad):
    """A young sun in the middle of a flat disc of gas and dust; in the disc
    clumps grow into planets (frmBaanrijk1)."""
    maat = rb.doelmaat(11655, 7185)
    w, h = maat
    rng = np.random.default_rng(110)
    img = rb.sterrenhemel(maat, 1101, per_megapixel=500, helderheid=0.5)
    nevel = rb.ruis(maat, rng, schalen=(160, 80, 40, 20))
    img += (nevel ** 2.2)[..., None] * np.array([0.10, 0.04, 0.10])
    cx, cy = w * 0.5, h * 0.52
    ys, xs = np.mgrid[0:h, 0:w].astype(float)
    dx, dy = (xs - cx), (ys - cy) / 0.26
    r = np.hypot(dx, dy) / (w * 0.47)
    hoek = np.arctan2(dy, dx)
    stof = rb.ruis(maat, np.random.default_rng(111), schalen=(60, 30, 15, 7))
    banden = 0.75 + 0.25 * np.sin(r * 48 + 2.0 * stof)
    dicht = np.clip(1 - r, 0, 1) ** 0.6 * (r > 0.06) * banden * (0.6 + 0.7 * stof)
    gat = np.clip((np.abs(r - 0.52) - 0.015) / 0.02, 0, 1)  # a lane swept clear by a growing planet
    dicht *= 0.35 + 0.65 * gat
    warm = np.clip(1 - r * 1.3, 0, 1)
    kleur = (np.array([0.85, 0.55, 0.3])[None, None, :] * (0.35 + 0.65 * warm[..., None])
             + np.array([0.35, 0.2, 0.3])[None, None, :] * (1 - warm[..., None]))
    achter = dy < 0
    licht_schijf = dicht[..., None] * kleur * 0.9
    img = img * (1 - np.clip(dicht, 0, 0.9))[..., None] + licht_schijf
    img += rp.zon_met_gloed(maat, (cx, cy), 40 * S, sterkte=1.0)
    # the front half of the disc passes in front of the young sun
    voor = (dy > 0) & (np.hypot(xs - cx, ys - cy) < 26 * S)
    img[voor] = img[voor] * 0.55 + licht_schijf[voor] * 0.6
    # clumps that grow into planets
    for rr, aa, d in ((0.3, 2.3, 7), (0.52, 0.6, 12), (0.72, 3.6, 9), (0.86, 5.3, 6)):
        x = cx + rr * w * 0.47 * math.cos(aa)
        y = cy + rr * w * 0.47 * math.sin(aa) * 0.26
        rb.zet(img, rp.planeet("mars", d * S, licht=(cx - x, (y - cy) * -1, 40), omgeving=0.05,
                               helderheid=0.8), x, y)
    beeld = rb.naar_pil(rb.zacht_klemmen(img))
    _label(beeld, 770, 472, "zo ongeveer zag ons zonnestelsel eruit toen het ontstond", grootte=12,
           kleur=GRIJS, anker="rs")
    rb.bewaar_jpg(beeld, pad)


def heelal01(pad):
    """The universe began with the Big Bang, about 13.8 billion years ago, and
    has been growing ever since: time runs from left to right, the widening
    band shows space getting larger (frmHeelal1)."""
    maat = rb.doelmaat(6975, 5775)
    w, h = maat
    img = np.zeros((h, w, 3)) + 0.005
    ys, xs = np.mgrid[0:h, 0:w].astype(float)
    x0, cy = 28 * S, h * 0.5
    t = np.clip((xs - x0) / (w - x0), 0, 1)
    breedte = (8 + 160 * t ** 0.75) * S
    binnen = np.abs(ys - cy) / breedte
    vorm = np.clip(1 - binnen, 0, 1) ** 0.5 * (xs >= x0)
    heet = np.exp(-t * 7)
    kleur = (np.array([1.0, 0.95, 0.8])[None, None, :] * heet[..., None]
             + np.array([0.10, 0.12, 0.30])[None, None, :] * (1 - heet[..., None]))
    img += vorm[..., None] * kleur
    img += rb.gloed(maat, x0, cy, 10 * S, (1.0, 0.95, 0.8), 1.2, 2.0, 6)
    rng = np.random.default_rng(101)
    # stars and galaxies appear after a few hundred million years
    for _ in range(260):
        tt = rng.uniform(0.12, 1.0) ** 0.8
        x = x0 + tt * (w - x0)
        y = cy + rng.uniform(-1, 1) * (8 + 160 * tt ** 0.75) * S * 0.85
        g = rng.uniform(0.8, 2.6) * S
        kl = rb.sterkleur(rng.uniform(4000, 12000))
        img += rb.gloed(maat, x, y, g * 0.6, kl / kl.max(), 0.35, 2.5, 5) if g > 2.2 * S else 0
        ix, iy = int(x), int(y)
        if 1 <= ix < w - 2 and 1 <= iy < h - 2:
            img[iy - 1:iy + 2, ix - 1:ix + 2] += 0.35 * (kl / kl.max())
    beeld = rb.naar_pil(rb.zacht_klemmen(img))
    _label(beeld, 6, 176, "oerknal", grootte=14, kleur=(255, 240, 200), vet=True)
    _label(beeld, 6, 212, "13,8 miljard", grootte=11, kleur=GRIJS)
    _label(beeld, 6, 226, "jaar geleden", grootte=11, kleur=GRIJS)
    _label(beeld, 120, 62, "eerste sterren", grootte=12, anker="ma")
    _label(beeld, 300, 20, "sterrenstelsels", grootte=12, anker="ma")
    _label(beeld, 456, 100, "nu", grootte=14, kleur=(255, 225, 140), anker="ra", vet=True)
    t2 = rb.Tekening(maat, ss=3)
    t2.lijn([(40 * S, 368 * S), (440 * S, 368 * S)], (200, 200, 200, 255), 1.5 * S)
    t2.lijn([(430 * S, 363 * S), (441 * S, 368 * S), (430 * S, 373 * S)], (200, 200, 200, 255), 1.5 * S)
    beeld = rb.naar_pil(rb.plak(rb.van_pil(beeld), t2.af()))
    _label(beeld, 240, 362, "tijd", grootte=12, kleur=(210, 210, 210), anker="ms")
    rb.bewaar_jpg(beeld, pad)


BEELDEN += [
    ("Beeld5", "heelal01.jpg", heelal01),
    ("Beeld5", "heelal07.jpg", heelal07),
    ("Beeld5", "heelal10.jpg", heelal10),
    ("Beeld5", "heelal15.jpg", heelal15),
]
