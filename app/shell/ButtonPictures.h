#pragma once

#include <QIcon>

// The pictures of the main window's buttons, drawn for this program.
enum class ButtonPicture { Goods, Suppliers, Assign, SupplierGoods, Copy, Close };

QIcon buttonPicture(ButtonPicture which);
