// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet file as a load reads it and a save writes it back, on any bytes:
// every byte decodes to one character of Windows-1252 and encodes back to
// itself; the lines end at CR LF, a lone CR or a lone LF, as a reference
// split of the bytes finds them, and their count and longest length (which
// a load bounds) are theirs; and the sheet's text area, given the loaded
// text, saves exactly those lines, each followed by CR LF, a sole empty line
// included.
#include "tests/fuzz/fuzz_check.h"
#include "ui/sheet/sheet_files.h"
#include "ui/sheet/sheet_text.h"
#include "ui/sheet/windows1252.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QTextDocument>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

using zyg::fuzz::check;

// Text documents want an application; one for the whole run.
void needApplication() {
    static int argc = 1;
    static char name[] = "fuzz_sheet_file";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
}

// The lines of the bytes, split independently of the program's code: a line
// end after the last line closes it and opens no other.
std::vector<QByteArray> referenceLines(QByteArrayView bytes) {
    std::vector<QByteArray> lines;
    QByteArray line;
    bool open = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char byte = bytes[i];
        if (byte == '\r' || byte == '\n') {
            if (byte == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
                ++i;
            }
            lines.push_back(line);
            line.clear();
            open = false;
        } else {
            line.append(byte);
            open = true;
        }
    }
    if (open) {
        lines.push_back(line);
    }
    return lines;
}

QByteArray withCrLf(const std::vector<QByteArray>& lines) {
    QByteArray bytes;
    for (const QByteArray& line : lines) {
        bytes += line + "\r\n";
    }
    return bytes;
}

// The sheet as the text area holds it: an empty text from a file that holds
// a line end is one empty line.
QByteArray savedFrom(const QString& text, bool holdsLines) {
    QTextDocument sheet;
    sheet.setPlainText(text);
    if (text.isEmpty() && holdsLines) {
        zyg::markSoleEmptyLine(sheet);
    }
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    check(zyg::writeSheetLines(sheet, out), "writing to memory failed");
    return out.data();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    needApplication();
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    QString text = zyg::fromWindows1252(bytes);
    check(text.size() == bytes.size(), "not one character a byte");
    check(zyg::toWindows1252(text) == bytes, "a byte does not read back as written");

    zyg::toTextAreaLines(text);
    const std::vector<QByteArray> expected = referenceLines(bytes);
    check(expected.empty() == bytes.isEmpty(), "bytes that hold no line");
    const zyg::SheetShape shape = zyg::shapeOf(bytes);
    qsizetype longest = 0;
    for (const QByteArray& line : expected) {
        longest = std::max(longest, line.size());
    }
    check(static_cast<std::size_t>(shape.lines) == expected.size() && shape.longestLine == longest,
          "the shape of the lines differs from them");
    if (expected.empty()) {
        check(text.isEmpty(), "an empty sheet file gave a text");
    } else {
        const QStringList lines = text.split(u'\n');
        check(static_cast<std::size_t>(lines.size()) == expected.size(), "lines split wrongly");
        for (std::size_t i = 0; i < expected.size(); ++i) {
            check(zyg::toWindows1252(lines.at(static_cast<qsizetype>(i))) == expected[i],
                  "a line changed by splitting");
        }
    }
    check(savedFrom(text, !bytes.isEmpty()) == withCrLf(expected),
          "the saved sheet differs from its lines");
    return 0;
}
