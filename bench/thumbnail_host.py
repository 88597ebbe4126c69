#!/usr/bin/env python3
"""Whole-process time of the thumbnail host as a file manager starts it, next to
gdk-pixbuf-thumbnailer on a 400-pixel PNG.

    bench/thumbnail_host.py BUILD/quicklook/thumbnail-extension [--rounds N] [--samples DIR]
                            [--previews N]

Each round runs `thumbnail-extension -s 256 DESIGN OUT` on the next sample design (QY_SAMPLES_DIR,
else ../shared/samples beside the source tree) with an empty previews folder, so the design is
painted and cached as on a first look, and then `gdk-pixbuf-thumbnailer -s 256 IN.png OUT` on a
400 x 400 PNG written by this script. The two alternate, so a change of the machine's load hits
both. With --previews N the previews folder also holds N previews of other designs, as the
program leaves it for a library of N designs; only the design's own preview is removed before
each round. Reported: the median wall time of each and their ratio. Pin it for stable figures
(`taskset -c 0 bench/thumbnail_host.py ...`). gdk-pixbuf is used here only, as the yardstick.
"""

import argparse
import hashlib
import os
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import time
import zlib

SUFFIXES = {"pes", "pec", "dst", "xxx", "exp", "sew", "jef", "hus", "vp3", "vip", "pcs", "shv", "emd"}


def write_png(path, size=400):
    """A 400 x 400 RGBA PNG with some structure (rings of colour on transparency)."""
    rows = []
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            d = ((x - size / 2) ** 2 + (y - size / 2) ** 2) ** 0.5
            if int(d) % 24 < 12 and d < size / 2:
                row += bytes(((x * 7) & 255, (y * 5) & 255, 160, 255))
            else:
                row += b"\0\0\0\0"
        rows.append(bytes(row))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(b"".join(rows), 6)))
        f.write(chunk(b"IEND", b""))


def sample_designs(folder):
    found = []
    for root, _dirs, files in os.walk(folder):
        for name in files:
            if name.rsplit(".", 1)[-1].lower() in SUFFIXES:
                found.append(os.path.join(root, name))
    return sorted(found)


def timed(argv, env):
    """Wall time, processor time (user and system) and exit status of one run."""
    start = time.perf_counter()
    child = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _pid, status, usage = os.wait4(child.pid, 0)
    wall = time.perf_counter() - start
    return wall, usage.ru_utime + usage.ru_stime, os.waitstatus_to_exitcode(status)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser()
    parser.add_argument("host")
    parser.add_argument("--rounds", type=int, default=60)
    parser.add_argument("--previews", type=int, default=0,
                        help="previews of other designs in the previews folder")
    parser.add_argument("--samples", default=os.environ.get(
        "QY_SAMPLES_DIR", os.path.join(here, "..", "..", "shared", "samples")))
    args = parser.parse_args()

    designs = sample_designs(args.samples)
    if not designs:
        print("no sample designs (set QY_SAMPLES_DIR)", file=sys.stderr)
        return 1
    yardstick = shutil.which("gdk-pixbuf-thumbnailer")
    if not yardstick:
        print("gdk-pixbuf-thumbnailer is not installed", file=sys.stderr)
        return 1

    with tempfile.TemporaryDirectory() as tmp:
        env = dict(os.environ)
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
            env.pop(name, None)
        env["HOME"] = tmp
        env["XDG_CONFIG_HOME"] = os.path.join(tmp, "config")
        env["XDG_DATA_HOME"] = os.path.join(tmp, "data")
        env["XDG_CACHE_HOME"] = os.path.join(tmp, "cache")
        data = os.path.join(tmp, "data")
        png = os.path.join(tmp, "in.png")
        write_png(png)
        out = os.path.join(tmp, "out.png")

        # One run of each first, unmeasured: the programs and libraries into the page cache.
        timed([args.host, "-s", "256", designs[0], out], env)
        timed([yardstick, "-s", "256", png, out], env)
        previews = [root for root, _dirs, _files in os.walk(data)
                    if os.path.basename(root) == "previews"]
        if args.previews and not previews:
            print("the host made no previews folder", file=sys.stderr)
            return 1
        for n in range(args.previews):
            with open(os.path.join(previews[0], hashlib.md5(b"other %d" % n).hexdigest()
                                   + ".png"), "wb") as f:
                f.write(b"\0" * 1024)

        host_wall, host_cpu, pixbuf_wall, pixbuf_cpu, failures = [], [], [], [], 0
        for i in range(args.rounds):
            design = designs[i % len(designs)]
            if args.previews:  # only this design's preview goes: paint, cache, thumbnail
                with open(design, "rb") as f:
                    digest = hashlib.md5(f.read()).hexdigest()
                try:
                    os.remove(os.path.join(previews[0], digest + ".png"))
                except FileNotFoundError:
                    pass
            else:
                shutil.rmtree(data, ignore_errors=True)  # nothing cached: paint, cache, thumbnail
            wall, cpu, status = timed([args.host, "-s", "256", design, out], env)
            if status == 0:
                host_wall.append(wall)
                host_cpu.append(cpu)
            else:
                failures += 1  # a malformed sample: refused, not timed
            wall, cpu, _ = timed([yardstick, "-s", "256", png, out], env)
            pixbuf_wall.append(wall)
            pixbuf_cpu.append(cpu)

    def line(name, wall, cpu):
        print(f"{name:24s} median wall {statistics.median(wall) * 1000:7.1f} ms, "
              f"processor {statistics.median(cpu) * 1000:7.1f} ms ({len(wall)} runs)")

    line("thumbnail-extension", host_wall, host_cpu)
    line("gdk-pixbuf-thumbnailer", pixbuf_wall, pixbuf_cpu)
    if failures:
        print(f"{failures} runs on malformed sample designs were refused and are not counted")
    print(f"ratio wall {statistics.median(host_wall) / statistics.median(pixbuf_wall):.2f}, "
          f"processor {statistics.median(host_cpu) / statistics.median(pixbuf_cpu):.2f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
