"""Writing generated art files, or checking that the files on disk are what a script makes."""
import os


def write_or_check(out, files, check):
    """Writes each text of `files` (relative path -> text) under `out`; with `check`, writes
    nothing and returns the relative paths whose file on disk differs or is missing."""
    stale = []
    for rel, text in files.items():
        path = os.path.normpath(os.path.join(out, rel))
        if check:
            try:
                with open(path, encoding="utf-8") as f:
                    same = f.read() == text
            except OSError:
                same = False
            if not same:
                stale.append(rel)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    return stale
