"""Batch retype: every enemy of one type in the levels behind the map pointers of some
worlds becomes another type, and the image is saved once. By default every Hammer
brother in worlds 5-8 becomes a Boomerang brother.

    ./scripts/python examples/python/retype_enemies.py hack.nes
    ./scripts/python examples/python/retype_enemies.py hack.nes 0x72 0x73 1-4
"""

import sys

import smb3


def worlds_of(text):
    first, _, last = text.partition("-")
    return range(int(first), int(last or first) + 1)


def main(path, old=0x81, new=0x82, worlds=range(5, 9)):
    img = smb3.Image.open(path)
    done = set()  # a level behind several pointers is retyped once
    changed = 0
    for world in worlds:
        for pointer in range(len(img.world(world).pointers)):
            try:
                lvl = img.level(world=world, pointer=pointer)
            except smb3.LevelError:
                continue  # a pointer that leads to no level
            if tuple(lvl.offsets) in done:
                continue
            done.add(tuple(lvl.offsets))
            hits = [e for e in lvl.enemies if e.type == old]
            for e in hits:
                e.type = new
            if hits:
                img.put(lvl)
                changed += len(hits)
                print(f"world {world} pointer {pointer}: {len(hits)} x {smb3.enemy_name(old)}")
    img.save()
    print(f"{changed} x {smb3.enemy_name(old)} -> {smb3.enemy_name(new)} in {len(done)} levels")


if __name__ == "__main__":
    args = sys.argv[1:]
    if len(args) not in (1, 3, 4):
        sys.exit(__doc__)
    extra = [int(args[1], 0), int(args[2], 0)] if len(args) >= 3 else []
    if len(args) == 4:
        extra.append(worlds_of(args[3]))
    main(args[0], *extra)
