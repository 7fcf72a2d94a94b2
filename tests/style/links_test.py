#!/usr/bin/env python3
"""Every link of the project's own documents resolves: a relative link names a file or folder of
the repository, and a link into a Markdown document's section names one of its headings, as
GitHub makes their anchors. Links to other sites are not followed; a link inside a code block is no link.

Usage: links_test.py SOURCE_DIR"""

import re
import sys
from pathlib import Path

LINK = re.compile(r"\[[^\]]*\]\(([^)\s]+)\)")
HEADING = re.compile(r"^#+\s+(.*)$", re.MULTILINE)
CODE = re.compile(r"```.*?```", re.DOTALL)


def anchor(heading):
    """The anchor GitHub gives a heading: lower case, punctuation dropped, blanks as hyphens."""
    text = re.sub(r"[^\w\- ]", "", heading.strip().lower())
    return text.replace(" ", "-")


def anchors(document):
    return {anchor(heading) for heading in HEADING.findall(CODE.sub("", document.read_text()))}


def main(source):
    documents = sorted([*source.glob("*.md"), *source.glob("docs/*.md")])
    if not documents:
        print(f"FAIL: no Markdown documents under {source}", file=sys.stderr)
        return 1
    broken = []
    for document in documents:
        for target in LINK.findall(CODE.sub("", document.read_text())):
            if re.match(r"^[a-z]+:", target):
                continue
            path, _, section = target.partition("#")
            linked = (document.parent / path).resolve() if path else document
            if not linked.exists():
                broken.append(f"{document.relative_to(source)}: {target}: no such file")
            elif section and linked.suffix == ".md" and section not in anchors(linked):
                broken.append(f"{document.relative_to(source)}: {target}: no such section")
    for line in broken:
        print(f"FAIL: {line}", file=sys.stderr)
    if broken:
        return 1
    print(f"links: every link of {len(documents)} documents resolves")
    return 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1]).resolve()))
