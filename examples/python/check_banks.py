"""A checker: lists every level whose lists run past the end of their 8 KB bank, where
the game would read the bytes of another bank as records. The levels are those the map
pointers of worlds 1-8 lead to and the known levels (the next areas among them); a
level is checked once however many pointers lead to it. Exits 1 when it lists one.

    ./scripts/python examples/python/check_banks.py hack.nes
"""

import sys

import smb3

HEADER_BYTES = 9  # the object data of a level: its header, records and end byte


def levels_of(img):
    """(where, level) for every level a map pointer of worlds 1-8 leads to, then for
    every other known level."""
    for world in range(1, 9):
        for pointer in range(len(img.world(world).pointers)):
            try:
                yield (world, pointer), img.level(world=world, pointer=pointer)
            except smb3.LevelError:
                pass  # a pointer that leads to no level, or to a list without an end
    yield from img.levels()


def past_bank(first, size, bank):
    """How many of the `size` bytes from `first` lie past the end of `bank`."""
    last = smb3.bank_range(bank)[1]
    return max(0, first + size - 1 - last)


def faults(lvl):
    objects, enemies = lvl.offsets
    over = past_bank(objects, HEADER_BYTES + lvl.room.objects, smb3.object_bank(lvl.object_set))
    if over:
        yield f"objects at 0x{objects:05X} run {over} bytes past their bank"
    enemy_bank = smb3.bank_of(enemies)
    if lvl.object_set != 0 and enemy_bank is not None:
        over = past_bank(enemies, 1 + lvl.room.enemies, enemy_bank)
        if over:
            yield f"enemies at 0x{enemies:05X} run {over} bytes past their bank"


def main(path):
    img = smb3.Image.open(path)
    seen = set()
    listed = 0
    for where, lvl in levels_of(img):
        if tuple(lvl.offsets) in seen:
            continue
        seen.add(tuple(lvl.offsets))
        for fault in faults(lvl):
            print(f"{where}: {fault}")
            listed += 1
    print(f"{len(seen)} levels checked, {listed} lists past their bank")
    return 1 if listed else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1]))
