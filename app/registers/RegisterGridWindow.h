#pragma once

#include "platform/forms/Button.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/DataNavigator.h"
#include "platform/forms/GridColumn.h"

#include <QWidget>

// The pieces the small register windows share: a navigator over an editable grid and an exit button.

// Navigator on top with narrow buttons, the grid filling the window, the exit button at the bottom right.
void layOutRegisterGridWindow(QWidget& window, tz::forms::DataNavigator& navigator, tz::forms::DataGrid& grid,
                              tz::forms::Button& exit);

// Only insert, delete, edit, post and cancel, with their hints.
void showEditingButtonsOnly(tz::forms::DataNavigator& navigator);

// The last column takes the width the others leave.
void fillWidth(tz::forms::DataGrid& grid);
