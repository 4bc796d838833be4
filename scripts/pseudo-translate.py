#!/usr/bin/env python3
"""Fills a catalog with the developers' pseudo-language: every text bracketed, its letters
accented and its words lengthened by about two fifths, so a text that escaped translation, or a control
too small for a longer language, shows at once. Placeholders, access keys, markup, entities and
the blanks around a text are kept."""
import re
import sys
import xml.etree.ElementTree as ET

# The catalogs write a carriage return as <byte value="xd"/>; it is read as this stand-in.
RETURN = "\ue00d"
BYTE = re.compile(r'<byte value="xd"\s*/>')

ACCENTED = dict(zip(
    "AaBbCcDdEeGgHhIiJjKkLlNnOoRrSsTtUuWwYyZz",
    "ÅåƁƀÇçĎďÉéĜĝĤĥÎîĴĵĶķĻļÑñÖöŘřŠšŢţÛûŴŵÝýŽž"))
# Kept whole: %1..%9, %n, %Ln; an access key and its letter; && ; markup; entities; \r and \n.
KEPT = re.compile(r"%L?[0-9n]|&&|&[A-Za-z0-9](?![A-Za-z0-9]*;)|&[#A-Za-z0-9]+;|<[^>]*>|[\r\n\ue00d]")


def accent(text):
    """Accents the letters and lengthens each word by two fifths, so long texts still wrap."""
    def lengthen(word):
        return "".join(ACCENTED.get(c, c) for c in word) + "~" * round(len(word) * 0.4)
    return re.sub(r"[A-Za-z]+", lambda m: lengthen(m.group(0)), text)


def pseudo(source):
    core = source.strip(" ")
    if not core:
        return source
    lead = source[: len(source) - len(source.lstrip(" "))]
    trail = source[len(source.rstrip(" ")):]
    pieces, at = [], 0
    for kept in KEPT.finditer(core):
        pieces.append(accent(core[at:kept.start()]))
        pieces.append(kept.group(0))
        at = kept.end()
    pieces.append(accent(core[at:]))
    return keep_leader_width(lead + "[" + "".join(pieces) + "]" + trail, source)


LEADER = re.compile(r"(?: \.){3,}| {3,}")


def keep_leader_width(translated, source):
    """A dot leader or a run of blanks lines a text up with others: as a translator would, it
    gives back the room the longer words took."""
    runs = list(LEADER.finditer(translated))
    if not runs:
        return translated
    run = max(runs, key=lambda m: len(m.group(0)))
    extra = len(translated) - len(source)
    leader = run.group(0)
    unit = " ." if leader.startswith(" .") else " "
    keep = max(3 * len(unit), len(leader) - extra)
    kept = leader[: keep - keep % len(unit)] if unit == " ." else " " * keep
    return translated[: run.start()] + kept + translated[run.end():]


def main(path):
    with open(path, encoding="utf-8") as source:
        tree = ET.ElementTree(ET.fromstring(BYTE.sub(RETURN, source.read())))
    tree.getroot().set("language", "en_XA")
    for message in tree.iter("message"):
        translation = message.find("translation")
        if translation is not None and translation.get("type") in ("vanished", "obsolete"):
            continue
        source = message.findtext("source") or ""
        if translation is None:
            translation = ET.SubElement(message, "translation")
        translation.attrib.pop("type", None)
        if message.get("numerus") == "yes":
            for form in list(translation):
                translation.remove(form)
            translation.text = None
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = pseudo(source)
        else:
            translation.text = pseudo(source)
    ET.indent(tree, space="    ")
    text = ET.tostring(tree.getroot(), encoding="unicode").replace(RETURN, '<byte value="xd"/>')
    with open(path, "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + text + "\n")


if __name__ == "__main__":
    main(sys.argv[1])
