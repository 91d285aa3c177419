#!/usr/bin/python3
"""Check a Parlio quotation file and show how its lines spread over the
display bands.

Each line must be: the quotation, one TAB, "- " and the author, ended by
LF or CR LF (one file keeps to one of them). Parlio reads at most 767 bytes
of a line, so a longer line would be cut; an empty line is never shown. The
length of a line in characters (UTF-8 code points, without the line end)
picks the font and the vertical offset of the text, so the bands below are
the ones in which the window lays a quotation out differently.

Usage: check_quotations.py [FILE] [--min-lines N] [--min-per-band N]
FILE defaults to data/Parlios.txt of this repository. The exit status is 0
when the file has no fault, 1 when it has one, 2 when it cannot be read.
"""

import argparse
import os
import sys

MAX_LINE_BYTES = 767

# (first length, last length, what the window does with such a line)
BANDS = [
    (0, 124, "large font, offset 75"),
    (125, 142, "large font, offset 80 (125) or 70"),
    (143, 166, "large font, offset 60"),
    (167, 200, "large font, offset 50"),
    (201, 250, "large font, offset 40"),
    (251, 333, "large font, offset 30"),
    (334, 400, "large font, offset 20"),
    (401, 500, "small font, offset 20"),
    (501, MAX_LINE_BYTES, "small font, offset 10"),
]


def band_of(length):
    for index, (low, high, _) in enumerate(BANDS):
        if low <= length <= high:
            return index
    return None


def characters(line):
    """The length that Parlio lays a line out by: its UTF-8 characters."""
    return len(line.decode("utf-8", errors="replace"))


def check_line(number, line):
    """Return the faults of one line (its bytes without the line end)."""
    faults = []
    where = "line %d" % number
    if not line:
        return ["%s: empty line" % where]
    if len(line) > MAX_LINE_BYTES:
        faults.append("%s: %d bytes, more than %d"
                      % (where, len(line), MAX_LINE_BYTES))
    if b"\r" in line or b"\n" in line:
        faults.append("%s: a lone CR or LF inside the line" % where)
    if b"\0" in line:
        faults.append("%s: a NUL byte" % where)
    try:
        line.decode("utf-8")
    except UnicodeDecodeError as error:
        faults.append("%s: not valid UTF-8 (%s)" % (where, error.reason))
    tabs = line.count(b"\t")
    if tabs != 1:
        faults.append("%s: %d TAB characters, expected exactly one"
                      % (where, tabs))
        return faults
    text, author = line.split(b"\t")
    if not text.strip():
        faults.append("%s: no quotation before the TAB" % where)
    if text != text.strip():
        faults.append("%s: blanks around the quotation text" % where)
    if not author.startswith(b"- "):
        faults.append('%s: the TAB is not followed by "- "' % where)
    elif not author[2:].strip():
        faults.append("%s: no author after the hyphen" % where)
    elif author != author.rstrip():
        faults.append("%s: blanks after the author" % where)
    return faults


def split_lines(data):
    """Split the file at its line ends; return (lines, faults of the line ends)."""
    faults = []
    if not data:
        return [], ["the file is empty"]
    end = b"\r\n" if data.split(b"\n", 1)[0].endswith(b"\r") else b"\n"
    if not data.endswith(end):
        faults.append("the last line does not end with %s"
                      % ("CR LF" if end == b"\r\n" else "LF"))
    body = data[:-len(end)] if data.endswith(end) else data
    lines = body.split(end)
    return lines, faults


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.join(here, os.pardir, "data", "Parlios.txt")
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("file", nargs="?", default=os.path.normpath(default))
    parser.add_argument("--min-lines", type=int, default=200,
                        help="fewest quotations the file must hold")
    parser.add_argument("--min-per-band", type=int, default=2,
                        help="fewest lines each length band must hold")
    args = parser.parse_args(argv)

    try:
        with open(args.file, "rb") as stream:
            data = stream.read()
    except OSError as error:
        print("cannot read %s: %s" % (args.file, error.strerror),
              file=sys.stderr)
        return 2

    lines, faults = split_lines(data)
    counts = [0] * len(BANDS)
    for number, line in enumerate(lines, start=1):
        faults.extend(check_line(number, line))
        index = band_of(characters(line))
        if index is not None and line:
            counts[index] += 1

    quotations = sum(1 for line in lines if line)
    if quotations < args.min_lines:
        faults.append("%d quotations, fewer than %d"
                      % (quotations, args.min_lines))

    print("%s: %d lines" % (args.file, quotations))
    print("  %-11s %5s  %s" % ("characters", "lines", "shown with"))
    for (low, high, meaning), count in zip(BANDS, counts):
        label = "%d..%d" % (low, high)
        print("  %-11s %5d  %s" % (label, count, meaning))
        if count < args.min_per_band:
            faults.append("band %s holds %d lines, fewer than %d"
                          % (label, count, args.min_per_band))

    for fault in faults:
        print("FAULT: " + fault, file=sys.stderr)
    if faults:
        print("%d fault(s)" % len(faults), file=sys.stderr)
        return 1
    print("no faults")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
