#!/usr/bin/python3
"""Runs Debian's Orca with its debug log written line by line.

Usage: orca_lines.py <log file> [orca option]...

Orca opens its --debug-file with Python's default buffering, so what it spoke reaches the
file only in blocks; a test that waits on the log needs each line at once.
"""
import builtins
import runpy
import sys

log = sys.argv[1]
_open = builtins.open


def line_buffered_open(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        kwargs["buffering"] = 1
    return _open(file, mode, *args, **kwargs)


builtins.open = line_buffered_open
sys.argv = ["orca", "--debug-file=" + log] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
