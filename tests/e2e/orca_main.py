"""Orca's entry point as its launcher runs it, but without the test for another Orca of the same
user anywhere on the machine, with a debug log written line by line. Arguments: the settings
folder and the debug log."""
import sys

from orca import debug

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[2], "w", buffering=1)
from orca import orca  # noqa: E402 (the debug settings first)

manager = orca.getSettingsManager()
manager.activate(sys.argv[1], {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
