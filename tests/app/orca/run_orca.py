# Starts Orca with the settings in the folder given as the only argument.
#
# /usr/bin/orca would refuse to start while the player's own Orca runs on
# their desktop, or with --replace end it; this starts Orca the same way
# without looking for others.

import sys

from orca import orca

manager = orca.getSettingsManager()
manager.activate(sys.argv[1], {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
