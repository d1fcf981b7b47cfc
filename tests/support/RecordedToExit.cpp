/*
 * Records the program through bash under FsRecorder, then appends the mark "exit" after its last
 * call.
 */
#include "tests/support/RecordedToExit.h"

RecordedRun recordedToExit(const QString& program, const QStringList& arguments) {
    // $0 and "$@" carry the program and its arguments, so exec replaces bash with them.
    RecordedRun run = FsRecorder().run(
        QStringLiteral("bash"),
        QStringList{QStringLiteral("-c"), QStringLiteral("HOME=$PWD XDG_CONFIG_HOME= exec \"$0\" \"$@\""),
                    program} +
            arguments);
    run.calls.push_back({FsCall::Kind::Mark, QStringLiteral("exit")});
    return run;
}
