"""Fixtures of the smb3 module's tests: a fresh demo image for each test, smb3cli,
and the bytes an image holds."""

import os
import subprocess

import pytest

import smb3


@pytest.fixture
def demo(tmp_path):
    """The path of a fresh demo image in the test's own folder."""
    path = tmp_path / "demo.nes"
    smb3.make_demo(path)
    return path


@pytest.fixture
def smb3cli():
    """Runs smb3cli with the given words; returns the finished process."""
    program = os.environ["SMB3CLI"]

    def run(*words):
        return subprocess.run([program, *map(str, words)], capture_output=True, text=True)

    return run


def write_bytes(path, offset, data):
    """Writes `data` into the file at `offset`, as another program would."""
    with open(path, "r+b") as f:
        f.seek(offset)
        f.write(bytes(data))


def changed_bytes(before, after):
    """Every offset whose byte differs, with the byte it holds after."""
    assert len(before) == len(after)
    return {i: b for i, (a, b) in enumerate(zip(before, after)) if a != b}
