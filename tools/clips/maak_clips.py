#!/usr/bin/python3
"""Renders the four clips about the birth of a star and encodes them with ffmpeg.

    tools/clips/maak_clips.py [doelmap]
        ontstaan-ster.mpeg   the whole story in brief           (MPEG-1 system stream)
        ontstaan-ster2.mpg   the disc and its planets            (MPEG-2 program stream)
        ontstaan-ster3.avi   the long story, first part          (MPEG-4 part 2 in AVI)
        ontstaan-ster4.avi   the long story, second part: it begins with the frame that
                             follows the last frame of the first part
        doelmap defaults to content/Beeld2 of this repository.

    tools/clips/maak_clips.py --fixtures <map>
        kort.mpeg, kort2.mpg, kort3.avi and kort4.avi: the same kinds of file, 160 x 120
        and about 1.5 seconds long, for the tests of the media player.

    tools/clips/maak_clips.py --still <clip> <seconds> <file.png>
        one frame as a picture (clip: kort, schijf or lang), to look at while working.

Needs Debian's python3-numpy, python3-scipy, python3-pil, fonts-liberation and ffmpeg.
Every frame is computed from fixed seeds, so a new run gives the same pictures.
"""

import os
import subprocess
import sys
from multiprocessing import Pool

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import draaiboek  # noqa: E402
import renderer   # noqa: E402

FPS = draaiboek.FPS
STORIES = {"kort": draaiboek.short_story, "schijf": draaiboek.disc_story,
           "lang": draaiboek.long_story}

# Encoder settings per kind of file. The quantiser may go all the way down to 1 (the
# default stops at 2), otherwise the encoder has bits to spare but still smooths away the
# faint stars and the soft gradients of the dark gas.
QUALITY = ["-mbd", "rd", "-trellis", "2", "-cmp", "2", "-subcmp", "2", "-bf", "2",
           "-qmin", "1", "-lmin", "1"]
KINDS = {
    "mpeg1": ["-c:v", "mpeg1video", "-g", "15"] + QUALITY + ["-f", "mpeg"],
    "mpeg2": ["-c:v", "mpeg2video", "-g", "15"] + QUALITY + ["-f", "vob"],
    "avi": ["-c:v", "mpeg4", "-vtag", "XVID", "-g", "50", "-flags", "+mv4+aic+bitexact"]
           + QUALITY + ["-f", "avi"],
}
CLIP_RATE = {"mpeg1": "2500k", "mpeg2": "2500k", "avi": "2300k"}

# (file, story, first frame, frame count or None for the rest, kind)
CLIPS = [
    ("ontstaan-ster.mpeg", "kort", 0, None, "mpeg1"),
    ("ontstaan-ster2.mpg", "schijf", 0, None, "mpeg2"),
    ("ontstaan-ster3.avi", "lang", 0, int(round(draaiboek.LONG_SPLIT * FPS)), "avi"),
    ("ontstaan-ster4.avi", "lang", int(round(draaiboek.LONG_SPLIT * FPS)), None, "avi"),
]
FIXTURE_FRAMES = 38
FIXTURES = [
    ("kort.mpeg", "kort", 400, FIXTURE_FRAMES, "mpeg1"),
    ("kort2.mpg", "schijf", 480, FIXTURE_FRAMES, "mpeg2"),
    ("kort3.avi", "lang", 1150, FIXTURE_FRAMES, "avi"),
    ("kort4.avi", "lang", 1150 + FIXTURE_FRAMES, FIXTURE_FRAMES, "avi"),
]

_worker = {}


def _frame(job):
    story, index, width, height = job
    key = (story, width, height)
    if key not in _worker:
        _worker.clear()
        _worker[key] = (STORIES[story](), renderer.Renderer(width, height))
    clip, rnd = _worker[key]
    P = clip.params(index)
    return rnd.to_display(rnd.render(P), P, index).tobytes()


def encode(path, story, first, count, kind, width, height, rate_args, pool):
    clip = STORIES[story]()
    clip.check()
    check_rnd = renderer.Renderer.__new__(renderer.Renderer)
    check_rnd.W, check_rnd.H, check_rnd.captions = 640, 480, {}
    for _, text in clip.captions:       # every caption must fit the full-size frame
        check_rnd.caption_layer(text)
    total = clip.frame_count()
    if count is None:
        count = total - first
    assert 0 <= first and first + count <= total
    cmd = (["ffmpeg", "-loglevel", "error", "-y", "-f", "rawvideo", "-pix_fmt", "rgb24",
            "-s", "%dx%d" % (width, height), "-r", str(FPS), "-i", "-", "-an",
            "-pix_fmt", "yuv420p", "-fflags", "+bitexact"]
           + KINDS[kind] + rate_args + [path])
    print("%s: %d frames (%.2f s), %dx%d" % (os.path.basename(path), count, count / FPS,
                                             width, height), flush=True)
    enc = subprocess.Popen(cmd, stdin=subprocess.PIPE)
    jobs = [(story, i, width, height) for i in range(first, first + count)]
    for n, data in enumerate(pool.imap(_frame, jobs, chunksize=2)):
        enc.stdin.write(data)
        if n % 100 == 99:
            print("  %d/%d" % (n + 1, count), flush=True)
    enc.stdin.close()
    if enc.wait() != 0:
        raise SystemExit("ffmpeg failed on %s" % path)


def make_clips(target):
    os.makedirs(target, exist_ok=True)
    with Pool(os.cpu_count()) as pool:
        for name, story, first, count, kind in CLIPS:
            rate = CLIP_RATE[kind]
            args = ["-b:v", rate, "-maxrate", "4000k", "-bufsize", "1835k"]
            encode(os.path.join(target, name), story, first, count, kind, 640, 480, args, pool)


def make_fixtures(target):
    os.makedirs(target, exist_ok=True)
    with Pool(os.cpu_count()) as pool:
        for name, story, first, count, kind in FIXTURES:
            encode(os.path.join(target, name), story, first, count, kind, 160, 120,
                   ["-q:v", "10"], pool)


def make_still(story, seconds, path):
    from PIL import Image
    clip = STORIES[story]()
    rnd = renderer.Renderer(640, 480)
    index = min(int(round(float(seconds) * FPS)), clip.frame_count() - 1)
    P = clip.params(index)
    Image.fromarray(rnd.to_display(rnd.render(P), P, index)).save(path)


def main(argv):
    if len(argv) >= 2 and argv[1] in ("-h", "--help"):
        print(__doc__)
    elif len(argv) == 3 and argv[1] == "--fixtures":
        make_fixtures(argv[2])
    elif len(argv) == 5 and argv[1] == "--still":
        make_still(argv[2], argv[3], argv[4])
    elif len(argv) <= 2:
        make_clips(argv[1] if len(argv) == 2 else
                   os.path.join(HERE, "..", "..", "content", "Beeld2"))
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
