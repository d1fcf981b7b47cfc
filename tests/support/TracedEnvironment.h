#pragma once

#include <QProcessEnvironment>

// The environment of a program run under strace. LeakSanitizer cannot work under ptrace and ends the
// program with an error, so a sanitized run there keeps every check but the leak check.
inline QProcessEnvironment
tracedEnvironment(QProcessEnvironment env = QProcessEnvironment::systemEnvironment()) {
    if (env.contains(QStringLiteral("ASAN_OPTIONS")))
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   env.value(QStringLiteral("ASAN_OPTIONS")) + ":detect_leaks=0");
    return env;
}
