#pragma once

#include <QIcon>

// The pictures of the main window's buttons, drawn for this program.
enum class MeniObrazek { Towary, Dostawcy, Powiazania, TowaryDostawcy, Kopia, Zamknij };

QIcon obrazekPrzycisku(MeniObrazek which);
