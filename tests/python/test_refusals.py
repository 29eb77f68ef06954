"""What the module refuses, and that a refusal changes nothing."""

import os
import shutil
import subprocess

import pytest

import smb3
from conftest import write_bytes


def test_a_list_without_room_refuses_the_whole_put(demo):
    (demo.parent / "demo.nes.free.json").unlink()  # no byte is free
    img = smb3.Image.open(demo)
    lvl = img.level(world=1, pointer=0)  # 86 objects in 271 of 271 bytes
    lvl.header[4] = 0xAA
    lvl.objects.append(smb3.Object(bank=0, type=0x07, x=30, y=14))
    with pytest.raises(smb3.RoomError) as refused:
        img.put(lvl)
    assert str(refused.value) == ("objects: No room for 87 objects in the list of the level at "
                                  "0x1E010 (274 bytes needed, 271 in place, no free part in the "
                                  "bank 0x1E010-0x2000F). Delete records first, or mark free "
                                  "bytes in its bank (Free space).")
    assert bytes(img) == demo.read_bytes()
    assert not img.modified


RANGES = [
    (lambda: smb3.Object(bank=8, type=0, x=0, y=0), "bank: 8 is not between 0 and 7"),
    (lambda: smb3.Object(bank=0, type=0x100, x=0, y=0),
     "type: 0x100 is not between 0x0 and 0xFF"),
    (lambda: smb3.Object(bank=0, type=0, x=256, y=0), "x: 256 is not between 0 and 255"),
    (lambda: smb3.Object(bank=0, type=0, x=0, y=32), "y: 32 is not between 0 and 31"),
    (lambda: smb3.Object(bank=7, type=0, x=0, y=31),
     "y: 0x1F in bank 7 makes the byte FF, which would end the list there"),
    (lambda: smb3.Object(bank=0, type=0, x=0, y=0, length=-1),
     "length: -0x1 is not between 0x0 and 0xFF"),
    (lambda: smb3.Enemy(type=0xFF, x=0, y=0), "type: 0xFF would end the list there"),
    (lambda: smb3.Enemy(type=0x72, x=-1, y=0), "x: -1 is not between 0 and 255"),
    (lambda: smb3.MapPointer(row=14, column=0, object_set=1, objects=0x1E010, enemies=0xC100),
     "row: 14 is not between -2 and 13"),
    (lambda: smb3.MapPointer(row=0, column=0, object_set=1, objects=0x10, enemies=0xC100),
     "objects: 0x10 is not between 0x14010 and 0x2400F"),
    (lambda: smb3.Sprite(x=0x10000, y=0, type=0, item=0), "x: 65536 is not between 0 and 65535"),
]


@pytest.mark.parametrize("make, message", RANGES, ids=[m for _, m in RANGES])
def test_a_value_out_of_range_is_refused_when_made(make, message):
    with pytest.raises(ValueError) as refused:
        make()
    assert str(refused.value) == message


def test_a_field_out_of_range_is_refused_when_set():
    o = smb3.Object(bank=7, type=0x10, x=1, y=30)
    with pytest.raises(ValueError, match="^y: 0x1F in bank 7"):
        o.y = 31
    with pytest.raises(ValueError, match="^bank: 9 is not between 0 and 7$"):
        o.bank = 9
    assert o == smb3.Object(bank=7, type=0x10, x=1, y=30)
    e = smb3.Enemy(type=0x72, x=1, y=2)
    with pytest.raises(ValueError, match="^type: 0xFF would end the list there$"):
        e.type = 0xFF
    assert e.type == 0x72


BIG = 2 ** 70  # beyond 64 bits
BIG_HEX = "0x400000000000000000"


# A number beyond 64 bits, given to each field when made and when set.
LARGE = [
    (lambda v: smb3.Object(bank=v, type=0, x=0, y=0), "bank", f"{BIG} is not between 0 and 7"),
    (lambda v: smb3.Object(bank=0, type=v, x=0, y=0), "type",
     f"{BIG_HEX} is not between 0x0 and 0xFF"),
    (lambda v: smb3.Object(bank=0, type=0, x=-v, y=0), "x", f"-{BIG} is not between 0 and 255"),
    (lambda v: smb3.Object(bank=0, type=0, x=0, y=v), "y", f"{BIG} is not between 0 and 31"),
    (lambda v: smb3.Object(bank=0, type=0, x=0, y=0, length=v), "length",
     f"{BIG_HEX} is not between 0x0 and 0xFF"),
    (lambda v: smb3.Enemy(type=v, x=0, y=0), "type", f"{BIG_HEX} is not between 0x0 and 0xFF"),
    (lambda v: smb3.Enemy(type=0x72, x=0, y=v), "y", f"{BIG} is not between 0 and 255"),
    (lambda v: smb3.MapPointer(row=-v, column=0, object_set=1, objects=0x1E010, enemies=0xC100),
     "row", f"-{BIG} is not between -2 and 13"),
    (lambda v: smb3.MapPointer(row=0, column=0, object_set=v, objects=0x1E010, enemies=0xC100),
     "object_set", f"{BIG} is not between 0 and 15"),
    (lambda v: smb3.MapPointer(row=0, column=0, object_set=1, objects=v, enemies=0xC100),
     "objects", f"{BIG_HEX} is not between 0x14010 and 0x2400F"),
    (lambda v: smb3.MapPointer(row=0, column=0, object_set=1, objects=0x1E010, enemies=v),
     "enemies", f"{BIG_HEX} is not between 0x10 and 0x1000F"),
    (lambda v: smb3.Sprite(x=v, y=0, type=0, item=0), "x", f"{BIG} is not between 0 and 65535"),
    (lambda v: smb3.Sprite(x=0, y=0, type=0, item=v), "item",
     f"{BIG_HEX} is not between 0x0 and 0xFF"),
]

RECORDS = {
    "Object": lambda: smb3.Object(bank=0, type=0, x=0, y=0),
    "Enemy": lambda: smb3.Enemy(type=0x72, x=0, y=0),
    "MapPointer": lambda: smb3.MapPointer(row=0, column=0, object_set=1, objects=0x1E010,
                                          enemies=0xC100),
    "Sprite": lambda: smb3.Sprite(x=0, y=0, type=0, item=0),
}


@pytest.mark.parametrize("make, field, why", LARGE, ids=[f"{k}-{f}" for k, (_, f, _) in enumerate(LARGE)])
def test_a_number_beyond_64_bits_is_refused_naming_its_field(make, field, why):
    with pytest.raises(ValueError) as refused:
        make(BIG)
    assert str(refused.value) == f"{field}: {why}"


@pytest.mark.parametrize("record, field, why", [
    ("Object", "x", f"{BIG} is not between 0 and 255"),
    ("Object", "y", f"{BIG} is not between 0 and 31"),
    ("Object", "length", f"{BIG_HEX} is not between 0x0 and 0xFF"),
    ("Enemy", "type", f"{BIG_HEX} is not between 0x0 and 0xFF"),
    ("Enemy", "x", f"{BIG} is not between 0 and 255"),
    ("MapPointer", "column", f"{BIG} is not between 0 and 255"),
    ("MapPointer", "objects", f"{BIG_HEX} is not between 0x14010 and 0x2400F"),
    ("Sprite", "y", f"{BIG} is not between 0 and 255"),
    ("Sprite", "type", f"{BIG_HEX} is not between 0x0 and 0xFF"),
])
def test_a_number_beyond_64_bits_is_refused_when_set(record, field, why):
    r = RECORDS[record]()
    with pytest.raises(ValueError) as refused:
        setattr(r, field, BIG)
    assert str(refused.value) == f"{field}: {why}"
    assert r == RECORDS[record]()


# The module's functions and an image's readers, given a number beyond 64 bits.
LARGE_ARGUMENTS = [
    (lambda img: smb3.enemy_name(BIG), f"type: {BIG_HEX} is not between 0x0 and 0xFF"),
    (lambda img: smb3.object_set_name(-BIG), f"object_set: -{BIG} is not between 0 and 15"),
    (lambda img: smb3.record_size(object_set=1, bank=BIG, type=0),
     f"bank: {BIG} is not between 0 and 7"),
    (lambda img: smb3.enemy_footprint(BIG), f"type: {BIG_HEX} is not between 0x0 and 0xFF"),
    (lambda img: smb3.bank_range(BIG), f"bank: {BIG} is not between 0 and 2047"),
    (lambda img: smb3.object_bank(BIG), f"object_set: {BIG} is not between 0 and 15"),
    (lambda img: img.world(BIG), f"world: {BIG} is not between 1 and 9"),
    (lambda img: img.level(world=1, pointer=BIG), f"pointer: {BIG} does not fit in 64 bits"),
]


@pytest.mark.parametrize("call, message", LARGE_ARGUMENTS, ids=[m for _, m in LARGE_ARGUMENTS])
def test_a_number_beyond_64_bits_given_to_a_function_names_its_argument(demo, call, message):
    with pytest.raises(ValueError) as refused:
        call(smb3.Image.open(demo))
    assert str(refused.value) == message


def test_a_number_beyond_64_bits_in_a_header_or_a_row_of_tiles_names_its_place(demo):
    img = smb3.Image.open(demo)
    lvl = img.level(world=1, pointer=0)
    lvl.header[2] = BIG
    with pytest.raises(ValueError, match=rf"^header\[2\]: {BIG_HEX} is not between"):
        img.put(lvl)
    w = img.world(1)
    w.tiles[3] = [0x40] * 5 + [BIG] + [0x40] * 10
    with pytest.raises(ValueError, match=rf"^tiles\[3\]\[5\]: {BIG_HEX} is not between"):
        img.put(w)
    w.tiles[3] = [0x40] * 5 + ["a tile"] + [0x40] * 10
    with pytest.raises(TypeError, match=r"^tiles\[3\]\[5\]: a number should be here, not str$"):
        img.put(w)
    assert not img.modified


def test_a_kind_with_a_length_byte_needs_its_length(demo):
    img = smb3.Image.open(demo)
    lvl = img.level(world=1, pointer=0)
    lvl.objects[5] = smb3.Object(bank=0, type=0xC2, x=30, y=14)
    with pytest.raises(ValueError) as refused:
        img.put(lvl)
    assert str(refused.value) == ("objects[5].length: missing: objects of bank 0 type 0xC2 in "
                                  "object set 1 have a length byte")
    lvl.objects[5] = "an object"
    with pytest.raises(TypeError, match=r"^objects\[5\]: an smb3.Object should be here, not str$"):
        img.put(lvl)
    assert not img.modified


def test_world_9_pointers_are_refused_as_levels(demo):
    img = smb3.Image.open(demo)
    with pytest.raises(smb3.LevelError) as refused:
        img.level(world=9, pointer=0)
    assert str(refused.value) == ("pointer 0 of world 9 leads to no level: world 9's pointers "
                                  "lead to worlds, not levels")
    with pytest.raises(smb3.LevelError):
        img.export_json(world=9, pointer=0)
    with pytest.raises(smb3.LevelError):
        img.render_png(demo.parent / "w9.png", world=9, pointer=0)
    with pytest.raises(ValueError, match="^world: 10 is not between 1 and 9$"):
        img.world(10)


def test_save_refuses_bytes_changed_on_disk_and_writes_nothing(demo):
    img = smb3.Image.open(demo)
    lvl = img.level(world=1, pointer=0)
    lvl.enemies[0].type = 0x73
    img.put(lvl)
    write_bytes(demo, 0xC101, [0x6C])  # another program changed the same byte
    theirs = demo.read_bytes()
    with pytest.raises(smb3.WriteError) as refused:
        img.save()
    assert str(refused.value) == (f"File '{demo}' changed on disk since it was read: nothing "
                                  "was written. Reload to see what it holds now.")
    assert demo.read_bytes() == theirs
    assert img.modified


def make_read_only(path):
    """The file made one that can't be written, also for root (which ignores permission
    bits): immutable where the file system allows it. False when neither works."""
    if os.geteuid() != 0:
        path.chmod(0o444)
        return True
    chattr = shutil.which("chattr")
    return bool(chattr) and subprocess.run([chattr, "+i", str(path)],
                                           capture_output=True).returncode == 0


@pytest.fixture
def read_only_demo(demo):
    if not make_read_only(demo):
        pytest.skip("no way to make a file read-only for this user here")
    yield demo
    if os.geteuid() == 0:
        subprocess.run([shutil.which("chattr"), "-i", str(demo)])
    else:
        demo.chmod(0o644)


def test_a_read_only_image_opens_and_save_refuses(read_only_demo):
    before = read_only_demo.read_bytes()
    img = smb3.Image.open(read_only_demo)
    assert img.read_only
    lvl = img.level(world=1, pointer=0)
    lvl.enemies[0].type = 0x73
    img.put(lvl)
    with pytest.raises(smb3.WriteError) as refused:
        img.save()
    assert str(refused.value) == f"File '{read_only_demo}' is open read-only: nothing was written."
    assert read_only_demo.read_bytes() == before


def test_a_non_image_is_refused_unless_forced(demo):
    headless = demo.parent / "headless.nes"
    headless.write_bytes(demo.read_bytes()[16:])
    finding = (f"File '{headless}' does not look like a Super Mario Bros. 3 image: it has no "
               "iNES header (\"NES\" 0x1A), and it is 393,216 bytes long, not 393,232.")
    with pytest.raises(smb3.ImageError) as refused:
        smb3.Image.open(headless)
    assert str(refused.value) == finding + " Give force=True to use it all the same."
    img = smb3.Image.open(headless, force=True)
    assert img.warning == finding
    with pytest.raises(smb3.ImageError, match="does not look like"):
        smb3.make_patch(headless, demo, demo.parent / "x.bps")
    smb3.make_patch(headless, demo, demo.parent / "x.bps", force=True)


def test_a_missing_file_is_refused_even_forced(tmp_path):
    with pytest.raises(smb3.ImageError, match="does not exist"):
        smb3.Image.open(tmp_path / "none.nes", force=True)


def test_every_error_of_the_module_derives_from_smb3_error():
    for name in ["ImageError", "LevelError", "RoomError", "WriteError", "TextError",
                 "PatchError"]:
        assert issubclass(getattr(smb3, name), smb3.Error)
