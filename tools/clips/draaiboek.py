"""What happens when in each clip: keyframed values for the renderer, and the captions.

A track is a list of (second, value) keys. Between two keys the value eases in and out,
except for the camera, which glides through its keys without stopping. Quantities that
keep growing (how far the cloud and the disc have turned, the age of the jets) are the
running sum of a rate track, so that a change of speed never makes anything jump.
"""

import math

import numpy as np
from scipy.interpolate import PchipInterpolator

FPS = 25
CAPTION_FADE = 0.5     # seconds to fade a caption in, and again to fade it out
CAPTION_HOLD = 3.3     # seconds a caption stays fully on screen

CORE = (0.18, 0.06)

DEFAULTS = dict(
    fade=1.0, exposure=1.0,
    sn_star=0.0, sn_flash=0.0, shock_r=0.0, shock_vis=0.0, push=0.0,
    collapse=0.0, flat=0.0, heat=0.0,
    disc=0.0, disc_size=0.0, spiral=0.0, rings=0.0, gap=0.0, thin=0.0, incl=72.0,
    star_lum=0.0, star_seen=1.0, ignite=0.0, flash=0.0,
    jets=0.0, jet_len=0.0, cavity=0.0,
    bubble=0.0, lit=0.0, front=1.0,
    grains=0.0, clump=0.0, planets=0.0, disperse=0.0, backdrop=1.0,
    spin_rate=0.0, disc_rate=1.0,
)

PROTO_RGB = np.array([1.0, 0.50, 0.22])
YOUNG_RGB = np.array([1.0, 0.93, 0.84])


def ease(s):
    s = min(max(s, 0.0), 1.0)
    return s * s * s * (s * (6 * s - 15) + 10)


def eased(keys, t):
    if t <= keys[0][0]:
        return keys[0][1]
    for (t0, v0), (t1, v1) in zip(keys, keys[1:]):
        if t <= t1:
            return v0 + (v1 - v0) * ease((t - t0) / (t1 - t0))
    return keys[-1][1]


class Glide:
    """A camera track that passes smoothly through its keys (monotone between them)."""

    def __init__(self, keys, log=False):
        self.log = log
        ts = [k[0] for k in keys]
        vs = [math.log(k[1]) if log else k[1] for k in keys]
        self.t0, self.t1 = ts[0], ts[-1]
        self.f = PchipInterpolator(ts, vs)

    def __call__(self, t):
        v = float(self.f(min(max(t, self.t0), self.t1)))
        return math.exp(v) if self.log else v


class Clip:
    def __init__(self, name, duration, tracks, camera, captions, fade_in=True, fade_out=True):
        self.name = name
        self.duration = duration
        self.tracks = tracks
        self.cam_x = Glide(camera["cx"])
        self.cam_y = Glide(camera["cy"])
        self.cam_h = Glide(camera["ch"], log=True)
        self.captions = captions
        self.fade_in = fade_in
        self.fade_out = fade_out
        n = self.frame_count()
        # running sums of the rate tracks, one value per frame
        self.sums = {}
        for rate, total in (("spin_rate", "spin"), ("disc_rate", "disc_time")):
            rates = np.array([self.value(rate, i / FPS) for i in range(n + 1)])
            steps = (rates[:-1] + rates[1:]) / 2 / FPS
            self.sums[total] = np.concatenate([[0.0], np.cumsum(steps)])
            self.sums[total] += tracks.get(total + "_start", 0.0)

    def frame_count(self):
        return int(round(self.duration * FPS))

    def value(self, name, t):
        keys = self.tracks.get(name)
        if keys is None:
            return DEFAULTS[name]
        return eased(keys, t)

    def caption_alphas(self, t):
        out = []
        for start, text in self.captions:
            end = start + 2 * CAPTION_FADE + CAPTION_HOLD
            if start <= t <= end:
                a = min((t - start) / CAPTION_FADE, (end - t) / CAPTION_FADE, 1.0)
                out.append((text, ease(a)))
        return out

    def params(self, i):
        t = i / FPS
        P = {k: self.value(k, t) for k in DEFAULTS}
        P["spin"] = float(self.sums["spin"][i])
        P["disc_time"] = float(self.sums["disc_time"][i])
        P["jet_time"] = t
        P["cx"], P["cy"], P["ch"] = self.cam_x(t), self.cam_y(t), self.cam_h(t)
        ig = P["ignite"]
        P["star_rgb"] = tuple(PROTO_RGB * (1 - ig) + YOUNG_RGB * ig)
        fade = 1.0
        if self.fade_in:
            fade = min(fade, ease(t / 1.2))
        if self.fade_out:
            fade = min(fade, ease((self.duration - t - 1.0 / FPS) / 1.2))
        P["fade"] = fade
        P["captions"] = self.caption_alphas(t)
        return P

    def check(self):
        """Captions must not overlap or run past the clip, and hold at most two lines."""
        last_end = -1.0
        for start, text in self.captions:
            end = start + 2 * CAPTION_FADE + CAPTION_HOLD
            assert start >= last_end, "captions overlap at %.1f s in %s" % (start, self.name)
            assert end <= self.duration, "caption runs past the end of %s" % self.name
            assert text.count("\n") <= 1, "more than two lines: %r" % text
            last_end = end


# --------------------------------------------------------------------------------------
# The long story, told in two parts (ontstaan-ster3.avi and ontstaan-ster4.avi). It is
# rendered as one film and cut in two, so that the second part begins with the frame
# that follows the last frame of the first.

LONG_SPLIT = 32.0   # seconds: where the first part ends and the second begins


def long_story_parts():
    """Tracks and camera of the long story, shared by the short telling."""
    cx, cy = CORE
    tracks = dict(
        sn_star=[(0, 1.0), (10.0, 1.0), (10.5, 0.0)],
        sn_flash=[(9.8, 0.0), (10.5, 1.0), (12.5, 0.35), (18.0, 0.0)],
        shock_r=[(10.0, 0.0), (24.0, 2.4)],
        shock_vis=[(10.0, 0.0), (11.0, 1.0), (17.0, 1.0), (24.0, 0.0)],
        push=[(10.0, 0.0), (12.0, 1.0)],
        collapse=[(15.0, 0.0), (24.0, 0.5), (31.0, 0.85), (39.0, 1.0)],
        flat=[(21.0, 0.0), (37.0, 1.0)],
        spin_rate=[(15.0, 0.0), (26.0, 0.05), (34.0, 0.10), (44.0, 0.10)],
        heat=[(19.0, 0.0), (29.0, 0.55), (37.0, 1.0), (49.0, 1.0), (55.0, 0.0)],
        disc=[(29.0, 0.0), (37.0, 1.0)],
        disc_size=[(29.0, 0.0), (43.0, 1.0)],
        spiral=[(29.0, 0.6), (38.0, 1.0), (44.0, 1.0), (54.0, 0.0)],
        star_lum=[(31.0, 0.0), (39.0, 0.5), (48.2, 0.9), (49.3, 7.0), (56.0, 4.0)],
        ignite=[(48.0, 0.0), (50.0, 1.0)],
        flash=[(48.0, 0.0), (48.9, 1.0), (52.5, 0.0)],
        jets=[(38.5, 0.0), (42.0, 1.0), (52.0, 1.0), (61.0, 0.0)],
        jet_len=[(38.5, 0.02), (48.0, 0.28)],
        cavity=[(38.5, 0.0), (48.0, 0.6), (60.0, 1.0)],
        bubble=[(50.5, 0.0), (64.0, 0.26), (68.0, 0.32)],
        disperse=[(54.0, 0.0), (68.0, 0.40)],
        gap=[(57.0, 0.0), (65.0, 0.8)],
        backdrop=[(50.0, 1.0), (66.0, 0.6)],
        lit=[(47.0, 0.25), (50.5, 1.0)],
        front=[(50.0, 1.0), (62.0, 0.2)],
        thin=[(52.0, 0.0), (63.0, 1.0)],
        rings=[(55.0, 0.0), (64.0, 1.0)],
        incl=[(30.0, 73.0), (68.0, 64.0)],
    )
    camera = dict(
        cx=[(0, 0.20), (9, 0.15), (18, 0.12), (24, 0.15), (30, cx), (68, cx)],
        cy=[(0, 0.24), (9, 0.20), (18, 0.14), (24, 0.09), (30, cy + 0.05), (40, cy + 0.035),
            (50, cy + 0.03), (68, cy + 0.05)],
        ch=[(0, 2.35), (9, 2.2), (18, 1.75), (24, 1.2), (29, 0.78), (33, 0.50), (38, 0.36),
            (46, 0.31), (52, 0.34), (60, 0.40), (68, 0.42)],
    )
    captions = [
        (1.0, "Een koude wolk van gas en stof"),
        (5.8, "Het is er ijskoud:\nzo'n 260 graden onder nul"),
        (10.6, "Misschien ontploft er vlakbij\neen zware ster"),
        (15.4, "De schokgolf drukt de wolk samen"),
        (20.2, "De wolk trekt samen"),
        (25.0, "Het gas wordt warmer\nen draait steeds sneller"),
        (32.8, "Er ontstaat een draaiende schijf"),
        (37.6, "In het midden gloeit een protoster"),
        (42.4, "Twee gasstralen spuiten naar buiten"),
        (48.2, "In het midden begint kernfusie:\nde ster gaat zelf stralen"),
        (53.0, "Kernfusie: waterstof wordt helium"),
        (57.8, "Licht en sterrenwind\nblazen het gas weg"),
        (62.6, "Een jonge ster met een dunne schijf:\ndaarin kunnen planeten ontstaan"),
    ]
    return tracks, camera, captions


def long_story():
    tracks, camera, captions = long_story_parts()
    return Clip("lang", 68.0, tracks, camera, captions)


def retimed(keys, mapping):
    """Keys of the long story moved to the clock of a shorter telling."""
    src = [m[0] for m in mapping]
    dst = [m[1] for m in mapping]
    return [(float(np.interp(t, src, dst)), v) for t, v in keys]


# The whole story in brief (ontstaan-ster.mpeg): the long story played faster, with its
# own, shorter captions.
SHORT_CLOCK = [(0, 0), (10, 4.6), (18, 9.5), (24, 12.5), (31, 15.5), (38, 18.0), (42, 19.5),
               (48, 21.0), (49, 21.6), (56, 25.5), (62, 28.5), (68, 32.0)]


def short_story():
    tracks, camera, _ = long_story_parts()
    tracks = {k: retimed(v, SHORT_CLOCK) for k, v in tracks.items()}
    camera = {k: retimed(v, SHORT_CLOCK) for k, v in camera.items()}
    captions = [
        (0.6, "Een koude wolk van gas en stof"),
        (5.2, "Misschien drukt een ontploffende\nster de wolk samen"),
        (10.0, "De wolk trekt samen, wordt warm\nen draait steeds sneller"),
        (14.8, "Een draaiende schijf met\neen protoster in het midden"),
        (20.9, "Kernfusie begint:\nde ster gaat zelf stralen"),
        (26.0, "Een nieuwe ster is geboren"),
    ]
    return Clip("kort", 32.0, tracks, camera, captions)


# The disc and its planets (ontstaan-ster2.mpg): a closer look at the disc around the
# young star, where dust clumps together into planets.

def disc_story():
    cx, cy = CORE
    tracks = dict(
        collapse=[(0, 1.0)], flat=[(0, 1.0)], spin_rate=[(0, 0.0)],
        disc=[(0, 1.0)], disc_size=[(0, 1.0)], ignite=[(0, 1.0)],
        star_lum=[(0, 3.0)], lit=[(0, 1.0)], front=[(0, 0.2)],
        bubble=[(0, 0.30), (31, 0.36)], disperse=[(0, 0.75), (31, 0.8)],
        backdrop=[(0, 0.25)],
        thin=[(0, 0.6), (20, 1.0)],
        rings=[(0, 0.35), (12, 0.5), (24, 0.8)],
        grains=[(1.0, 0.0), (5.0, 1.0)],
        clump=[(6.0, 0.0), (13.0, 0.5), (21.0, 1.0)],
        planets=[(14.0, 0.0), (21.0, 1.0)],
        gap=[(16.0, 0.0), (25.0, 0.9)],
        incl=[(0, 74.0), (16, 62.0), (31, 60.0)],
    )
    tracks["disc_time_start"] = 40.0      # the disc has been turning for a while already
    camera = dict(
        cx=[(0, cx + 0.01), (31, cx - 0.005)],
        cy=[(0, cy + 0.030), (16, cy + 0.032), (31, cy + 0.036)],
        ch=[(0, 0.36), (10, 0.28), (20, 0.245), (31, 0.29)],
    )
    captions = [
        (0.6, "Rond de jonge ster draait\neen schijf van gas en stof"),
        (5.6, "Stofkorrels botsen\nen plakken aan elkaar"),
        (10.6, "Zo ontstaan brokken steen en ijs"),
        (15.6, "Die groeien uit tot planeten"),
        (20.6, "Planeten vegen hun baan schoon"),
        (25.6, "Zo is ook ons zonnestelsel ontstaan"),
    ]
    return Clip("schijf", 31.0, tracks, camera, captions)
