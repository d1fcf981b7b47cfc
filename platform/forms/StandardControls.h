#pragma once

// Controls whose Qt form already behaves as the windows expect them to.
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>

namespace tz::forms {

using Label = QLabel;
using GroupBox = QGroupBox;
using Memo = QTextEdit;
using ProgressBar = QProgressBar; // setRange(0, 100), setValue(position)
using SpinEdit = QSpinBox;
using PageControl = QTabWidget; // one page per tab, the page in front is the current index

} // namespace tz::forms
