#!/usr/bin/env python3
"""Make the benchmark photos: camera-sized and small JPEGs carrying real cameras' Exif.

    make_photos.py OUTDIR [--large 1000] [--small 10000] [--corpus DIR] [--check]

Each photo is one base picture (made once with ImageMagick and kept in
OUTDIR/.base) whose own APP0/APP1 are dropped and replaced by the Exif APP1
segment of a sample camera photo, copied byte for byte:

    FF D8                      SOI
    FF E1 len "Exif\\0\\0" ...   the sample's Exif APP1, verbatim (len counts itself)
    FF DB ... FF C4 ... FF DA  the base's tables, frame header and scan, verbatim
    ... FF D9                  entropy-coded data and EOI of the base

So every file reads the dates that the sample camera recorded, and writing a
thousand 4 MB photos costs only the bytes, no encoding.

A camera-sized photo carries, as a camera's does, a 160x120 Exif thumbnail of
its picture: its APP1 gets a new IFD1 appended, to which IFD0's next-IFD
offset points (the sample's own IFD1, often a shrunk thumbnail, is left
unreferenced). With --no-thumbnails that offset is 0: the photos carry none.

Layout of OUTDIR:
    large/IMG_0001.jpg ...          about 12 megapixels, 3 MB or more each
    small/NN/IMG_00001.jpg ...      small pictures, 1,000 to a folder (camera-style
                                    folders, so a folder walk has to recurse)
    manifest.tsv                    file, source, DateTimeOriginal, DateTimeDigitized,
                                    DateTime as ExifTool reads them from the source

A run skips every file whose size and header bytes (SOI and APP1) are already
right, rewrites the others and removes photos of an earlier, larger set. A
benchmark that changes dates in place (a shift) can therefore run this script
again to get the original files back in a second or two.
"""

import argparse
import os
import re
import shutil
import struct
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_CORPUS = os.path.normpath(os.path.join(HERE, "..", "tests", "data"))

# Geometry and quality of the two base pictures. A blurred plasma with colour
# noise keeps the entropy-coded data as large as a real camera's (about 4 MB
# at 4000x3000, quality 90, 4:2:0); a smooth picture would compress to a
# fraction of that and make the reading of a file unrealistically cheap.
LARGE_BASE = (4000, 3000)
SMALL_BASE = (320, 240)
BASE_QUALITY = 90
MIN_LARGE_BYTES = 3_000_000

SMALL_PER_FOLDER = 1000
EXIF_HEADER = b"Exif\x00\x00"
PHOTO_NAME = re.compile(r"IMG_\d+\.jpg\Z")
DATE_COLUMNS = ("DateTimeOriginal", "DateTimeDigitized", "DateTime")


class JPEGError(Exception):
    pass


def jpeg_segments(data):
    """Yield (marker, start, end) for each marker segment before the scan.

    start is the offset of the 0xFF of the marker, end the offset after the
    segment. The SOS segment is the last one yielded; end then is the end of
    its header, and the entropy-coded data follows.
    """
    if data[:2] != b"\xff\xd8":
        raise JPEGError("no SOI")
    pos = 2
    while True:
        if pos + 2 > len(data) or data[pos] != 0xFF:
            raise JPEGError("marker expected at offset %d" % pos)
        marker = data[pos + 1]
        if marker == 0xFF:  # fill byte
            pos += 1
            continue
        if marker == 0xD9:
            raise JPEGError("EOI before start of scan")
        if 0xD0 <= marker <= 0xD7 or marker == 0x01:  # no length field
            pos += 2
            continue
        if pos + 4 > len(data):
            raise JPEGError("segment length cut off at offset %d" % pos)
        length = struct.unpack(">H", data[pos + 2:pos + 4])[0]
        end = pos + 2 + length
        if length < 2 or end > len(data):
            raise JPEGError("segment at offset %d runs past the data" % pos)
        yield marker, pos, end
        if marker == 0xDA:
            return
        pos = end


def exif_app1(data):
    """The first APP1 segment that holds Exif, whole (marker and length included), or None."""
    for marker, start, end in jpeg_segments(data):
        if marker == 0xE1 and data[start + 4:start + 4 + len(EXIF_HEADER)] == EXIF_HEADER:
            return data[start:end]
    return None


def with_thumbnail(app1, thumbnail):
    """The Exif APP1 with IFD1 replaced by one holding the JPEG thumbnail:

        IFD1: Compression 6, JPEGInterchangeFormat, JPEGInterchangeFormatLength; next 0
        then the thumbnail, both after the sample's TIFF data (offsets from its header)

    Without a thumbnail, IFD0 is the last IFD. The APP1 as it was when the
    result would not fit into a segment."""
    tiff = app1[4 + len(EXIF_HEADER):]
    e = "<" if tiff[:2] == b"II" else ">"
    ifd0 = struct.unpack_from(e + "I", tiff, 4)[0]
    count = struct.unpack_from(e + "H", tiff, ifd0)[0]
    next_at = ifd0 + 2 + 12 * count
    if thumbnail is None:
        tiff = tiff[:next_at] + struct.pack(e + "I", 0) + tiff[next_at + 4:]
        return app1[:4 + len(EXIF_HEADER)] + tiff
    ifd1_at = len(tiff) + len(tiff) % 2
    entries = [(0x0103, 3, 1, struct.pack(e + "HH", 6, 0)),
               (0x0201, 4, 1, struct.pack(e + "I", ifd1_at + 2 + 12 * 3 + 4)),
               (0x0202, 4, 1, struct.pack(e + "I", len(thumbnail)))]
    ifd1 = struct.pack(e + "H", len(entries))
    ifd1 += b"".join(struct.pack(e + "HHI", tag, typ, n) + value for tag, typ, n, value in entries)
    ifd1 += struct.pack(e + "I", 0)
    tiff = (tiff[:next_at] + struct.pack(e + "I", ifd1_at) + tiff[next_at + 4:]).ljust(ifd1_at, b"\0")
    tiff += ifd1 + thumbnail
    length = 2 + len(EXIF_HEADER) + len(tiff)
    if length > 0xFFFF:
        return app1
    return b"\xff\xe1" + struct.pack(">H", length) + EXIF_HEADER + tiff


def thumbnail_picture(outdir, base):
    """A 160x120 JPEG of the large base picture, made on first use and kept in OUTDIR/.base."""
    path = os.path.join(outdir, ".base", "thumbnail-160x120.jpeg-data")
    if not os.path.exists(path):
        tmp = path + ".tmp"
        subprocess.run([find_convert(), "jpg:" + base, "-resize", "160x120", "-strip", "-quality", "75",
                        "jpg:" + tmp], check=True)
        os.replace(tmp, path)
    with open(path, "rb") as f:
        return f.read()


def body_without_app0_app1(data):
    """The base picture after SOI with its APP0 and APP1 segments left out."""
    parts = []
    scan_start = None
    for marker, start, end in jpeg_segments(data):
        if marker not in (0xE0, 0xE1):
            parts.append(data[start:end])
        if marker == 0xDA:
            scan_start = end
    parts.append(data[scan_start:])
    return b"".join(parts)


def find_convert():
    # Debian's ImageMagick 6 installs convert in /usr/bin; prefer it over
    # anything of the same name earlier on PATH.
    for candidate in ("/usr/bin/convert", shutil.which("convert")):
        if candidate and os.access(candidate, os.X_OK):
            return candidate
    sys.exit("make_photos: ImageMagick's convert is needed once to make the base "
             "picture: apt-get install -y imagemagick")


def base_path(outdir, geometry):
    width, height = geometry
    return os.path.join(outdir, ".base", "base-%dx%d-q%d.jpeg-data" % (width, height, BASE_QUALITY))


def base_picture(outdir, geometry):
    """Bytes of the base JPEG of that geometry, made on first use and kept in OUTDIR/.base."""
    width, height = geometry
    # Not named .jpg, so that a folder walk over OUTDIR finds only the benchmark photos.
    path = base_path(outdir, geometry)
    if not os.path.exists(path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        # Plasma at a fifth of the size, scaled up, is five times faster than
        # plasma at full size and looks the same once the noise is on.
        seed_size = "%dx%d" % (max(1, width // 5), max(1, height // 5))
        tmp = path + ".tmp"
        subprocess.run(
            [find_convert(), "-seed", "20240101", "-size", seed_size, "plasma:fractal",
             "-resize", "%dx%d!" % (width, height), "-attenuate", "0.6", "+noise", "Gaussian",
             "-strip", "-quality", str(BASE_QUALITY), "-sampling-factor", "2x2", "jpg:" + tmp],
            check=True)
        os.replace(tmp, path)
    with open(path, "rb") as f:
        return f.read()


def read_expected(corpus):
    """{source path relative to the corpus: (DateTimeOriginal, DateTimeDigitized, DateTime)}."""
    expected = {}
    path = os.path.join(corpus, "exiftool-expected.tsv")
    if not os.path.exists(path):
        return expected
    with open(path, encoding="utf-8") as f:
        header = f.readline().rstrip("\n").split("\t")
        columns = [header.index(name) for name in DATE_COLUMNS]
        for line in f:
            fields = line.rstrip("\n").split("\t")
            expected[fields[0]] = tuple(fields[i] for i in columns)
    return expected


def corpus_sources(corpus):
    """[(relative path, Exif APP1 bytes)] of every sample JPEG that has an Exif APP1, sorted."""
    sources = []
    jpg_dir = os.path.join(corpus, "jpg")
    for root, dirs, files in os.walk(jpg_dir):
        dirs.sort()
        for name in sorted(files):
            if not name.lower().endswith((".jpg", ".jpeg")):
                continue
            path = os.path.join(root, name)
            with open(path, "rb") as f:
                data = f.read()
            try:
                segment = exif_app1(data)
            except JPEGError:
                segment = None
            if segment is not None:
                sources.append((os.path.relpath(path, corpus).replace(os.sep, "/"), segment))
    sources.sort()
    if not sources:
        sys.exit("make_photos: no JPEG with an Exif APP1 segment under %s" % jpg_dir)
    return sources


def plan(large, small, sources):
    """[(relative path, source index)] of every photo of the set, in a fixed order."""
    photos = []
    for i in range(large):
        photos.append(("large/IMG_%04d.jpg" % (i + 1), i % len(sources)))
    for i in range(small):
        folder = "%02d" % (i // SMALL_PER_FOLDER + 1)
        photos.append(("small/%s/IMG_%05d.jpg" % (folder, i + 1), i % len(sources)))
    return photos


def is_current(path, head, size):
    try:
        if os.path.getsize(path) != size:
            return False
        with open(path, "rb") as f:
            return f.read(len(head)) == head
    except OSError:
        return False


def write_photo(path, head, body):
    # Through a temporary name, so that a run cut short never leaves a
    # truncated photo under the final name.
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(head)
        f.write(body)
    os.replace(tmp, path)


def remove_strays(outdir, wanted):
    """Remove photos of an earlier set that this set does not hold; report other files."""
    removed = 0
    for top in ("large", "small"):
        for root, dirs, files in os.walk(os.path.join(outdir, top)):
            for name in files:
                path = os.path.join(root, name)
                rel = os.path.relpath(path, outdir).replace(os.sep, "/")
                if rel in wanted:
                    continue
                if PHOTO_NAME.match(name) or name.endswith(".jpg.tmp"):
                    os.remove(path)
                    removed += 1
                else:
                    print("make_photos: warning: %s is not one of the benchmark photos" % rel,
                          file=sys.stderr)
        for root, dirs, files in os.walk(os.path.join(outdir, top), topdown=False):
            if root != os.path.join(outdir, top) and not os.listdir(root):
                os.rmdir(root)
    return removed


def write_manifest(outdir, photos, sources, expected):
    lines = ["file\tsource\t" + "\t".join(DATE_COLUMNS) + "\n"]
    for rel, index in photos:
        source = sources[index][0]
        dates = expected.get(source, ("?",) * len(DATE_COLUMNS))
        lines.append("%s\t%s\t%s\n" % (rel, source, "\t".join(dates)))
    text = "".join(lines)
    path = os.path.join(outdir, "manifest.tsv")
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(path + ".tmp", "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(path + ".tmp", path)


def check(outdir, photos, sources, expected):
    """Read one photo per source with ExifTool and decode one picture of each size."""
    exiftool = shutil.which("exiftool")
    identify = shutil.which("identify")
    if not exiftool or not identify:
        sys.exit("make_photos: --check needs exiftool and identify: "
                 "apt-get install -y libimage-exiftool-perl imagemagick")
    first = {}
    for rel, index in photos:
        first.setdefault(index, rel)
    rels = [first[i] for i in sorted(first)]
    source_of = {first[i]: sources[i][0] for i in first}
    failures = 0
    if rels:
        out = subprocess.run(
            [exiftool, "-T", "-DateTimeOriginal", "-CreateDate", "-ModifyDate"]
            + [os.path.join(outdir, rel) for rel in rels],
            check=True, capture_output=True, text=True).stdout.splitlines()
        if len(out) != len(rels):
            sys.exit("make_photos: exiftool printed %d lines for %d files" % (len(out), len(rels)))
        for rel, line in zip(rels, out):
            source = source_of[rel]
            got = tuple(line.split("\t"))
            want = expected.get(source)
            if want is not None and got != want:
                print("make_photos: %s (from %s) reads %s, the sample reads %s"
                      % (rel, source, got, want), file=sys.stderr)
                failures += 1
    for prefix in ("large/", "small/"):
        rel = next((r for r, _ in photos if r.startswith(prefix)), None)
        if rel is None:
            continue
        result = subprocess.run(
            [identify, "-regard-warnings", "-format", "%m %wx%h\n", os.path.join(outdir, rel)],
            capture_output=True, text=True)
        if result.returncode != 0:
            print("make_photos: %s does not decode: %s" % (rel, result.stderr.strip()),
                  file=sys.stderr)
            failures += 1
        else:
            print("make_photos: %s decodes: %s" % (rel, result.stdout.strip()))
    if failures:
        sys.exit("make_photos: check failed (%d)" % failures)
    print("make_photos: check passed: %d sources read their sample's dates" % len(rels))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("outdir")
    parser.add_argument("--large", type=int, default=1000, help="camera-sized photos (default 1000)")
    parser.add_argument("--small", type=int, default=10000, help="small photos (default 10000)")
    parser.add_argument("--corpus", default=DEFAULT_CORPUS,
                        help="sample photos with exiftool-expected.tsv (default %(default)s)")
    parser.add_argument("--no-thumbnails", action="store_true",
                        help="camera-sized photos carry no Exif thumbnail")
    parser.add_argument("--check", action="store_true",
                        help="afterwards read the dates with exiftool and decode a picture")
    args = parser.parse_args()
    if args.large < 0 or args.small < 0:
        parser.error("counts must not be negative")
    if args.small > 100 * SMALL_PER_FOLDER or args.large > 9999:
        parser.error("at most 9999 large and 100000 small photos")

    started = time.monotonic()
    outdir = args.outdir
    sources = corpus_sources(args.corpus)
    expected = read_expected(args.corpus)
    photos = plan(args.large, args.small, sources)

    bodies = {}
    heads = {"large/": [b"\xff\xd8" + app1 for _, app1 in sources],
             "small/": [b"\xff\xd8" + app1 for _, app1 in sources]}
    if args.large:
        bodies["large/"] = body_without_app0_app1(base_picture(outdir, LARGE_BASE))
        thumbnail = None if args.no_thumbnails else thumbnail_picture(outdir, base_path(outdir, LARGE_BASE))
        heads["large/"] = [b"\xff\xd8" + with_thumbnail(app1, thumbnail) for _, app1 in sources]
        size = 2 + min(len(s) for _, s in sources) + len(bodies["large/"])
        if size < MIN_LARGE_BYTES:
            sys.exit("make_photos: the large base picture is too small (%d bytes)" % size)
    if args.small:
        bodies["small/"] = body_without_app0_app1(base_picture(outdir, SMALL_BASE))

    written = 0
    made_dirs = set()
    for rel, index in photos:
        head = heads[rel[:6]][index]
        body = bodies[rel[:6]]
        path = os.path.join(outdir, rel)
        if is_current(path, head, len(head) + len(body)):
            continue
        folder = os.path.dirname(path)
        if folder not in made_dirs:
            os.makedirs(folder, exist_ok=True)
            made_dirs.add(folder)
        write_photo(path, head, body)
        written += 1
    removed = remove_strays(outdir, {rel for rel, _ in photos})
    write_manifest(outdir, photos, sources, expected)

    print("make_photos: %s: %d large, %d small from %d sample cameras; %d written, %d kept, "
          "%d removed in %.1f s" % (outdir, args.large, args.small, len(sources), written,
                                   len(photos) - written, removed, time.monotonic() - started))
    if args.check:
        check(outdir, photos, sources, expected)


if __name__ == "__main__":
    main()
