#!/usr/bin/env python3
"""scripts/deb-src-entries.sh: a deb-src entry for every deb entry of a
machine's apt sources, in either format, and a loud failure without any.

usage: deb_src_entries_test.py SOURCE_DIR WORK_DIR
"""
import pathlib
import shutil
import subprocess
import sys

source, work = (pathlib.Path(a).resolve() for a in sys.argv[1:3])

DEB822 = """Types: deb
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
"""
DEB822_SOURCES = DEB822.replace("Types: deb deb-src", "Types: deb-src").replace("Types: deb\n", "Types: deb-src\n")

# name, files under etc, expected one-line list, expected .sources files
CASES = [
    ("deb822", {"sources.list.d/debian.sources": DEB822}, "", {"debian.sources": DEB822_SOURCES}),
    ("one-line", {"sources.list": "# a comment\ndeb [arch=amd64] http://m.example/debian bookworm main contrib\n"
                                  "deb-src http://m.example/debian bookworm main\n",
                  "sources.list.d/extra.list": "  deb http://x.example/d bookworm main\n"},
     "deb-src [arch=amd64] http://m.example/debian bookworm main contrib\ndeb-src http://x.example/d bookworm main\n",
     {}),
    ("disabled files ignored", {"sources.list.d/debian.sources": DEB822,
                                "sources.list.d/other.sources.disabled": DEB822},
     "", {"debian.sources": DEB822_SOURCES}),
]

failures = []
for name, files, expected_list, expected_parts in CASES:
    case = work / name.replace(" ", "-")
    shutil.rmtree(case, ignore_errors=True)
    etc, out = case / "etc", case / "out"
    for path, text in files.items():
        (etc / path).parent.mkdir(parents=True, exist_ok=True)
        (etc / path).write_text(text)
    (etc / "sources.list.d").mkdir(parents=True, exist_ok=True)
    (out / "parts").mkdir(parents=True)
    run = subprocess.run(["bash", str(source / "scripts/deb-src-entries.sh"), str(out / "list"), str(out / "parts")],
                         env={"APT_ETC": str(etc), "PATH": "/usr/bin:/bin"}, capture_output=True, text=True,
                         timeout=60)
    parts = {p.name: p.read_text() for p in (out / "parts").iterdir()}
    got = (run.returncode, (out / "list").read_text() if (out / "list").exists() else None, parts)
    if got != (0, expected_list, expected_parts):
        failures.append(f"{name}: got {got!r}, stderr {run.stderr!r}")

empty = work / "no-entries"
shutil.rmtree(empty, ignore_errors=True)
(empty / "etc/sources.list.d").mkdir(parents=True)
(empty / "parts").mkdir()
run = subprocess.run(["bash", str(source / "scripts/deb-src-entries.sh"), str(empty / "list"), str(empty / "parts")],
                     env={"APT_ETC": str(empty / "etc"), "PATH": "/usr/bin:/bin"}, capture_output=True, text=True,
                     timeout=60)
if run.returncode == 0 or "no deb entry" not in run.stderr:
    failures.append(f"no entries: exit status {run.returncode}, said {run.stderr!r}")

for failure in failures:
    print("FAIL: " + failure, file=sys.stderr)
sys.exit(1 if failures else 0)
