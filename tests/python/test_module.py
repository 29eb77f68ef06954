"""The module as editors and type checkers see it: its version, its stubs (found by
mypy as a package's), its docstrings."""

import ast
import inspect
import os
import subprocess
import sys

import pytest

import smb3


def stub_names():
    """The names the package's stub file declares, with those of each class."""
    path = os.path.join(os.path.dirname(smb3.__file__), "__init__.pyi")
    tree = ast.parse(open(path).read())
    names = {}
    for node in tree.body:
        if isinstance(node, ast.ClassDef):
            names[node.name] = {n.name for n in node.body if isinstance(n, ast.FunctionDef)} | {
                n.target.id for n in node.body if isinstance(n, ast.AnnAssign)}
        elif isinstance(node, ast.FunctionDef):
            names[node.name] = None
    return names


def public(names):
    return {n for n in names if not n.startswith("_")}


def test_the_version_is_smb3clis(smb3cli):
    assert smb3cli("--version").stdout == f"smb3cli {smb3.__version__}\n"


def test_the_stubs_declare_every_class_and_function_and_no_other():
    stubs = stub_names()
    module = public(dir(smb3)) - {"Error", "ImageError", "LevelError", "RoomError",
                                   "WriteError", "TextError", "PatchError"}
    assert public(stubs) - {"Error", "ImageError", "LevelError", "RoomError", "WriteError",
                            "TextError", "PatchError"} == module
    for name, members in stubs.items():
        if members is not None and not name.endswith("Error"):
            assert public(dir(getattr(smb3, name))) >= public(members), name


def described(thing, name):
    """Whether the docstring says more than the signature pybind11 writes first."""
    lines = (thing.__doc__ or "").strip().splitlines()
    while lines and (lines[0].startswith(name + "(") or not lines[0].strip()):
        lines.pop(0)  # a signature (one for each overload), or a blank line
    return bool(lines)


def test_every_class_function_and_property_has_a_docstring():
    for name in public(dir(smb3)):
        thing = getattr(smb3, name)
        if not (inspect.isclass(thing) or callable(thing)):
            continue
        assert described(thing, name), name
        if inspect.isclass(thing):
            for member, value in vars(thing).items():
                if not member.startswith("_") and (isinstance(value, property) or callable(value)):
                    assert described(value, member), f"{name}.{member}"


TYPED_SCRIPTS = [
    ("""import smb3
img = smb3.Image.open("hack.nes")
lvl = img.level(world=1, pointer=0)
lvl.objects.append(smb3.Object(bank=0, type=0x07, x=30, y=14))
name: str = smb3.enemy_name(lvl.enemies[0].type)
""", 0, "Success: no issues found in 1 source file"),
    ("""import smb3
smb3.enemy_name("Goomba")
""", 1, '<string>:2: error: Argument 1 to "enemy_name" has incompatible type "str"; '
        'expected "int"  [arg-type]'),
    ("""import smb3
lvl = smb3.Image.open("hack.nes").level(world=1, pointer=0)
lvl.objects.append(smb3.Enemy(type=0x72, x=3, y=4))
""", 1, '<string>:3: error: Argument 1 to "append" of "list" has incompatible type "Enemy"; '
        'expected "Object"  [arg-type]'),
]


@pytest.mark.parametrize("source, status, first_line", TYPED_SCRIPTS)
def test_type_checkers_find_the_stubs_of_the_package(source, status, first_line, tmp_path):
    env = {k: v for k, v in os.environ.items() if k != "LD_PRELOAD"}  # mypy is no part of ours
    done = subprocess.run([sys.executable, "-m", "mypy", "--no-incremental",
                           f"--cache-dir={tmp_path}", "-c", source],
                          capture_output=True, text=True, env=env, cwd=tmp_path)
    assert (done.returncode, done.stdout.splitlines()[0]) == (status, first_line), done.stdout
