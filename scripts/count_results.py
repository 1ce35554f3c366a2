#!/usr/bin/env python3
"""Counts the tests of a ctest JUnit report or a gtest XML report.

    count_results.py REPORT.xml

Prints "PASSED FAILED SKIPPED". A test counts as skipped only when it said so
itself (GTEST_SKIP, seen by ctest through the test's skip expression) or is
disabled; a test that ctest could not run at all counts as failed. A report
that is missing or cannot be read prints nothing and exits 1.
"""
import sys
import xml.etree.ElementTree as ET


def count(root):
    passed = failed = skipped = 0
    for case in root.iter("testcase"):
        status = case.get("status")
        result = case.get("result")  # gtest's reports only
        skip = case.find("skipped")
        if case.find("failure") is not None or case.find("error") is not None or status == "fail":
            failed += 1
        elif result is not None:
            if result in ("skipped", "suppressed") or status == "notrun":
                skipped += 1
            else:
                passed += 1
        elif status == "disabled" or (
            status == "notrun" and skip is not None and skip.get("message") == "SKIP_REGULAR_EXPRESSION_MATCHED"
        ):
            skipped += 1
        elif status == "run":
            passed += 1
        else:
            failed += 1
    return passed, failed, skipped


def main():
    try:
        root = ET.parse(sys.argv[1]).getroot()
    except (OSError, ET.ParseError, IndexError) as error:
        print(f"count_results.py: {error}", file=sys.stderr)
        return 1
    print(*count(root))
    return 0


if __name__ == "__main__":
    sys.exit(main())
