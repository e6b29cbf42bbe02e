#!/usr/bin/env python3
"""Appends translated texts to the seven word lists, keeping them line-aligned.

Input: a UTF-8 file with one text per line and seven tab-separated columns in the order
English, Arabic, Spanish, French, Persian, German, Portuguese. A text whose English form is
already an entry (ignoring letter case) is skipped. Safe to run from several shells at once.
Counted nouns take the plural-forms syntax in their translations (assets/lang/README.md); a
space before "!", "?", ":", ";" or "%" in the French column becomes a narrow no-break space.
Usage: scripts/add-texts.py FILE
"""
import fcntl
import pathlib
import sys

LANG_DIR = pathlib.Path(__file__).resolve().parent.parent / "assets" / "lang"
COLUMNS = ["English", "Arabic", "Spanish", "French", "Persian", "German", "Portuguese"]
FRENCH = COLUMNS.index("French")


def french_spacing(text: str) -> str:
    """French typography: a narrow no-break space before ! ? : ; and %."""
    out = []
    for ch in text:
        if ch in "!?:;%" and out and out[-1] in (" ", "\u00a0"):
            out[-1] = "\u202f"
        out.append(ch)
    return "".join(out)


def main() -> int:
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    rows = []
    for number, line in enumerate(pathlib.Path(sys.argv[1]).read_text(encoding="utf-8").split("\n"), 1):
        if not line.strip():
            continue
        cells = line.split("\t")
        if len(cells) != len(COLUMNS) or any(not c.strip() or c != c.strip() for c in cells):
            print(f"line {number}: need {len(COLUMNS)} non-empty tab-separated cells without outer spaces", file=sys.stderr)
            return 1
        cells[FRENCH] = french_spacing(cells[FRENCH])
        rows.append(cells)
    with open("/tmp/zorvex-lang.lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        existing = {e.casefold() for e in (LANG_DIR / "English.txt").read_text(encoding="utf-8").split("\n")}
        added = []
        for cells in rows:
            if cells[0].casefold() in existing:
                continue
            existing.add(cells[0].casefold())
            added.append(cells)
        for index, name in enumerate(COLUMNS):
            path = LANG_DIR / f"{name}.txt"
            text = path.read_text(encoding="utf-8")
            if not text.endswith("\n"):
                text += "\n"
            text += "".join(cells[index] + "\n" for cells in added)
            path.write_text(text, encoding="utf-8")
    print(f"added {len(added)} of {len(rows)} texts")
    return 0


if __name__ == "__main__":
    sys.exit(main())
