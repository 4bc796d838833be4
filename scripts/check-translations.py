#!/usr/bin/env python3
"""Finds what keeps a catalog from being complete: a text with no translation or one the code no
longer has, a translation that lost or invented a placeholder, an access key lost, or two
captions of one menu or window with the same access key. Prints each fault and exits 1 on any."""
import re
import sys
import xml.etree.ElementTree as ET

# The catalogs write a carriage return as <byte value="xd"/>; it is read as this stand-in.
RETURN = "\ue00d"
BYTE = re.compile(r'<byte value="xd"\s*/>')
PLACEHOLDER = re.compile(r"%L?[0-9n]")
ACCESS_KEY = re.compile(r"&([^&\s;])(?![A-Za-z0-9#]*;)")


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text)))


def access_key(text):
    # A sentence that names a menu ("Use the &File menu") is no caption.
    if len(text.split()) > 6:
        return None
    found = ACCESS_KEY.search(text.replace("&&", ""))
    return found.group(1).lower() if found else None


def translations_of(message):
    translation = message.find("translation")
    if translation is None:
        return translation, []
    forms = [form.text or "" for form in translation.findall("numerusform")]
    return translation, forms if message.get("numerus") == "yes" else [translation.text or ""]


def check(path):
    faults = []
    with open(path, encoding="utf-8") as source:
        root = ET.fromstring(BYTE.sub(RETURN, source.read()))
    for context in root.iter("context"):
        name = context.findtext("name")
        keys = {"source": {}, "translation": {}}
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            where = f"{path}: {name}: {source!r}"
            translation, texts = translations_of(message)
            state = translation.get("type") if translation is not None else "unfinished"
            if state in ("vanished", "obsolete"):
                faults.append(f"{where}: no longer in the code")
                continue
            if state == "unfinished" or not texts or any(not t for t in texts):
                faults.append(f"{where}: not translated")
                continue
            for text in texts:
                if placeholders(text) != placeholders(source):
                    faults.append(f"{where}: placeholders {placeholders(text)} in {text!r}")
                if text.count(RETURN) != source.count(RETURN):
                    faults.append(f"{where}: {text.count(RETURN)} line breaks (\\r) where the English has "
                                  f"{source.count(RETURN)} in {text!r}")
            for side, text in (("source", source), ("translation", texts[0])):
                key = access_key(text)
                if access_key(source) and not key:
                    faults.append(f"{where}: the translation {text!r} has no access key")
                if key and key in keys[side] and keys[side][key] != text:
                    faults.append(f"{where}: access key '{key}' of {text!r} is also {keys[side][key]!r}'s")
                elif key:
                    keys[side][key] = text
    return faults


def main(paths):
    faults = [fault for path in paths for fault in check(path)]
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
