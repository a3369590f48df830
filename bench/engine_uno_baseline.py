#!/usr/bin/python3
"""Baseline (b) of engine_bench: the same land-survey job driven through LibreOffice Calc
headless over UNO - copy the 30-row page block below itself page after page, write about
30 cells per page, delete the block, save as .xlsx - and the time per page.

The template is engine_bench's (the same block) when engine_bench has run; otherwise the
script draws that block itself in LibreOffice first.

    python3 bench/engine_uno_baseline.py [--pages 300] [--template FILE]

python3-uno belongs to the system Python: under another python3 the script starts itself
again with /usr/bin/python3.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

try:
    import uno
except ImportError:
    if os.path.exists("/usr/bin/python3") and os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3", *sys.argv])
    sys.exit("the uno module is missing: apt-get install python3-uno libreoffice-calc-nogui")
from com.sun.star.beans import PropertyValue
from com.sun.star.connection import NoConnectException
from com.sun.star.table import BorderLine2, CellAddress, TableBorder2

ROWS, COLS = 30, 20


def prop(name, value):
    p = PropertyValue()
    p.Name, p.Value = name, value
    return p


def connect(port, attempts=100):
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
    for _ in range(attempts):
        try:
            ctx = resolver.resolve(f"uno:socket,host=localhost,port={port};urp;StarOffice.ComponentContext")
            return ctx.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", ctx)
        except NoConnectException:
            time.sleep(0.2)
    sys.exit("LibreOffice did not answer")


def draw_template(desktop, path):
    """engine_bench's block: 30 x 20 framed cells, a title and two headings merged, a taller
    second row, a manual page break under the block."""
    doc = desktop.loadComponentFromURL("private:factory/scalc", "_blank", 0, (prop("Hidden", True),))
    sheet = doc.Sheets.getByIndex(0)
    sheet.Name = "土地調査表"
    line = BorderLine2()
    line.OuterLineWidth = line.LineWidth = 9
    frame = TableBorder2()
    for side in ("Top", "Bottom", "Left", "Right", "Horizontal", "Vertical"):
        setattr(frame, side + "Line", line)
        setattr(frame, "Is" + side + "LineValid", True)
    sheet.getCellRangeByPosition(0, 0, COLS - 1, ROWS - 1).TableBorder2 = frame
    for col in range(COLS):
        sheet.Columns.getByIndex(col).Width = 800
    for ref, text in (("A1:T1", "土地調査表"), ("A3:D4", "所在"), ("E3:H4", "地番")):
        cells = sheet.getCellRangeByName(ref)
        cells.merge(True)
        cells.getCellByPosition(0, 0).setString(text)
    sheet.Rows.getByIndex(1).Height = 850
    sheet.Rows.getByIndex(ROWS).IsStartOfNewPage = True
    os.makedirs(os.path.dirname(path), exist_ok=True)
    doc.storeToURL(uno.systemPathToFileUrl(os.path.abspath(path)), (prop("FilterName", "Calc MS Excel 2007 XML"),))
    doc.close(True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--pages", type=int, default=300)
    parser.add_argument("--template", default=os.path.join(tempfile.gettempdir(), "zamru-engine-bench", "template.xlsx"))
    parser.add_argument("--port", type=int, default=2083)
    args = parser.parse_args()

    work = tempfile.mkdtemp(prefix="zamru-uno-")
    document = os.path.join(work, "document.xlsx")
    office = subprocess.Popen(["soffice", "--headless", "--invisible", "--norestore", "--nologo",
                               f"--accept=socket,host=localhost,port={args.port};urp;",
                               f"-env:UserInstallation=file://{work}/profile"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        desktop = connect(args.port)
        if not os.path.exists(args.template):
            args.template = os.path.join(work, "template.xlsx")
            draw_template(desktop, args.template)
        shutil.copy(args.template, document)
        start = time.perf_counter()
        doc = desktop.loadComponentFromURL(uno.systemPathToFileUrl(document), "_blank", 0, (prop("Hidden", True),))
        sheet = doc.Sheets.getByIndex(0)
        block = sheet.getCellRangeByPosition(0, 0, COLS - 1, ROWS - 1).getRangeAddress()
        for page in range(1, args.pages + 1):
            top = page * ROWS
            target = CellAddress()
            target.Sheet, target.Column, target.Row = 0, 0, top
            sheet.copyRange(target, block)
            for line in range(4, 19):
                sheet.getCellByPosition(0, top + line).setString(f"大字{line + 1}字{page % 97}")
                sheet.getCellByPosition(8, top + line).setValue(page * 10.25 + line + 1)
        sheet.getRows().removeByIndex(0, ROWS)
        doc.storeToURL(uno.systemPathToFileUrl(document), (prop("FilterName", "Calc MS Excel 2007 XML"),))
        elapsed = time.perf_counter() - start
        doc.close(True)
        print(f"baseline (b) LibreOffice over UNO: {args.pages} pages: {elapsed:.3f} s, {elapsed * 1000 / args.pages:.3f} ms/page")
    finally:
        office.terminate()
        office.wait(timeout=30)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
