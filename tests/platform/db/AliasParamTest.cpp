/*
 * Checks EngineAlias::param against a table of parameter strings, one test instance per case. The
 * cases cover reading the quoted value after a key and exact, case-sensitive key matching. They
 * also cover quotes and separators kept inside a value, and no value at all for a malformed
 * string.
 */
#include "platform/db/EngineConfig.h"

#include <gtest/gtest.h>

using tz::db::EngineAlias;

namespace {

// One case: the parameter string, the key asked for, and the value expected, with nullopt meaning
// the key must yield no value.
struct ParamCase {
    const char* params;
    const char* key;
    std::optional<QString> expected;
};

class AliasParam : public ::testing::TestWithParam<ParamCase> {};

} // namespace

TEST_P(AliasParam, ReadsTheValueOfOneEntry) {
    const ParamCase& c = GetParam();
    const EngineAlias alias{"PARADOX", QString::fromUtf8(c.params)};
    // The parameter string is streamed on failure so the failing case can be told apart among the
    // instances.
    EXPECT_EQ(alias.param(QString::fromUtf8(c.key)), c.expected) << c.params;
}

// Three entries, reused to read each key, a key that is only the end of another ("DRIVER") and a
// key in the wrong case ("path").
const char* const kDefault = R"(PATH:"\talz\dane_bar";DEFAULT DRIVER:"PARADOX";ENABLE BCD:"FALSE")";

// In the quote cases a quote followed by more text, or a semicolon not followed by a further
// KEY:"..." entry, stays part of the value.
INSTANTIATE_TEST_SUITE_P(
    ParameterStrings, AliasParam,
    ::testing::Values(ParamCase{kDefault, "PATH", QString(R"(\talz\dane_bar)")},
                      ParamCase{kDefault, "DEFAULT DRIVER", QString("PARADOX")},
                      ParamCase{kDefault, "ENABLE BCD", QString("FALSE")},
                      ParamCase{kDefault, "DRIVER", std::nullopt}, ParamCase{kDefault, "path", std::nullopt},
                      ParamCase{R"(DATABASE NAME:"db")", "DATABASE NAME", QString("db")},
                      ParamCase{R"(PATH:"")", "PATH", QString("")},
                      // quotes inside values
                      ParamCase{R"(PATH:"c:\a"b";DEFAULT DRIVER:"PARADOX")", "PATH", QString(R"(c:\a"b)")},
                      ParamCase{R"(PATH:"c:\a"b";DEFAULT DRIVER:"PARADOX")", "DEFAULT DRIVER",
                                QString("PARADOX")},
                      ParamCase{R"(PATH:"ab"")", "PATH", QString(R"(ab")")},
                      ParamCase{R"(PATH:""ab")", "PATH", QString(R"("ab)")},
                      ParamCase{R"(PATH:"a";b";ENABLE BCD:"FALSE")", "PATH", QString(R"(a";b)")},
                      ParamCase{R"(PATH:"a";b:c";ENABLE BCD:"FALSE")", "PATH", QString(R"(a";b:c)")},
                      ParamCase{"PATH:\"line\nbreak;x\"", "PATH", QString("line\nbreak;x")},
                      // malformed strings give no value rather than a wrong one
                      ParamCase{R"(PATH:"unterminated)", "PATH", std::nullopt},
                      ParamCase{R"(PATH:unquoted)", "PATH", std::nullopt},
                      ParamCase{"", "PATH", std::nullopt}));
