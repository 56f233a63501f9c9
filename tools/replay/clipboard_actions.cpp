// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/replay/clipboard_actions.h"

#include "tools/replay/replay.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextStream>
#include <algorithm>
#include <optional>

namespace zyg {

namespace {

std::optional<QChar> escaped(QStringView text, qsizetype& at) {
    switch (text.at(at).unicode()) {
    case u'"':
    case u'\\':
        return text.at(at);
    case u'n':
        return QChar(u'\n');
    case u'r':
        return QChar(u'\r');
    case u't':
        return QChar(u'\t');
    case u'u': {
        const QStringView hex = text.mid(at + 1, 4);
        const auto isHexDigit = [](QChar ch) {
            return ch.isDigit() || QStringLiteral("abcdefABCDEF").contains(ch);
        };
        if (hex.size() != 4 || !std::all_of(hex.begin(), hex.end(), isHexDigit)) {
            return std::nullopt;
        }
        at += 4;
        return QChar(hex.toUShort(nullptr, 16));
    }
    default:
        return std::nullopt;
    }
}

QString unquoted(const QString& argument) {
    // A lone quote is rejected by the size check, and "" gives empty text.
    if (argument.size() < 2 || !argument.startsWith(u'"') || !argument.endsWith(u'"')) {
        throw ScriptError("clipboard needs \"TEXT\" or none");
    }
    const QStringView inside = QStringView(argument).sliced(1, argument.size() - 2);
    QString text;
    for (qsizetype at = 0; at < inside.size(); ++at) {
        // An unescaped quote inside the text is rejected, so "a"b" fails instead of ending early.
        if (inside.at(at) == u'"') {
            throw ScriptError("a quote inside the clipboard's text must be written \\\"");
        }
        if (inside.at(at) != u'\\') {
            text += inside.at(at);
            continue;
        }
        ++at;
        // A backslash at the very end has nothing to escape and is reported as an unknown escape.
        const std::optional<QChar> ch = at < inside.size() ? escaped(inside, at) : std::nullopt;
        if (!ch) {
            throw ScriptError("unknown escape in the clipboard's text");
        }
        text += *ch;
    }
    return text;
}

// Blanks other than the space, and characters that print nothing, are
// written by their number so that the expected output shows them.
QString quoted(const QString& text) {
    // The output uses the escapes unquoted reads, so a shown value can be pasted back as a
    // clipboard argument.
    QString result = QStringLiteral("\"");
    for (const QChar ch : text) {
        if (ch == u'"' || ch == u'\\') {
            result += u'\\';
            result += ch;
        } else if (ch == u'\n') {
            result += QStringLiteral("\\n");
        } else if (ch == u'\r') {
            result += QStringLiteral("\\r");
        } else if (ch == u'\t') {
            result += QStringLiteral("\\t");
        } else if (ch != u' ' && (ch.isSpace() || !ch.isPrint())) {
            result += QStringLiteral("\\u%1").arg(ch.unicode(), 4, 16, QChar(u'0'));
        } else {
            result += ch;
        }
    }
    return result + u'"';
}

void setClipboard(const QString& argument) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Only the bare word none clears the clipboard; the quoted "none" puts the text none on it.
    if (argument == QLatin1String("none")) {
        clipboard->clear();
    } else {
        clipboard->setText(unquoted(argument));
    }
}

} // namespace

void addClipboardActions(Replay& replay) {
    // The first callable runs unquoted only for the errors it throws and changes nothing; the
    // second sets the clipboard.
    replay.addAction(QStringLiteral("clipboard"), {[](const QString& argument) {
                                                       if (argument != QLatin1String("none")) {
                                                           (void)unquoted(argument);
                                                       }
                                                   },
                                                   setClipboard});
}

QString describeClipboard() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Missing mime data and a clipboard without text both report none, the same as after clipboard
    // none.
    return data != nullptr && data->hasText() ? quoted(data->text()) : QStringLiteral("none");
}

} // namespace zyg
