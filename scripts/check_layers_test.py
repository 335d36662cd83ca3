#!/usr/bin/env python3
"""The layer check on small trees of its own: what it lets through and what it names."""
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402

TABLE = "engine:\ncore: engine\nboard: core\nrewards: board\nscenes: rewards\n"


def tree(files, table=TABLE):
    root = tempfile.mkdtemp()
    unittest.addModuleCleanup(shutil.rmtree, root)
    files = dict(files, **{"cmake/layers.txt": table})
    for relative, text in files.items():
        path = os.path.join(root, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as out:
            out.write(text)
    return root


class CheckLayers(unittest.TestCase):
    def test_includes_down_the_table_and_within_a_folder_pass(self):
        root = tree({
            "engine/core/Object.h": '#include "engine/core/Math.h"\n',
            "src/board/Slot.cpp": '#include "board/Slot.h"\n#include "core/Big.h"\n#include <vector>\n',
            "src/rewards/Mission.cpp": '#include "engine/core/Object.h"\n',  # two layers down
            "scenes/Main.cpp": '#include "rewards/Mission.h"\n',
        })
        self.assertEqual(check_layers.check(root), [])

    def test_each_offence_is_named_by_file_and_line(self):
        cases = [
            ("engine/core/Object.cpp", '#include "core/Big.h"\n', "engine/core/Object.cpp:1: engine may not include core"),
            ("src/core/Big.cpp", '// a\n#include "board/Slot.h"\n', "src/core/Big.cpp:2: core may not include board"),
            ("src/board/Slot.cpp", '  #  include "scenes/Main.h"\n', "src/board/Slot.cpp:1: board may not include scenes"),
            ("src/board/Slot.cpp", '#include "Slot.h"\n', 'src/board/Slot.cpp:1: "Slot.h" names no folder'),
            ("src/board/Slot.cpp", '#include "tests/Kit.h"\n', 'src/board/Slot.cpp:1: "tests/Kit.h" is in no folder'),
            ("src/minigame/Ball.cpp", "", "src/minigame/Ball.cpp: its folder minigame is not in"),
        ]
        for relative, text, expected in cases:
            with self.subTest(relative=relative, text=text):
                problems = check_layers.check(tree({relative: text}))
                self.assertEqual(len(problems), 1, problems)
                self.assertTrue(problems[0].startswith(expected), problems[0])

    def test_a_table_whose_folders_build_on_one_another_in_a_circle_fails(self):
        problems = check_layers.check(tree({}, "engine:\ncore: engine board\nboard: core\n"))
        self.assertEqual(len(problems), 1, problems)
        self.assertIn("in a circle: core -> board -> core", problems[0])

    def test_a_table_naming_an_unknown_folder_fails(self):
        problems = check_layers.check(tree({}, "engine:\ncore: engine ui\n"))
        self.assertEqual(problems, ["cmake/layers.txt: core builds on ui, which the table does not list"])

    def test_the_command_fails_and_prints_the_offence(self):
        root = tree({"src/core/Big.cpp": '#include "board/Slot.h"\n'})
        self.assertEqual(check_layers.main(["check_layers.py", root]), 1)
        self.assertEqual(check_layers.main(["check_layers.py", tree({})]), 0)


if __name__ == "__main__":
    unittest.main()
