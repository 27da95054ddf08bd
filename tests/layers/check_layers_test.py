#!/usr/bin/env python3
"""The layer check on tiny source trees: what it must refuse, and a clean tree it must pass."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import check_layers  # noqa: E402

# A clean tree: every rule has a file that stays just inside it.
CLEAN = {
    "base/log.h": "#include <string>\n",
    "codec/save.h": '#include "base/log.h"\n',
    "outfit_code/code.cpp": '#include "codec/save.h"\n',
    "platform/files.h": '#include "base/log.h"\n',
    "platform/sdl/window.cpp": "#include <SDL2/SDL.h>\n#include <fribidi.h>\n#include \"platform/files.h\"\n",
    "platform/sqlite/store.cpp": "#include <sqlite3.h>\n",
    "platform/common/breaks.cpp": "#include <linebreak.h>\n#include <thai/thbrk.h>\n",
    "platform/web/page.cpp": "#include <emscripten/html5.h>\n",
    "platform/headless/backend.h": '#include "platform/files.h"\n',
    "harness/harness.h": '#include "platform/headless/backend.h"\n',
    "editor/editor.cpp": '#include "popups/popup.h"\n#include "storage/store.h"\n',
    "popups/popup.h": '#include "platform/files.h"\n',
    "storage/store.h": '#include "codec/save.h"\n',
    "app/main.cpp": '#include "editor/editor.cpp"\n#include "platform/sdl/window.cpp"\n#include <emscripten.h>\n',
}


def run(files, allowed=()):
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            file = pathlib.Path(root, path)
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(text, encoding="utf-8")
        return check_layers.check(root, allowed)


class LayerCheck(unittest.TestCase):
    def test_a_clean_tree_passes(self):
        self.assertEqual(run(CLEAN), [])

    def test_single_includes_that_break_a_rule(self):
        cases = [
            ("editor/ui.cpp", "#include <SDL2/SDL.h>", "editor/ui.cpp:1: includes SDL2/SDL.h, SDL"),
            ("app/main.cpp", "#include <SDL.h>", "app/main.cpp:1: includes SDL.h, SDL"),
            ("platform/headless/text.cpp", '#include "SDL_ttf.h"', "includes SDL_ttf.h, SDL"),
            ("engine/prefs.cpp", "#include <sqlite3.h>", "engine/prefs.cpp:1: includes sqlite3.h, SQLite"),
            ("platform/common/bidi.cpp", "#include <fribidi.h>", "includes fribidi.h, FriBidi"),
            ("platform/sdl/words.cpp", "#include <thai/thwbrk.h>", "includes thai/thwbrk.h, libthai"),
            ("shell/wrap.cpp", "#include <wordbreak.h>", "includes wordbreak.h, libunibreak"),
            ("platform/sdl/loop.cpp", "#include <emscripten.h>", "includes emscripten.h, Emscripten"),
            ("engine/scene.cpp", '#include "editor/editor.cpp"', "includes editor/editor.cpp, a higher layer"),
            ("codec/save2.h", '#include "platform/files.h"', "includes platform/files.h, a higher layer"),
            ("platform/web/store.cpp", '#include "platform/sqlite/store.cpp"', "a header of another backend"),
            ("editor/draw.cpp", '#include "platform/headless/backend.h"', "a header of another backend"),
            ("tools/tool.cpp", "", "tools/tool.cpp: lies in no layer"),
        ]
        for path, line, fault in cases:
            with self.subTest(path=path, line=line):
                faults = run({**CLEAN, path: line + "\n"})
                self.assertEqual(len(faults), 1, faults)
                self.assertIn(fault, faults[0])

    def test_a_cycle_of_folders_fails_with_its_path(self):
        two = run({**CLEAN, "codec/save.cpp": '#include "outfit_code/code.cpp"\n'})
        self.assertEqual(len(two), 1, two)
        self.assertTrue(two[0].startswith("folder cycle codec -> outfit_code -> codec ("), two[0])
        self.assertIn("codec/save.cpp:1 includes outfit_code/", two[0])
        self.assertIn("outfit_code/code.cpp:1 includes codec/", two[0])
        three = run({**CLEAN, "codec/save.cpp": '#include "catalogue/table.h"\n',
                     "catalogue/table.h": '#include "outfit_code/code.cpp"\n'})
        self.assertEqual(len(three), 1, three)
        self.assertTrue(three[0].startswith("folder cycle catalogue -> outfit_code -> codec -> catalogue"), three[0])

    def test_a_listed_cycle_passes_while_it_lasts(self):
        cycle = {**CLEAN, "codec/save.cpp": '#include "outfit_code/code.cpp"\n'}
        self.assertEqual(run(cycle, [("outfit_code", "codec")]), [])
        self.assertEqual(run(CLEAN, [("outfit_code", "codec")]),
                         ["the folder cycle codec -> outfit_code -> codec is gone: remove it from CYCLES_BEING_BROKEN_UP"])
        other = run({**cycle, "catalogue/table.h": '#include "localisation/text.h"\n',
                     "localisation/text.h": '#include "catalogue/table.h"\n'}, [("outfit_code", "codec")])
        self.assertEqual(len(other), 1, other)
        self.assertIn("folder cycle catalogue -> localisation -> catalogue", other[0])


if __name__ == "__main__":
    unittest.main()
