#!/usr/bin/env python3
"""The layer check on small repositories of its own: what it accepts, and each fault it reports."""

import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-layers")

TABLE = """\
# Architecture

```layers
engine      the platform
core        services
gameplay    the match
gameplay/match    the match flow
```
"""

# A repository that keeps to the table: gameplay/match sits above gameplay, tests above all.
FILES = {
    "engine/object/Object.h": "#pragma once\n#include <string>\n",
    "core/managers/Manager.h": '#pragma once\n#include "engine/object/Object.h"\n',
    "core/managers/Manager.cpp": '#include "core/managers/Manager.h"\n',
    "gameplay/audio/Sound.h": '#pragma once\n#include "core/managers/Manager.h"\n',
    "gameplay/audio/Sound.cpp": '#include "gameplay/audio/Sound.h"\n#include "engine/object/Object.h"\n',
    "gameplay/match/Summary.cpp": '#include "gameplay/audio/Sound.h"\n',
    "tests/gameplay/SoundTest.cpp": '#include "gameplay/match/Summary.h"\n#include "tests/support/T.h"\n',
}

LINKS = """\
engine|engine||
core|core|engine|
gameplay|gameplay|core|engine
gameplay/match|gameplay_match||gameplay
"""


class CheckLayersTest(unittest.TestCase):
    def run_check(self, changes=None, links=None):
        files = dict(FILES)
        files.update(changes or {})
        with tempfile.TemporaryDirectory() as root:
            for path, text in {**files, "docs/ARCHITECTURE.md": TABLE}.items():
                os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as out:
                    out.write(text)
            command = [sys.executable, SCRIPT, "--root", root]
            if links is not None:
                with open(os.path.join(root, "links.txt"), "w", encoding="utf-8") as out:
                    out.write(links)
                command += ["--links", os.path.join(root, "links.txt")]
            result = subprocess.run(command, capture_output=True, text=True, check=False)
        return result.returncode, result.stdout

    def test_a_repository_that_keeps_to_the_table_passes_with_its_link_lists(self):
        code, output = self.run_check(links=LINKS)
        self.assertEqual(code, 0, output)
        self.assertIn("layers hold: 4 units, link lists agree", output)

    def test_each_wrong_include_is_reported_with_its_file_and_line(self):
        cases = {
            "a lower unit includes a later one": (
                {"core/managers/Manager.cpp": '#include "core/managers/Manager.h"\n#include "gameplay/audio/Sound.h"\n'},
                "core/managers/Manager.cpp:2: includes gameplay/audio/Sound.h: unit core may not include "
                "gameplay, which comes later in the table"),
            "the longer folder decides the unit": (
                {"gameplay/audio/Sound.cpp": '#include "gameplay/match/Summary.h"\n'},
                "gameplay/audio/Sound.cpp:1: includes gameplay/match/Summary.h: unit gameplay may not "
                "include gameplay/match"),
            "a unit includes the tests": (
                {"core/managers/Manager.cpp": '#include "tests/support/T.h"\n'},
                "core/managers/Manager.cpp:1: includes tests/support/T.h: unit core may not include tests/"),
            "a path not from the root": (
                {"core/managers/Manager.cpp": '#include "Manager.h"\n'},
                'core/managers/Manager.cpp:1: includes "Manager.h", not a path from the repository root'),
            "an angle include of a repository path": (
                {"engine/object/Object.h": "#include <core/managers/Manager.h>\n"},
                "engine/object/Object.h:1: includes core/managers/Manager.h: unit engine may not include core"),
        }
        for name, (changes, fault) in cases.items():
            with self.subTest(name):
                code, output = self.run_check(changes)
                self.assertEqual(code, 1, output)
                self.assertIn(fault, output)

    def test_a_link_list_that_disagrees_with_the_includes_is_reported(self):
        cases = {
            "a unit included but not linked": (
                LINKS.replace("gameplay|gameplay|core|engine", "gameplay|gameplay|core|"),
                "library gameplay (unit gameplay): includes engine but does not link engine"),
            "a unit linked but not included": (
                LINKS.replace("core|core|engine|", "core|core|engine|gameplay"),
                "library core (unit core): links gameplay but includes nothing of it"),
            "a header's unit linked privately": (
                LINKS.replace("gameplay|gameplay|core|engine", "gameplay|gameplay||core engine"),
                "library gameplay (unit gameplay): its headers include core, so it links core PUBLIC"),
            "a source's unit linked publicly": (
                LINKS.replace("gameplay|gameplay|core|engine", "gameplay|gameplay|core engine|"),
                "library gameplay (unit gameplay): links engine PUBLIC but only its sources include it"),
            "a unit with files and no library": (
                LINKS.replace("gameplay/match|gameplay_match||gameplay\n", ""),
                "unit gameplay/match: has source files but no library of its own"),
        }
        for name, (links, fault) in cases.items():
            with self.subTest(name):
                code, output = self.run_check(links=links)
                self.assertEqual(code, 1, output)
                self.assertIn(fault, output)


if __name__ == "__main__":
    unittest.main()
