#!/usr/bin/python3
"""Waits, through the desktop accessibility bus (AT-SPI), until Mensura's result label reads a text.

    atspi_result.py --pid PID EXPECTED

For tests that drive the window by keyboard or pointer and read what it shows without looking at
pixels. Exits 0 once the label reads EXPECTED, 1 with what it read instead after 20 seconds.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import pyatspi  # noqa: E402
from atspi_e2e import (Failure, by_description_or_role, find_application,  # noqa: E402
                       name_of, wait_for)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("expected")
    args = parser.parse_args()
    try:
        app = wait_for("Mensura on the AT-SPI desktop", lambda: find_application(args.pid),
                       timeout=30)
        result = wait_for("the result label", lambda: by_description_or_role(
            app, "Result", pyatspi.ROLE_LABEL))
        try:
            wait_for(f"the result '{args.expected}'", lambda: name_of(result) == args.expected)
        except Failure as failure:
            raise Failure(f"{failure}; it reads '{name_of(result)}'")
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    print(f"the result reads '{args.expected}'")
    return 0


if __name__ == "__main__":
    sys.exit(main())
