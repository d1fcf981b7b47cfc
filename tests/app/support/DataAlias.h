#pragma once

// Registers the alias dane_bar for the data folder \talz\dane_bar of the current drive, as the
// alias tool does with its defaults, in the engine configuration under XDG_CONFIG_HOME.
void registerDataAlias();
