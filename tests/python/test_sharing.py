"""Text, pictures and patches: the module gives what smb3cli gives."""

import pytest

import smb3

EXPORTS = [
    (dict(world=1), ["--world", "1"]),
    (dict(world=9), ["--world", "9"]),
    (dict(world=1, pointer=0), ["--world", "1", "--pointer", "0"]),
    (dict(world=3, pointer=2), ["--world", "3", "--pointer", "2"]),
    (dict(objects=0x1E010, enemies=0xC100, object_set=1),
     ["--level", "1E010", "--enemies", "C100", "--set", "1"]),
]


@pytest.mark.parametrize("form, options", EXPORTS, ids=[" ".join(o) for _, o in EXPORTS])
def test_export_gives_smb3cli_exports_text_and_its_import_changes_no_byte(demo, smb3cli, form,
                                                                        options):
    out = demo.parent / "cli.json"
    assert smb3cli("export", demo, *options, out).returncode == 0
    img = smb3.Image.open(demo)
    text = img.export_json(**form)
    assert text == out.read_text()
    assert img.import_json(text) == []
    assert not img.modified
    assert bytes(img) == demo.read_bytes()


def test_import_of_a_renamed_name_is_noted(demo):
    img = smb3.Image.open(demo)
    text = img.export_json(world=1).replace('"Hammer brother"', '"Hammer bro"', 1)
    notes = img.import_json(text)
    assert len(notes) == 1 and "does not name type 0x03" in notes[0]
    with pytest.raises(smb3.TextError, match="^screens: missing$"):
        img.import_json('{"world": 1}')


@pytest.mark.parametrize("pointer", [None, 0, 4])
def test_render_gives_smb3cli_renders_file(demo, smb3cli, pointer):
    cli = demo.parent / "cli.png"
    options = [] if pointer is None else ["--pointer", pointer]
    assert smb3cli("render", demo, "--world", 1, *options, cli).returncode == 0
    ours = demo.parent / "ours.png"
    smb3.Image.open(demo).render_png(ours, world=1, pointer=pointer)
    assert ours.read_bytes() == cli.read_bytes()


def test_render_draws_the_image_in_memory(demo):
    img = smb3.Image.open(demo)
    img.render_png(demo.parent / "before.png", world=1)
    w = img.world(1)
    w.tiles[4][4] = 0x42
    img.put(w)
    img.render_png(demo.parent / "after.png", world=1)
    assert (demo.parent / "before.png").read_bytes() != (demo.parent / "after.png").read_bytes()
    with pytest.raises(ValueError, match="must end in .png"):
        img.render_png(demo.parent / "w1.bmp", world=1)


@pytest.mark.parametrize("format", ["ips", "bps"])
def test_a_patch_round_trip_gives_the_edited_image(demo, format):
    edited = demo.parent / "edited.nes"
    edited.write_bytes(demo.read_bytes())
    img = smb3.Image.open(edited)
    lvl = img.level(world=2, pointer=0)
    lvl.enemies[0].x += 1
    img.put(lvl)
    img.save()
    patch = demo.parent / f"hack.{format}"
    smb3.make_patch(demo, edited, patch)
    out = demo.parent / "out.nes"
    smb3.apply_patch(demo, patch, out)
    assert out.read_bytes() == edited.read_bytes() != demo.read_bytes()


def test_a_damaged_patch_is_refused_and_nothing_written(demo):
    patch = demo.parent / "bad.bps"
    patch.write_bytes(b"BPS1 not really")
    out = demo.parent / "out.nes"
    with pytest.raises(smb3.PatchError):
        smb3.apply_patch(demo, patch, out)
    assert not out.exists()
    with pytest.raises(ValueError, match="must end in .ips or .bps"):
        smb3.make_patch(demo, demo, demo.parent / "hack.zip")
