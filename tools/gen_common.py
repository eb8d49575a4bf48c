"""Shared by the table generators: write a generated file, or in check mode record that the
file on disk differs from what the generator would write."""
import os


def write_or_check(path, text, check_only, stale, name):
    if check_only:
        try:
            with open(path, encoding="utf-8") as f:
                same = f.read() == text
        except OSError:
            same = False
        if not same:
            stale.append(name)
        return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
