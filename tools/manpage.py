#!/usr/bin/env python3
"""Writes the manual page tkz(1) from the help pages of the tkz command itself.

usage: tools/manpage.py --tkz BUILD/bin/tkz --data-from SOURCE/data --data-to PREFIX/share/tkz
                        [--doc PREFIX/share/doc/tkz] --out tkz.1[.gz]

tkz runs with TKZ_DATA_DIR=--data-from, so its examples name that folder; the page names
--data-to instead, where the installation puts the shipped data. A name ending in .gz is
written compressed, without a time stamp (the same bytes on every run).
"""
import argparse
import gzip
import os
import re
import subprocess
import sys


def run_help(tkz, args, data_from):
    env = dict(os.environ, TKZ_DATA_DIR=data_from)
    out = subprocess.run([tkz, *args], env=env, check=True, capture_output=True, text=True)
    return out.stdout


def parse_page(text):
    """A help page: its usage block, its paragraphs, and its sections as lists of lines.

    Shape (cli/help.h): "usage:" lines (continuations indented), then paragraphs separated by
    blank lines, then sections: a heading "name:" at the left margin and indented lines."""
    lines = text.rstrip("\n").split("\n")
    page = {"head": [], "usage": [], "paragraphs": [], "sections": []}
    i = 0
    while i < len(lines) and not lines[i].startswith("usage:"):
        if lines[i]:
            page["head"].append(lines[i])
        i += 1
    # The usage forms: "usage: tkz ..." and "       tkz ...", each with continuations.
    while i < len(lines) and lines[i]:
        line = lines[i]
        if line.startswith("usage: "):
            page["usage"].append(line[len("usage: "):].strip())
        elif line.lstrip().startswith("tkz ") and len(line) - len(line.lstrip()) == 7:
            page["usage"].append(line.strip())
        else:
            page["usage"][-1] += " " + line.strip()
        i += 1
    paragraph = []
    section = None
    for line in lines[i:]:
        heading = re.fullmatch(r"([a-z][a-z ]*):", line)
        if heading:
            section = (heading.group(1), [])
            page["sections"].append(section)
        elif section is not None:
            if line:
                section[1].append(line)
        elif line:
            paragraph.append(line.strip())
        elif paragraph:
            page["paragraphs"].append(" ".join(paragraph))
            paragraph = []
    if paragraph:
        page["paragraphs"].append(" ".join(paragraph))
    return page


def table_rows(lines):
    """Rows of an indented two-column table: (term, text); continuation lines join the text."""
    rows = []
    for line in lines:
        if line.startswith("  ") and not line.startswith("   "):
            term, _, text = line.strip().partition("  ")
            rows.append([term, text.strip()])
        elif rows:
            rows[-1][1] = (rows[-1][1] + " " + line.strip()).strip()
    return rows


def esc(text):
    """Text for roff: backslashes and minus signs escaped, no control character at a line start."""
    text = text.replace("\\", "\\e").replace("-", "\\-")
    if text.startswith((".", "'")):
        text = "\\&" + text
    return text


def code(text):
    """`words` of the help as bold."""
    return re.sub(r"`([^`]*)`", r"\\fB\1\\fR", esc(text))


def usage_line(form):
    """A usage form: the command words bold, a bracketed group never broken across lines."""
    words = form.split(" ")
    subcommand = len(words) > 2 and words[1] != "COMMAND" and re.fullmatch(r"[a-z]+", words[2])
    count = 3 if subcommand else 2  # "tkz geometry write", "tkz rate"
    text = ""
    depth = 0
    for w in words[count:]:
        if text:
            text += "\\ " if depth > 0 else " "  # an unbreakable blank inside brackets
        text += esc(w)
        depth += w.count("[") - w.count("]")
    return "\\fB" + esc(" ".join(words[:count])) + "\\fR" + (" " + text if text else "")


def synopsis(forms):
    """The forms of a command, one hanging paragraph each, without space between them."""
    out = [".PD 0"]
    for form in forms:
        out += [".HP 4", usage_line(form)]
    return out + [".PD"]


def section_lines(page, name):
    for heading, lines in page["sections"]:
        if heading == name:
            return lines
    return []


def manual(tkz, data_from, data_to, doc):
    def helped(args):
        return run_help(tkz, args, data_from).replace(data_from, data_to)

    overview = parse_page(helped(["--help"]))
    version = run_help(tkz, ["--version"], data_from).split("\n")[0].split(" ")[-1]
    out = []
    out.append(f'.TH TKZ 1 "" "tkz {esc(version)}" "User Commands"')
    out += [".nh", ".ad l"]  # options and paths are not to be hyphenated or stretched
    out.append(".SH NAME")
    out.append(esc(" ".join(overview["head"])))
    out.append(".SH SYNOPSIS")
    out += synopsis(overview["usage"])
    out.append(".SH DESCRIPTION")
    for p in overview["paragraphs"]:
        out += [".PP", code(p)]

    out.append(".SH COMMANDS")
    for name, _ in table_rows(section_lines(overview, "commands")):
        page = parse_page(helped([name, "--help"]))
        out.append(f".SS {esc(name)}")
        out += synopsis(page["usage"])
        for p in page["paragraphs"]:
            out += [".PP", code(p)]
        options = table_rows(section_lines(page, "options"))
        if options:
            out += [".PP", "Options:"]
            for term, text in options:
                flag, _, value = term.partition(" ")
                out += [".TP", f"\\fB{esc(flag)}\\fR" + (f" \\fI{esc(value)}\\fR" if value else ""),
                        code(text)]
        examples = section_lines(page, "examples")
        if examples:
            out += [".PP", "Examples:", ".RS", ".nf"]
            out += [esc(line.strip()) for line in examples]
            out += [".fi", ".RE"]

    examples = section_lines(overview, "examples")
    if examples:
        out += [".SH EXAMPLES", ".nf"] + [esc(line.strip()) for line in examples] + [".fi"]
    environment = table_rows(section_lines(overview, "environment"))
    if environment:
        out.append(".SH ENVIRONMENT")
        for term, text in environment:
            out += [".TP", f"\\fB{esc(term)}\\fR", code(text)]
    status = table_rows(section_lines(overview, "exit status"))
    if status:
        out.append(".SH EXIT STATUS")
        for term, text in status:
            out += [".TP", f"\\fB{esc(term)}\\fR", code(text)]
    if doc:
        out += [".SH SEE ALSO",
                f"The user's guide, {esc(doc)}/docs/guide.md; the window programs tkzaut_m, "
                "tkzaut, Vuvori, Vidu and tkzdati."]
    return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--tkz", required=True)
    parser.add_argument("--data-from", required=True)
    parser.add_argument("--data-to", required=True)
    parser.add_argument("--doc", default="")
    parser.add_argument("--out", required=True)
    a = parser.parse_args()
    text = manual(a.tkz, os.path.abspath(a.data_from), a.data_to, a.doc).encode("utf-8")
    os.makedirs(os.path.dirname(os.path.abspath(a.out)), exist_ok=True)
    if a.out.endswith(".gz"):
        with open(a.out, "wb") as raw:
            with gzip.GzipFile(filename="", mode="wb", compresslevel=9, fileobj=raw,
                               mtime=0) as z:
                z.write(text)
    else:
        with open(a.out, "wb") as f:
            f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
