#!/usr/bin/env python3
"""clang-tidy, as .clang-tidy configures it, over the project's own sources in a build's
compile_commands.json; fails on any warning or error and names each file, line and check.

A file checked clean is not checked again while nothing it is made of changes: its result is kept
under a key made of the clang-tidy version, .clang-tidy, the file's compile command and the file as
the preprocessor gives it, every header it includes with it. So the check is a pure function of
its inputs, as a full run would be, and a run after a small change costs seconds rather than the
minutes clang-tidy takes over every Qt translation unit.

Usage: tidy_test.py BUILD_DIR SOURCE_DIR FOLDER... (the folders of SOURCE_DIR to check)"""

import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
from pathlib import Path

DIAGNOSTIC = re.compile(r"^(?P<where>[^\s:][^:]*:\d+:\d+): (?P<kind>warning|error): "
                        r"(?P<message>.*?)(?: \[(?P<check>[^\]]+)\])?$")
COLOUR = re.compile(r"\x1b\[[0-9;]*m")


def preprocessed(entry):
    """The translation unit as the compiler sees it, headers included, without its output file."""
    command = entry.get("arguments") or shlex.split(entry["command"])
    arguments = []
    skip = False
    for argument in command:
        if skip:
            skip = False
        elif argument == "-o":
            skip = True
        elif argument != "-c":
            arguments.append(argument)
    result = subprocess.run(arguments + ["-E", "-o", "-"], cwd=entry["directory"],
                            capture_output=True, check=False)
    return result.stdout if result.returncode == 0 else None


def main():
    build, source = Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve()
    folders = [str(source / folder) + os.sep for folder in sys.argv[3:]]
    entries = {}
    for entry in json.loads((build / "compile_commands.json").read_text()):
        path = str(Path(entry["directory"], entry["file"]).resolve())
        if any(path.startswith(folder) for folder in folders):
            entries[path] = entry
    if not entries:
        print(f"FAIL: no files of {', '.join(sys.argv[3:])} in {build}/compile_commands.json")
        return 1

    version = subprocess.run(["clang-tidy", "--version"], capture_output=True, text=True,
                             check=True).stdout
    config = (source / ".clang-tidy").read_bytes()
    kept = build / "style" / "tidy-clean"
    kept.mkdir(parents=True, exist_ok=True)
    keys, unchecked = {}, []
    for path, entry in sorted(entries.items()):
        text = preprocessed(entry)
        if text is None:
            unchecked.append(path)
            continue
        digest = hashlib.sha256(version.encode() + config +
                                json.dumps(entry, sort_keys=True).encode() + text)
        keys[path] = digest.hexdigest()
        if not (kept / keys[path]).exists():
            unchecked.append(path)

    findings, failed = [], set()
    if unchecked:
        # As many at a time as the cores it may use, or as ctest's own jobs where it is told them.
        jobs = len(os.sched_getaffinity(0))
        if os.environ.get("CTEST_PARALLEL_LEVEL", "").isdigit():
            jobs = max(1, min(jobs, int(os.environ["CTEST_PARALLEL_LEVEL"])))
        print(f"clang-tidy: checking {len(unchecked)} of {len(entries)} files, {jobs} at a time",
              flush=True)
        # Each file's command line, then its diagnostics: run-clang-tidy prints them together. At a
        # lower priority than the tests beside it, which wait with deadlines.
        run = subprocess.run(["nice", "-n", "10", "run-clang-tidy", "-quiet", "-j", str(jobs),
                              "-p", str(build)] +
                             ["^" + re.escape(path) + "$" for path in unchecked],
                             capture_output=True, text=True, check=False)
        current = None
        for line in COLOUR.sub("", run.stdout + run.stderr).splitlines():
            words = line.split()
            if words and "clang-tidy" in Path(words[0]).name and words[-1] in entries:
                current = words[-1]
                continue
            match = DIAGNOSTIC.match(line)
            if match:
                print(line)
                unit = os.path.relpath(current, source) if current else "?"
                findings.append(f"{unit}: {match['where']}: {match['kind']} "
                                f"[{match['check'] or 'compiler'}] {match['message']}")
                failed.add(current)
        if run.returncode != 0 and not findings:
            print(run.stdout + run.stderr)
            findings.append(f"run-clang-tidy ended with status {run.returncode}")
            failed.update(unchecked)
    # Only this run's keys stay, so the folder does not grow with every change.
    for stamp in kept.iterdir():
        if stamp.name not in keys.values():
            stamp.unlink()
    for path, key in keys.items():
        if path not in failed:
            (kept / key).touch()

    if findings:
        print(f"\nFAIL: clang-tidy found {len(findings)} problems (translation unit: where "
              "[check] what):")
        print("\n".join(findings))
        return 1
    print(f"clang-tidy: {len(entries)} files clean ({len(entries) - len(unchecked)} unchanged "
          "since they were checked)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
