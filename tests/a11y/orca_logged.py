#!/usr/bin/python3
"""Runs the Orca screen reader with its debug log on standard error, a line at a time.

Orca's own --debug-file is block-buffered and is not flushed when Orca is ended by a signal, so
what it said last is lost. Without a debug file Orca writes the log to standard error, which
Python flushes at every line; only the level has to be set before Orca starts. Arguments are
passed on to Orca.
"""

import runpy
import sys

from orca import debug

ORCA = "/usr/bin/orca"

debug.debugLevel = debug.LEVEL_INFO
debug.eventDebugLevel = debug.LEVEL_OFF
sys.stderr.reconfigure(line_buffering=True)
sys.argv = [ORCA] + sys.argv[1:]
runpy.run_path(ORCA, run_name="__main__")
