"""A randomizer: every ordinary foe of every known level takes a type drawn at random
among the foes that cover the same blocks as it does (its footprint class), so that
none reaches into scenery its old type kept clear of. The image is saved once.

    ./scripts/python examples/python/randomize_enemies.py hack.nes [SEED]
"""

import random
import sys

import smb3

# Foes that may stand in for one another: Koopa Troopas and Paratroopas, Buzzy beetle,
# Spiny, Goombas, giants, the brothers. Level exits, platforms and the like are left
# alone whatever their footprint.
FOES = [0x6C, 0x6D, 0x6E, 0x6F, 0x70, 0x71, 0x72, 0x73, 0x74, 0x7A, 0x7B, 0x7C, 0x7E, 0x80,
        0x81, 0x82, 0x86, 0x87]


def footprint_classes(types):
    """The types grouped by the blocks they cover: footprint -> types."""
    classes = {}
    for t in types:
        classes.setdefault(smb3.enemy_footprint(t), []).append(t)
    return classes


def main(path, seed=1):
    rng = random.Random(seed)
    classes = footprint_classes(FOES)
    img = smb3.Image.open(path)
    changed = levels = 0
    for where, lvl in img.levels():
        foes = [e for e in lvl.enemies if e.type in FOES]
        for e in foes:
            new = rng.choice(classes[smb3.enemy_footprint(e.type)])
            changed += new != e.type
            e.type = new
        if foes:
            img.put(lvl)
            levels += 1
    img.save()
    print(f"{changed} enemies changed type in {levels} levels "
          f"({len(classes)} footprint classes, seed {seed})")


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    main(sys.argv[1], *(int(a) for a in sys.argv[2:]))
