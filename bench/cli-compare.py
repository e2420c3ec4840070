#!/usr/bin/env python3
"""Runs two orvanta-convert binaries over the same generated inputs and
compares their standard output, standard error and exit status byte for byte:
every RA layout with every Dec layout at decimals 0 to 8, localised and not,
in the tab, comma and space layouts, with --output-only, --header, frames,
--strict and other epochs, catalogues with --keep, --heading, --rejects,
column spans and --jobs, over random positions, values on field
boundaries, long digit strings and junk lines, with CR LF and LF endings.
The first binary writes the layout-specific inputs.

Usage: bench/cli-compare.py REFERENCE CANDIDATE [LINES]
Exit status 0 when every run agrees."""
import itertools, os, random, subprocess, sys, tempfile

ref, new = sys.argv[1], sys.argv[2]
lines = int(sys.argv[3]) if len(sys.argv) > 3 else 3000
RA = ["HH", "HH MM", "HH MM SS", "HHMM", "HHMMSS", "HH:MM", "HH:MM:SS", "HHhMMm", "HHhMMmSSs", "DDD", "DDD MM",
      "DDD MM SS", "DDDMM", "DDDMMSS", "DDD:MM", "DDD:MM:SS", "DDD°MM'", "DDD°MM'SS\""]
DEC = ["DD", "+DD", "+DD MM", "+DD MM SS", "+DDMM", "+DDMMSS", "+DD:MM", "+DD:MM:SS", "+DD°MM'", "+DD°MM'SS\""]
rng = random.Random(17)
failures = 0
runs = 0


def run(binary, args, data):
    p = subprocess.run([binary] + args, input=data, capture_output=True)
    return p.stdout, p.stderr, p.returncode


def compare(args, data, label):
    global failures, runs
    runs += 1
    a = run(ref, args, data)
    b = run(new, args, data)
    if a != b:
        failures += 1
        if failures <= 10:
            print("DIFFERENT:", label, args)
            for name, x, y in zip(("stdout", "stderr", "status"), a, b):
                if x != y:
                    if isinstance(x, bytes):
                        xl, yl = x.split(b"\n"), y.split(b"\n")
                        for i, (u, v) in enumerate(zip(xl, yl)):
                            if u != v:
                                print("  ", name, "line", i + 1, repr(u), "!=", repr(v))
                                break
                        if len(xl) != len(yl):
                            print("  ", name, "line counts", len(xl), len(yl))
                    else:
                        print("  ", name, x, y)


def digits(n):
    return "".join(rng.choice("0123456789") for _ in range(n))


def value_lines(n):
    """Standard-layout lines: random, boundary and long-digit values."""
    out = []
    for _ in range(n):
        kind = rng.random()
        if kind < 0.5:
            ra = rng.randrange(8640000)
            dec = rng.randrange(6480001) - 3240000
            s = "-" if dec < 0 else "+"
            d = abs(dec)
            out.append("%02d %02d %05.2f\t%s%02d %02d %04.1f" % (ra // 360000, ra // 6000 % 60, ra % 6000 / 100, s,
                                                                 d // 36000, d // 600 % 60, d % 600 / 10))
        elif kind < 0.8:
            h = rng.choice([0, 1, 10, 12, 23, rng.randrange(24)])
            m = rng.choice([0, 6, 59, rng.randrange(60)])
            sec = rng.choice(["59", "59.9", "59.99", "59.995", "59.9999999", "00", "0.5", "29.5", "59.5",
                              "%d.%s" % (rng.randrange(60), digits(rng.randrange(1, 20)))])
            dd = rng.choice([0, 1, 45, 89, 90, rng.randrange(90)])
            dm = rng.choice([0, 59, rng.randrange(60)])
            ds = rng.choice(["59.95", "59.995", "00", "0.05", "%d.%s" % (rng.randrange(60), digits(rng.randrange(1, 20)))])
            s = rng.choice(["+", "-", ""])
            out.append("%02d %02d %s\t%s%02d %02d %s" % (h, m, sec, s, dd, dm, ds))
        else:
            out.append(rng.choice([
                "", "\t", "abc\tdef", "12 30 00", "24 00 00\t+00 00 00", "23 59 59.9999999\t-00 00 00.0000001",
                "12 60 00\t+10 00 00", "12 30 60\t+10 60 00", "-1 00 00\t+91 00 00", "1e1 00 00\t+1e1 00 00",
                "12  30  00\t+10  20  30", "  12 30 00 \t +10 20 30 ", "12 30 00\t-0 00 00", "nan\tinf",
                "12.5\t+45.5", "12:30:00\t+10:20:30", "10 06 00\t+10 06 00", "12 30 00\t+90 00 00.1",
                "12 30 00,5\t+10 20 30,5", "1234567890123456789\t+1", "12 30 00\t+1e400", "12 30 1e-400\t+0",
                "0000000000000000012 30 00\t+00 00 00", "12 30 00.000000000000000000001\t+00", "12 30\t+10",
                "12h30m00s\t+10°20'30\"", "12 30 00\t\t+10", "x 30 00\t+10 20 30", "12 30 00\r\t+10",
                "12 30 00\t+10 20 30\textra", "12 30 00\t+10 20 30 junk", "٣ 30 00\t+10", "12 3O 00\t+10 20 30",
                "12 30 00\t+ 10 20 30", "12 30 00\t--10 20 30", ".5 .5 .5\t+.5 .5 .5", "5. 5. 5.\t+5. 5. 5.",
                "1E2 0 0\t+0", "12 30 00e\t+1", "0x10 00 00\t+0", "+12 30 00\t+10", "359.99999\t+89.99999",
            ]))
    return out


base = value_lines(lines)
base_text = ("\n".join(base) + "\n").encode()


def fmt(r, d, loc, rd, dd):
    return "%s|%s|%s|%d|%d" % (r, d, loc, rd, dd)


def layout_text(in_fmt, layout):
    """The base lines written in a layout by the reference binary, with junk lines mixed in."""
    out, _, _ = run(ref, ["--output-only", "--in-format", "HH MM SS|+DD MM SS|N|8|8", "--out-format", in_fmt,
                          "--layout", layout], base_text)
    rows = out.split(b"\n")
    mixed = []
    for i, row in enumerate(rows[:-1]):
        mixed.append(row)
        if i % 40 == 0:
            mixed.append(base[i].encode().replace(b"\t", {"tab": b"\t", "comma": b",", "space": b" "}[layout]))
    return b"\r\n".join(mixed[: len(mixed) // 2]) + b"\n" + b"\n".join(mixed[len(mixed) // 2:]) + b"\n"


# Every RA layout with every Dec layout, decimals stepping through 0 to 8.
for i, (r, d) in enumerate(itertools.product(RA, DEC)):
    rd, dd = i % 9, (i * 5 + 3) % 9
    loc = "Y" if i % 7 == 0 else "N"
    in_fmt = fmt(r, d, loc, rd, dd)
    out_fmt = fmt(RA[(i * 7) % 18], DEC[(i * 3) % 10], "N", (i + 4) % 9, (i * 2) % 9)
    spaced = " " in r or " " in d or " " in out_fmt
    layout = ["tab", "comma"][i % 2] if spaced else ["tab", "comma", "space"][i % 3]
    data = layout_text(in_fmt, layout)
    args = ["--from", "B1950.0", "--to", "J2000.0", "--in-format", in_fmt, "--out-format", out_fmt, "--layout", layout]
    if loc == "Y":
        args += ["--decimal-separator", ","]
    if i % 5 == 0:
        args.append("--output-only")
    if i % 11 == 0:
        args.append("--header")
    if i % 13 == 0:
        args += ["--from-frame", "FK4", "--to-frame", "ICRS"]
    compare(args, data, "layouts %d" % i)
    # The same file read back in the format that wrote it, written in it again.
    compare(["--in-format", in_fmt, "--out-format", in_fmt, "--layout", layout], data, "same %d" % i)

# The base lines in the standard job and its neighbours, every decimals count.
for rd, dd in itertools.product(range(9), range(9)):
    if (rd + dd) % 2:
        continue
    for in_fmt in ("HH MM SS|+DD MM SS|N|2|1", "DDD MM SS|+DD MM SS|N|%d|%d" % (rd, dd)):
        out_fmt = "HH:MM:SS|+DD:MM:SS|N|%d|%d" % (rd, dd)
        compare(["--from", "B1950.0", "--to", "J2000.0", "--in-format", in_fmt, "--out-format", out_fmt], base_text,
                "decimals %d %d" % (rd, dd))
for extra in (["--strict"], ["--from-frame", "FK4", "--to", "J2000.0"], ["--to-frame", "ICRS"],
              ["--from", "J2000.0", "--to", "B1900.0", "--exact-epochs"], ["--header", "--layout", "comma"],
              ["--in-format", "HH MM SS|+DD MM SS|Y|3|3", "--decimal-separator", "·"]):
    compare(["--from", "B1950.0", "--to", "J2000.0", "--in-format", "HH MM SS|+DD MM SS|N|2|1"] + extra, base_text,
            "extra %s" % extra)


def catalogue_line(layout):
    """A catalogue line: a name, RA and Dec, a magnitude, at times an empty last field or junk."""
    ra = "%02d %02d %05.2f" % (rng.randrange(24), rng.randrange(60), rng.random() * 60)
    dec = "%s%02d %02d %04.1f" % (rng.choice("+-"), rng.randrange(90), rng.randrange(60), rng.random() * 60)
    name = rng.choice(["Vega", "NGC 7000", "a,b", 'say "x"', "", " padded "])
    if rng.random() < 0.1:
        return rng.choice(["", "# note", "  ", "abc def", "12 99 00", "\u221212 30 00", "12:30:00"])
    if layout == "tab":
        return "\t".join([name, ra, dec, "7.5"] + ([""] if rng.random() < 0.3 else []))
    if layout == "comma":
        def quoted(f):
            return '"' + f.replace('"', '""') + '"' if ("," in f or '"' in f or rng.random() < 0.2) else f
        return ",".join([quoted(name), quoted(ra), quoted(dec), "7.5"]) + ("," if rng.random() < 0.3 else "")
    return ("  " if rng.random() < 0.2 else "") + ra.replace(" ", "  ", 1) + " " + dec


# --keep, --heading, --rejects (its file compared too), column choices and spans, --jobs.
rejects = os.path.join(tempfile.mkdtemp(), "rejects")


def run_with_rejects(binary, args, data):
    if os.path.exists(rejects):
        os.remove(rejects)
    result = run(binary, args, data)
    kept = open(rejects, "rb").read() if os.path.exists(rejects) else None
    return result + (kept,)


for layout, eol in itertools.product(("tab", "comma", "space"), ("\n", "\r\n")):
    heading = {"tab": "name\tra\tdec\tmag", "comma": "name,ra,dec,mag", "space": "ra dec"}[layout]
    body = eol.join(catalogue_line(layout) for _ in range(min(lines, 3000))) + eol
    columns = ["--ra-column", "1-3", "--dec-column", "4-6"] if layout == "space" else ["--ra-column", "2",
                                                                                        "--dec-column", "3"]
    for extra in ([], ["--keep"], ["--heading"], ["--heading", "--keep"], ["--rejects", rejects],
                  ["--keep", "--rejects", rejects], ["--jobs", "3", "--keep"], ["--strict"], ["--layout", "auto"]):
        args = ["--to", "B1950.0"] + columns + (["--layout", layout] if "--layout" not in extra else []) + extra
        data = ((heading + eol) if "--heading" in extra or "--layout" in extra else "") + body
        runs += 1
        if run_with_rejects(ref, args, data.encode()) != run_with_rejects(new, args, data.encode()):
            failures += 1
            print("DIFFERENT: catalogue", layout, repr(eol), extra)
print("runs:", runs, "different:", failures)
sys.exit(1 if failures else 0)
