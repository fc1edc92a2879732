#!/usr/bin/env python3
"""End-to-end runs of the level pages, the bookmarks, the daily-challenge calendar, the score graph
and "Why?" through `zelvar --headless --script`, reached from the home screen as a player reaches
them. Levels, challenges and moves come from the shipped catalogue, button positions from the
screens' authored layouts. Each scenario is one or more starts of the game on one data folder, at
the dates it names; screenshots of the key moments stay in the artefacts folder.

A run passes when the game exits 0 (a failed step exits 1 naming it) and the checks of the data
folder after it hold. A run may end on a `listing`: a step that no text on the screen passes, so the
game exits naming every text a player sees; the runner reads those, and the run passes only when
the listing is the step that ended it.

  levels_e2e.py --zelvar BIN --assets DIR --out DIR [--stats] SCENARIO
"""

import argparse
import datetime
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

import catalogue  # noqa: E402
import store_file  # noqa: E402
from catalogue import Position  # noqa: E402
from puzzle_e2e import Script, level_option, plain  # noqa: E402
from screens.screens_e2e import go  # noqa: E402
from stockfish import Stockfish, uci_of  # noqa: E402

# Waits in game time: a screen slides in within 0.3 s, a page settles within 0.3 s after a swipe or
# a jump, a defender's reply slides in within a second, a solved puzzle moves on 1 s after the mate
# through a fade of 0.8 s, "Why?" searches for at most the engine's second.
SCREEN = 0.6
PAGE = 0.8
REPLY = 1.0
NEXT_LEVEL = 2.2
WHY = 2.5
WIDTH = 540
LISTING = "the texts on the screen now"
PAGE_SIZE = 20


class Run:
    """One start of the game: its script, the date of the device clock, the start options and
    checks of the data folder after it (each returns a message when it fails, else None)."""

    def __init__(self, script, date="2026-03-01T10:00", options=(), checks=(), listing_check=None):
        self.script, self.date, self.options = script, date, list(options)
        self.checks, self.listing_check = list(checks), listing_check


def swipe(script, forward):
    """A fling across the page strip. `drag` takes squares: off the game screen a square is only a
    point on the screen, and h5 to a5 crosses the strip's middle from right to left in three frames."""
    script.step("drag h5 a5" if forward else "drag a5 h5")
    script.step("wait %g" % PAGE)


def field_centre(assets):
    """The centre of the level pages' page-number field: "page [field] [Go] /N", centred on the
    jump row."""
    with open(os.path.join(assets, "ui", "level_select.json")) as source:
        layout = json.load(source)["layout"]
    side = 64
    width = side + layout["fieldWidth"] + layout["goWidth"] + side + 3 * layout["rowGap"]
    left = (WIDTH - width) / 2 + side + layout["rowGap"]
    return left + layout["fieldWidth"] / 2, layout["jumpCentre"]


def type_page(script, assets, keys):
    """Types into the page field, then Return. The field keeps what was typed before: four
    backspaces clear it first."""
    script.step("tap %g %g" % field_centre(assets))
    script.step("wait 0.1")
    for key in ["backspace"] * 4 + list(keys):
        script.step("key %s" % key)
    script.step("key return")
    script.step("wait %g" % PAGE)


def page_shows(script, page, count=PAGE_SIZE, prefix="Levels "):
    """The caption names the page's range and each button, named by its index, reads its number."""
    first = page * PAGE_SIZE
    script.step("expect-text %s%d–%d" % (prefix, first + 1, first + count))
    for index in range(first, first + count):
        script.step("expect-text-in %d %d" % (index, index + 1))


def back(script, screen):
    script.step("key escape")
    script.step("wait %g" % SCREEN)
    script.step("expect-screen %s" % screen)


def listing(script, what="texts", under=None):
    """Ends the run with the list of the texts a player sees (under one object when named), or of
    the buttons they could press."""
    if what == "buttons":
        script.step("press %s" % LISTING)
    else:
        script.step("expect-text-in %s %s" % (under, LISTING) if under else "expect-text %s" % LISTING)


def open_levels(data, group, count):
    """A player who has opened `count` levels of the group: the progress saved by a first start (see
    `saved_fresh_progress`) with that group's open count raised."""
    path, key = store_file.save_file(data, "SAVE_FILE_KEY"), "MATE_DATA_KEY "
    entries = store_file.read(path)
    kind, text = entries[key]
    records = text.split("</MateSaveDate>")
    records[group] = re.sub(r"<activeLevels>\d+</activeLevels>", "<activeLevels>%d</activeLevels>" % count,
                            records[group])
    entries[key] = (kind, "</MateSaveDate>".join(records))
    store_file.write(path, entries)


def saved_fresh_progress(script):
    """A first start writes no progress until it changes: a bookmark set and taken off again on
    Mate 1's first level saves the fresh records, each press at once."""
    go(script, "level_select", "Puzzles", "Mate 1")
    go(script, "game", "1")
    for _ in range(2):
        script.step("press Bookmark")
        script.step("wait 0.3")


def scenario_level_pages(assets, oracle):
    """Mate 4 (543 levels: 28 pages, 3 on the last): swipes forward and back, a jump by typing "3",
    swipes after the jump, "abc" and "99999" ignored, the last page by typing 28."""
    count = len(catalogue.levels(assets, 3))
    pages, last = -(-count // PAGE_SIZE), count % PAGE_SIZE or PAGE_SIZE
    script = Script("level_pages", OUT)
    go(script, "level_select", "Puzzles", "Mate 4")
    script.step("expect-text /%d" % pages)
    page_shows(script, 0)
    script.screenshot("page_1")
    for page, forward in ((1, True), (2, True), (1, False), (0, False)):
        swipe(script, forward)
        page_shows(script, page)
    type_page(script, assets, "3")
    page_shows(script, 2)
    script.screenshot("typed_3")
    # The pages beside a jump's page hold their own levels.
    swipe(script, True)
    page_shows(script, 3)
    swipe(script, False)
    swipe(script, False)
    page_shows(script, 1)
    type_page(script, assets, "3")
    type_page(script, assets, "abc")
    page_shows(script, 2)
    script.screenshot("typed_abc")
    # The field takes four digits: 9999 is past the last page.
    type_page(script, assets, "99999")
    page_shows(script, 2)
    type_page(script, assets, str(pages))
    page_shows(script, pages - 1, last)
    script.screenshot("last_page")
    listing(script)

    def last_page_only(texts):
        on_page = range((pages - 1) * PAGE_SIZE + 1, pages * PAGE_SIZE + 1)
        shown = [n for n in on_page if str(n) in texts]
        expected = list(on_page)[:last]
        return None if shown == expected else "the last page shows the levels %s, not %s" % (shown, expected)

    return [Run(script, listing_check=last_page_only)]


def scenario_bookmark_and_back(assets, oracle):
    """With 60 levels of Mate 1 open: page 3 by typing, level 45 bookmarked in the game, back to
    page 3 with its tick; the bookmark strip lists it; un-bookmarked there, the strip is empty."""
    level = 44
    setup = Script("bookmark_setup", OUT)
    saved_fresh_progress(setup)
    script = Script("bookmark_and_back", OUT)
    go(script, "level_select", "Puzzles", "Mate 1")
    type_page(script, assets, "3")
    go(script, "game", str(level + 1))
    script.expect_position(Position(catalogue.levels(assets, 0)[level].fen))
    script.step("press Bookmark")
    script.step("wait 0.3")
    script.screenshot("bookmarked_in_game")
    back(script, "level_select")
    page_shows(script, 2)
    script.screenshot("back_on_page_3")
    back(script, "mate_select")
    # The first "Bookmarks" button is Mate 1's.
    go(script, "level_select", "Bookmarks")
    script.step("expect-text Bookmarks")
    script.step("expect-text-in %d %d" % (level, level + 1))
    script.screenshot("bookmark_strip")
    go(script, "game", str(level + 1))
    script.step("press Bookmark")
    script.step("wait 0.3")
    back(script, "level_select")
    back(script, "mate_select")
    go(script, "level_select", "Bookmarks")
    script.step("expect-text No bookmarks yet")
    script.screenshot("no_bookmarks")

    def bookmarks_empty(data):
        text = store_file.value(store_file.save_file(data, "SAVE_FILE_KEY"), "MATE_DATA_KEY ")
        first_group = text.split("</MateSaveDate>")[0]
        return None if "<bookmarkedList />" in first_group else "Mate 1 still holds bookmarks"

    return [Run(setup, checks=[lambda data: open_levels(data, 0, 60)]), Run(script, checks=[bookmarks_empty])]


def scenario_calendar_days(assets, oracle):
    """Starts on 1, 2, 2 and 5 March: one more challenge opens on each new day (one, not three,
    after a gap), challenge 1 solved on the first day keeps its tick."""
    record = catalogue.challenges(assets)[0][1]
    runs = []
    for number, (date, today) in enumerate((("2026-03-01T10:00", 1), ("2026-03-02T09:00", 2),
                                            ("2026-03-02T21:00", 2), ("2026-03-05T08:00", 3)), 1):
        script = Script("calendar_day_%d" % number, OUT)
        go(script, "daily_challenge", "Calendar")
        script.step("expect-text Today: challenge %d" % today)
        for challenge in range(1, today + 1):
            script.step("expect-text-in %d %d" % (challenge - 1, challenge))
        if number == 1:
            go(script, "game", "1")
            script.expect_position(Position(record.fen))
            script.move(record.solver[0])
            script.step("wait %g" % REPLY)
            back(script, "daily_challenge")
        script.screenshot("calendar")
        listing(script, "buttons")

        def open_challenges(buttons, today=today):
            shown = [n for n in range(1, PAGE_SIZE + 1) if str(n) in buttons]
            expected = list(range(1, today + 1))
            return None if shown == expected else "the challenges %s take input, not %s" % (shown, expected)

        def solved_kept(data, today=today):
            daily = store_file.value(store_file.save_file(data, "Daily Challenge Key"), "Daily Data Key")
            unlocked = re.search(r"<completedLevels>(\d+)</completedLevels>", daily).group(1)
            solved = re.findall(r"<int>(\d+)</int>", daily)
            if unlocked != str(today) or solved != ["0"]:
                return "the daily data holds %s open and %s solved, not %d and [0]" % (unlocked, solved, today)
            return None

        runs.append(Run(script, date=date, checks=[solved_kept], listing_check=open_challenges))
    return runs


def solve_stored(script, record, hints=()):
    """Plays the record's stored line, each solver move after a hint when its index is in `hints`."""
    for i, move in enumerate(record.solver):
        if i in hints:
            script.step("press Hint")
            script.step("wait 0.3")
        script.move(move)
        if i < len(record.replies):
            script.step("wait %g" % REPLY)


def scenario_score_graph(assets, oracle):
    """Three scored puzzles of Mate 2 in a row from the level page: solved (3), solved with a hint
    on the first move (-1 + 1 = 0), solved (3): the history is 0, 3, 0, 3 from its authored first
    score 0, and the graph charts the three played, a rise, a fall and a rise."""
    group = catalogue.levels(assets, 1)
    if not all(plain(r) for r in group[:3]):
        raise SystemExit("the first three mates in 2 must be played with ordinary moves")
    script = Script("score_graph", OUT)
    go(script, "level_select", "Puzzles", "Mate 2")
    go(script, "game", "1")
    for record, hints in zip(group[:3], ((), (0,), ())):
        script.expect_position(Position(record.fen))
        solve_stored(script, record, hints)
        # The graph slides in with the win, before the fade to the next level.
        script.step("wait 0.5")
        if record is group[2]:
            script.screenshot("after_three")
        script.step("press next")
        script.step("wait %g" % NEXT_LEVEL)
    listing(script, under="Graph")

    def charted(texts):
        return None if texts == ["3", "0", "3"] else "the graph labels are %s, not 3 0 3" % texts

    return [Run(script, listing_check=charted)]


def answers_all(oracle, record):
    """The answers to the record's key, when its stored mate mates after each of them (so every
    answer is a main defence and one script meets them all), else None."""
    key, mate = uci_of(record.solver[0]), uci_of(record.solver[1])
    answers = oracle.legal_moves(record.fen, [key])
    for answer in answers:
        line = [key, answer, mate]
        if mate not in oracle.legal_moves(record.fen, [key, answer]) or oracle.legal_moves(record.fen, line) \
                or not oracle.in_check(record.fen, line):
            return None
    return answers


def scenario_mastery_mark(assets, oracle):
    """A mate in 2 with two to four answers to its key, which its stored mate mates each: won from
    its level page, then played again from there until the defender has used every answer; the page
    shows the level's mastery mark and the group card counts one mastered level."""
    record, answers = None, None
    for candidate in catalogue.levels(assets, 1)[:60]:
        answers = answers_all(oracle, candidate) if plain(candidate) else None
        if answers and 2 <= len(answers) <= 4:
            record = candidate
            break
    if record is None:
        raise SystemExit("no early mate in 2 whose stored mate answers every defence")
    setup = Script("mastery_setup", OUT)
    saved_fresh_progress(setup)
    script = Script("mastery_mark", OUT)
    go(script, "level_select", "Puzzles", "Mate 2")
    for attempt in range(len(answers)):
        go(script, "game", str(record.level + 1))
        script.expect_position(Position(record.fen))
        script.move(record.solver[0])
        script.step("wait %g" % REPLY)
        if attempt == 1:
            script.screenshot("second_defence")
        script.move(record.solver[1])
        script.step("wait %g" % NEXT_LEVEL)
        back(script, "level_select")
    script.screenshot("mastered_level")
    back(script, "mate_select")
    script.step("expect-text 1 mastered")
    script.screenshot("group_card")

    def mastered(data):
        text = store_file.value(store_file.save_file(data, "SAVE_FILE_KEY"), "MATE_DATA_KEY ")
        level = text.split("</MateSaveDate>")[1].split("</LevelSaveData>")[record.level]
        met = len(re.findall(r"<int>", level.split("<defencesMet")[1].split("</defencesMet>")[0]))
        if met != len(answers):
            return "%d defences met, not the %d answers to %s" % (met, len(answers), uci_of(record.solver[0]))
        return None if "<mastered>true</mastered>" in level else "level %d is not mastered" % (record.level + 1)

    return [Run(setup, checks=[lambda data: open_levels(data, 1, record.level + 1)]), Run(script, checks=[mastered])]


def after(oracle, fen, moves):
    """The attacker's legal moves after `moves`, and whether any of them mates."""
    replies = oracle.legal_moves(fen, moves)
    return any(not oracle.legal_moves(fen, moves + [m]) and oracle.in_check(fen, moves + [m]) for m in replies)


def reply_of(oracle, fen, wrong, san):
    """The defender's legal reply that `san` names after the wrong move, or None."""
    position = Position(fen).play(wrong)
    text = san.rstrip("+#")
    if text.startswith("O-O"):
        rank = "8" if position.white_to_move is False else "1"
        target = ("c" if text == "O-O-O" else "g") + rank
        candidates = [m for m in oracle.legal_moves(fen, [uci_of(wrong)]) if m[:2] == "e" + rank and m[2:4] == target]
        return candidates[0] if len(candidates) == 1 else None
    piece = text[0] if text[0] in "KQRBN" else "P"
    body = text.split("=")[0]
    target, hint = body[-2:], body[1 if piece != "P" else 0:-2].replace("x", "")
    promotion = text.split("=")[1].lower() if "=" in text else ""
    candidates = []
    for move in oracle.legal_moves(fen, [uci_of(wrong)]):
        moved = position.squares.get(catalogue.square_index(move[:2]), "")
        if move[2:4] == target and moved.upper() == piece and move[4:] == promotion and all(c in move[:2] for c in hint):
            candidates.append(move)
    return candidates[0] if len(candidates) == 1 else None


def scenario_why_wrong_move(assets, oracle):
    """A wrong first move in a mate in 2 that some reply defends; "Why?" names the defender's reply,
    which Stockfish finds legal and after which White has no mate in 1."""
    for record in catalogue.levels(assets, 1)[:20]:
        if not (record.white_to_move and plain(record)):
            continue
        stored = uci_of(record.solver[0])
        position = Position(record.fen)
        for move in oracle.legal_moves(record.fen):
            start, target = catalogue.square_index(move[:2]), catalogue.square_index(move[2:4])
            castles = position.squares[start] in "Kk" and abs(target - start) == 2
            if move == stored or len(move) != 4 or castles or oracle.mates(record.fen, move):
                continue
            defended = any(not after(oracle, record.fen, [move, reply]) for reply in oracle.legal_moves(record.fen, [move]))
            if defended:
                wrong = (start, target, 0)
                break
        else:
            continue
        break
    script = Script("why_wrong_move", OUT)
    script.move(wrong)
    script.step("wait %g" % REPLY)
    script.step("expect-text Why?")
    script.step("press Why?")
    script.step("wait %g" % WHY)
    script.step("expect-text is left")
    script.screenshot("explained")
    listing(script)

    def defended(texts):
        said = next((t for t in texts if t.startswith("After ")), None)
        if said is None:
            return "no explanation among %s" % texts
        found = re.match(r"After (\S+), (\S+): no mate in 1 is left", said)
        reply = found and reply_of(oracle, record.fen, wrong, found.group(2))
        if not reply:
            return "\"%s\" names no legal reply to %s" % (said, uci_of(wrong))
        if after(oracle, record.fen, [uci_of(wrong), reply]):
            return "after %s %s White still mates in 1" % (uci_of(wrong), reply)
        print("explained: \"%s\" (%s %s), no mate in 1 after it" % (said, uci_of(wrong), reply))
        return None

    return [Run(script, options=level_option(record), listing_check=defended)]


REMINDERS = [  # title, text, callback data, days after going to the background
    ("Zelvar", "New Mate Is Waiting For You, come Back And Play Again", "notify", 1),
    ("Zelvar", "Come back and solve some puzzles", "notify", 3),
    ("Zelvar", "It's been a week since you played chess. Come Back And Play more Levels", "notify", 7),
    ("Dozid Avori Dazurivud", "New Challenge Is Unlocked", "notify", 1),
]


def scenario_reminders_on_minimise(assets, oracle):
    """Minimised on the home screen with hints in hand, on the first day: the three reminders and
    the challenge reminder, in that order, wait in the notification store, due by the run's clock;
    restored, they stay."""
    script = Script("reminders_on_minimise", OUT)
    script.step("expect-screen main")
    script.step("minimise")
    script.step("frames 2")
    script.step("restore")
    script.step("frames 2")

    def scheduled(data):
        path = os.path.join(data, "notifications.store")
        if not os.path.exists(path):
            return "nothing was scheduled: the data folder has no notification store"
        pending = store_file.value(path, "pending")
        found = re.findall(r"<title>(.*?)</title>\s*<text>(.*?)</text>\s*<callbackData>(.*?)</callbackData>\s*"
                           r"<due>(.*?)</due>", pending)
        dues = [datetime.datetime.fromisoformat(due) for *_, due in found]
        if not dues:
            return "the notification store holds no pending reminder"
        # Planned by the run's device clock (--date), not by the machine's.
        start = datetime.datetime.fromisoformat(Run(script).date)
        if not start < dues[0].replace(tzinfo=None) <= start + datetime.timedelta(days=2):
            return "the first reminder is due %s, not in the day after %s" % (dues[0], start)
        # One moment of scheduling, so the offsets between them are the table's.
        seen = [(title, text.replace("&apos;", "'"), callback, (due - dues[0]).days + 1)
                for (title, text, callback, _), due in zip(found, dues)]
        return None if seen == REMINDERS else "the notification store holds %s" % seen

    return [Run(script, checks=[scheduled])]


def scenario_daily_button_and_more(assets, oracle):
    """The home screen's daily button plays today's challenge; pressed again once it is won, it
    says so, and "More" leads to the puzzles: a mate in 2 played from there is charted as a puzzle
    of its group (the graph reads the 3 of its own history 0, 3, not the challenge's 1), never as a
    challenge."""
    challenge = catalogue.challenges(assets)[0][1]
    level = catalogue.levels(assets, 1)[0]
    if not (plain(challenge) and plain(level)):
        raise SystemExit("the first challenge and the first mate in 2 must be played with ordinary moves")
    script = Script("daily_button_and_more", OUT)
    go(script, "game", "Daily challenge")
    script.expect_position(Position(challenge.fen))
    solve_stored(script, challenge)
    script.step("wait 1")
    back(script, "main")
    script.step("press Daily challenge")
    script.step("wait %g" % SCREEN)
    script.step("expect-text Played today")
    script.screenshot("played_today")
    go(script, "level_select", "More", "Mate 2")
    go(script, "game", "1")
    script.expect_position(Position(level.fen))
    solve_stored(script, level)
    script.step("wait 0.5")
    listing(script, under="Graph")

    def charted(texts):
        return None if texts == ["3"] else "the graph labels are %s, not the puzzle history's 3" % texts

    return [Run(script, listing_check=charted)]


SCENARIOS = {name[len("scenario_"):]: function for name, function in globals().items() if name.startswith("scenario_")}
OUT = None


def listed_texts(output):
    line = next((line for line in output.splitlines() if "script line" in line and LISTING in line), None)
    return None if line is None else re.findall(r'"([^"]*)"', re.split(r"the visible texts:|the buttons:", line, 1)[1])


def run_game(zelvar, data, script_file, run, stats):
    command = [zelvar, "--headless", "--data-dir", data, "--fixed-step", str(1 / 60), "--date", run.date,
               "--script", script_file] + run.options + (["--stats"] if stats else [])
    print(" ".join(command), flush=True)
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=150)
    lines = result.stdout.splitlines()
    if stats:
        print("\n".join(line for line in lines if line.startswith(("first frame:", "frame cpu:", "peak memory:"))))
    texts = listed_texts(result.stdout)
    if run.listing_check and texts is not None:
        failure = run.listing_check(texts)
        print(failure or "listed: %s" % " ".join('"%s"' % text for text in texts))
        return 1 if failure else 0
    failures = [line for line in lines if "script line" in line]
    print("\n".join(failures) if failures else "" if result.returncode == 0 else result.stdout[-2000:])
    return result.returncode if not run.listing_check else 1


def main():
    global OUT
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--zelvar", required=True)
    parser.add_argument("--assets", required=True)
    parser.add_argument("--out", required=True, help="folder for the scripts and screenshots")
    parser.add_argument("--stats", action="store_true", help="print the game's frame figures of each start")
    parser.add_argument("scenario", choices=sorted(SCENARIOS))
    args = parser.parse_args()

    OUT = os.path.abspath(args.out)
    os.makedirs(OUT, exist_ok=True)
    # The oracle stays open through the runs: the checks of a listing ask it too.
    oracle = Stockfish()
    data = tempfile.mkdtemp(prefix="zelvar-levels-")
    try:
        for number, run in enumerate(SCENARIOS[args.scenario](args.assets, oracle), 1):
            script_file = os.path.join(OUT, "%s_%d.script" % (args.scenario, number))
            text = run.script.text()
            if args.stats:
                text = "".join(line for line in text.splitlines(True) if not line.startswith("screenshot "))
            with open(script_file, "w") as out:
                out.write(text)
            code = run_game(args.zelvar, data, script_file, run, args.stats)
            if code != 0:
                return code
            for check in run.checks:
                failure = check(data)
                if failure:
                    print("after run %d: %s" % (number, failure))
                    return 1
        return 0
    finally:
        oracle.close()
        shutil.rmtree(data, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
