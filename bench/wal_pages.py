#!/usr/bin/env python3
"""The pages a write left in a file's log, by table and index.

    bench/wal_pages.py FILE [FILE ...]

FILE is a copy of the program's database with its log beside it (FILE-wal),
as the save benchmark keeps them with HS_SAVE_WAL=<folder>: the save's file
and its raw insert's (*_raw.db). Each page the log holds is decrypted with
the program's key (read from core/uDBKey.h) and owned by the table or index
whose tree reaches it; the counts are printed, most pages first. Pages no
tree reaches (overflow chains, the free list) are counted apart.

Needs the sqlcipher shell (scripts/setup installs it) for the roots of the
trees and python3-cryptography for the pages; run it by hand, not in a test.
"""
import hashlib
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
from collections import Counter

PAGE = 4096
RESERVE = 48  # the page's IV and its check, at its end
KDF_ROUNDS = 64000


def program_key():
    here = os.path.dirname(os.path.abspath(__file__))
    text = open(os.path.join(here, "..", "core", "uDBKey.h"), encoding="utf-8").read()
    return re.search(r'cDBKey\[\]\s*=\s*"([^"]*)"', text).group(1)


def log_pages(path):
    """Page number to its last image in the log, and the numbers in order."""
    data = open(path, "rb").read()
    size = struct.unpack(">I", data[8:12])[0]
    images, order, at = {}, [], 32
    while at + 24 + size <= len(data):
        number = struct.unpack(">I", data[at:at + 4])[0]
        images[number] = data[at + 24:at + 24 + size]
        order.append(number)
        at += 24 + size
    return images, order


def roots(path, key):
    """(name, root page) of every tree, read from a copy so that the shell
    neither checkpoints nor removes the log it is given."""
    with tempfile.TemporaryDirectory() as tmp:
        copy = os.path.join(tmp, "copy.db")
        shutil.copy(path, copy)
        shutil.copy(path + "-wal", copy + "-wal")
        out = subprocess.run(
            ["sqlcipher", copy, f"PRAGMA key = '{key}'; PRAGMA cipher_page_size = {PAGE};"
             " SELECT name || '|' || rootpage FROM sqlite_master WHERE rootpage > 0;"],
            capture_output=True, text=True, check=True).stdout
    return [(line.rsplit("|", 1)[0], int(line.rsplit("|", 1)[1])) for line in out.split() if "|" in line]


def owners(path):
    from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes

    key = program_key()
    file_bytes = open(path, "rb").read()
    secret = hashlib.pbkdf2_hmac("sha1", key.encode(), file_bytes[:16], KDF_ROUNDS, 32)
    logged, order = log_pages(path + "-wal")

    def plain(number):
        image = logged.get(number) or file_bytes[(number - 1) * PAGE:number * PAGE]
        start = 16 if number == 1 else 0
        iv = image[PAGE - RESERVE:PAGE - RESERVE + 16]
        d = Cipher(algorithms.AES(secret), modes.CBC(iv)).decryptor()
        body = d.update(image[start:PAGE - RESERVE]) + d.finalize()
        return (b"\0" * 16 if number == 1 else b"") + body

    owner = {}
    for name, root in roots(path, key):
        stack = [root]
        while stack:
            number = stack.pop()
            if number in owner:
                continue
            owner[number] = name
            page = plain(number)
            head = 100 if number == 1 else 0
            if page[head] in (2, 5):  # interior pages: their children, then the right-most
                cells = struct.unpack(">H", page[head + 3:head + 5])[0]
                for i in range(cells):
                    at = struct.unpack(">H", page[head + 12 + 2 * i:head + 14 + 2 * i])[0]
                    stack.append(struct.unpack(">I", page[at:at + 4])[0])
                stack.append(struct.unpack(">I", page[head + 8:head + 12])[0])
    return Counter(owner.get(n, "(overflow or free)") for n in set(order))


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    for path in sys.argv[1:]:
        counts = owners(path)
        print(f"== {path}: {sum(counts.values())} pages")
        for name, n in counts.most_common():
            print(f"{n:5d}  {name}")


if __name__ == "__main__":
    main()
