"""Worlds and levels read as values, against bytes written out by hand."""

import smb3
from conftest import write_bytes

# A short level written over the demo's world 1 pointer 0 (object set 1): two objects,
# the second of a kind with a length byte, and one enemy.
HEADER = [0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x08, 0x00, 0x00]
OBJECTS = [0x14, 0x03, 0x00,  # bank 0 row 20, x 3, type 00
           0x0E, 0x1E, 0xC2, 0x05,  # bank 0 row 14, x 30, type C2, length 5
           0xFF]
ENEMIES = [0x01, 0x72, 0x0E, 0x17, 0xFF]  # lead byte, a Goomba at (14, 23), end


def hand_written_level(path):
    write_bytes(path, 0x1E010, HEADER + OBJECTS)
    write_bytes(path, 0xC100, ENEMIES)


def test_a_level_reads_the_records_written_by_hand(demo):
    hand_written_level(demo)
    img = smb3.Image.open(demo)
    lvl = img.level_at(objects=0x1E010, enemies=0xC100, object_set=1)
    assert lvl.header == HEADER
    assert lvl.objects == [smb3.Object(bank=0, type=0x00, x=3, y=20),
                           smb3.Object(bank=0, type=0xC2, x=30, y=14, length=5)]
    assert [o.size for o in lvl.objects] == [3, 4]
    assert lvl.enemies == [smb3.Enemy(type=0x72, x=14, y=23)]
    assert lvl.object_set == 1
    assert tuple(lvl.offsets) == (0x1E010, 0xC100)
    assert tuple(lvl.room) == (8, 4)
    behind_pointer = img.level(world=1, pointer=0)
    assert behind_pointer.objects == lvl.objects
    assert behind_pointer.enemies == lvl.enemies


def test_a_world_reads_its_layout_pointers_and_sprites(demo):
    layout = bytes(range(0x20, 0x20 + 144))  # world 1 has one screen: 9 rows of 16
    write_bytes(demo, 0x185BA, layout)
    # Pointer 0 of 8 at 0x19437: row and set, column, enemy and object words.
    write_bytes(demo, 0x19437 + 1, [0x53])  # row 3 (nibble 5), object set 3
    write_bytes(demo, 0x19437 + 1 + 8, [0x1A])  # column 10 of screen 1
    write_bytes(demo, 0x19437 + 1 + 16, [0x00, 0xC2])  # enemies at 0xC200 + 0x10
    write_bytes(demo, 0x19437 + 1 + 32, [0x10, 0xA0])  # objects at 0xA010 + 0x16000 + 0x10
    w = smb3.Image.open(demo).world(1)
    assert (w.number, w.screens) == (1, 1)
    assert [bytes(row) for row in w.tiles] == [layout[16 * r:16 * r + 16] for r in range(9)]
    assert len(w.pointers) == 8
    assert w.pointers[0] == smb3.MapPointer(row=3, column=0x1A, object_set=3,
                                            objects=0x20020, enemies=0xC210)
    assert w.sprites[0] == smb3.Sprite(x=160, y=64, type=0x03, item=0x03)
    assert len(w.sprites) == 9


def test_world_9_has_no_sprites_and_its_pointers_no_levels(demo):
    img = smb3.Image.open(demo)
    assert img.world(9).sprites == []
    assert img.world(9).pointers  # they lead to worlds


def test_values_are_copies_that_change_nothing_until_put(demo):
    img = smb3.Image.open(demo)
    lvl = img.level(world=1, pointer=0)
    lvl.enemies[0].type = 0x73
    lvl.objects.pop()
    again = img.level(world=1, pointer=0)
    assert again.enemies[0].type == 0x72
    assert len(again.objects) == 86
    assert not img.modified


def test_the_names_and_sizes_of_the_tables(demo):
    assert smb3.enemy_name(0x72) == "Goomba"
    assert smb3.enemy_name(0xFF) == "Ends enemy data"
    assert smb3.object_set_name(1) == "Plain"
    assert smb3.record_size(object_set=1, bank=0, type=0xC2) == 4
    assert smb3.record_size(object_set=1, bank=0, type=0x00) == 3
    assert smb3.enemy_footprint(0x81) == smb3.enemy_footprint(0x82)
    hammer = smb3.enemy_footprint(0x81)
    assert (hammer.width, hammer.height, hammer.left, hammer.top) == (1, 2, 0, 0)


def test_every_known_level_says_where_it_was_found(demo):
    img = smb3.Image.open(demo)
    found = img.levels()
    assert [(where, tuple(lvl.offsets)) for where, lvl in found[:6]] == [
        ((1, 0), (0x1E010, 0xC100)),
        ((4, 11), (0x240CE, 0xC202)),  # world 1 pointer 0's next area, and a pointer's own
        ((1, 1), (0x20010, 0xC184)),
        ((1, 2), (0x240A5, 0xC043)),
        ((1, 3), (0x1E128, 0xC126)),
        ((1, 4), (0x2A010, 0xC151)),
    ]
    # A level reached only as world 1 pointer 4's next area: its own offsets.
    where, lvl = found[6]
    assert isinstance(where, smb3.Offsets)
    assert repr(where) == "smb3.Offsets(objects=0x2A08F, enemies=0x0C165)"
    assert where == lvl.offsets
    objects, enemies = where
    assert (objects, enemies) == (0x2A08F, 0xC165)
    # Each map pointer named leads to its level.
    for where, lvl in found:
        if isinstance(where, tuple):
            assert img.level(world=where[0], pointer=where[1]).offsets == lvl.offsets
