#!/usr/bin/python3
"""Converts random positions between frames with orvanta-convert and reports,
for each chain, the largest difference from ERFA called directly (python3-erfa:
eraFk45z/eraFk54z, eraFk5hz/eraHfk5z, eraPmat76, eraIcrs2g/eraG2icrs,
eraEqec06/eraEceq06), and for Galactic also from astropy, which ties the
Galactic system to FK4/FK5 rather than to ICRS. Chains through an FK5
equinox other than J2000.0 show the program's own IAU 1976 precession, whose
truncated arcsecond constant differs from eraPmat76 by up to about 0.01 mas
over two centuries.

Positions are written and read with eight decimals of seconds (1e-5 mas in
latitude, 1.5e-4 mas in RA), and the reference starts from the text written,
so the figures are the program's own.

Usage: bench/frames-compare.py BUILD_DIR [COUNT]   (/usr/bin/python3: needs
python3-erfa and python3-astropy). Exit status 1 when a chain is further from
ERFA than 0.001 mas."""
import subprocess
import sys

import erfa
import numpy as np

build = sys.argv[1] if len(sys.argv) > 1 else "build"
count = int(sys.argv[2]) if len(sys.argv) > 2 else 1000
convert = build + "/src/cli/orvanta-convert"
GOAL_MAS = 0.001
MAS_PER_RADIAN = 180 / np.pi * 3600e3
J2000 = 2451545.0
B1950 = sum(erfa.epb2jd(1950.0))
HOURS = "HH MM SS|+DD MM SS|N|8|8"
DEGREES = "DDD MM SS|+DD MM SS|N|8|8"
DEGREE_FRAMES = ("GALACTIC", "ECLIPTIC")


def fields(angle, unit, width):
    """Whole units, minutes and seconds with eight decimals, as text."""
    total = round(abs(angle) * unit * 3600 * 1e8)
    whole, rest = divmod(total, 3600 * 10**8)
    minutes, seconds = divmod(rest, 60 * 10**8)
    text = "%0*d %02d %02d.%08d" % (width, whole, minutes, seconds // 10**8, seconds % 10**8)
    return text


def write_position(lon, lat, frame):
    unit, width = (1, 3) if frame in DEGREE_FRAMES else (1 / 15, 2)
    return fields(np.degrees(lon), unit, width) + "\t" + ("-" if lat < 0 else "+") + fields(np.degrees(lat), 1, 2)


def read_angle(text):
    sign = -1 if text.startswith("-") else 1
    whole, minutes, seconds = text.lstrip("+-").split(" ")
    return sign * (int(whole) + int(minutes) / 60 + float(seconds) / 3600)


def read_position(line, frame):
    lon, lat = line.split("\t")
    scale = 1 if frame in DEGREE_FRAMES else 15
    return np.radians(read_angle(lon) * scale), np.radians(read_angle(lat))


# The frames' steps to ICRS and back, with ERFA alone.
def fk5_to_icrs(lon, lat, jd):
    p = erfa.pmat76(jd, 0)
    v = np.einsum("ji,...j->...i", p, erfa.s2c(lon, lat))
    r, d = erfa.c2s(v)
    return erfa.fk5hz(r, d, J2000, 0)


def icrs_to_fk5(lon, lat, jd):
    r, d, _, _ = erfa.hfk5z(lon, lat, J2000, 0)
    v = np.einsum("ij,...j->...i", erfa.pmat76(jd, 0), erfa.s2c(r, d))
    return erfa.c2s(v)


def fk4_to_icrs(lon, lat, _):
    r, d = erfa.fk45z(lon, lat, 1950.0)
    return erfa.fk5hz(r, d, J2000, 0)


def icrs_to_fk4(lon, lat, _):
    r, d, _, _ = erfa.hfk5z(lon, lat, J2000, 0)
    r4, d4, _, _ = erfa.fk54z(r, d, 1950.0)
    return r4, d4


# Each frame's step to ICRS and back, given the equinox's Julian date.
STEPS = {
    "FK5": (fk5_to_icrs, icrs_to_fk5),
    "FK4": (fk4_to_icrs, icrs_to_fk4),
    "ICRS": (lambda lon, lat, _: (lon, lat), lambda lon, lat, _: (lon, lat)),
    "GALACTIC": (lambda lon, lat, _: erfa.g2icrs(lon, lat), lambda lon, lat, _: erfa.icrs2g(lon, lat)),
    "ECLIPTIC": (lambda lon, lat, jd: erfa.eceq06(jd, 0, lon, lat), lambda lon, lat, jd: erfa.eqec06(jd, 0, lon, lat)),
}


def separation_mas(lon1, lat1, lon2, lat2):
    return erfa.sepp(erfa.s2c(lon1, lat1), erfa.s2c(lon2, lat2)) * MAS_PER_RADIAN


def run(frame_from, epoch_from, frame_to, epoch_to, text):
    command = [convert, "--from-frame", frame_from, "--to-frame", frame_to, "--from", epoch_from, "--to", epoch_to,
               "--in-format", DEGREES if frame_from in DEGREE_FRAMES else HOURS,
               "--out-format", DEGREES if frame_to in DEGREE_FRAMES else HOURS, "--output-only", "--jobs", "1"]
    if frame_from == "FK4":
        command[command.index("--from") : command.index("--from") + 2] = []
    if frame_to == "FK4":
        command[command.index("--to") : command.index("--to") + 2] = []
    result = subprocess.run(command, input=text, capture_output=True, text=True, check=True)
    return result.stdout.splitlines()


EPOCHS = {"J2000.0": J2000, "B1950.0": B1950, "J2016.0": sum(erfa.epj2jd(2016.0)), "J2050.0": sum(erfa.epj2jd(2050.0))}
CHAINS = [
    ("GALACTIC", "J2000.0", "ICRS", "J2000.0"), ("ICRS", "J2000.0", "GALACTIC", "J2000.0"),
    ("GALACTIC", "J2000.0", "FK5", "J2000.0"), ("FK5", "J2000.0", "GALACTIC", "J2000.0"),
    ("GALACTIC", "J2000.0", "FK5", "B1950.0"), ("FK5", "B1950.0", "GALACTIC", "J2000.0"),
    ("GALACTIC", "J2000.0", "FK4", "B1950.0"), ("FK4", "B1950.0", "GALACTIC", "J2000.0"),
    ("ECLIPTIC", "J2000.0", "ICRS", "J2000.0"), ("ICRS", "J2000.0", "ECLIPTIC", "J2000.0"),
    ("ECLIPTIC", "J2016.0", "FK5", "J2000.0"), ("FK5", "B1950.0", "ECLIPTIC", "J2016.0"),
    ("ECLIPTIC", "J2050.0", "FK4", "B1950.0"), ("FK4", "B1950.0", "ECLIPTIC", "J2000.0"),
    ("ECLIPTIC", "J2000.0", "GALACTIC", "J2000.0"), ("GALACTIC", "J2000.0", "ECLIPTIC", "J2050.0"),
    ("ECLIPTIC", "J2000.0", "ECLIPTIC", "J2050.0"),
    ("FK4", "B1950.0", "ICRS", "J2000.0"), ("FK5", "B1950.0", "ICRS", "J2000.0"),
]


def main():
    rng = np.random.default_rng(27)
    lon = rng.uniform(0, 2 * np.pi, count)
    lat = np.arcsin(rng.uniform(-1, 1, count))
    worst_over_goal = False
    print("%-36s %14s" % ("chain (1,000 random positions)" if count == 1000 else "chain", "max diff mas"))
    for frame_from, epoch_from, frame_to, epoch_to in CHAINS:
        text = "".join(write_position(a, b, frame_from) + "\n" for a, b in zip(lon, lat))
        read = np.array([read_position(line, frame_from) for line in text.splitlines()])
        ours = np.array([read_position(line, frame_to) for line in run(frame_from, epoch_from, frame_to, epoch_to, text)])
        icrs = STEPS[frame_from][0](read[:, 0], read[:, 1], EPOCHS[epoch_from])
        expected = STEPS[frame_to][1](*icrs, EPOCHS[epoch_to])
        worst = separation_mas(ours[:, 0], ours[:, 1], *expected).max()
        worst_over_goal |= worst > GOAL_MAS
        label = "%s %s -> %s %s" % (frame_from, epoch_from if frame_from in ("FK5", "ECLIPTIC") else "",
                                    frame_to, epoch_to if frame_to in ("FK5", "ECLIPTIC") else "")
        print("%-36s %14.6f" % (" ".join(label.split()), worst))
    astropy_galactic(lon, lat)
    return 1 if worst_over_goal else 0


# astropy's Galactic frame is defined from FK4 B1950.0 (Blaauw et al. 1960)
# and reached from ICRS through FK5; ERFA's is the Hipparcos ICRS one.
def astropy_galactic(lon, lat):
    from astropy import units
    from astropy.coordinates import SkyCoord
    text = "".join(write_position(a, b, "ICRS") + "\n" for a, b in zip(lon, lat))
    read = np.array([read_position(line, "ICRS") for line in text.splitlines()])
    ours = np.array([read_position(line, "GALACTIC") for line in run("ICRS", "J2000.0", "GALACTIC", "J2000.0", text)])
    theirs = SkyCoord(read[:, 0] * units.rad, read[:, 1] * units.rad, frame="icrs").galactic
    worst = separation_mas(ours[:, 0], ours[:, 1], theirs.l.rad, theirs.b.rad)
    print("%-36s %14.6f  (max; mean %.3f)" % ("ICRS -> Galactic, astropy", worst.max(), worst.mean()))


if __name__ == "__main__":
    sys.exit(main())
