"""scripts/python: it builds what is missing, then runs the module's Python with the
module on its path; only the script writes to standard output. Here cmake, dpkg and
apt-get are stand-ins that say what they were asked, so nothing is built or installed."""

import os
import subprocess

import smb3

STAND_INS = {
    # Every package is there but python3-mypy.
    "dpkg": '[ "$2" != python3-mypy ]',
    "apt-get": 'echo "apt-get $*" >> "$CALLS"; echo "Reading package lists..."',
    "sudo": '"$@"',
    "cmake": 'echo "cmake $*" >> "$CALLS"; echo "[1/1] Linking CXX shared module smb3"',
}


def stand_ins(folder):
    folder.mkdir()
    for name, body in STAND_INS.items():
        path = folder / name
        path.write_text(f"#!/bin/sh\n{body}\n")
        path.chmod(0o755)
    return folder


def test_the_wrapper_runs_the_script_with_the_module_and_keeps_stdout_its_own(tmp_path):
    build = os.path.dirname(os.environ["PYTHONPATH"].split(os.pathsep)[0])
    calls = tmp_path / "calls"
    env = dict(os.environ, PATH=f"{stand_ins(tmp_path / 'bin')}{os.pathsep}{os.environ['PATH']}",
               CALLS=str(calls), SMB3_BUILD_DIR=build, PYTHONPATH="")
    wrapper = os.path.join(os.environ["SMB3_SCRIPTS"], "python")
    done = subprocess.run([wrapper, "-c", "import smb3, sys; print(smb3.__version__, sys.argv[1:])",
                           "one", "two words"], capture_output=True, text=True, env=env)
    assert done.returncode == 0, done.stderr
    assert done.stdout == f"{smb3.__version__} ['one', 'two words']\n"
    assert "Installing: python3-mypy\n" in done.stderr
    assert "Reading package lists..." in done.stderr
    assert "[1/1] Linking CXX shared module smb3\n" in done.stderr
    asked = calls.read_text().splitlines()
    assert asked[0] == "apt-get update -qq"
    assert asked[1].startswith("apt-get install -y -qq python3-mypy")
    assert asked[-1] == f"cmake --build {build} -j 8 --target smb3_python smb3cli"
