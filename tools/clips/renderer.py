"""Frame renderer for the clips about the birth of a star.

Everything is drawn here from numbers: a star field, a cold cloud of gas and dust made of
noise, the shock of an exploding star, the collapse of the cloud, a spinning disc with a
protostar and its jets, the ignition of the star and the clearing of its surroundings, and
the dust that clumps together into planets.

Light is added up in linear units and turned into display values at the very end. The
picture is described in world units: the camera looks at a point of the world and shows
`ch` world units from the top of the frame to the bottom, so the same scene renders at any
frame size (the clips at 640 x 480, the test fixtures at 160 x 120).
"""

import math

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont
from scipy import ndimage, special

FONT = "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"

TEX = 512                      # size of the square noise textures (texels)
MIP_SIGMA = (0.0, 2.0, 6.0, 18.0, 54.0)  # blur levels of the textures, against shimmering

# Places in the world (world units; y grows downwards, as on the screen).
CORE = np.array([0.18, 0.06])      # where the cloud collapses and the star is born
SUPERNOVA = np.array([-1.02, -0.50])  # the heavy star that explodes
RC = 0.30                      # reach of the collapse around CORE
DISC_R = 0.13                  # radius of the full disc


def smoothstep(a, b, x):
    t = np.clip((x - a) / (b - a), 0.0, 1.0)
    return t * t * (3.0 - 2.0 * t)


def srgb_to_linear(c):
    c = np.asarray(c, dtype=np.float64) / 255.0
    return np.where(c <= 0.04045, c / 12.92, ((c + 0.055) / 1.055) ** 2.4)


# Colour of a star's light by surface temperature (display values, then linear).
_TEMP_K = np.array([2500, 3000, 3500, 4000, 5000, 6000, 6500, 7000, 8000, 10000, 15000, 25000])
_TEMP_RGB = srgb_to_linear(np.array([
    (255, 159, 70), (255, 180, 107), (255, 196, 137), (255, 209, 163), (255, 228, 206),
    (255, 243, 239), (255, 249, 253), (245, 243, 255), (227, 233, 255), (204, 219, 255),
    (181, 205, 255), (166, 188, 255)], dtype=np.float64))


def star_colour(kelvin):
    k = np.atleast_1d(np.asarray(kelvin, dtype=np.float64))
    out = np.stack([np.interp(k, _TEMP_K, _TEMP_RGB[:, i]) for i in range(3)], axis=-1)
    return out / out.max(axis=-1, keepdims=True)


def heat_colour(t):
    """Glow of warming gas: dark red, orange, yellow, white as t goes from 0 to 1."""
    t = np.clip(t, 0.0, 1.0)[..., None]
    stops = np.array([
        (0.00, 0.30, 0.02, 0.01),
        (0.35, 0.90, 0.18, 0.03),
        (0.65, 1.00, 0.50, 0.12),
        (0.85, 1.00, 0.78, 0.45),
        (1.00, 1.00, 0.95, 0.85)])
    out = np.zeros(t.shape[:-1] + (3,), dtype=np.float32)
    for i in range(3):
        out[..., i] = np.interp(t[..., 0], stops[:, 0], stops[:, i + 1])
    return out


def fbm_texture(seed, slope=1.7, kmin=2.0, kmax=160.0, stretch=(1.0, 1.0)):
    """Tileable noise with a power-law spectrum, scaled to mean 0 and deviation 1.

    `stretch` squeezes the spectrum so that the structure runs along one axis
    (used for the filaments of the shock and the streaks in the disc)."""
    rng = np.random.default_rng(seed)
    white = rng.standard_normal((TEX, TEX))
    k1 = np.fft.fftfreq(TEX) * TEX
    ky, kx = np.meshgrid(k1, k1, indexing="ij")
    k = np.sqrt((kx * stretch[0]) ** 2 + (ky * stretch[1]) ** 2)
    amp = np.zeros_like(k)
    inside = k >= kmin
    amp[inside] = k[inside] ** (-slope)
    amp *= np.exp(-(k / kmax) ** 2)
    tex = np.real(np.fft.ifft2(np.fft.fft2(white) * amp))
    tex = (tex - tex.mean()) / tex.std()
    return tex


def mip_stack(tex):
    """The texture at several blur levels, for trilinear sampling by level."""
    levels = [tex if s == 0 else ndimage.gaussian_filter(tex, s, mode="wrap") for s in MIP_SIGMA]
    return np.stack(levels).astype(np.float32)


class Noise:
    """A tileable noise texture that is sampled with a blur level per pixel.

    The level follows the number of texels that one pixel covers, so that fine structure
    that is squeezed together (far away, or pulled in by the collapse) turns into its
    average instead of into flickering dots."""

    def __init__(self, seed, **kw):
        self.flat = mip_stack(fbm_texture(seed, **kw)).reshape(-1)
        self.n = len(MIP_SIGMA)

    def __call__(self, u, v, tpp=None):
        """u, v in tiles (1 = one texture width); tpp = texels per pixel."""
        if tpp is None:
            tpp = 1.0
        lev = np.clip(np.log(np.maximum(tpp, 1.0)) / math.log(3.0), 0.0, self.n - 1.001)
        x = np.asarray(u, np.float64) * TEX
        y = np.asarray(v, np.float64) * TEX
        x0 = np.floor(x)
        y0 = np.floor(y)
        fx = (x - x0).astype(np.float32)
        fy = (y - y0).astype(np.float32)
        m = TEX - 1
        x0 = x0.astype(np.int64) & m
        y0 = y0.astype(np.int64) & m
        x1 = (x0 + 1) & m
        r0 = y0 * TEX
        r1 = ((y0 + 1) & m) * TEX
        flat = self.flat

        def bilinear(base):
            a = flat[base + r0 + x0] * (1 - fx) + flat[base + r0 + x1] * fx
            b = flat[base + r1 + x0] * (1 - fx) + flat[base + r1 + x1] * fx
            return a * (1 - fy) + b * fy

        if np.ndim(lev) == 0:
            l0 = int(lev)
            f = float(lev) - l0
            out = bilinear(l0 * TEX * TEX)
            if f > 1e-4:
                out = out * (1 - f) + bilinear((l0 + 1) * TEX * TEX) * f
            return out
        l0 = np.floor(lev).astype(np.int64)
        f = (lev - l0).astype(np.float32)
        base = l0 * (TEX * TEX)
        return bilinear(base) * (1 - f) + bilinear(base + TEX * TEX) * f


# --------------------------------------------------------------------------------------
class Renderer:
    def __init__(self, width, height):
        self.W, self.H = width, height
        self.px_scale = height / 480.0     # 1 at the size of the clips
        j = (np.arange(width, dtype=np.float32) + 0.5 - width / 2.0) / height
        i = (np.arange(height, dtype=np.float32) + 0.5 - height / 2.0) / height
        self.sy, self.sx = np.meshgrid(i, j, indexing="ij")
        # Textures, always made from the same seeds.
        self.n_big = Noise(11, slope=1.9, kmin=1.0, kmax=60.0)
        self.n_mid = Noise(12, slope=1.6, kmin=2.0, kmax=120.0)
        self.n_fine = Noise(13, slope=1.4, kmin=3.0, kmax=200.0)
        self.n_fil = Noise(14, slope=1.5, kmin=2.0, kmax=160.0, stretch=(1.0, 0.25))
        self.n_disc = Noise(15, slope=1.5, kmin=2.0, kmax=160.0, stretch=(1.0, 0.15))
        self.n_sky = Noise(16, slope=2.0, kmin=1.0, kmax=40.0)
        self._make_sky_stars()
        self._make_dust_grains()
        self.captions = {}

    # ---------------------------------------------------------------- the star field
    def _make_sky_stars(self):
        rng = np.random.default_rng(21)
        # scattered stars all over the sky
        n = 6000
        x = rng.uniform(-0.95, 0.95, n)
        y = rng.uniform(-0.72, 0.72, n)
        flux = 0.06 * rng.uniform(0.0, 1.0, n) ** 2.6 + 0.010
        bright = rng.uniform(0, 1, n) < 0.015
        flux[bright] *= rng.uniform(6, 30, bright.sum())
        # and a crowd of faint ones along the Milky Way that crosses the sky
        m = 22000
        bx = rng.uniform(-0.95, 0.95, m)
        by = rng.uniform(-0.72, 0.72, m)
        band = np.exp(-((0.45 * bx + by + 0.05) / 0.42) ** 2)
        keep = rng.uniform(0, 1, m) < band
        bx, by = bx[keep], by[keep]
        bflux = 0.030 * rng.uniform(0.0, 1.0, len(bx)) ** 1.5 + 0.006
        x = np.concatenate([x, bx])
        y = np.concatenate([y, by])
        flux = np.concatenate([flux, bflux])
        k = len(x)
        temp = np.where(rng.uniform(0, 1, k) < 0.3, rng.uniform(7000, 16000, k),
                        rng.uniform(3200, 6500, k))
        self.stars_xy = np.stack([x, y], axis=1)
        self.stars_rgb = star_colour(temp) * flux[:, None]

    def _splat_points(self, img, x, y, rgb, sigma):
        """Adds round points whose light is integrated over each pixel's area, so that a
        point keeps its brightness and shape while it moves by fractions of a pixel."""
        W, H = self.W, self.H
        ok = (x > -4) & (x < W + 4) & (y > -4) & (y < H + 4)
        x, y, rgb = x[ok], y[ok], rgb[ok]
        if len(x) == 0:
            return
        r = int(math.ceil(2.6 * sigma))
        offs = np.arange(-r, r + 1)
        ix = np.floor(x).astype(np.int64)[:, None] + offs[None, :]
        iy = np.floor(y).astype(np.int64)[:, None] + offs[None, :]
        s2 = sigma * math.sqrt(2.0)
        wx = 0.5 * (special.erf((ix + 1 - x[:, None]) / s2) - special.erf((ix - x[:, None]) / s2))
        wy = 0.5 * (special.erf((iy + 1 - y[:, None]) / s2) - special.erf((iy - y[:, None]) / s2))
        w = wy[:, :, None] * wx[:, None, :]
        ixx = np.broadcast_to(ix[:, None, :], w.shape)
        iyy = np.broadcast_to(iy[:, :, None], w.shape)
        valid = (ixx >= 0) & (ixx < W) & (iyy >= 0) & (iyy < H)
        flat = (iyy * W + ixx)[valid]
        for c in range(3):
            contrib = (w * rgb[:, c][:, None, None])[valid]
            img[..., c].reshape(-1)[:] += np.bincount(flat, weights=contrib, minlength=W * H)

    def _splat_bilinear(self, buf, x, y, rgb):
        W, H = self.W, self.H
        x0 = np.floor(x - 0.5)
        y0 = np.floor(y - 0.5)
        fx = x - 0.5 - x0
        fy = y - 0.5 - y0
        x0 = x0.astype(np.int64)
        y0 = y0.astype(np.int64)
        for dx, dy, w in ((0, 0, (1 - fx) * (1 - fy)), (1, 0, fx * (1 - fy)),
                          (0, 1, (1 - fx) * fy), (1, 1, fx * fy)):
            xi, yi = x0 + dx, y0 + dy
            ok = (xi >= 0) & (xi < W) & (yi >= 0) & (yi < H)
            idx = yi[ok] * W + xi[ok]
            for c in range(3):
                buf[..., c].reshape(-1)[:] += np.bincount(idx, weights=(w * rgb[:, c])[ok],
                                                          minlength=W * H)

    def core_box(self, P, half_w, half_h, margin_px=0):
        """Rows and columns of the frame within a box around the core (world units)."""
        cx, cy = self.world_to_pixel(P, CORE[0], CORE[1])
        k = self.H / P["ch"]
        c0 = int(max(0, math.floor(cx - half_w * k - margin_px)))
        c1 = int(min(self.W, math.ceil(cx + half_w * k + margin_px)))
        r0 = int(max(0, math.floor(cy - half_h * k - margin_px)))
        r1 = int(min(self.H, math.ceil(cy + half_h * k + margin_px)))
        if c1 <= c0 or r1 <= r0:
            return None
        return (slice(r0, r1), slice(c0, c1))

    def world_to_pixel(self, P, wx, wy):
        return ((wx - P["cx"]) / P["ch"] * self.H + self.W / 2.0,
                (wy - P["cy"]) / P["ch"] * self.H + self.H / 2.0)

    def sky(self, P):
        """The far background: the glow of the Milky Way and its stars. The sky lies so far
        away that the camera's moves shift it only a little."""
        hb = (P["ch"] / 2.0) ** 0.10
        ox, oy = 0.05 * P["cx"], 0.05 * P["cy"]
        qx = ox + self.sx * hb
        qy = oy + self.sy * hb
        tpp = hb / self.H * 0.8 * TEX
        n1 = self.n_sky(qx * 0.8, qy * 0.8, tpp)
        n2 = self.n_mid(qx * 1.7 + 0.3, qy * 1.7 + 0.6, tpp * 2.1)
        band = np.exp(-((0.45 * qx + qy + 0.05) / (0.42 + 0.08 * n1)) ** 2)
        glow = band * np.clip(0.75 + 0.18 * n1 + 0.10 * n2, 0, None) * 0.022
        img = np.empty((self.H, self.W, 3), np.float32)
        img[..., 0] = 0.0012 + glow * 1.00
        img[..., 1] = 0.0013 + glow * 0.82
        img[..., 2] = 0.0020 + glow * 0.66
        # a faint red glow of distant hydrogen clouds along the band
        red = band * np.clip(n2 - 1.3, 0, None) * 0.008
        img[..., 0] += red
        img[..., 2] += red * 0.25
        # the stars
        px = (self.stars_xy[:, 0] - ox) / hb * self.H + self.W / 2.0
        py = (self.stars_xy[:, 1] - oy) / hb * self.H + self.H / 2.0
        sig = max(0.8 * self.px_scale, 0.55)
        self._splat_points(img, px, py, self.stars_rgb, sig)
        bright = self.stars_rgb.max(axis=1) > 0.1
        if bright.any():
            halo = np.zeros_like(img)
            self._splat_bilinear(halo, px[bright], py[bright], self.stars_rgb[bright] * 0.15)
            img += ndimage.gaussian_filter(halo, (2.5 * self.px_scale, 2.5 * self.px_scale, 0))
        return img

    # ---------------------------------------------------------------- the cloud
    def cloud_source(self, x, y, tpp0):
        """Density of the undisturbed cloud at world points (x, y), and its smooth part.

        tpp0 = world units per pixel at those points (grows where the collapse has pulled
        material together, so that the texture blurs there instead of flickering)."""
        a = self.n_big(x * 0.22 + 0.13, y * 0.22 + 0.71, tpp0 * 0.22 * TEX)
        b = self.n_mid(x * 0.75 + 0.41, y * 0.75 + 0.27, tpp0 * 0.75 * TEX)
        c = self.n_fine(x * 2.6 + 0.77, y * 2.6 + 0.09, tpp0 * 2.6 * TEX)
        # the body of the cloud: a big, bent mass, with a dense knot inside, not far below
        # the edge that faces the heavy star; there the new star is born
        ex = (x - 0.55) / 1.20
        ey = (y - 0.30 - 0.12 * (x - 0.55) ** 2) / 0.62
        body = 1.0 - np.sqrt(ex * ex + ey * ey)
        dk = np.sqrt((x - CORE[0]) ** 2 + (y - CORE[1]) ** 2)
        knot = np.exp(-(dk / 0.14) ** 2)
        shape = np.maximum(body, 0.62 - 1.1 * dk) + 0.20 * a + 0.10 * b + 0.06 * c
        mask = smoothstep(0.0, 0.30, shape)
        n = 0.55 * b + 0.35 * c + 0.25 * a
        edge = smoothstep(0.0, 0.9, shape)
        return mask * np.exp(0.6 * n) * (0.5 + 1.5 * edge + 1.2 * knot)

    def backdrop(self, wx, wy, pix):
        """Glowing hydrogen gas far behind the dark cloud, lit by hot stars out of view."""
        a = self.n_big(wx * 0.35 + 0.61, wy * 0.35 + 0.17, pix * 0.35 * TEX)
        b = self.n_mid(wx * 0.9 + 0.05, wy * 0.9 + 0.83, pix * 0.9 * TEX)
        d2 = ((wx - 0.25) / 1.5) ** 2 + ((wy - 0.05) / 0.9) ** 2
        blob = np.exp(-d2) * np.clip(0.5 + 0.35 * a + 0.25 * b, 0.0, None) ** 2
        pinkness = smoothstep(-1.2, 0.8, a - 0.5 * b)[..., None]
        pink = np.array([1.0, 0.20, 0.30], np.float32)
        gold = np.array([1.0, 0.58, 0.30], np.float32)
        return (0.04 * blob)[..., None] * (pink * pinkness + gold * (1 - pinkness))

    def collapse_tables(self, c):
        """Radius now (r) of material that started at radius r0 from the core, for the
        stage c of the collapse (0 nothing, 1 done). Inner parts fall in first and furthest."""
        A = 0.86 * c
        r0 = np.concatenate([[0.0], np.geomspace(1e-5, 8.0, 4000)])
        r = r0 * (1.0 - A * np.exp(-(r0 / RC) ** 2))
        return r0, r

    def bubble_radius(self, P, theta):
        """Radius of the bubble blown by the young star, a little uneven around."""
        rb = P["bubble"]
        wob = self.n_big(0.21 * np.cos(theta) + 0.5, 0.21 * np.sin(theta) + 0.3, 2.0)
        return rb * (1.0 + 0.22 * wob)

    def cloud(self, P, wx, wy, pix_world):
        """Density of the cloud now: the full column (squeezed where the cloud collapsed)
        and the texture alone, which stands for the loose gas in front of the core."""
        x = wx - CORE[0]
        y = wy - CORE[1]
        tpp = np.full_like(wx, pix_world)
        keep = 1.0
        # 1. the young star's light and wind blow the gas outwards and wear it away
        if P["bubble"] > 0:
            r = np.sqrt(x * x + y * y) + 1e-9
            rb = self.bubble_radius(P, np.arctan2(y, x))
            push = 1.0 - 0.35 * rb / (r + rb)
            keep = smoothstep(0.55 * rb, 1.25 * rb, r)
            x = x * push
            y = y * push
        # 2. the collapse: undo the flattening, the spin and the pulling in
        c = P["collapse"]
        jac = 1.0
        if c > 0:
            ci = math.cos(math.radians(P["incl"]))
            r_soft = np.sqrt(x * x + y * y)
            q = 1.0 - P["flat"] * (1.0 - ci) * np.exp(-(r_soft / 0.09) ** 2)
            y = y / q
            r = np.sqrt(x * x + y * y) + 1e-9
            r0_tab, r_tab = self.collapse_tables(c)
            r0 = np.interp(r, r_tab, r0_tab)
            dr0 = np.gradient(r0_tab) / np.maximum(np.gradient(r_tab), 1e-12)
            dr0dr = np.interp(r, r_tab, dr0)
            w_spin = np.exp(-(r / 0.09) ** 2)
            spin = P["spin"] * w_spin
            dspin = P["spin"] * w_spin * 2 * r / 0.09 ** 2
            phi = np.arctan2(y, x) - spin
            jac = np.clip((r0 / r) * dr0dr / q, 0.0, 30.0)
            stretch = np.sqrt(dr0dr ** 2 + (r0 * dspin) ** 2 + (r0 / r) ** 2) / q
            # and a little softer still in the heart of the collapse, where the gas is mixed
            tpp = tpp * np.clip(stretch, 1.0, 500.0) * (1.0 + 4.0 * c * np.exp(-(r / 0.22) ** 2))
            x = r0 * np.cos(phi)
            y = r0 * np.sin(phi)
        # 3. the push of the shock wave from the supernova
        sx = x + CORE[0]
        sy = y + CORE[1]
        if P["push"] > 0:
            dx = sx - SUPERNOVA[0]
            dy = sy - SUPERNOVA[1]
            d = np.sqrt(dx * dx + dy * dy) + 1e-9
            rs = P["shock_r"]
            L = 0.18
            shift = P["push"] * 0.06 * np.clip((rs - d) / L, 0.0, 1.0)
            sx = sx - dx / d * shift
            sy = sy - dy / d * shift
        loose = self.cloud_source(sx, sy, tpp) * keep * (1.0 - P["disperse"])
        return loose * jac, loose

    # ---------------------------------------------------------------- glows
    def glow(self, P, wx, wy, centre, lum, rgb, core, halo, wide, core_amp=1.0, halo_amp=0.06,
             wide_amp=0.012):
        """Light of a bright point (a star) as it scatters in the eye and the camera.
        Sizes are in screen heights."""
        d = np.sqrt((wx - centre[0]) ** 2 + (wy - centre[1]) ** 2) / P["ch"]
        core_s = max(core, 0.9 / self.H)
        f = (core_amp * np.exp(-0.5 * (d / core_s) ** 2)
             + halo_amp / (1.0 + (d / halo) ** 2) ** 1.5
             + wide_amp * np.exp(-d / wide))
        return (lum * f)[..., None] * np.asarray(rgb, np.float32)

    # ---------------------------------------------------------------- the disc
    def disc(self, P, wx, wy):
        """Colour (premultiplied), cover and front weight of the spinning disc.

        The disc is tilted towards the camera: its far half shows above the star and is lit
        on the side we see, its near half hangs in front of the star and shows its shadowed
        underside."""
        ci = math.cos(math.radians(P["incl"]))
        Rd = DISC_R * (0.35 + 0.65 * P["disc_size"])
        pix = P["ch"] / self.H
        box = self.core_box(P, 1.6 * Rd, 1.6 * Rd * ci + 0.03, margin_px=4)
        if box is None:
            return None
        wx = wx[box]
        wy = wy[box]
        x = wx - CORE[0]
        y = wy - CORE[1]
        Y = y / ci
        R = np.sqrt(x * x + Y * Y) + 1e-9
        phi = np.arctan2(Y, x)
        Rin = 0.004
        t = P["disc_time"]
        # differential rotation: inner parts go round faster. Left alone, the pattern would
        # wind up into ever finer rings; two copies of it, each wound for a limited time
        # and started afresh while it is faded out, keep it turning without that.
        Rk = np.maximum(R, 0.012)
        om = (Rk / 0.05) ** -1.5
        dom = 1.5 * om / Rk
        m = 4.0
        v = np.log(R) * 0.9
        T = 6.0
        tex = 0.0
        wsum = 0.0
        for half in (0.0, 0.5):
            ph = (t / T + half) % 1.0
            cycle = math.floor(t / T + half)
            w = 1.0 - abs(2.0 * ph - 1.0)
            if w <= 1e-4:
                continue
            tw = ph * T
            rot = phi - om * tw - (t - tw) * 0.8
            u = rot / (2 * math.pi) * m + 0.37 * cycle
            tpp_t = pix / (R * ci) * m / (2 * math.pi) * TEX
            tpp_r = pix / ci * np.sqrt((0.9 / R) ** 2 + (m / (2 * math.pi) * dom * tw) ** 2) * TEX
            tex = tex + w * self.n_disc(u, v + 0.21 * cycle, np.maximum(tpp_t, tpp_r))
            wsum += w * w
        tex = tex / math.sqrt(wsum)
        prof = (smoothstep(Rin, 2.5 * Rin, R) * (R / Rd + 0.05) ** -0.7
                * np.exp(-(R / Rd) ** 4))
        # two spiral arms of infalling matter while the disc is young
        arms = 1.0 + P["spiral"] * 0.6 * np.cos(2 * (phi - 0.7 * t) + 5.0 * np.log(R / Rd))
        # gaps swept clear by growing planets, and fine rings in the thinned disc
        rings = np.ones_like(R)
        if P["gap"] > 0:
            for rp in self.planets[:, 0] * DISC_R:
                rings *= 1.0 - P["gap"] * 0.85 * np.exp(-((R - rp) / (0.09 * rp + 0.002)) ** 2)
        if P["rings"] > 0:
            ring_tex = 0.5 + 0.5 * np.sin(np.log(R / Rd) * 9.0 + 1.3 * tex)
            rings *= 1.0 - P["rings"] * 0.45 * ring_tex * smoothstep(0.15 * Rd, 0.3 * Rd, R)
        sigma = prof * np.clip(1.0 + 0.5 * tex, 0.1, None) * arms * rings * P["disc"]
        thin = P["thin"]
        alpha = 1.0 - np.exp(-(1.6 - 0.8 * thin) * sigma / (3.0 * ci))
        # light: the glow of the hot inner disc and star light caught by the dust
        lum = 0.35 + 0.55 * math.sqrt(P["star_lum"]) + 0.25 * P["heat"]
        side = 0.6 + 0.4 * smoothstep(0.5 * R * ci, -0.5 * R * ci, y)
        bright = 0.15 * lum * (R / Rd + 0.07) ** -0.75 * side
        temp = np.clip(0.92 - 0.62 * (R / Rd) ** 0.45, 0.05, 1.0)
        col = heat_colour(temp) * (bright * alpha)[..., None]
        # a disc is not infinitely thin: smear it up and down a little, more at its rim
        s1 = max(0.7, 0.0025 / pix)
        s2 = max(1.0, (0.0080 - 0.0045 * thin) / pix)
        w_out = smoothstep(0.25 * Rd, 1.0 * Rd, R)
        col = (ndimage.gaussian_filter1d(col, s1, axis=0) * (1 - w_out)[..., None]
               + ndimage.gaussian_filter1d(col, s2, axis=0) * w_out[..., None])
        alpha = (ndimage.gaussian_filter1d(alpha, s1, axis=0) * (1 - w_out)
                 + ndimage.gaussian_filter1d(alpha, s2, axis=0) * w_out)
        alpha = np.clip(alpha, 0.0, 0.99)
        front = smoothstep(-1.5 * pix, 1.5 * pix, y)
        return box, col, alpha, front

    # ---------------------------------------------------------------- jets
    def jets(self, P, wx, wy):
        """Two narrow beams of gas along the axis of the disc, with knots that race outwards."""
        strength = P["jets"]
        length = P["jet_len"]
        pix = P["ch"] / self.H
        si = math.sin(math.radians(P["incl"]))
        box = self.core_box(P, 0.07, 1.2 * length * si + 0.02, margin_px=3)
        if strength <= 0 or box is None:
            return None
        x = wx[box] - CORE[0]
        y = wy[box] - CORE[1]
        out = np.zeros(x.shape + (3,), np.float32)
        beam_rgb = np.array([0.75, 0.82, 1.0], np.float32)
        knot_rgb = np.array([1.0, 0.36, 0.46], np.float32)
        for side in (-1.0, 1.0):           # -1: up, towards us; +1: down, away from us
            a = side * y / si              # distance along the jet (world)
            b = x
            width = np.maximum(0.0012 + 0.018 * np.maximum(a, 0), 0.8 * pix)
            along = smoothstep(-0.002, 0.008, a) * smoothstep(length, 0.5 * length, a)
            beam = along * np.exp(-0.5 * (b / width) ** 2) * np.exp(-a / (0.45 * length + 1e-6))
            out += (strength * 0.22 * beam)[..., None] * beam_rgb
            # knots: blobs thrown out one after the other, moving along the jet
            period, speed = 0.8, 0.045
            t = P["jet_time"]
            k_last = int(math.floor(t / period))
            for k in range(k_last - 14, k_last + 1):
                born = k * period
                rk = np.random.default_rng(1000 + k * 2 + (side > 0)).uniform(0, 1, 3)
                ak = speed * (t - born) * (0.8 + 0.4 * rk[0])
                if ak <= 0 or ak > length * 1.1:
                    continue
                fade = smoothstep(0.0, 0.025, ak) * smoothstep(length * 1.1, length * 0.6, ak)
                bk = (rk[1] - 0.5) * 0.12 * ak
                sa = max(0.0025 + 0.02 * ak, 0.8 * pix)
                sb = max(0.0020 + 0.04 * ak, 0.8 * pix)
                # a knot is a little bow: bright at its head, bent backwards at its sides
                da = a - ak + 0.12 * ((b - bk) ** 2) / sb
                g = np.exp(-0.5 * (da / sa) ** 2 - 0.5 * ((b - bk) / sb) ** 2)
                out += (strength * fade * (0.7 + 0.6 * rk[2]) * 0.30 * g)[..., None] * knot_rgb
        return box, out

    # ---------------------------------------------------------------- the supernova
    def supernova(self, P, wx, wy, rho):
        """The exploding star and the glowing shell of its shock wave."""
        img = np.zeros((self.H, self.W, 3), np.float32)
        dx = wx - SUPERNOVA[0]
        dy = wy - SUPERNOVA[1]
        d = np.sqrt(dx * dx + dy * dy) + 1e-9
        rs = P["shock_r"]
        vis = P["shock_vis"]
        if vis > 0 and rs > 0:
            theta = np.arctan2(dy, dx)
            pix = P["ch"] / self.H
            # the pattern of filaments grows with the shell, so they seem to fly outwards
            u = theta / (2 * math.pi) * 3.0
            v = d / rs * 1.2 + 0.07 * rs
            tpp = np.maximum(pix / d * 3.0 / (2 * math.pi), pix * 1.2 / rs) * TEX
            fil = self.n_fil(u, v, tpp)
            fil2 = self.n_mid(u * 1.3 + 0.5, v * 1.3 + 0.2, tpp * 1.3)
            w_out = 0.006 + 0.012 * rs
            w_in = 0.03 + 0.12 * rs
            out = d > rs
            front = np.where(out, np.exp(-0.5 * ((d - rs) / w_out) ** 2),
                             np.exp(-np.maximum(rs - d, 0.0) / w_in))
            strands = np.clip(0.45 + 0.55 * fil, 0, None) ** 2
            e = vis * front * strands * (0.6 + 0.4 * np.clip(fil2, -1, 1)) / (1.0 + 0.8 * rs)
            # blue-green at the front, red further inside
            depth = np.clip((rs - d) / (2.0 * w_in), 0.0, 1.0)[..., None]
            teal = np.array([0.30, 0.80, 1.00], np.float32)
            red = np.array([1.00, 0.30, 0.25], np.float32)
            img += (0.35 * e)[..., None] * (teal * (1 - depth) + red * depth)
            # where the shock runs into the cloud, the cloud's edge lights up
            lit_edge = np.where(out, np.exp(-0.5 * ((d - rs) / (2 * w_out)) ** 2),
                                np.exp(-np.maximum(rs - d, 0.0) / (0.5 * w_in)))
            hit = lit_edge * vis * (1.0 - np.exp(-1.5 * rho))
            img += (0.30 * hit / (1.0 + rs))[..., None] * np.array([1.0, 0.42, 0.30], np.float32)
        return img

    # ---------------------------------------------------------------- dust and planets
    def _make_dust_grains(self):
        rng = np.random.default_rng(41)
        n = 3500
        self.g_r = DISC_R * (0.18 + 0.75 * rng.uniform(0, 1, n) ** 0.8)
        self.g_phi = rng.uniform(0, 2 * math.pi, n)
        self.g_bright = rng.uniform(0.5, 1.0, n)
        self.g_z = rng.normal(0, 1, n)
        # where the grains end up: the planets that grow in the disc
        self.planets = np.array([        # radius (world), start angle, size (world), colour
            (0.28, 0.4), (0.42, 2.9), (0.58, 5.1), (0.76, 1.7)])
        self.planet_rgb = np.array([(0.80, 0.45, 0.28), (0.70, 0.55, 0.42),
                                    (0.95, 0.75, 0.45), (0.45, 0.65, 0.95)], np.float32)
        self.planet_size = np.array([0.0024, 0.0032, 0.0060, 0.0048])
        pr = self.planets[:, 0] * DISC_R
        # every grain belongs to the nearest planet's ring
        self.g_owner = np.argmin(np.abs(self.g_r[:, None] - pr[None, :]), axis=1)
        # and to one of the small clumps that gather first
        self.g_clump = rng.integers(0, 7, n)
        self.clump_off = rng.uniform(-math.pi, math.pi, (len(pr), 7))
        self.clump_dr = rng.uniform(-0.12, 0.12, (len(pr), 7))

    def grains(self, P, wx, wy):
        """Grains of dust in the disc that gather into clumps, then into planets."""
        img = np.zeros((self.H, self.W, 3), np.float32)
        vis = P["grains"]
        if vis <= 0 and P["planets"] <= 0:
            return img, []
        ci = math.cos(math.radians(P["incl"]))
        t = P["disc_time"]
        gather = P["clump"]            # 0 spread out, 0.5 small clumps, 1 planets
        pr = self.planets[:, 0] * DISC_R
        own = self.g_owner
        r = self.g_r.copy()
        # grains first gather into small clumps near their ring, the clumps then into
        # the planet; every target goes round at its own orbital speed
        om_p = (pr / 0.05) ** -1.5
        target_p = self.planets[:, 1] + om_p * t
        om_g = (np.maximum(r, 0.012) / 0.05) ** -1.5
        phi_g = self.g_phi + om_g * t
        a1 = smoothstep(0.0, 0.5, gather)
        a2 = smoothstep(0.45, 1.0, gather)
        clump_r = pr[own] * (1.0 + self.clump_dr[own, self.g_clump] * (1 - a2))
        clump_phi = target_p[own] + self.clump_off[own, self.g_clump] * (1 - a2)
        rel = (phi_g - clump_phi + math.pi) % (2 * math.pi) - math.pi
        phi = clump_phi + rel * (1.0 - 0.994 * a1)
        r = clump_r + (r - clump_r) * (1.0 - 0.93 * a1)
        X = r * np.cos(phi)
        Yd = r * np.sin(phi)
        z = self.g_z * 0.004 * (1 - 0.9 * a1)
        wxp = CORE[0] + X
        wyp = CORE[1] + Yd * ci + z * math.sin(math.radians(P["incl"]))
        px, py = self.world_to_pixel(P, wxp, wyp)
        lum = P["star_lum"] * 0.5 + 0.5
        light = 0.045 * lum * (r / DISC_R + 0.2) ** -1.0 * self.g_bright * self.px_scale ** 2
        fade_merge = 1.0 - 0.85 * smoothstep(0.75, 1.0, gather)
        rgb = np.array([1.0, 0.72, 0.48], np.float32)[None, :] * (light * vis * fade_merge)[:, None]
        buf = np.zeros_like(img)
        self._splat_bilinear(buf, px, py, rgb)
        s = max(0.7, 0.9 * self.px_scale)
        img += ndimage.gaussian_filter(buf, (s, s, 0))
        # the planets themselves, as small lit balls that grow out of the clumps
        balls = []
        if P["planets"] > 0:
            for k in range(len(pr)):
                ph = target_p[k]
                bx = CORE[0] + pr[k] * math.cos(ph)
                by = CORE[1] + pr[k] * math.sin(ph) * ci
                balls.append((bx, by, self.planet_size[k] * P["planets"], self.planet_rgb[k]))
        return img, balls

    def draw_balls(self, P, img, wx, wy, balls):
        """Small round planets, lit from the side that faces the star."""
        pix = P["ch"] / self.H
        lum = 0.22 + 0.06 * P["star_lum"]
        for bx, by, size, rgb in balls:
            if size <= 0:
                continue
            size_eff = max(size, 0.7 * pix)
            px, py = self.world_to_pixel(P, bx, by)
            reach = 12.0 * size_eff / pix + 3
            r0, r1 = int(max(0, py - reach)), int(min(self.H, py + reach + 1))
            c0, c1 = int(max(0, px - reach)), int(min(self.W, px + reach + 1))
            if r1 <= r0 or c1 <= c0:
                continue
            box = (slice(r0, r1), slice(c0, c1))
            dx = wx[box] - bx
            dy = wy[box] - by
            d = np.sqrt(dx * dx + dy * dy)
            # a planet that is still smaller than a pixel fades in instead of popping up
            grow = min(1.0, size / (1.5 * pix))
            disk = grow * smoothstep(size_eff + 0.7 * pix, size_eff - 0.7 * pix, d)[..., None]
            lx, ly = CORE[0] - bx, CORE[1] - by
            ln = math.hypot(lx, ly) + 1e-9
            shade = np.clip(0.25 + 0.75 * (dx * lx + dy * ly) / (ln * size_eff), 0.15, 1.0)
            colour = np.asarray(rgb, np.float32)
            sub = img[box]
            sub[:] = sub * (1 - disk) + disk * (shade * lum)[..., None] * colour
            sub += (grow * 0.04 * lum * np.exp(-d / (2.5 * size_eff)))[..., None] * colour

    # ---------------------------------------------------------------- one frame
    def render(self, P):
        H = self.H
        ch = P["ch"]
        wx = P["cx"] + self.sx * ch
        wy = P["cy"] + self.sy * ch
        pix = ch / H
        x = wx - CORE[0]
        y = wy - CORE[1]
        r = np.sqrt(x * x + y * y) + 1e-9

        img = self.sky(P)
        if P["backdrop"] > 0:
            img += self.backdrop(wx, wy, pix) * P["backdrop"]
        rho, loose = self.cloud(P, wx, wy, pix)
        soft = ndimage.gaussian_filter(loose, 2.5 * self.px_scale)
        # cavities blown by the jets along the axis of the disc
        if P["cavity"] > 0:
            ang = np.arctan2(np.abs(x), np.abs(y))          # angle from the axis
            open_ = 0.22 + 0.30 * P["cavity"]
            reach = 0.05 + 0.45 * P["cavity"]
            cav = (smoothstep(open_, 0.5 * open_, ang) * smoothstep(reach, 0.4 * reach, r)
                   * P["cavity"])
            rho = rho * (1.0 - 0.9 * cav)
            loose = loose * (1.0 - 0.9 * cav)
            soft = soft * (1.0 - 0.9 * cav)
        # the sky shines through the thin parts of the cloud only
        tau = 2.6 * rho
        img *= np.exp(-tau)[..., None]
        # starlight of the Milky Way scattered by the dust at the cloud's edges
        edge = (1.0 - np.exp(-tau)) * np.exp(-0.9 * soft)
        img += (edge * np.exp(-1.5 * tau))[..., None] * np.array([0.016, 0.011, 0.008], np.float32)
        img += (1.0 - np.exp(-tau))[..., None] * np.array([0.0010, 0.0008, 0.0008], np.float32)

        # the exploding star and its shock wave
        img += self.supernova(P, wx, wy, loose)
        if P["sn_star"] > 0:
            img += self.glow(P, wx, wy, SUPERNOVA, 2.5 * P["sn_star"], (0.72, 0.83, 1.0),
                             0.0016, 0.004, 0.03)
        if P["sn_flash"] > 0:
            f = P["sn_flash"]
            img += self.glow(P, wx, wy, SUPERNOVA, 60.0 * f, (0.62, 0.78, 1.0), 0.003,
                             0.005 + 0.025 * f, 0.06 + 0.08 * f, halo_amp=0.08,
                             wide_amp=0.0025)
            # the flash lights up the side of the cloud that faces it for a moment
            ds = np.sqrt((wx - SUPERNOVA[0]) ** 2 + (wy - SUPERNOVA[1]) ** 2)
            face = (1.0 - np.exp(-tau)) * np.exp(-1.2 * soft) / (1.0 + (ds / 0.5) ** 2)
            img += (0.25 * f * face)[..., None] * np.array([0.60, 0.75, 1.0], np.float32)

        # the collapsing core warms up and glows from inside
        heat = P["heat"]
        if heat > 0:
            size = 0.13 * (1.0 - 0.55 * P["collapse"])
            core = np.exp(-(r / size) ** 1.5)
            temp = heat * np.exp(-r / (0.4 * size))
            e = heat * (1.0 - np.exp(-0.5 * rho)) * core * 0.55
            img += e[..., None] * heat_colour(0.12 + 0.8 * temp)

        # the young star lights the gas around it; its bubble has a glowing rim
        L = P["star_lum"]
        if L > 0 and P["lit"] > 0:
            fall = 1.0 / (1.0 + (r / 0.07) ** 2)
            reflect = (L * P["lit"] * fall * (1.0 - np.exp(-0.9 * loose))
                       * np.exp(-0.5 * soft))
            img += reflect[..., None] * np.array([0.012, 0.016, 0.030], np.float32)
            if P["bubble"] > 0:
                # the gas that is being blown away catches the star light on its inner side
                rb = self.bubble_radius(P, np.arctan2(y, x))
                inside = smoothstep(1.1 * rb, 0.5 * rb, r)
                into = np.clip((r - 0.8 * rb) / (0.25 * rb + 0.01), 0.0, None)
                wall = np.exp(-into) * smoothstep(0.5 * rb, 0.9 * rb, r)
                lit = L * P["lit"] / (1.0 + (P["bubble"] / 0.15) ** 2)
                face = wall * (1.0 - np.exp(-1.0 * loose)) * np.exp(-0.4 * soft) * lit
                warm = 0.65 + 0.35 * smoothstep(-1.0, 1.0, self.n_mid(wx * 1.3, wy * 1.3,
                                                                       pix * 1.3 * TEX))
                img += (face * 0.30)[..., None] * (
                    np.array([1.0, 0.42, 0.34], np.float32) * warm[..., None]
                    + np.array([0.60, 0.66, 0.95], np.float32) * (1 - warm)[..., None])
                # hot, thin gas inside the bubble gives a faint pink light
                img += (inside * lit * 0.003)[..., None] * np.array([1.0, 0.40, 0.50], np.float32)

        # the disc, with the star and the jets: the near half of the disc hides the star
        # and the lower jet, the far half lies behind them
        hide = np.zeros_like(r)
        if P["disc"] > 0:
            disc = self.disc(P, wx, wy)
            if disc is not None:
                box, dcol, dalpha, front = disc
                img[box] = img[box] * (1 - dalpha)[..., None] + dcol
                hide[box] = dalpha * front
        star_seen = L * P["star_seen"]
        if star_seen > 0:
            img += self.glow(P, wx, wy, CORE, star_seen, P["star_rgb"], 0.0022, 0.005, 0.05,
                             halo_amp=0.12, wide_amp=0.0) * (1 - hide)[..., None]
        if P["jets"] > 0:
            jets = self.jets(P, wx, wy)
            if jets is not None:
                box, light = jets
                seen = np.where(y[box] > 0, 0.55, 1.0) * (1 - hide[box])
                img[box] += light * seen[..., None]
        grains, balls = self.grains(P, wx, wy)
        img += grains
        if balls:
            self.draw_balls(P, img, wx, wy, balls)
        # loose gas and dust in front of it all
        front_tau = (1.1 * P["front"] * soft
                     * (1.0 - 0.8 * P["collapse"] * np.exp(-(r / 0.14) ** 2)))
        img *= np.exp(-front_tau)[..., None]
        # bright light spreads in the eye and the lens over whatever lies in front
        if star_seen > 0 or P["flash"] > 0:
            cx, cy = self.world_to_pixel(P, CORE[0], CORE[1])
            ix = int(min(max(cx, 0), self.W - 1))
            iy = int(min(max(cy, 0), self.H - 1))
            through = float(np.exp(-front_tau[iy, ix]))
            if star_seen > 0:
                img += self.glow(P, wx, wy, CORE, star_seen * through, P["star_rgb"], 0.01,
                                 0.02, 0.09, core_amp=0.0, halo_amp=0.05, wide_amp=0.010)
            if P["flash"] > 0:
                img += self.glow(P, wx, wy, CORE, 25.0 * P["flash"] * through, (1.0, 0.88, 0.70),
                                 0.004, 0.02 + 0.05 * P["flash"], 0.08 + 0.12 * P["flash"],
                                 halo_amp=0.08, wide_amp=0.006)
        return img

    # ---------------------------------------------------------------- captions, output
    def caption_layer(self, text):
        if text in self.captions:
            return self.captions[text]
        W, H = self.W, self.H
        size = max(9, int(round(0.066 * H)))
        while True:
            font = ImageFont.truetype(FONT, size)
            stroke = max(1, int(round(size * 0.10)))
            layer = Image.new("RGBA", (W, H), (0, 0, 0, 0))
            draw = ImageDraw.Draw(layer)
            spacing = int(size * 0.22)
            box = draw.multiline_textbbox((0, 0), text, font=font, spacing=spacing,
                                          align="center", stroke_width=stroke)
            tw, th = box[2] - box[0], box[3] - box[1]
            if tw <= W * 0.94:
                break
            if H >= 480:
                raise ValueError("caption too wide for the frame: %r" % text)
            size -= 1          # the small test films may squeeze their letters
        x = (W - tw) / 2.0 - box[0]
        y = H * 0.935 - th - box[1]
        # a soft dark shadow under the letters keeps them readable on bright parts
        shadow = Image.new("L", (W, H), 0)
        ImageDraw.Draw(shadow).multiline_text((x, y), text, font=font, fill=255, spacing=spacing,
                                              align="center", stroke_width=stroke * 2,
                                              stroke_fill=255)
        shadow = shadow.filter(ImageFilter.GaussianBlur(max(1.0, size * 0.12)))
        draw.multiline_text((x, y), text, font=font, fill=(255, 255, 255, 255), spacing=spacing,
                            align="center", stroke_width=stroke, stroke_fill=(12, 10, 20, 255))
        lay = np.asarray(layer, np.float32) / 255.0
        sh = np.asarray(shadow, np.float32) / 255.0 * 0.55
        a = lay[..., 3]
        rgb = lay[..., :3] * a[..., None]
        a_all = a + sh * (1 - a)
        self.captions[text] = (rgb, a_all)
        return rgb, a_all

    def to_display(self, img, P, frame_index):
        """Linear light to 8-bit display values, with captions and a faint, fixed dither."""
        exposure = P.get("exposure", 1.0)
        x = np.maximum(img * exposure, 0.0)
        y = 1.0 - np.exp(-x)
        y = np.where(y <= 0.0031308, 12.92 * y, 1.055 * np.power(y, 1 / 2.4) - 0.055)
        y *= P["fade"]
        for text, alpha in P["captions"]:
            if alpha <= 0:
                continue
            rgb, a = self.caption_layer(text)
            a = a * alpha
            y = y * (1 - a[..., None]) + rgb * alpha
        y = y * 255.0 + self._dither(frame_index)[..., None]
        return np.clip(np.round(y), 0, 255).astype(np.uint8)

    def _dither(self, frame_index):
        if not hasattr(self, "_dith"):
            rng = np.random.default_rng(77)
            self._dith = [(rng.uniform(-0.5, 0.5, (self.H, self.W))
                           + rng.uniform(-0.5, 0.5, (self.H, self.W))).astype(np.float32) * 0.6
                          for _ in range(4)]
        return self._dith[frame_index % 4]
