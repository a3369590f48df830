#!/usr/bin/env python3
"""Peak memory, time and outcome of `zamru-cli load` on hostile and damaged input workbooks.

Builds each input from the sample site of the build (zip bombs, a part that declares 4 GB,
a million-row LAND sheet, deep nesting, absurd lot numbers and dates, damaged .xls files)
and loads it in a process of its own. Every load must end within its time, without a
signal, below the memory bound (300 MB by default), and refused where the input cannot be
a site. Not a test: the figures depend on the machine.

    python3 bench/hostile_inputs.py [--build build] [--limit-mb 300]
"""
import argparse
import os
import re
import resource
import shutil
import struct
import subprocess
import sys
import time
import zipfile

SHEETS = {"LAND": "xl/worksheets/sheet1.xml", "詳細設定": "xl/worksheets/sheet4.xml"}


def parts_of(path):
    with zipfile.ZipFile(path) as z:
        return {n: z.read(n) for n in z.namelist()}


def write_package(path, parts, streamed=None):
    """Writes the parts; a streamed part is written from a generator of byte chunks."""
    streamed = streamed or {}
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
        for name, data in parts.items():
            if name in streamed:
                with z.open(name, "w", force_zip64=True) as f:
                    for chunk in streamed[name]():
                        f.write(chunk)
            else:
                z.writestr(name, data)


def split_sheet(xml):
    head, rest = xml.split("<sheetData>", 1)
    rows, tail = rest.split("</sheetData>", 1)
    return head, rows, tail


def with_land_row2(sample, out, edit):
    parts = parts_of(sample)
    head, rows, tail = split_sheet(parts[SHEETS["LAND"]].decode())
    row2 = re.search(r'<row r="2".*?</row>', rows).group(0)
    parts[SHEETS["LAND"]] = (head + "<sheetData>" + rows.replace(row2, edit(row2)) + "</sheetData>" + tail).encode()
    write_package(out, parts)


def set_cell(ref, xml):
    def edit(row):
        changed = re.sub(r'<c r="%s"[^>]*?(/>|>.*?</c>)' % ref, xml, row)
        return changed if changed != row else row.replace("</row>", xml + "</row>")
    return edit


def build_cases(sample, work):
    cases = []

    def case(name, expect, what, make):
        path = os.path.join(work, name)
        if not os.path.exists(path):
            make(path)
        cases.append((name, expect, what, path))

    case("sample.xlsx", "loaded", "the sample site as built", lambda p: shutil.copy(sample, p))

    def bomb(p):  # the optional sheet padded with 2.5 GB of blanks: 2.5 MB on disk
        parts = parts_of(sample)
        head, rows, tail = split_sheet(parts[SHEETS["詳細設定"]].decode())
        def chunks():
            yield (head + "<sheetData>").encode()
            block = b" " * (1 << 20)
            for _ in range(2500):
                yield block
            yield (rows + "</sheetData>" + tail).encode()
        write_package(p, parts, {SHEETS["詳細設定"]: chunks})
    case("bomb-2.5GB.xlsx", "loaded+warned", "2.5 MB file whose 詳細設定 sheet inflates to 2.5 GB", bomb)

    def declared(p):  # a 26 KB file whose LAND entry declares 4 GB
        data = bytearray(open(sample, "rb").read())
        name = SHEETS["LAND"].encode()
        for sig, size_at, name_len_at, name_at in ((b"PK\x01\x02", 24, 28, 46), (b"PK\x03\x04", 22, 26, 30)):
            i = 0
            while (i := data.find(sig, i)) >= 0:
                n = struct.unpack_from("<H", data, i + name_len_at)[0]
                if bytes(data[i + name_at:i + name_at + n]) == name:
                    struct.pack_into("<I", data, i + size_at, 0xFFFFFFF0)
                i += 4
        open(p, "wb").write(data)
    case("declares-4GB.xlsx", "refused", "LAND entry declaring 4 GB", declared)

    def strings(p):  # 60 MB of one-letter shared strings
        parts = parts_of(sample)
        def chunks():
            yield b'<?xml version="1.0" encoding="UTF-8"?><sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
            yield parts["xl/sharedStrings.xml"].decode().split(">", 2)[2].rsplit("</sst>", 1)[0].encode()
            block = b"<si><t>a</t></si>" * 65536
            for _ in range(56):
                yield block
            yield b"</sst>"
        write_package(p, parts, {"xl/sharedStrings.xml": chunks})
    case("strings-60MB.xlsx", "loaded", "3.7 million one-letter shared strings (60 MB)", strings)

    def rows(p, count, compact):
        parts = parts_of(sample)
        head, body, tail = split_sheet(parts[SHEETS["LAND"]].decode())
        first = re.search(r'<row r="1".*?</row>', body).group(0)
        def chunks():
            yield (head + "<sheetData>" + first).encode()
            for r in range(2, count + 1):
                if compact:  # no references: 60 bytes a parcel
                    yield b'<row><c t="s"><v>63</v></c><c/><c/><c/><c/><c/><c/><c><v>%d</v></c></row>' % (r % 9000 + 1)
                else:
                    yield b'<row r="%d"><c r="A%d" t="s"><v>63</v></c><c r="H%d"><v>%d</v></c></row>' % (r, r, r, r % 9000 + 1)
            yield ("</sheetData>" + tail).encode()
        write_package(p, parts, {SHEETS["LAND"]: chunks})
    case("rows-1048576.xlsx", "refused", "LAND sheet of 1 048 576 rows", lambda p: rows(p, 1048576, False))
    case("rows-800000-compact.xlsx", "refused", "LAND sheet of 800 000 rows within the size bound", lambda p: rows(p, 800000, True))

    case("nested-200000.xlsx", "refused", "200 000 nested elements inside <sheetData>",
         lambda p: with_land_row2(sample, p, lambda r: r + "<x>" * 200000 + "</x>" * 200000))
    for name, value in (("lot-30000-digits", "9" * 30000), ):
        case(name + ".xlsx", "refused", "lot number of 30 000 digits",
             lambda p, v=value: with_land_row2(sample, p, set_cell("H2", '<c r="H2" t="inlineStr"><is><t>%s</t></is></c>' % v)))
    for name, value in (("lot-negative", "-9999999999"), ("lot-1e308", "1E+308")):
        case(name + ".xlsx", "refused", "lot number " + value,
             lambda p, v=value: with_land_row2(sample, p, set_cell("H2", '<c r="H2"><v>%s</v></c>' % v)))
    for name, value in (("date-1e300", "1E+300"), ("date-nan", "NaN")):
        case(name + ".xlsx", "loaded", "date cell " + value,
             lambda p, v=value: with_land_row2(sample, p, set_cell("Y2", '<c r="Y2" s="2"><v>%s</v></c>' % v)))
    return cases


def xls_cases(sample, work):
    """The sample as .xls (LibreOffice converts it), one damaged byte, a claimed 65536 x 256 sheet."""
    if not shutil.which("soffice"):
        return []
    xls = os.path.join(work, "sample.xls")
    if not os.path.exists(xls):
        subprocess.run(["soffice", "-env:UserInstallation=file://" + os.path.join(work, "profile"), "--headless",
                        "--convert-to", "xls", "--outdir", work, os.path.join(work, "sample.xlsx")],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True, timeout=300)
    data = open(xls, "rb").read()
    cases = [("sample.xls", "loaded", "the sample site as .xls", xls)]
    big = bytearray(data)
    at = big.find(b"\x00\x02\x0e\x00")  # the first DIMENSIONS record
    if at >= 0:
        struct.pack_into("<IIHH", big, at + 4, 0, 65536, 0, 256)
        path = os.path.join(work, "dimensions-65536x256.xls")
        open(path, "wb").write(big)
        cases.append(("dimensions-65536x256.xls", "refused", "a sheet claiming 65 536 x 256 cells", path))
    return cases


def run(program, path, timeout):
    start = time.monotonic()
    proc = subprocess.Popen([program, "load", path], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        _, err = proc.communicate(timeout=timeout)
    except subprocess.TimeoutExpired:
        proc.kill()
        _, err = proc.communicate()
        return "hang", time.monotonic() - start, 0, ""
    seconds = time.monotonic() - start
    # The load's own peak, its .xls reader process included (wait4 reports the larger).
    peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024
    status = "signal %d" % -proc.returncode if proc.returncode < 0 else "exit %d" % proc.returncode
    return status, seconds, peak, err.decode(errors="replace").strip()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--limit-mb", type=float, default=300)
    parser.add_argument("--timeout", type=float, default=120)
    args = parser.parse_args()
    program = os.path.join(args.build, "Zamru", "zamru-cli")
    sample = os.path.join(args.build, "examples", "site", "ZamruDAT.xlsx")
    work = os.path.abspath(os.path.join(args.build, "bench-hostile"))
    os.makedirs(work, exist_ok=True)
    cases = build_cases(sample, work)
    cases += xls_cases(sample, work)
    failures = 0
    print("%-28s %-14s %-9s %8s %9s  %s" % ("input", "expected", "outcome", "seconds", "peak MB", "last message line"))
    for name, expect, what, path in cases:
        # Each load runs under a fresh parent, so that its peak is its own.
        r, w = os.pipe()
        pid = os.fork()
        if pid == 0:
            os.close(r)
            result = run(program, path, args.timeout)
            os.write(w, repr(result).encode())
            os._exit(0)
        os.close(w)
        result = eval(os.read(r, 1 << 16).decode())
        os.waitpid(pid, 0)
        status, seconds, peak, message = result
        ok = status in ("exit 0", "exit 1") and peak <= args.limit_mb
        ok = ok and (status == "exit 1") == (expect == "refused")
        if expect == "loaded+warned":
            ok = ok and "読めない" in message
        failures += not ok
        last = message.splitlines()[-1][:100] if message else ""
        print("%-28s %-14s %-9s %8.2f %9.1f  %s%s" % (name, expect, status, seconds, peak, last, "" if ok else "   <-- FAIL"))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
