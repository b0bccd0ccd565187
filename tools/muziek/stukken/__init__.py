"""The tunes of the program, one module each; every module has `maak()`,
which returns the arranged piece."""

import importlib

# file name in the tune folder -> module under stukken/
MODULES = {
    "cooleys.mid": "cooleys",
    "wilucome.mid": "wilucome",
    "ballet.mid": "ballet",
    "highreel.mid": "highreel",
    "furelise2.mid": "furelise",
    "duits.mid": "duits",
    "singingrain.mid": "singingrain",
    "pipeswed.mid": "pipeswed",
    "mission.mid": "mission",
}


def module(bestand):
    return importlib.import_module("stukken." + MODULES[bestand])
