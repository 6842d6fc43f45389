#!/usr/bin/env python3
"""Scores Quorbel's drafts against the quality corpus in this folder.

Every case (texts/*.txt, emails/*.eml, screenshots/*.png, documents/*.pdf) is extracted by
the real program, `quorbel extract --offline --format json`, many files to one process, and
its draft is compared field by field with NAME.expected.json beside it. See README.md.
"""

import argparse
import dataclasses
import datetime
import json
import pathlib
import re
import subprocess
import sys

CORPUS = pathlib.Path(__file__).resolve().parent
REPOSITORY = CORPUS.parent.parent
DEFAULT_QUORBEL = REPOSITORY / "build" / "default" / "src" / "app" / "quorbel"

REFERENCE_NOW = "2026-03-09T09:00:00-04:00"
REFERENCE_ZONE = "America/New_York"

KINDS = {"texts": ".txt", "emails": ".eml", "screenshots": ".png", "documents": ".pdf"}
FIELDS = ["start", "end", "allDay", "title", "location", "url", "timeZone"]
FULLY_RIGHT = "fully right"
EXPECTED_KEYS = {"title", "start", "end", "allDay", "location", "url", "timeZone", "written"}
WRITTEN = ("before tuning", "after tuning")

# A title or place holding every word a person looks for is still wrong when it drags
# half the message along: past these lengths it is a paragraph, not a title or a place.
TITLE_MAX_WORDS = 12
LOCATION_MAX_WORDS = 20

# One process reads many files; a process that hangs is stopped after this long per file.
SECONDS_PER_FILE = 30


class CorpusError(Exception):
    pass


@dataclasses.dataclass
class Case:
    kind: str
    path: pathlib.Path
    expected: dict

    @property
    def name(self):
        return f"{self.kind}/{self.path.name}"

    @property
    def reference_zone(self):
        return self.expected.get("referenceZone", REFERENCE_ZONE)


def load_expectation(path):
    try:
        expected = json.loads(path.read_text(encoding="utf-8"))
    except (OSError, ValueError) as error:
        raise CorpusError(f"{path}: {error}")
    if not isinstance(expected, dict):
        raise CorpusError(f"{path}: not a JSON object")
    missing = EXPECTED_KEYS - expected.keys()
    if missing:
        raise CorpusError(f"{path}: missing {', '.join(sorted(missing))}")
    if expected["written"] not in WRITTEN:
        raise CorpusError(f"{path}: \"written\" is neither of {WRITTEN}")
    for key in ("title", "location"):
        alternatives = expected[key]
        if alternatives is None and key == "location":
            continue
        if not isinstance(alternatives, list) or not alternatives or not all(words(a) for a in alternatives):
            raise CorpusError(f"{path}: \"{key}\" must be a list of non-empty alternatives")
    for key in ("start", "end"):
        if expected[key] is not None and instant(expected[key]) is None:
            raise CorpusError(f"{path}: \"{key}\" is not an instant with an offset")
    return expected


def load_cases(corpus):
    cases = []
    for kind, extension in KINDS.items():
        for path in sorted((corpus / kind).glob(f"*{extension}")):
            expectation = path.with_name(path.name[: -len(extension)] + ".expected.json")
            if not expectation.exists():
                raise CorpusError(f"{path}: no {expectation.name} beside it")
            cases.append(Case(kind, path, load_expectation(expectation)))
    return cases


def extract(quorbel, paths, zone):
    """Runs quorbel on the files, returning {path: draft or the reason there is none}.

    A process that crashes or hangs is blamed on the first file it gave no answer for
    (answers come in order); the files after it are read again by a new process.
    """
    results = {}
    remaining = [str(path) for path in paths]
    while remaining:
        command = [str(quorbel), "extract", "--offline", "--format", "json",
                   "--now", REFERENCE_NOW, "--time-zone", zone, *remaining]
        try:
            process = subprocess.run(command, capture_output=True,
                                     timeout=SECONDS_PER_FILE * len(remaining))
            stdout, stderr = process.stdout, process.stderr
            stopped = f"quorbel stopped by signal {-process.returncode}" if process.returncode < 0 else None
        except subprocess.TimeoutExpired as timeout:
            stdout, stderr = timeout.stdout or b"", timeout.stderr or b""
            stopped = f"quorbel gave no answer within {timeout.timeout:.0f} s"
        except OSError as error:
            raise CorpusError(f"cannot run {quorbel}: {error}")
        for line in stdout.decode("utf-8", "replace").splitlines():
            try:
                draft = json.loads(line)
            except ValueError:
                continue
            if isinstance(draft, dict) and draft.get("file") in remaining:
                results[draft["file"]] = draft
        unanswered = [path for path in remaining if path not in results]
        if not stopped:
            errors = stderr.decode("utf-8", "replace").splitlines()
            for path in unanswered:
                said = [line for line in errors if path in line]
                results[path] = said[0] if said else "quorbel gave no result"
            break
        if unanswered:
            results[unanswered[0]] = stopped
        remaining = unanswered[1:]
    return {pathlib.Path(path): result for path, result in results.items()}


def words(text):
    return re.findall(r"\w+", text.casefold())


def acceptable(alternatives, actual, max_words):
    """Every word of one alternative appears as a word of the actual text, which is not too long."""
    if not isinstance(actual, str):
        return False
    actual_words = words(actual)
    if not actual_words or len(actual_words) > max_words:
        return False
    return any(set(words(alternative)) <= set(actual_words) for alternative in alternatives)


def instant(text):
    if not isinstance(text, str):
        return None
    try:
        value = datetime.datetime.fromisoformat(text)
    except ValueError:
        return None
    return value if value.tzinfo is not None else None


def same_instant(expected, actual):
    if expected is None:
        return actual is None
    return instant(actual) is not None and instant(actual) == instant(expected)


def field_right(field, expected, draft):
    actual = draft.get(field)
    wanted = expected[field]
    if field in ("start", "end"):
        return same_instant(wanted, actual)
    if field == "title":
        return acceptable(wanted, actual, TITLE_MAX_WORDS)
    if field == "location":
        if wanted is None:
            return actual is None or (isinstance(actual, str) and not actual.strip())
        return acceptable(wanted, actual, LOCATION_MAX_WORDS)
    return actual == wanted and type(actual) is type(wanted)


@dataclasses.dataclass
class Score:
    case: Case
    wrong: list  # the fields that are wrong, every field for a missing draft
    draft: dict | None
    failure: str | None


def score(case, result):
    if not isinstance(result, dict):
        return Score(case, list(FIELDS), None, result)
    wrong = [field for field in FIELDS if not field_right(field, case.expected, result)]
    return Score(case, wrong, result, None)


def tally(scores):
    """{kind or "all": {field or "fully right": (right, total)}}"""
    table = {}
    for kind in [*KINDS, "all"]:
        chosen = [s for s in scores if kind in ("all", s.case.kind)]
        row = {field: (sum(field not in s.wrong for s in chosen), len(chosen)) for field in FIELDS}
        row[FULLY_RIGHT] = (sum(not s.wrong for s in chosen), len(chosen))
        table[kind] = row
    return table


def print_table(title, table):
    columns = [*KINDS, "all"]
    print(f"{title} ({table['all'][FULLY_RIGHT][1]} cases)")
    print(f"{'':<12}" + "".join(f"{column:>17}" for column in columns))
    for field in [*FIELDS, FULLY_RIGHT]:
        cells = []
        for column in columns:
            right, total = table[column][field]
            cells.append(f"{right}/{total} {100 * right / total:5.1f}%" if total else "-")
        print(f"{field:<12}" + "".join(f"{cell:>17}" for cell in cells))
    print()


def show(value):
    return json.dumps(value, ensure_ascii=False)


def print_wrong(scores):
    for s in scores:
        if s.failure:
            print(f"{s.case.name}: no draft: {s.failure}")
            continue
        for field in s.wrong:
            print(f"{s.case.name}: {field}: expected {show(s.case.expected[field])}, got {show(s.draft.get(field))}")
    print()


GROUPS = {"whole corpus": lambda s: True,
          "written after tuning": lambda s: s.case.expected["written"] == "after tuning"}


def below_floor(tables, floor):
    """The figures of the floor file that the measured counts fall short of."""
    shortfalls = []
    for group, kinds in floor.items():
        for kind, fields in kinds.items():
            for field, least in fields.items():
                try:
                    right = tables[group][kind][field][0]
                except KeyError:
                    shortfalls.append(f"{group}, {kind}, {field}: not measured")
                    continue
                if right < least:
                    shortfalls.append(f"{group}, {kind}, {field}: {right} right, the floor is {least}")
    return shortfalls


def main(arguments):
    parser = argparse.ArgumentParser(description="Scores quorbel's drafts on the quality corpus.")
    parser.add_argument("--quorbel", type=pathlib.Path, default=DEFAULT_QUORBEL, help="the built program")
    parser.add_argument("--corpus", type=pathlib.Path, default=CORPUS, help="the corpus folder")
    parser.add_argument("--verbose", action="store_true", help="list each wrong field")
    parser.add_argument("--check", type=pathlib.Path, metavar="FLOOR",
                        help="fail when a count of right answers falls below this floor file")
    options = parser.parse_args(arguments)
    try:
        cases = load_cases(options.corpus)
        if not options.quorbel.is_file():
            raise CorpusError(f"{options.quorbel} does not exist: build it first")
        results = {}
        for zone in sorted({case.reference_zone for case in cases}):
            paths = [case.path for case in cases if case.reference_zone == zone]
            results.update(extract(options.quorbel, paths, zone))
        floor = json.loads(options.check.read_text(encoding="utf-8")) if options.check else None
    except (CorpusError, OSError, ValueError) as error:
        print(f"score.py: {error}", file=sys.stderr)
        return 2
    scores = [score(case, results.get(case.path, "quorbel gave no result")) for case in cases]
    if options.verbose:
        print_wrong(scores)
    tables = {}
    for group, member in GROUPS.items():
        chosen = [s for s in scores if member(s)]
        tables[group] = tally(chosen)
        if chosen:
            print_table(group.capitalize(), tables[group])
    if floor is not None:
        shortfalls = below_floor(tables, floor)
        for shortfall in shortfalls:
            print(f"below the floor: {shortfall}")
        return 1 if shortfalls else 0
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
