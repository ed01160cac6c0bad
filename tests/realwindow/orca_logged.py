# Starts Orca with what it speaks written, line by line as it speaks it, to a log: the log is
# read while Orca runs, and Orca's own --debug-file is written in blocks. Only Orca's
# information lines are logged ("SPEECH OUTPUT: ..." among them), not its full trace.
# Usage: orca_logged.py LOG [ORCA ARGUMENTS...]; run with Debian's /usr/bin/python3.
import runpy
import sys

from orca import debug

debug.debugLevel = debug.LEVEL_INFO
debug.debugFile = open(sys.argv[1], "w", buffering=1, encoding="utf-8")
sys.argv = ["orca"] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
