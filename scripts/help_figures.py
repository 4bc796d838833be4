#!/usr/bin/env python3
"""The figures the help pages give (how many deals can be won, how often the
most-points line wins, the mean best score), measured by the developer tools and
kept in help/figures.txt, one figure a line with the command that made it:

    NAME VALUE COMMAND...

A page marks each figure it gives as <!--figure:NAME-->TEXT<!--/figure-->, TEXT
written as the page's language writes numbers, or as <!--figure:NAME:plain-->TEXT<!--/figure-->
for the bare digits a command takes.

    help_figures.py measure BIN_DIR OUTPUT_DIR   runs the tools, writes help/figures.txt
    help_figures.py apply                        writes the figures into every page
    help_figures.py check [HELP_DIR]             every page's figures are the file's
    help_figures.py recheck BIN_DIR              the cheap figures measured again agree

measure keeps each tool's output in OUTPUT_DIR and reads an output found there
instead of running its command again, so that a long measurement broken off goes
on where it stopped; an empty folder measures everything afresh.
"""
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
HELP = os.path.join(ROOT, "help")
FIGURES = os.path.join(HELP, "figures.txt")
LANGUAGES = {"": "en", "de": "de", "es": "es", "fr": "fr", "it": "it"}
MARK = re.compile(r"<!--figure:([a-z-]+)(:plain)?-->(.*?)<!--/figure-->", re.S)

# How each language groups the digits of a number and writes a share.
GROUPING = {"en": ",", "de": ".", "es": ".", "fr": "\u00a0", "it": "."}
PERCENT = {"en": "{}%", "de": "{}\u00a0%", "es": "{}&#160;%", "fr": "{}\u00a0%", "it": "{}%"}


def count(output, label):
    found = re.search(rf"^{re.escape(label)}: (\d+)", output, re.M)
    if not found:
        raise SystemExit(f"help_figures: no '{label}:' in the tool's output")
    return int(found.group(1))


def percent(part, whole):
    return (200 * part + whole) // (2 * whole)


def deal_odds_figures(prefix):
    def figures(output):
        deals = count(output, "deals")
        won = count(output, "can be won")
        most_points = count(output, "won on the most-points line")
        return [(f"{prefix}-deals", deals), (f"{prefix}-won", won),
                (f"{prefix}-won-percent", percent(won, deals)),
                (f"{prefix}-most-points-wins", most_points),
                (f"{prefix}-most-points-percent", percent(most_points, deals))]
    return figures


def solve_figures(output):
    lines = re.findall(r"^deal \d+ best (\d+) proven (?:yes|no) won (yes|no) ", output, re.M)
    return [("solve-deals", len(lines)),
            ("solve-won", sum(won == "yes" for _, won in lines)),
            ("solve-mean-best", count(output, "mean best"))]


# Each measurement: the file its output is kept in, the command, and what it gives.
# The long ones are for the pages; the check runs again in the tests.
MEASUREMENTS = [
    ("deal-odds.txt", ["zandrel-deal-odds", "--first", "1", "--deals", "10000"],
     deal_odds_figures("odds")),
    ("solve.txt", ["zandrel-solve", "--first", "1", "--deals", "200"], solve_figures),
    ("deal-odds-check.txt",
     ["zandrel-deal-odds", "--first", "1", "--deals", "20", "--positions", "20000"],
     deal_odds_figures("check")),
]
RECHECKED = {"check-deals", "check-most-points-wins"}


def run_tool(bin_dir, command):
    # Only the project's own tools run, from the build's folder, without a shell.
    program = os.path.join(bin_dir, command[0])
    if command[0] not in {"zandrel-deal-odds", "zandrel-solve"} or not os.access(program, os.X_OK):
        raise SystemExit(f"help_figures: {program} is not one of the built tools")
    return subprocess.run([program] + command[1:], check=True, capture_output=True,
                          text=True).stdout


def measure(bin_dir, output_dir):
    os.makedirs(output_dir, exist_ok=True)
    lines = ["# The figures the help pages give, as the tools measured them: NAME VALUE COMMAND.",
             "# Written by scripts/help-figures.sh; the pages take them with it too."]
    for file_name, command, figures in MEASUREMENTS:
        kept = os.path.join(output_dir, file_name)
        if os.path.exists(kept):
            with open(kept, encoding="utf-8") as saved:
                output = saved.read()
        else:
            print(f"running {' '.join(command)}", file=sys.stderr)
            output = run_tool(bin_dir, command)
            with open(kept, "w", encoding="utf-8") as out:
                out.write(output)
        lines += [f"{name} {value} {' '.join(command)}" for name, value in figures(output)]
    with open(FIGURES, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


def read_figures(help_dir=HELP):
    figures = {}
    with open(os.path.join(help_dir, "figures.txt"), encoding="utf-8") as lines:
        for line in lines:
            if line.strip() and not line.startswith("#"):
                name, value, *command = line.split()
                figures[name] = (int(value), command)
    return figures


def written(name, value, language, plain=False):
    if plain:
        return str(value)
    grouped = f"{value:,}".replace(",", GROUPING[language])
    return PERCENT[language].format(grouped) if name.endswith("-percent") else grouped


def pages(help_dir=HELP):
    for folder, language in LANGUAGES.items():
        directory = os.path.join(help_dir, folder)
        for name in sorted(os.listdir(directory)):
            if name.endswith(".html"):
                yield os.path.join(directory, name), language


def apply():
    figures = read_figures()
    for path, language in pages():
        with open(path, encoding="utf-8") as page:
            text = page.read()

        def figure(found):
            name, plain = found.group(1), found.group(2) or ""
            if name not in figures:
                raise SystemExit(f"help_figures: {path} gives {name}, which figures.txt lacks")
            text = written(name, figures[name][0], language, bool(plain))
            return f"<!--figure:{name}{plain}-->{text}<!--/figure-->"
        changed = MARK.sub(figure, text)
        if changed != text:
            with open(path, "w", encoding="utf-8") as page:
                page.write(changed)


def check(help_dir):
    """Every marked figure is the file's, as its language writes it, and every page
    gives the same figures as its English page."""
    figures = read_figures(help_dir)
    wrong = []
    given = {}
    for path, language in pages(help_dir):
        with open(path, encoding="utf-8") as page:
            marks = MARK.findall(page.read())
        given[(os.path.basename(path), language)] = sorted({name for name, _, _ in marks})
        for name, plain, text in marks:
            if name not in figures:
                wrong.append(f"{path}: {name} is not in figures.txt")
                continue
            expected = written(name, figures[name][0], language, bool(plain))
            if text != expected:
                wrong.append(f"{path}: {name} reads {text!r}, figures.txt has {expected!r}")
    for (page, language), names in given.items():
        if language != "en" and names != given.get((page, "en")):
            wrong.append(f"{language}/{page} gives {names}, the English page "
                         f"{given.get((page, 'en'))}")
    return wrong


def recheck(bin_dir):
    """The cheap figures measured again by the command figures.txt names for them,
    which must be one of the measurements above."""
    figures = read_figures()
    wrong = []
    for _, command, measured in MEASUREMENTS:
        if not any(figures[name][1] == command for name in RECHECKED if name in figures):
            continue
        for name, value in measured(run_tool(bin_dir, command)):
            if name in RECHECKED and figures[name][0] != value:
                wrong.append(f"{name}: figures.txt has {figures[name][0]}, "
                             f"{' '.join(command)} now gives {value}")
    known = [command for _, command, _ in MEASUREMENTS]
    for name in sorted(RECHECKED):
        if name not in figures or figures[name][1] not in known:
            wrong.append(f"figures.txt gives {name} by no measurement of this script")
    return wrong


def report(wrong):
    for line in wrong:
        print(line)
    return 1 if wrong else 0


def main(arguments):
    if arguments[:1] == ["measure"] and len(arguments) == 3:
        measure(arguments[1], arguments[2])
    elif arguments == ["apply"]:
        apply()
    elif arguments[:1] == ["check"] and len(arguments) <= 2:
        return report(check(arguments[1] if len(arguments) == 2 else HELP))
    elif arguments[:1] == ["recheck"] and len(arguments) == 2:
        return report(recheck(arguments[1]))
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
