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
tools/server      the server
engine      the platform
core        services
gameplay    the match
gameplay/match    the match flow
```

```libraries
POSIX      | engine tools tests    | unistd.h sys/*
SDL2       | engine                | SDL.h SDL_*.h
SQLite     | engine tools/server   | sqlite3.h
GoogleTest | tests                 | gtest/*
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
    "engine/display/Window.cpp": "#include <SDL.h>\n#include <vector>\n#include <sys/types.h>\n",
    "tools/server/Store.cpp": '#include "tools/server/Store.h"\n#include <sqlite3.h>\n',
    "tools/server/Store.h": "#pragma once\n#include <string>\n",
    "tools/roomhost/main.cpp": '#include "gameplay/match/Summary.h"\n#include "tools/server/Store.h"\n',
    "tests/support/T.h": '#pragma once\n#include "engine/object/Object.h"\n#include <gtest/gtest.h>\n',
    "tests/support/Managers.h": '#pragma once\n#include "core/managers/Manager.h"\n',
    "tests/core/support/Scene.h": '#pragma once\n#include "core/managers/Manager.h"\n',
    "tests/core/ManagerTest.cpp": '#include "tests/support/Managers.h"\n#include "tests/support/T.h"\n',
    "tests/gameplay/SoundTest.cpp": '#include "gameplay/audio/Sound.h"\n#include "tests/core/support/Scene.h"\n',
    "tests/gameplay/match/SummaryTest.cpp": '#include "gameplay/match/Summary.h"\n#include "tests/support/T.h"\n',
    "tests/tools/StoreTest.cpp": '#include "tools/roomhost/main.cpp"\n#include "gameplay/match/Summary.h"\n',
}

LINKS = """\
tools/server|server||
engine|engine||
core|core|engine|
gameplay|gameplay|core|engine
gameplay/match|gameplay_match||gameplay
tests/support|test_support|engine server|
tests/core|tests_core||test_support engine core
tests/gameplay|tests_gameplay||test_support core gameplay gameplay_match
tests/tools|tests_tools||test_support gameplay_match server
"""


class CheckLayersTest(unittest.TestCase):
    def run_check(self, changes=None, links=None, table=TABLE):
        files = dict(FILES)
        files.update(changes or {})
        with tempfile.TemporaryDirectory() as root:
            for path, text in {**files, "docs/ARCHITECTURE.md": table}.items():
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
        self.assertIn("layers hold: 5 units, link lists agree", output)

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
            "a file outside every unit's folder": (
                {"network/Socket.cpp": "#include <vector>\n"},
                "network/Socket.cpp: lies in no unit of the table"),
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

    def assert_faults(self, cases, **check):
        for name, (changes, fault) in cases.items():
            with self.subTest(name):
                code, output = self.run_check(changes, **check)
                self.assertEqual(code, 1, output)
                self.assertIn(fault, output)

    def assert_link_faults(self, cases):
        for name, (links, fault) in cases.items():
            with self.subTest(name):
                code, output = self.run_check(links=links)
                self.assertEqual(code, 1, output)
                self.assertIn(fault, output)

    def test_an_angle_bracket_include_of_a_repository_folder_is_reported_whatever_its_direction(self):
        self.assert_faults({
            "a unit below": (
                {"gameplay/audio/Sound.cpp": "#include <core/managers/Manager.h>\n"},
                "gameplay/audio/Sound.cpp:1: includes <core/managers/Manager.h>, a file of the "
                "repository: name it in quotes"),
            "a free folder": (
                {"tools/roomhost/main.cpp": "#include <tools/server/Store.h>\n"},
                "tools/roomhost/main.cpp:1: includes <tools/server/Store.h>, a file of the repository"),
            "a test's helper": (
                {"tests/core/ManagerTest.cpp": "#include <tests/support/T.h>\n"},
                "tests/core/ManagerTest.cpp:1: includes <tests/support/T.h>, a file of the repository"),
        })

    def test_a_path_that_climbs_out_of_its_folder_is_not_taken_for_that_folder(self):
        self.assert_faults({
            "into a later unit": (
                {"core/managers/Manager.cpp": '#include "core/../gameplay/audio/Sound.h"\n'},
                'core/managers/Manager.cpp:1: includes "core/../gameplay/audio/Sound.h", not a path '
                "from the repository root"),
        })

    def test_an_outside_library_is_included_only_from_the_folders_of_its_row(self):
        self.assert_faults({
            "a game unit includes the engine's library": (
                {"gameplay/audio/Sound.cpp": '#include "gameplay/audio/Sound.h"\n#include <SDL.h>\n'},
                "gameplay/audio/Sound.cpp:2: includes <SDL.h>: only engine may include SDL2"),
            "a header of the library by its pattern": (
                {"core/managers/Manager.cpp": "#include <SDL_mixer.h>\n"},
                "core/managers/Manager.cpp:1: includes <SDL_mixer.h>: only engine may include SDL2"),
            "a tool includes another's library": (
                {"tools/server/Store.cpp": "#include <SDL.h>\n"},
                "tools/server/Store.cpp:1: includes <SDL.h>: only engine may include SDL2"),
            "a library of no row": (
                {"engine/display/Window.cpp": "#include <AL/al.h>\n"},
                "engine/display/Window.cpp:1: includes <AL/al.h>, which no row of the libraries table"),
            "the system's headers in a game unit": (
                {"gameplay/match/Summary.cpp": "#include <unistd.h>\n"},
                "gameplay/match/Summary.cpp:1: includes <unistd.h>: only engine, tools, tests may "
                "include POSIX"),
        })

    def test_the_game_server_includes_no_other_unit_and_no_unit_includes_it(self):
        self.assert_faults({
            "the engine": (
                {"tools/server/Store.cpp": '#include "engine/object/Object.h"\n'},
                "tools/server/Store.cpp:1: includes engine/object/Object.h: unit tools/server may not "
                "include engine, which comes later in the table"),
            "the game": (
                {"tools/server/Store.h": '#include "gameplay/match/Summary.h"\n'},
                "tools/server/Store.h:1: includes gameplay/match/Summary.h: unit tools/server may not "
                "include gameplay/match"),
            "another tool": (
                {"tools/server/Store.cpp": '#include "tools/roomhost/Host.h"\n'},
                "tools/server/Store.cpp:1: includes tools/roomhost/Host.h: unit tools/server may not "
                "include tools/"),
            "a unit includes the server": (
                {"engine/display/Window.cpp": '#include "tools/server/Store.h"\n'},
                "engine/display/Window.cpp:1: includes tools/server/Store.h: unit engine may not "
                "include tools/"),
        })

    def test_a_row_of_the_table_without_files_of_its_own_is_reported(self):
        table = TABLE.replace("core        services\n", "core        services\ncore/inbox  the inbox\n")
        code, output = self.run_check(table=table)
        self.assertEqual(code, 1, output)
        self.assertIn("unit core/inbox of the table holds no source file of its own", output)
        # A folder whose files all lie in longer rows holds none of its own either.
        code, output = self.run_check(
            {"gameplay/match/Summary.cpp": '#include "gameplay/match/Summary.h"\n'},
            table=TABLE.replace("gameplay    the match\n", "gameplay    the match\ngameplay/audio    sounds\n"))
        self.assertIn("unit gameplay of the table holds no source file of its own", output)

    def test_tests_stand_at_their_unit(self):
        self.assert_faults({
            "a later unit": (
                {"tests/core/ManagerTest.cpp": '#include "gameplay/audio/Sound.h"\n'},
                "tests/core/ManagerTest.cpp:1: includes gameplay/audio/Sound.h: the tests of core may "
                "not include gameplay, which comes later in the table"),
            "the tests of a later unit": (
                {"tests/core/ManagerTest.cpp": '#include "tests/gameplay/SoundTest.h"\n',
                 "tests/gameplay/SoundTest.h": "#pragma once\n"},
                "tests/core/ManagerTest.cpp:1: includes tests/gameplay/SoundTest.h: the tests of core "
                "may not include the tests of gameplay"),
            "a sub-unit is later than its folder": (
                {"tests/gameplay/SoundTest.cpp": '#include "gameplay/match/Summary.h"\n'},
                "the tests of gameplay may not include gameplay/match"),
            "a support file that includes a later unit": (
                {"tests/engine/ObjectTest.cpp": '#include "tests/support/Managers.h"\n'},
                "tests/engine/ObjectTest.cpp:1: includes tests/support/Managers.h: the tests of engine "
                "may not include it, as it includes core, which comes later in the table"),
            "a support file through another": (
                {"tests/engine/ObjectTest.cpp": '#include "tests/support/Both.h"\n',
                 "tests/support/Both.h": '#include "tests/support/T.h"\n#include "tests/support/Managers.h"\n'},
                "as it includes core, which comes later"),
        })

    def test_the_tests_beside_sub_units_stand_at_the_latest_of_them(self):
        table = TABLE.replace("gameplay    the match\n", "gameplay/audio    sounds\n").replace(
            "gameplay/match    the match flow\n", "gameplay/match    the match flow\napp    the program\n")
        helper = {"tests/gameplay/support/Helper.h": '#pragma once\n#include "gameplay/match/Summary.h"\n',
                  "app/Main.cpp": '#include "gameplay/match/Summary.h"\n'}
        code, output = self.run_check(helper, table=table)
        self.assertEqual(code, 0, output)
        code, output = self.run_check({**helper, "tests/gameplay/support/Helper.h": '#include "app/Main.h"\n'},
                                      table=table)
        self.assertEqual(code, 1, output)
        self.assertIn("tests/gameplay/support/Helper.h:1: includes app/Main.h: the tests of gameplay/match may "
                      "not include app", output)

    def test_a_test_program_links_no_unit_later_than_its_tests(self):
        cases = {
            "a later unit": (
                LINKS.replace("tests_core||test_support engine core", "tests_core||test_support core gameplay"),
                "test program tests_core (tests/core): links gameplay, but its tests stand at core and "
                "before it, and gameplay comes later"),
            "a test library that links a later unit": (
                LINKS.replace("test_support|engine server|", "test_support|engine core gameplay|"),
                "test program tests_core (tests/core): links test_support, which links gameplay, later "
                "than its tests (core)"),
        }
        self.assert_link_faults(cases)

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
        self.assert_link_faults(cases)


if __name__ == "__main__":
    unittest.main()
