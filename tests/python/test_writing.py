"""Put and save of each kind of edit: the bytes Save would write, and every other byte
of the file unchanged."""

import json

import pytest

import smb3
from conftest import changed_bytes


def edit_level(lvl):
    lvl.enemies[0].type = 0x73  # 0xC101: a Para-Goomba for the first Goomba


def edit_object(lvl):
    lvl.objects[0].x = 40  # the first object's column, at 0x1E019 + 1


def edit_header(lvl):
    lvl.header[4] = 0xAA  # the length and palette byte at 0x1E014


def drop_records(lvl):
    # The last object (3 bytes) goes: the end byte moves from 0x1E127 to 0x1E124, the
    # bytes after it stay.
    del lvl.objects[-1]


def sort_enemies(lvl):
    # The second and third Goombas swap: Save writes them back in column order.
    lvl.enemies[1], lvl.enemies[2] = lvl.enemies[2], lvl.enemies[1]


LEVEL_EDITS = [
    (edit_level, {0xC101: 0x73}),
    (edit_object, {0x1E01A: 40}),
    (edit_header, {0x1E014: 0xAA}),
    (drop_records, {0x1E124: 0xFF}),
    (sort_enemies, {}),
]


@pytest.mark.parametrize("edit, written", LEVEL_EDITS, ids=[e[0].__name__ for e in LEVEL_EDITS])
def test_a_level_edit_writes_its_bytes_and_no_other(demo, edit, written):
    before = demo.read_bytes()
    img = smb3.Image.open(demo)
    lvl = img.level(world=1, pointer=0)
    edit(lvl)
    img.put(lvl)
    assert demo.read_bytes() == before  # put changes the image in memory only
    img.save()
    assert changed_bytes(before, demo.read_bytes()) == written
    assert not img.modified


def edit_tile(w):
    w.tiles[3][5] = 0x5A


def move_pointer(w):
    w.pointers[0].column = 5  # world 1 pointer 0: its column byte at 0x19437 + 1 + 8


def edit_sprite(w):
    w.sprites[0].item = 0x05  # the item table of world 1's sprites


WORLD_EDITS = [
    (edit_tile, {0x185BA + 3 * 16 + 5: 0x5A}),
    (move_pointer, {0x19437 + 1 + 8: 5}),
]


@pytest.mark.parametrize("edit, written", WORLD_EDITS, ids=[e[0].__name__ for e in WORLD_EDITS])
def test_a_world_edit_writes_its_bytes_and_no_other(demo, edit, written):
    before = demo.read_bytes()
    img = smb3.Image.open(demo)
    w = img.world(1)
    edit(w)
    img.put(w)
    img.save()
    assert changed_bytes(before, demo.read_bytes()) == written


def test_a_sprite_edit_writes_one_byte_of_its_table(demo):
    before = demo.read_bytes()
    img = smb3.Image.open(demo)
    w = img.world(1)
    edit_sprite(w)
    img.put(w)
    img.save()
    changed = changed_bytes(before, demo.read_bytes())
    assert list(changed.values()) == [0x05]
    assert smb3.Image.open(demo).world(1).sprites[0].item == 0x05


def test_pointers_are_written_sorted_as_save_sorts_them(demo):
    before = demo.read_bytes()
    img = smb3.Image.open(demo)
    w = img.world(1)
    w.pointers.reverse()
    img.put(w)
    assert bytes(img) == before  # sorted by screen, row and column, as they were
    assert img.world(1).pointers == smb3.Image.open(demo).world(1).pointers


def test_a_level_put_back_unchanged_changes_no_byte(demo):
    before = demo.read_bytes()
    img = smb3.Image.open(demo)
    for world in range(1, 9):
        for pointer in range(len(img.world(world).pointers)):
            try:
                lvl = img.level(world=world, pointer=pointer)
            except smb3.LevelError:
                continue
            lvl.objects, lvl.enemies, lvl.header  # looked at, and read back by put
            img.put(lvl)
    assert bytes(img) == before
    assert not img.modified


def test_records_replaced_within_the_room_are_written(demo):
    # Two objects out, one of a kind with a length byte in: 6 bytes freed, 4 used.
    before = demo.read_bytes()
    img = smb3.Image.open(demo)
    lvl = img.level(world=1, pointer=0)
    del lvl.objects[0:2]
    lvl.objects.append(smb3.Object(bank=0, type=0xC2, x=30, y=14, length=5))
    img.put(lvl)
    img.save()
    after = smb3.Image.open(demo).level(world=1, pointer=0)
    assert after.objects[-1] == smb3.Object(bank=0, type=0xC2, x=30, y=14, length=5)
    assert len(after.objects) == 85
    changed = changed_bytes(before, demo.read_bytes())
    assert min(changed) >= 0x1E019 and max(changed) <= 0x1E127


def test_import_of_an_edited_export_writes_on_save(demo):
    before = demo.read_bytes()
    img = smb3.Image.open(demo)
    text = img.export_json(world=1, pointer=0)
    edited = text.replace('{"type": "0x72", "x": "0x0E", "y": "0x17"}',
                          '{"type": "0x73", "x": "0x0E", "y": "0x17"}', 1)
    assert edited != text
    assert img.import_json(edited) == []
    img.save()
    assert changed_bytes(before, demo.read_bytes()) == {0xC101: 0x73}


def test_a_list_that_outgrows_its_bytes_moves_as_the_editor_moves_it(demo, smb3cli, tmp_path):
    before = demo.read_bytes()
    img = smb3.Image.open(demo)
    lvl = img.level(world=1, pointer=0)  # 86 objects in 271 of 271 bytes at 0x1E010
    lvl.objects.append(smb3.Object(bank=0, type=0x07, x=30, y=14))
    img.put(lvl)
    # make_demo marks the bytes from 0x1E1BB on free, after the bank's last list.
    moved = "Objects moved 0x1E010 \u2192 0x1E1BB; rewrote world 1 pointer 0, world 4 pointer 1"
    assert img.moved == moved
    for world, pointer in [(1, 0), (4, 1)]:
        assert img.level(world=world, pointer=pointer).offsets.objects == 0x1E1BB
    assert len(img.level(world=1, pointer=0).objects) == 87
    img.save()
    after = demo.read_bytes()
    assert after[0x1E010:0x1E128] == before[0x1E010:0x1E128]  # the old bytes stay
    img.put(img.level(world=1, pointer=0))
    assert img.moved == ""

    # smb3cli import of the same edit writes the same bytes.
    other = tmp_path / "other.nes"
    other.write_bytes(before)
    (tmp_path / "other.nes.free.json").write_bytes((tmp_path / "demo.nes.free.json").read_bytes())
    text = json.loads(smb3.Image.open(other).export_json(world=1, pointer=0))
    text["objects"].append({"bank": 0, "type": 7, "x": 30, "y": 14})
    (tmp_path / "grown.json").write_text(json.dumps(text))
    done = smb3cli("import", other, tmp_path / "grown.json")
    assert done.returncode == 0, done.stderr
    assert done.stdout == moved + "\n"
    assert other.read_bytes() == after


WORLD_1_TILES = [bytes([0x40 + r] * 16) for r in range(9)]  # one screen of 16 columns

# Each list a script may set whole: the list set, which reads back as set and is what
# put writes; and a list refused when set, with the error naming the item at fault.
LIST_SETTERS = [
    ("level", "objects",
     [smb3.Object(bank=0, type=0x07, x=30, y=14), smb3.Object(bank=0, type=0xC2, x=2, y=3,
                                                               length=9)],
     [smb3.Object(bank=0, type=0x07, x=30, y=14), smb3.Enemy(type=0x72, x=1, y=2)],
     TypeError, "objects[1]: an smb3.Object should be here, not Enemy"),
    ("level", "enemies", [smb3.Enemy(type=0x72, x=5, y=23), smb3.Enemy(type=0x73, x=9, y=20)],
     [smb3.Object(bank=0, type=0x07, x=30, y=14)],
     TypeError, "enemies[0]: an smb3.Enemy should be here, not Object"),
    ("level", "header", [0xBE, 0xA0, 0xF2, 0xC1, 0xAA, 0x00, 0x08, 0x01, 0x81],
     [0xBE, 0xA0, 0xF2, 0xC1, 0x100, 0x00, 0x08, 0x01, 0x81],
     ValueError, "header[4]: 0x100 is not between 0x0 and 0xFF"),
    ("world", "tiles", WORLD_1_TILES, WORLD_1_TILES[:8] + [[0x40, 0x41, -1]],
     ValueError, "tiles[8][2]: -0x1 is not between 0x0 and 0xFF"),
    ("world", "pointers",
     [smb3.MapPointer(row=r, column=2 * r, object_set=1, objects=0x1E010, enemies=0xC100)
      for r in range(8)],
     [smb3.Sprite(x=0, y=0, type=0, item=0)],
     TypeError, "pointers[0]: an smb3.MapPointer should be here, not Sprite"),
    ("world", "sprites", [smb3.Sprite(x=16 * k, y=48, type=3, item=k) for k in range(9)],
     [smb3.Sprite(x=0, y=0, type=0, item=0), 7],
     TypeError, "sprites[1]: an smb3.Sprite should be here, not int"),
]


def value_of(img, kind):
    return img.level(world=1, pointer=0) if kind == "level" else img.world(1)


@pytest.mark.parametrize("kind, name, good, bad, error, message", LIST_SETTERS,
                         ids=[s[1] for s in LIST_SETTERS])
def test_a_list_set_whole_reads_back_and_is_put(demo, kind, name, good, bad, error, message):
    img = smb3.Image.open(demo)
    value = value_of(img, kind)
    setattr(value, name, good)
    assert [bytes(x) if name == "tiles" else x for x in getattr(value, name)] == good
    img.put(value)
    img.save()
    again = value_of(smb3.Image.open(demo), kind)
    assert [bytes(x) if name == "tiles" else x for x in getattr(again, name)] == good
    with pytest.raises(error) as refused:
        setattr(again, name, bad)
    assert str(refused.value) == message
    assert [bytes(x) if name == "tiles" else x for x in getattr(again, name)] == good  # kept


def grow_world_1_pointer_0(img):
    """Puts world 1 pointer 0's level with one object more, which moves its objects from
    0x1E010 to the free bytes at 0x1E1BB (world 4 pointer 1 leads there too)."""
    lvl = img.level(world=1, pointer=0)
    lvl.objects.append(smb3.Object(bank=0, type=0x07, x=30, y=14))
    img.put(lvl)
    assert img.moved.startswith("Objects moved 0x1E010 \u2192 0x1E1BB;")


def test_a_world_read_before_a_move_keeps_to_the_moved_list(demo):
    img = smb3.Image.open(demo)
    stale = img.world(1)
    grow_world_1_pointer_0(img)
    assert stale.pointers[0].objects == 0x1E010  # a value: it says what was read
    stale.tiles[3][5] = 0x5A
    img.put(stale)
    assert img.world(1).pointers[0].objects == 0x1E1BB
    assert img.world(1).tiles[3][5] == 0x5A
    img.save()
    again = smb3.Image.open(demo)
    assert [p.objects for p in again.world(1).pointers][:2] == [0x1E1BB, 0x20010]
    assert len(again.level(world=1, pointer=0).objects) == 87

    # Read again after the move, a world names the new place; a pointer set to the old
    # place then is the script's own choice, and put keeps it.
    fresh = img.world(1)
    assert fresh.pointers[0].objects == 0x1E1BB
    fresh.pointers[0].objects = 0x1E010
    img.put(fresh)
    assert img.world(1).pointers[0].objects == 0x1E010


def test_a_world_read_before_an_import_moved_a_list_keeps_to_it(demo):
    img = smb3.Image.open(demo)
    stale = img.world(1)
    text = img.export_json(world=1, pointer=0)
    grown = text.replace('"objects": [\n',
                         '"objects": [\n    {"bank": "0x0", "type": "0x07", "x": "0x1E", "y": "0x0E"},\n', 1)
    assert grown != text
    img.import_json(grown)
    assert img.moved.startswith("Objects moved 0x1E010 \u2192 0x1E1BB;")
    img.put(stale)
    assert img.world(1).pointers[0].objects == 0x1E1BB


def test_a_level_read_before_its_list_moved_is_refused(demo):
    img = smb3.Image.open(demo)
    stale = img.level(world=1, pointer=0)
    grow_world_1_pointer_0(img)
    moved = bytes(img)
    stale.enemies[0].type = 0x73
    with pytest.raises(smb3.LevelError) as refused:
        img.put(stale)
    assert str(refused.value) == ("objects: a put since this level was read moved them from "
                                  "0x1E010 to 0x1E1BB; read the level again and change that "
                                  "(nothing was put)")
    assert bytes(img) == moved
    fresh = img.level(world=1, pointer=0)  # read again, it is put
    fresh.enemies[0].type = 0x73
    img.put(fresh)
    assert img.level(world=1, pointer=0).enemies[0].type == 0x73


def test_a_level_read_before_its_next_area_moved_keeps_to_it(demo):
    img = smb3.Image.open(demo)
    stale = img.level(world=1, pointer=4)  # its next area: objects 0x2A08F, enemies 0xC165
    assert stale.header[0:2] == [0x7F, 0xA0]
    area = img.level_at(objects=0x2A08F, enemies=0xC165, object_set=2)
    area.objects += [smb3.Object(bank=0, type=0x07, x=30 + k, y=14) for k in range(5)]
    img.put(area)
    assert img.moved == "Objects moved 0x2A08F \u2192 0x2A10F; rewrote next area of 0x2A010"
    stale.enemies[0].x = 3
    img.put(stale)
    assert img.moved == ""
    lvl = img.level(world=1, pointer=4)
    assert lvl.header[0:2] == [0xFF, 0xA0]  # 0x2A10F
    assert lvl.enemies[0].x == 3
