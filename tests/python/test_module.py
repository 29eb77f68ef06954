"""The module as editors and type checkers see it: its version, its stubs, its
docstrings."""

import ast
import inspect
import os

import smb3


def stub_names():
    """The names the stub file beside the module declares, with those of each class."""
    path = os.path.join(os.path.dirname(smb3.__file__), "smb3.pyi")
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
