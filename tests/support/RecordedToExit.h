#pragma once

#include "tests/support/FsRecorder.h"

// A program that reports nothing but its exit has done its work when it ends: its run recorded, with
// the mark "exit" after its last call. The program runs through bash with HOME set to the run's
// folder and XDG_CONFIG_HOME cleared, so that what it keeps in the home folder counts.
RecordedRun recordedToExit(const QString& program, const QStringList& arguments);
