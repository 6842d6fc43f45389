#!/usr/bin/env python3
"""Tests of the scorer's judgement and of its handling of a program that fails."""

import json
import pathlib
import stat
import sys
import tempfile
import textwrap
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import score  # noqa: E402

# Stands in for quorbel: answers each file in order, names "crash" and "hang" do what they say,
# "unreadable" gets an error line on standard error as quorbel prints it.
FAKE_QUORBEL = textwrap.dedent("""\
    #!/usr/bin/env python3
    import json, os, pathlib, signal, sys, time
    files = sys.argv[sys.argv.index("America/New_York") + 1:]
    status = 0
    for path in files:
        name = pathlib.Path(path).stem
        if name == "crash":
            sys.stdout.flush()
            os.kill(os.getpid(), signal.SIGSEGV)
        if name == "hang":
            sys.stdout.flush()
            time.sleep(60)
        if name == "unreadable":
            print(f"quorbel extract: cannot read {path}", file=sys.stderr)
            status = 2
            continue
        print(json.dumps({"file": path, "title": name}), flush=True)
    sys.exit(status)
    """)


class AcceptableTest(unittest.TestCase):
    def test_words_of_one_alternative(self):
        cases = [
            (["quarterly planning"], "Planning: Quarterly review", True),
            (["quarterly planning"], "Quarterly plan", False),
            (["roadmap", "q2 review"], "Q2 Review", True),
            (["ada kitchen"], "Ada's Kitchen", True),
            (["café vita"], "CAFÉ VITA", True),
            (["lunch"], "Lunchtime", False),
            (["lunch"], "", False),
            (["lunch"], None, False),
            (["lunch"], "lunch " + "and more " * 6, False),
        ]
        for alternatives, actual, right in cases:
            with self.subTest(actual=actual):
                self.assertEqual(score.acceptable(alternatives, actual, score.TITLE_MAX_WORDS), right)

    def test_fields(self):
        expected = {"title": ["demo"], "start": "2026-03-12T14:00:00-04:00", "end": None, "allDay": False,
                    "location": None, "url": "https://example.com/a%3a", "timeZone": "America/New_York"}
        cases = [
            ("start", "2026-03-12T18:00:00+00:00", True),
            ("start", "2026-03-12T14:00:00", False),
            ("start", "2026-03-12T14:00:00-05:00", False),
            ("start", None, False),
            ("end", None, True),
            ("end", "2026-03-12T15:00:00-04:00", False),
            ("allDay", False, True),
            ("allDay", 0, False),
            ("location", None, True),
            ("location", "  ", True),
            ("location", "Google", False),
            ("url", "https://example.com/a%3a", True),
            ("url", "https://example.com/a%3A", False),
            ("timeZone", "America/New_York", True),
        ]
        for field, actual, right in cases:
            with self.subTest(field=field, actual=actual):
                self.assertEqual(score.field_right(field, expected, {field: actual}), right)


class ExtractTest(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(tempfile.mkdtemp())
        self.quorbel = self.folder / "quorbel"
        self.quorbel.write_text(FAKE_QUORBEL)
        self.quorbel.chmod(self.quorbel.stat().st_mode | stat.S_IXUSR)

    def tearDown(self):
        for path in self.folder.iterdir():
            path.unlink()
        self.folder.rmdir()

    def paths(self, *names):
        return [self.folder / f"{name}.txt" for name in names]

    def test_a_crash_costs_only_its_file(self):
        paths = self.paths("first", "crash", "second", "unreadable", "third")
        results = score.extract(self.quorbel, paths, "America/New_York")
        titles = {path.stem: result["title"] if isinstance(result, dict) else result for path, result in results.items()}
        self.assertEqual(titles["first"], "first")
        self.assertEqual(titles["second"], "second")
        self.assertEqual(titles["third"], "third")
        self.assertIn("signal", titles["crash"])
        self.assertIn("cannot read", titles["unreadable"])

    def test_a_hang_is_stopped(self):
        saved = score.SECONDS_PER_FILE
        # Long enough for the stand-in to start on a busy machine, far below its hang.
        score.SECONDS_PER_FILE = 4
        try:
            results = score.extract(self.quorbel, self.paths("first", "hang", "second"), "America/New_York")
        finally:
            score.SECONDS_PER_FILE = saved
        self.assertIn("no answer", results[self.folder / "hang.txt"])
        self.assertEqual(results[self.folder / "second.txt"]["title"], "second")

    def test_a_missing_draft_is_wrong_in_every_field(self):
        case = score.Case("texts", self.folder / "crash.txt", {})
        self.assertEqual(score.score(case, "quorbel stopped by signal 11").wrong, score.FIELDS)


class FloorTest(unittest.TestCase):
    def test_counts_below_the_floor_are_reported(self):
        tables = {"whole corpus": {"texts": {"start": (30, 40), "title": (10, 40)}}}
        self.assertEqual(score.below_floor(tables, {"whole corpus": {"texts": {"start": 30}}}), [])
        self.assertEqual(len(score.below_floor(tables, {"whole corpus": {"texts": {"start": 31, "title": 9}}})), 1)
        self.assertEqual(len(score.below_floor(tables, {"whole corpus": {"emails": {"url": 1}}})), 1)

    def test_corpus_errors(self):
        with tempfile.TemporaryDirectory() as folder:
            texts = pathlib.Path(folder) / "texts"
            texts.mkdir()
            (texts / "t01-a.txt").write_text("Lunch tomorrow")
            with self.assertRaisesRegex(score.CorpusError, "no t01-a.expected.json"):
                score.load_cases(pathlib.Path(folder))
            expected = {"title": ["lunch"], "start": "tomorrow", "end": None, "allDay": False, "location": None,
                        "url": None, "timeZone": "America/New_York", "written": "before tuning"}
            (texts / "t01-a.expected.json").write_text(json.dumps(expected))
            with self.assertRaisesRegex(score.CorpusError, "not an instant"):
                score.load_cases(pathlib.Path(folder))


if __name__ == "__main__":
    unittest.main()
