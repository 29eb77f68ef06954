"""A converter: every known level of an image written as JSON text, one file a level,
into a folder (made if need be). A file is named after the first map pointer that
leads to its level (world1-pointer0.json), or after its header's offset for a level
reached only as a next area (level-1E16C.json). Each imports back with
`smb3cli import` or Image.import_json.

    ./scripts/python examples/python/export_levels.py hack.nes levels/
"""

import pathlib
import sys

import smb3


def file_name(where):
    if isinstance(where, smb3.Offsets):
        return f"level-{where.objects:05X}.json"
    world, pointer = where
    return f"world{world}-pointer{pointer}.json"


def main(path, folder):
    img = smb3.Image.open(path)
    out = pathlib.Path(folder)
    out.mkdir(parents=True, exist_ok=True)
    count = 0
    for where, lvl in img.levels():
        objects, enemies = lvl.offsets
        text = img.export_json(objects=objects, enemies=enemies, object_set=lvl.object_set)
        (out / file_name(where)).write_text(text)
        count += 1
    print(f"{count} levels written to {out}")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
