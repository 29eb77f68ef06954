"""A converter: every known level of an image written as JSON text, one file a level,
into a folder (made if need be). A file is named after the first map pointer that
leads to its level (world1-pointer0.json), or after its header's and its enemies'
offsets for a level reached only as a next area (level-2A08F-0C165.json); a name taken
already gets a number (level-2A08F-0C165-2.json), so that no file overwrites another.
Each imports back with `smb3cli import` or Image.import_json.

    ./scripts/python examples/python/export_levels.py hack.nes levels/
"""

import pathlib
import sys

import smb3


def file_name(where):
    if isinstance(where, smb3.Offsets):
        return f"level-{where.objects:05X}-{where.enemies:05X}"
    world, pointer = where
    return f"world{world}-pointer{pointer}"


def unused_name(stem, used):
    name, n = f"{stem}.json", 1
    while name in used:
        n += 1
        name = f"{stem}-{n}.json"
    used.add(name)
    return name


def main(path, folder):
    img = smb3.Image.open(path)
    out = pathlib.Path(folder)
    out.mkdir(parents=True, exist_ok=True)
    written = set()
    for where, lvl in img.levels():
        objects, enemies = lvl.offsets
        text = img.export_json(objects=objects, enemies=enemies, object_set=lvl.object_set)
        (out / unused_name(file_name(where), written)).write_text(text)
    print(f"{len(written)} levels written to {out}")
    return written


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
