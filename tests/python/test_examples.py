"""The example scripts of examples/python/ on images made to show what they are for."""

import json
import os
import runpy
import types

import smb3
from conftest import write_bytes


def example(name):
    path = os.path.join(os.environ["SMB3_EXAMPLES"], "python", f"{name}.py")
    return types.SimpleNamespace(**runpy.run_path(path, run_name=name))


def test_the_checker_lists_a_level_whose_objects_run_past_their_bank(demo, capsys):
    img = smb3.Image.open(demo)
    w = img.world(1)
    w.pointers[0].objects = 0x20000  # 16 bytes before the end of the Plain bank
    img.put(w)
    img.save()
    # A header and records without an end byte before the bank's end: the game reads on
    # into the next bank, whose first byte is no end byte either.
    write_bytes(demo, 0x20000, [0x00] * 9 + [0x14, 0x03, 0x00] * 2 + [0x14])
    assert example("check_banks").main(demo) == 1
    lines = capsys.readouterr().out.splitlines()
    assert lines[0].startswith("(1, 0): objects at 0x20000 run ")
    assert lines[0].endswith(" bytes past their bank")
    assert lines[-1] == "24 levels checked, 1 lists past their bank"


def test_the_randomizer_keeps_every_enemy_in_its_footprint_class(demo):
    before = {tuple(lvl.offsets): lvl.enemies for _, lvl in smb3.Image.open(demo).levels()}
    example("randomize_enemies").main(demo, seed=7)
    changed = 0
    for _, lvl in smb3.Image.open(demo).levels():
        for old, new in zip(before[tuple(lvl.offsets)], lvl.enemies):
            assert (old.x, old.y) == (new.x, new.y)
            assert smb3.enemy_footprint(old.type) == smb3.enemy_footprint(new.type)
            changed += old.type != new.type
    assert changed > 0


def test_the_converter_writes_a_file_for_each_level_of_one_objects_offset(demo, tmp_path, capsys):
    img = smb3.Image.open(demo)
    # World 2 pointer 10's header takes world 1 pointer 4's next area with other enemies:
    # two levels reached only as next areas, both with objects at 0x2A08F.
    header = img.level(world=1, pointer=4).header
    lvl = img.level(world=2, pointer=10)
    lvl.header = [header[0], header[1], header[2] + 5] + header[3:]  # enemies at 0xC16A
    img.put(lvl)
    img.save()
    folder = tmp_path / "levels"
    written = example("export_levels").main(demo, folder)
    assert capsys.readouterr().out == f"24 levels written to {folder}\n"
    assert sorted(p.name for p in folder.iterdir()) == sorted(written)
    assert {"level-2A08F-0C165.json", "level-2A08F-0C16A.json", "world1-pointer0.json",
            "world4-pointer11.json"} <= written
    for name, enemies in [("level-2A08F-0C165.json", "0x0C165"),
                          ("level-2A08F-0C16A.json", "0x0C16A")]:
        exported = json.loads((folder / name).read_text())
        assert (exported["objectOffset"], exported["enemyOffset"]) == ("0x2A08F", enemies)


def test_the_converter_numbers_a_name_taken_already():
    names = {"level-2A08F-0C165.json"}
    assert example("export_levels").unused_name("level-2A08F-0C165", names) == \
        "level-2A08F-0C165-2.json"
    assert example("export_levels").unused_name("level-2A08F-0C165", names) == \
        "level-2A08F-0C165-3.json"
    assert names == {"level-2A08F-0C165.json", "level-2A08F-0C165-2.json",
                     "level-2A08F-0C165-3.json"}
