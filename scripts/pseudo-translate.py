#!/usr/bin/env python3
"""Fills a catalog with the developers' pseudo-language: every text bracketed, its letters
accented and its words lengthened by about two fifths, so a text that escaped translation, or a control
too small for a longer language, shows at once. Placeholders, access keys, markup, entities and
the blanks around a text are kept."""
import re
import sys
import xml.etree.ElementTree as ET

ACCENTED = dict(zip(
    "AaBbCcDdEeGgHhIiJjKkLlNnOoRrSsTtUuWwYyZz",
    "ÅåƁƀÇçĎďÉéĜĝĤĥÎîĴĵĶķĻļÑñÖöŘřŠšŢţÛûŴŵÝýŽž"))
# Kept whole: %1..%9, %n, %Ln; an access key and its letter; && ; markup; entities; \r and \n.
KEPT = re.compile(r"%L?[0-9n]|&&|&[A-Za-z0-9](?![A-Za-z0-9]*;)|&[#A-Za-z0-9]+;|<[^>]*>|[\r\n]")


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
    return lead + "[" + "".join(pieces) + "]" + trail


def main(path):
    tree = ET.parse(path)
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
    with open(path, "wb") as out:
        out.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(out, encoding="utf-8", xml_declaration=False)
        out.write(b"\n")


if __name__ == "__main__":
    main(sys.argv[1])
