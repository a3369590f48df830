#!/usr/bin/python3
"""Baseline (b) of engine_bench: the same land-survey job driven through LibreOffice Calc
headless over UNO - copy the 30-row page block below itself page after page, write about
30 cells per page, delete the block, save as .xlsx - and the time per page.

Run engine_bench first: it writes the template this script uses.

    /usr/bin/python3 bench/engine_uno_baseline.py [--pages 300] [--template FILE]

(python3-uno belongs to the system Python, hence /usr/bin/python3.)
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

import uno
from com.sun.star.beans import PropertyValue
from com.sun.star.connection import NoConnectException
from com.sun.star.table import CellAddress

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


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--pages", type=int, default=300)
    parser.add_argument("--template", default=os.path.join(tempfile.gettempdir(), "zamru-engine-bench", "template.xlsx"))
    parser.add_argument("--port", type=int, default=2083)
    args = parser.parse_args()
    if not os.path.exists(args.template):
        sys.exit(f"{args.template} is missing: run engine_bench first")

    work = tempfile.mkdtemp(prefix="zamru-uno-")
    document = os.path.join(work, "document.xlsx")
    shutil.copy(args.template, document)
    office = subprocess.Popen(["soffice", "--headless", "--invisible", "--norestore", "--nologo",
                               f"--accept=socket,host=localhost,port={args.port};urp;",
                               f"-env:UserInstallation=file://{work}/profile"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        desktop = connect(args.port)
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
