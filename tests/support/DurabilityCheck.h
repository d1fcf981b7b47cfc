#pragma once

#include "tests/support/FsRecorder.h"

#include <QStringList>

// What a power cut just before a mark could take back, by the rule that a file's bytes are safe only
// once it is synced after its last write and before it is renamed, and a name made, renamed or
// removed only once its folder is synced after it. Checked among the counted calls in the run's
// folder, before every mark whose text contains `markText`, or at the end of the run for an empty
// one; one line per fault, and one when no such mark came at all.
QStringList durabilityFaults(const RecordedRun& run, const QString& markText);

// The parent's side of a recorded test, written first in its body:
//     if (!isTraceDriver())
//         return expectDurableBefore({"..."});
// runs the test again as the driver under strace (skipping when this machine cannot record) and
// expects no fault before each of the marks.
void expectDurableBefore(const QStringList& markTexts);
