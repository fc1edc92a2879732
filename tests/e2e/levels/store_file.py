"""The game's store files (the save files "<name>.dat" and the desktop's "notifications.store" in
the data folder) read and rewritten by a test: a header
"zelvar-store 1 <payload length> <crc32 of the payload, 8 hex digits>", then per entry
"<type> <key length> <value length>", a line break, the key, the value, a line break."""

import os
import zlib

MAGIC = b"zelvar-store 1 "


def save_file(data, name):
    return os.path.join(data, name + ".dat")


def read(path):
    """{key: (type letter, value text)} of a store file."""
    with open(path, "rb") as source:
        content = source.read()
    if not content.startswith(MAGIC):
        raise ValueError("%s is not a store file" % path)
    entries, at = {}, content.index(b"\n") + 1
    while at < len(content):
        end = content.index(b"\n", at)
        kind, key_length, value_length = content[at:end].split()
        key_end = end + 1 + int(key_length)
        value_end = key_end + int(value_length)
        entries[content[end + 1:key_end].decode()] = (kind.decode(), content[key_end:value_end].decode())
        at = value_end + 1
    return entries


def write(path, entries):
    payload = b"".join(b"%s %d %d\n%s%s\n" % (kind.encode(), len(key.encode()), len(value.encode()), key.encode(),
                                              value.encode())
                       for key, (kind, value) in sorted(entries.items()))
    with open(path, "wb") as out:
        out.write(MAGIC + b"%d %08x\n" % (len(payload), zlib.crc32(payload)) + payload)


def value(path, key):
    return read(path)[key][1]
