/*
 * Turns the output of strace -f -y into FsCall records. Parser::line takes off the process number,
 * joins a call split into "<unfinished ...>" and "resumed>" halves, and hands the whole line to
 * parseCall, which splits it into name, arguments and result; take then maps the call to a kind
 * and absolute paths. Paths come from the annotation strace puts beside a descriptor, or from a
 * quoted name resolved against a folder descriptor's path or against the current folder the parser
 * tracks through chdir and fchdir. The parser also remembers the last path opened on each
 * descriptor, so that /proc/self/fd/N names can be resolved.
 */
#include "tests/support/FsTrace.h"

#include <QDir>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <cctype>

namespace {

// Marks are found by this exact prefix; the rest of the path is the mark's text as hex digits.
const QByteArray kMarkFolder = "/.talerzan-trace-mark/";

// One argument or the result of a call line, in strace's notation.
struct Token {
    QByteArray text;

    // A quoted string, its escapes undone.
    QByteArray quoted() const {
        // Example: the argument `"a\"b"` gives a"b; unescape stops at the first quote that is not
        // escaped. Text with no quote gives an empty result.
        const qsizetype open = text.indexOf('"');
        return open < 0 ? QByteArray() : unescape(text.mid(open + 1), '"');
    }
    // The path strace -y shows beside a descriptor: 3</tmp/a> or AT_FDCWD</tmp>.
    QByteArray fdPath() const {
        // Example: `3</tmp/a>` gives /tmp/a. The 10-byte " (deleted)" suffix shown for a removed
        // file is cut, so the descriptor keeps naming its old path.
        const qsizetype open = text.indexOf('<');
        if (open < 0)
            return {};
        QByteArray path = unescape(text.mid(open + 1), '>');
        if (path.endsWith(" (deleted)"))
            path.chop(10);
        return path;
    }
    // The number in front, such as a descriptor before its path.
    long long number() const {
        // Example: `3</tmp/a>` gives 3; text that does not start with a digit, such as AT_FDCWD or
        // -1, gives 0.
        const QByteArray trimmed = text.trimmed();
        qsizetype digits = 0;
        while (digits < trimmed.size() && std::isdigit(static_cast<unsigned char>(trimmed[digits])))
            ++digits;
        return trimmed.left(digits).toLongLong();
    }

    static QByteArray unescape(const QByteArray& from, char end) {
        QByteArray out;
        // Stops at the first unescaped `end`; a backslash that ends the text is copied as it is.
        for (qsizetype i = 0; i < from.size() && from[i] != end; ++i) {
            if (from[i] != '\\' || i + 1 >= from.size()) {
                out += from[i];
                continue;
            }
            const char c = from[++i];
            if (c >= '0' && c <= '7') {
                // Up to three octal digits make one byte: \101 gives 8*8 + 0 + 1 = 65. The loop
                // stops one digit past the last one it read, hence the step back for the outer
                // loop's increment.
                int value = 0;
                for (int n = 0; n < 3 && i < from.size() && from[i] >= '0' && from[i] <= '7'; ++n, ++i)
                    value = value * 8 + (from[i] - '0');
                --i;
                out += char(value);
            } else if (c == 'x' && i + 2 < from.size()) {
                out += char(from.mid(i + 1, 2).toInt(nullptr, 16));
                i += 2;
            } else {
                static const QHash<char, char> named{
                    {'n', '\n'}, {'t', '\t'}, {'r', '\r'}, {'v', '\v'}, {'f', '\f'}};
                out += named.value(c, c);
            }
        }
        return out;
    }
};

// A call's name, its arguments split at the commas outside strings, brackets and annotations, and
// its result.
struct CallLine {
    QByteArray name;
    QList<Token> args;
    Token result;
    bool failed = false;
};

// Example: `openat(AT_FDCWD</w>, "a,b", O_WRONLY|O_CREAT, 0644) = 3</w/a,b>` gives the name
// openat, the arguments `AT_FDCWD</w>`, `"a,b"`, `O_WRONLY|O_CREAT` and `0644`, and the result
// `3</w/a,b>`. Commas inside strings, annotations or brackets do not split, and a backslash keeps
// the next byte from ending a string or annotation. It fails when there is no name before '(', no
// closing ')', or no " = " after it.
bool parseCall(const QByteArray& line, CallLine& call) {
    const qsizetype open = line.indexOf('(');
    if (open <= 0)
        return false;
    call.name = line.left(open);
    int depth = 0;
    bool inString = false;
    bool inAnnotation = false;
    QByteArray current;
    qsizetype i = open + 1;
    for (; i < line.size(); ++i) {
        const char c = line[i];
        if (inString || inAnnotation) {
            current += c;
            if (c == '\\' && i + 1 < line.size())
                current += line[++i];
            else if ((inString && c == '"') || (inAnnotation && c == '>'))
                inString = inAnnotation = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '<')
            inAnnotation = true;
        else if (c == '(' || c == '[' || c == '{')
            ++depth;
        else if ((c == ')' || c == ']' || c == '}') && depth > 0)
            --depth;
        else if (c == ')' && depth == 0)
            break;
        else if (c == ',' && depth == 0) {
            call.args.append({current.trimmed()});
            current.clear();
            continue;
        }
        current += c;
    }
    if (i >= line.size())
        return false;
    if (!current.trimmed().isEmpty())
        call.args.append({current.trimmed()});
    // Searched only past the closing ')', so an " = " inside an argument is never taken for the
    // result.
    const qsizetype equals = line.indexOf(" = ", i);
    if (equals < 0)
        return false;
    call.result = {line.mid(equals + 3)};
    // Results such as `-1 ENOENT (No such file or directory)` mark the call as failed.
    call.failed = call.result.text.startsWith('-');
    return true;
}

class Parser {
public:
    explicit Parser(const QString& startFolder) : m_folder(startFolder) {}

    void line(const QByteArray& raw) {
        // With -f each line starts with the process number; only the first 16 bytes are searched,
        // and a line without one counts as process 0.
        static const QRegularExpression pid(QStringLiteral("^(\\d+) +"));
        const auto match = pid.match(QString::fromLatin1(raw.left(16)));
        const int process = match.hasMatch() ? match.captured(1).toInt() : 0;
        QByteArray text = raw.mid(match.hasMatch() ? match.capturedLength() : 0);
        if (text.endsWith(" <unfinished ...>")) {
            // 17 is the length of " <unfinished ...>". The start is kept per process until that
            // process's resumed half arrives.
            m_unfinished[process] = text.chopped(17);
            return;
        }
        if (text.startsWith("<... ")) {
            const qsizetype resumed = text.indexOf("resumed>");
            if (resumed < 0)
                return;
            // Example: `<... write resumed>) = 5` appends `) = 5` to the saved start, 8 being the
            // length of "resumed>". With no saved start the text begins with ')' and parseCall
            // rejects it.
            text = m_unfinished.take(process) + text.mid(resumed + 8);
        }
        CallLine call;
        if (parseCall(text, call))
            take(call);
    }

    std::vector<FsCall> calls;

private:
    // Absolute names are only cleaned; a relative one joins `base`, a folder descriptor's path, or
    // else the current folder. Example: ../b with current folder /w/x gives /w/b.
    QString resolved(const QByteArray& path, const QByteArray& base = {}) const {
        const QString name = QString::fromUtf8(path);
        if (name.startsWith(u'/'))
            return QDir::cleanPath(name);
        const QString folder = base.isEmpty() ? m_folder : QString::fromUtf8(base);
        return QDir::cleanPath(folder + u'/' + name);
    }

    // The path of an *at call's pair of arguments (folder descriptor, name).
    QString atPath(const CallLine& call, int index) const {
        // Missing arguments come back as empty tokens, so a short call resolves against the
        // current folder rather than failing.
        return resolved(call.args.value(index + 1).quoted(), call.args.value(index).fdPath());
    }

    // A file linked through its descriptor, /proc/self/fd/N, is the file that descriptor was opened on.
    QString linkedPath(const QByteArray& path, const QByteArray& base) const {
        static const QRegularExpression descriptor(QStringLiteral("^/proc/(?:self|\\d+)/fd/(\\d+)$"));
        const auto match = descriptor.match(QString::fromUtf8(path));
        // Example: /proc/self/fd/5 gives the path last opened on descriptor 5, or an empty path if
        // none was seen; any other name is resolved as usual.
        if (match.hasMatch())
            return m_descriptors.value(match.captured(1).toLongLong());
        return resolved(path, base);
    }

    void add(FsCall::Kind kind, const QString& path, const QString& target = {}) {
        calls.push_back({kind, path, target});
    }

    void take(const CallLine& call) {
        const QByteArray& name = call.name;
        // Checked before the failure test below, because marks are access calls that fail; access
        // calls outside the mark folder are dropped.
        if (name == "access" || name == "faccessat" || name == "faccessat2") {
            const QByteArray path = call.args.value(name == "access" ? 0 : 1).quoted();
            if (path.startsWith(kMarkFolder))
                add(FsCall::Kind::Mark, QString::fromUtf8(QByteArray::fromHex(path.mid(kMarkFolder.size()))));
            return;
        }
        if (call.failed)
            return;
        // The path comes from the annotation on the result, the opened file as reported, so the
        // name need not be resolved. Every open is remembered by descriptor, read-only ones too,
        // for linkedPath; one call can add both Create and Write, as creat always does.
        if (name == "open" || name == "openat" || name == "creat") {
            const QByteArray flags =
                name == "creat" ? "O_CREAT|O_TRUNC" : call.args.value(name == "openat" ? 2 : 1).text;
            const QString path = QString::fromUtf8(call.result.fdPath());
            m_descriptors[call.result.number()] = path;
            if (flags.contains("O_CREAT"))
                add(FsCall::Kind::Create, path);
            if (flags.contains("O_TRUNC"))
                add(FsCall::Kind::Write, path);
        } else if (name == "write" || name == "pwrite64" || name == "writev" || name == "pwritev" ||
                   name == "pwritev2" || name == "ftruncate" || name == "fallocate") {
            // These calls take the descriptor first, so its annotation names the file.
            add(FsCall::Kind::Write, QString::fromUtf8(call.args.value(0).fdPath()));
        } else if (name == "truncate") {
            add(FsCall::Kind::Write, resolved(call.args.value(0).quoted()));
        } else if (name == "fsync" || name == "fdatasync") {
            add(FsCall::Kind::Sync, QString::fromUtf8(call.args.value(0).fdPath()));
        } else if (name == "rename") {
            add(FsCall::Kind::Rename, resolved(call.args.value(0).quoted()),
                resolved(call.args.value(1).quoted()));
        } else if (name == "renameat" || name == "renameat2") {
            // The folder descriptor and name pairs sit at arguments 0-1 and 2-3; the flags of
            // renameat2 are not read.
            add(FsCall::Kind::Rename, atPath(call, 0), atPath(call, 2));
        } else if (name == "link") {
            add(FsCall::Kind::Link, linkedPath(call.args.value(0).quoted(), {}),
                resolved(call.args.value(1).quoted()));
        } else if (name == "linkat") {
            // Example: linkat(AT_FDCWD, "/proc/self/fd/5", AT_FDCWD, "/w/final",
            // AT_SYMLINK_FOLLOW) gives a Link from the path opened on descriptor 5 to /w/final.
            add(FsCall::Kind::Link, linkedPath(call.args.value(1).quoted(), call.args.value(0).fdPath()),
                atPath(call, 2));
        } else if (name == "mkdir") {
            add(FsCall::Kind::MakeFolder, resolved(call.args.value(0).quoted()));
        } else if (name == "mkdirat") {
            add(FsCall::Kind::MakeFolder, atPath(call, 0));
        } else if (name == "unlink" || name == "rmdir") {
            add(FsCall::Kind::Remove, resolved(call.args.value(0).quoted()));
        } else if (name == "unlinkat") {
            add(FsCall::Kind::Remove, atPath(call, 0));
        } else if (name == "chdir") {
            // A relative chdir is resolved against the current folder before it replaces it.
            m_folder = resolved(call.args.value(0).quoted());
        } else if (name == "fchdir") {
            m_folder = QString::fromUtf8(call.args.value(0).fdPath());
        }
    }

    // One for the whole tree: its threads share it, and the programs traced start no others.
    QString m_folder;
    QHash<int, QByteArray> m_unfinished;
    QHash<long long, QString> m_descriptors; // the file each descriptor was last opened on
};

} // namespace

// Calls come out in the order their lines end; an empty or unparsable line adds nothing.
std::vector<FsCall> parseStraceOutput(const QByteArray& output, const QString& startFolder) {
    Parser parser(startFolder);
    for (const QByteArray& line : output.split('\n'))
        parser.line(line);
    return std::move(parser.calls);
}

QByteArray markPath(const QString& text) {
    // Example: the text "a" gives the mark folder followed by 61; take reverses this with fromHex.
    return kMarkFolder + text.toUtf8().toHex();
}
