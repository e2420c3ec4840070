#!/usr/bin/python3
"""Converts random stars with random proper motions, parallaxes and radial
velocities with orvanta-convert and reports, for each case, the largest
difference from ERFA called directly (python3-erfa: eraPmsafe, eraH2fk5,
eraFk425, eraApci13 with eraAtciq and the equation of the origins), and for
the first two from astropy (SkyCoord.apply_space_motion and FK5).

Positions go out and come back with eight decimals of seconds, motions with
six decimals, and the reference starts from the text written.

Usage: bench/motion-compare.py BUILD_DIR [COUNT]   (/usr/bin/python3). Exit
status 1 when a case is further from ERFA than 0.01 mas."""
import subprocess
import sys

import erfa
import numpy as np

build = sys.argv[1] if len(sys.argv) > 1 else "build"
count = int(sys.argv[2]) if len(sys.argv) > 2 else 1000
convert = build + "/src/cli/orvanta-convert"
ERFA_GOAL_MAS = 0.01
ASTROPY_GOAL_MAS = 0.1
MAS_PER_RADIAN = 180 / np.pi * 3600e3
J2000 = 2451545.0
J2016 = sum(erfa.epj2jd(2016.0))
J2040 = sum(erfa.epj2jd(2040.0))
HOURS = "HH MM SS|+DD MM SS|N|8|8"
APPARENT_DATES = {"2025-01-01": 2460676.5, "JD2440000.5": 2440000.5, "JD2470000.5": 2470000.5}


def fields(angle, unit, width):
    total = round(abs(angle) * unit * 3600 * 1e8)
    whole, rest = divmod(total, 3600 * 10**8)
    minutes, seconds = divmod(rest, 60 * 10**8)
    return "%0*d %02d %02d.%08d" % (width, whole, minutes, seconds // 10**8, seconds % 10**8)


def read_angle(text):
    sign = -1 if text.startswith("-") else 1
    whole, minutes, seconds = text.lstrip("+-").split(" ")
    return sign * (int(whole) + int(minutes) / 60 + float(seconds) / 3600)


def write_star(ra, dec, pmra, pmdec, plx, rv):
    return "\t".join([fields(np.degrees(ra), 1 / 15, 2), ("-" if dec < 0 else "+") + fields(np.degrees(dec), 1, 2),
                      "%.6f" % pmra, "%.6f" % pmdec, "%.6f" % plx, "%.6f" % rv])


def read_stars(text):
    rows = [line.split("\t") for line in text.splitlines()]
    ra = np.radians([read_angle(r[0]) * 15 for r in rows])
    dec = np.radians([read_angle(r[1]) for r in rows])
    motion = np.array([[float(x) for x in r[2:6]] for r in rows])
    return ra, dec, motion[:, 0], motion[:, 1], motion[:, 2], motion[:, 3]


def run(text, *options):
    command = [convert, "--in-format", HOURS, "--out-format", HOURS, "--output-only", "--jobs", "1",
               "--pm-ra-column", "3", "--pm-dec-column", "4", "--parallax-column", "5", "--rv-column", "6", *options]
    result = subprocess.run(command, input=text, capture_output=True, text=True, check=True)
    out = [line.split("\t") for line in result.stdout.splitlines()]
    return np.radians([read_angle(r[0]) * 15 for r in out]), np.radians([read_angle(r[1]) for r in out])


def separation_mas(ra1, dec1, ra2, dec2):
    return erfa.sepp(erfa.s2c(ra1, dec1), erfa.s2c(ra2, dec2)) * MAS_PER_RADIAN


def erfa_star(ra, dec, pmra, pmdec, plx, rv):
    """ERFA's units: dRA/dt, radians a year; parallax in arcseconds."""
    mas = 1 / MAS_PER_RADIAN
    return ra, dec, pmra * mas / np.cos(dec), pmdec * mas, plx / 1000, rv


def pmsafe(star, from_jd, to_jd):
    return erfa.pmsafe(*star, from_jd, 0, to_jd, 0)[:6]


def apparent(star, jd):
    astrom, eo = erfa.apci13(jd, 0)
    ri, di = erfa.atciq(*star, astrom)
    return erfa.anp(ri - eo), di


CASES = [
    ("FK5 J2000 -> FK5 J2000 at J2040", ["--from-frame", "FK5", "--to-frame", "FK5", "--exact-epochs", "--at", "J2040.0"],
     lambda s: pmsafe(s, J2000, J2040)[:2]),
    ("ICRS J2016.0 -> FK5 J2000.0", ["--from-frame", "ICRS", "--observed", "J2016.0", "--to-frame", "FK5", "--to",
                                     "J2000.0"],
     lambda s: erfa.h2fk5(*pmsafe(s, J2016, J2000))[:2]),
    ("FK4 B1950 -> FK5 J2000", ["--from-frame", "FK4", "--to-frame", "FK5", "--to", "J2000.0"],
     lambda s: erfa.fk425(*s)[:2]),
] + [("ICRS -> Apparent " + name, ["--from-frame", "ICRS", "--to-frame", "APPARENT", "--to", name],
      (lambda jd: lambda s: apparent(s, jd))(jd)) for name, jd in APPARENT_DATES.items()]


def astropy_cases(stars, text):
    from astropy import units as u
    from astropy.coordinates import FK5, ICRS, Distance, SkyCoord
    from astropy.time import Time
    ra, dec, pmra, pmdec, plx, rv = stars
    moving = plx > 0  # astropy needs a distance
    def coord(frame, obstime):
        return SkyCoord(ra=ra[moving] * u.rad, dec=dec[moving] * u.rad, pm_ra_cosdec=pmra[moving] * u.mas / u.yr,
                        pm_dec=pmdec[moving] * u.mas / u.yr, distance=Distance(parallax=plx[moving] * u.mas),
                        radial_velocity=rv[moving] * u.km / u.s, frame=frame, obstime=obstime)
    ours = run(text, *CASES[0][1])
    theirs = coord(FK5(equinox=Time("J2000.0")), Time("J2000.0")).apply_space_motion(new_obstime=Time("J2040.0"))
    report("FK5 at J2040, astropy", separation_mas(ours[0][moving], ours[1][moving], theirs.ra.rad, theirs.dec.rad),
           ASTROPY_GOAL_MAS)
    ours = run(text, *CASES[1][1])
    moved = coord(ICRS(), Time("J2016.0", scale="tdb")).apply_space_motion(new_obstime=Time("J2000.0", scale="tdb"))
    theirs = moved.transform_to(FK5(equinox=Time("J2000.0")))
    report("ICRS J2016 -> FK5 J2000, astropy", separation_mas(ours[0][moving], ours[1][moving], theirs.ra.rad,
                                                               theirs.dec.rad), ASTROPY_GOAL_MAS)


worst_over_goal = False


def report(label, differences, goal):
    global worst_over_goal
    worst = differences.max()
    if goal == ERFA_GOAL_MAS:
        worst_over_goal |= worst > goal
    print("%-40s %14.6f %10.6f %s" % (label, worst, differences.mean(),
                                      "ok" if worst <= goal else "over %.2f" % goal))


def main():
    rng = np.random.default_rng(31)
    ra = rng.uniform(0, 2 * np.pi, count)
    dec = np.arcsin(rng.uniform(-0.99, 0.99, count))
    pmra = rng.normal(0, 200, count)
    pmdec = rng.normal(0, 200, count)
    plx = np.where(rng.uniform(0, 1, count) < 0.1, 0, rng.exponential(20, count))
    rv = rng.normal(0, 60, count)
    text = "".join(write_star(*star) + "\n" for star in zip(ra, dec, pmra, pmdec, plx, rv))
    stars = read_stars(text)
    print("%-40s %14s %10s" % ("case (%d random stars)" % count, "max mas", "mean mas"))
    for label, options, reference in CASES:
        ours = run(text, *options)
        star = erfa_star(*stars)
        expected = reference(star)
        report(label + ", ERFA", separation_mas(*ours, *expected), ERFA_GOAL_MAS)
    astropy_cases(stars, text)
    return 1 if worst_over_goal else 0


if __name__ == "__main__":
    sys.exit(main())
