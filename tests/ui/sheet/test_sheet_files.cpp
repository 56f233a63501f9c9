// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sheet/sheet_files.h"
#include "ui/sheet/sheet_text.h"
#include "ui/sheet/windows1252.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

using zyg::SheetFileError;
using Kind = zyg::SheetFileError::Kind;

struct NamingCase {
    const char* chosen;
    const char* sheet;
    const char* state;
};

// pairToSave always appends "1.zy" for the state file, even to a name that already ends that way:
// "a.zyg1.zy" keeps that sheet name and gets the state "a.zyg1.zy1.zy".
TEST(SheetFileNames, PairToSaveAppendsTheSuffixToAnyName) {
    const NamingCase cases[] = {
        {"a.zyg", "a.zyg", "a.zyg1.zy"},
        {"provisoire", "provisoire", "provisoire1.zy"},
        {"a.zyg1.zy", "a.zyg1.zy", "a.zyg1.zy1.zy"},
    };
    for (const NamingCase& c : cases) {
        const zyg::SheetFilePair pair = zyg::pairToSave(QString::fromUtf8(c.chosen));
        EXPECT_EQ(pair.sheetPath, QString::fromUtf8(c.sheet)) << c.chosen;
        EXPECT_EQ(pair.statePath, QString::fromUtf8(c.state)) << c.chosen;
    }
}

// Only a name ending in ".zyg1.zy", in exactly that case, is taken as a state file, whose sheet is
// the name without "1.zy". Any other name is the sheet, and its state gets "1.zy" appended. So
// "provisoire1.zy", "a.ZYG1.ZY" and "a.Zyg1.zy" are sheets, and ".zyg1.zy" alone gives the sheet
// ".zyg".
TEST(SheetFileNames, PairToLoadTakesAStateFileNameInItsOwnCaseOnly) {
    const NamingCase cases[] = {
        {"/d/a.zyg", "/d/a.zyg", "/d/a.zyg1.zy"},
        {"/d/a.zyg1.zy", "/d/a.zyg", "/d/a.zyg1.zy"},
        {"/d/provisoire", "/d/provisoire", "/d/provisoire1.zy"},
        {"/d/provisoire1.zy", "/d/provisoire1.zy", "/d/provisoire1.zy1.zy"},
        {"/d/a.ZYG1.ZY", "/d/a.ZYG1.ZY", "/d/a.ZYG1.ZY1.zy"},
        {"/d/a.Zyg1.zy", "/d/a.Zyg1.zy", "/d/a.Zyg1.zy1.zy"},
        {"/d/.zyg1.zy", "/d/.zyg", "/d/.zyg1.zy"},
    };
    for (const NamingCase& c : cases) {
        const zyg::SheetFilePair pair = zyg::pairToLoad(QString::fromUtf8(c.chosen));
        EXPECT_EQ(pair.sheetPath, QString::fromUtf8(c.sheet)) << c.chosen;
        EXPECT_EQ(pair.statePath, QString::fromUtf8(c.state)) << c.chosen;
    }
}

// Writes the sheet into an in-memory buffer and returns the bytes. A failed write is recorded as a
// test failure, and whatever reached the buffer is still returned.
QByteArray linesOf(const QTextDocument& sheet) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(zyg::writeSheetLines(sheet, buffer));
    return buffer.data();
}

// In Windows-1252, "é" is 0xE9 and "€" is 0x80. The CJK character has no place in the code page
// and becomes '?'. The last line has no line end in the text, yet still gets CR LF, and the empty
// line keeps its own.
TEST(SheetText, EveryLineEndsWithCrLfInTheCodePage) {
    QTextDocument sheet;
    sheet.setPlainText(QStringLiteral("-FEUILLE DE CALCUL-\n 12\n\n"
                                      "------------------------------------ \n"
                                      "carré... 4 \u20AC \u4E2D"));
    EXPECT_EQ(linesOf(sheet), QByteArray("-FEUILLE DE CALCUL-\r\n 12\r\n\r\n"
                                         "------------------------------------ \r\n"
                                         "carr\xE9... 4 \x80 ?\r\n"));
}

// U+2028 stays inside one block after setPlainText, yet the writer ends a line there. The expected
// literal is split after "\xA0" so that the 'b' is not read as a further hex digit of the escape.
TEST(SheetText, NonBreakingSpaceStaysAndALineBreakInsideABlockEndsALine) {
    QTextDocument sheet;
    sheet.setPlainText(QStringLiteral("a\u00A0b\u2028c"));
    EXPECT_EQ(linesOf(sheet), QByteArray("a\xA0"
                                         "b\r\nc\r\n"));
}

// Each expected line goes through toWindows1252 on its own. The output of a sheet spanning many
// slices must therefore equal the concatenation of its lines, each with CR LF.
TEST(SheetText, LongSheetGoesOutWhole) {
    QString text;
    QByteArray expected;
    for (int i = 0; i < 20000; ++i) {
        const QString line = QStringLiteral("ligne %1 \u20AC").arg(i);
        text += line + u'\n';
        expected += zyg::toWindows1252(line) + "\r\n";
    }
    // Drops the final '\n' so that the document ends on the last line and not on an empty block;
    // the writer still closes that line with CR LF.
    text.chop(1);
    QTextDocument sheet;
    sheet.setPlainText(text);
    EXPECT_EQ(linesOf(sheet), expected);
}

// The text goes out in slices of 32 768 characters: a character outside the
// 16-bit range, or a line end, on the edge of a slice is written whole.
TEST(SheetText, SliceEdgesCutNeitherACharacterNorALineEnd) {
    // U+1F600 takes two UTF-16 units, a surrogate pair, and must come out as a single '?'.
    const QString wide = QString::fromUcs4(U"\U0001F600");
    // With 32767 and 65535, the pair's first unit is the last of a 32768-character slice and its
    // second unit is the first of the next. With 32766 and 32768, the whole pair lies just before
    // or just after the edge. In the second text, the line end falls at those same positions.
    for (qsizetype before : {32766, 32767, 32768, 65535}) {
        QTextDocument sheet;
        sheet.setPlainText(QString(before, u'a') + wide + QStringLiteral("b\nc"));
        EXPECT_EQ(linesOf(sheet), QByteArray(before, 'a') + "?b\r\nc\r\n") << before;
        sheet.setPlainText(QString(before, u'a') + QStringLiteral("\nb"));
        EXPECT_EQ(linesOf(sheet), QByteArray(before, 'a') + "\r\nb\r\n") << before;
    }
}

// A new document writes no byte and counts as empty. After markSoleEmptyLine it is no longer
// empty, and its one empty line writes just CR LF.
TEST(SheetText, EmptySheetWritesNothingAndASoleEmptyLineItsLineEnd) {
    QTextDocument sheet;
    EXPECT_EQ(linesOf(sheet), QByteArray());
    EXPECT_TRUE(zyg::isEmptySheet(sheet));
    zyg::markSoleEmptyLine(sheet);
    EXPECT_FALSE(zyg::isEmptySheet(sheet));
    EXPECT_EQ(linesOf(sheet), QByteArray("\r\n"));
}

// The bytes of a sheet file, with the line count and the longest line length that shapeOf must
// report for them.
struct ShapeCase {
    QByteArray bytes;
    qsizetype lines;
    qsizetype longestLine;
};

// The lines a load counts and measures against its bounds are the lines the
// sheet shows: a line end after the last line opens no other.
TEST(SheetText, ShapeCountsTheLinesTheSheetShows) {
    // CR, LF and CR LF each end one line, so "\n\r" is two line ends and two lines. In
    // "ab\r\r\ncdef", "ab" ends at the CR, CR LF ends an empty line, then comes "cdef": 3 lines,
    // longest 4. NUL bytes count as characters.
    const ShapeCase cases[] = {
        {"", 0, 0},
        {"\r\n", 1, 0},
        {"\r", 1, 0},
        {"\n\r", 2, 0},
        {"abc", 1, 3},
        {"abc\r\n", 1, 3},
        {"a\r\nbcd\nef\rg", 4, 3},
        {"ab\r\r\ncdef", 3, 4},
        {QByteArray(5, '\0') + "\r\n\r\n", 2, 5},
    };
    for (const ShapeCase& c : cases) {
        const zyg::SheetShape shape = zyg::shapeOf(c.bytes);
        EXPECT_EQ(shape.lines, c.lines) << c.bytes.toStdString();
        EXPECT_EQ(shape.longestLine, c.longestLine) << c.bytes.toStdString();
    }
}

// Takes a number of bytes, then refuses every write.
class FullDevice : public QIODevice {
public:
    // Opens itself write-only at construction, so it can be handed straight to the writer.
    explicit FullDevice(qint64 room) : room_(room) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // A write larger than the room left fails with -1 and takes none of its bytes. A write that
    // fits shrinks the room by its size.
    qint64 writeData(const char*, qint64 size) override {
        if (size > room_) {
            return -1;
        }
        room_ -= size;
        return size;
    }

private:
    qint64 room_;
};

TEST(SheetText, WriteFailureIsReported) {
    QTextDocument sheet;
    sheet.setPlainText(QStringLiteral("-FEUILLE DE CALCUL-\n 12\n+ 3"));
    FullDevice full(25);
    EXPECT_FALSE(zyg::writeSheetLines(sheet, full));
}

class SheetPairTest : public ::testing::Test {
protected:
    // Each test gets a fresh temporary folder, and stops at once if the folder could not be made.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QString path(const QString& name) const { return folder.filePath(name); }

    // ASSERT_TRUE here returns only from this helper; the calling test goes on, with the failure
    // recorded.
    void write(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A file that cannot be opened reads as "(missing)", so a failed comparison shows that instead
    // of an empty array.
    QByteArray read(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    // Records built with equal arguments pack to equal bytes, which is how the tests compare
    // states.
    static zyg::StateRecord state(double memoryF) {
        zyg::StateRecord record;
        record.memoryF = memoryF;
        record.operands.operand1.assign(" 15");
        record.operands.operand2 = zyg::OperandText::cleared();
        record.operands.activeOperand = 2;
        return record;
    }

    static QByteArray recordBytes(const zyg::StateRecord& record) {
        const zyg::StateRecordBytes bytes = zyg::packStateRecord(record);
        return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
    }

    // Loads the pair for the chosen name and expects a SheetFileError, returning its kind and,
    // when asked, its text. A load that succeeds is recorded as a failure and reports General.
    Kind loadFailure(const QString& chosen, QString* text = nullptr) const {
        try {
            zyg::readSheetPair(zyg::pairToLoad(path(chosen)));
        } catch (const SheetFileError& error) {
            if (text != nullptr) {
                *text = error.text();
            }
            return error.kind();
        }
        ADD_FAILURE() << "loading " << chosen.toStdString() << " did not fail";
        return Kind::General;
    }

    // Tries to save the one-line sheet "nouveau" with state(9) under the chosen name, reporting
    // the error the same way loadFailure does.
    Kind saveFailure(const QString& chosen, QString* text = nullptr) const {
        QTextDocument sheet;
        sheet.setPlainText(QStringLiteral("nouveau"));
        try {
            zyg::writeSheetPair(zyg::pairToSave(path(chosen)), sheet, state(9));
        } catch (const SheetFileError& error) {
            if (text != nullptr) {
                *text = error.text();
            }
            return error.kind();
        }
        ADD_FAILURE() << "saving " << chosen.toStdString() << " did not fail";
        return Kind::General;
    }

    QTemporaryDir folder;
};

// The sheet file holds CR LF lines in the code page, and the state file exactly the packed record.
// Loading through the state file's name gives back the text with its CR LF kept and the euro
// decoded, and a state whose packed bytes are equal.
TEST_F(SheetPairTest, SavedPairLoadsBack) {
    QTextDocument sheet;
    sheet.setPlainText(QStringLiteral("-FEUILLE DE CALCUL-\n 12\n\u20AC"));
    zyg::writeSheetPair(zyg::pairToSave(path("a.zyg")), sheet, state(1.5));
    EXPECT_EQ(read("a.zyg"), QByteArray("-FEUILLE DE CALCUL-\r\n 12\r\n\x80\r\n"));
    EXPECT_EQ(read("a.zyg1.zy"), recordBytes(state(1.5)));

    const zyg::LoadedSheet loaded = zyg::readSheetPair(zyg::pairToLoad(path("a.zyg1.zy")));
    EXPECT_EQ(loaded.text, QStringLiteral("-FEUILLE DE CALCUL-\r\n 12\r\n\u20AC\r\n"));
    EXPECT_EQ(zyg::packStateRecord(loaded.state), zyg::packStateRecord(state(1.5)));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2) << "a file left behind";
}

// The old files are longer than the new content, so a save that overwrote in place without
// truncating would leave their tails behind.
TEST_F(SheetPairTest, SavingAgainReplacesBothFiles) {
    write("a.zyg", QByteArray(5000, 'x'));
    write("a.zyg1.zy", QByteArray(300, 'y'));
    QTextDocument sheet;
    sheet.setPlainText(QStringLiteral("court"));
    zyg::writeSheetPair(zyg::pairToSave(path("a.zyg")), sheet, state(2));
    EXPECT_EQ(read("a.zyg"), QByteArray("court\r\n"));
    EXPECT_EQ(read("a.zyg1.zy"), recordBytes(state(2)));
}

// Only the first record's worth of bytes is read, so the 40 trailing 0xFF bytes are ignored. A
// sheet without a final line end loads as it is.
TEST_F(SheetPairTest, StateFileLongerThanARecordLoadsItsFirstRecord) {
    write("a.zyg", "x");
    write("a.zyg1.zy", recordBytes(state(4)) + QByteArray(40, '\xFF'));
    const zyg::LoadedSheet loaded = zyg::readSheetPair(zyg::pairToLoad(path("a.zyg")));
    EXPECT_EQ(loaded.state.memoryF, 4);
    EXPECT_EQ(loaded.text, QStringLiteral("x"));
}

// A file whose size the system gives as 0 until it is read loads whole.
TEST_F(SheetPairTest, SheetFileOfUnknownSizeLoadsWhole) {
    // The link lets the load read a /proc file through a .zyg name. Its text starts with "Name:"
    // and has a later "VmRSS:" line, so more than a first chunk was read.
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/status"), path("status.zyg")));
    write("status.zyg1.zy", recordBytes(state(1)));
    const zyg::LoadedSheet loaded = zyg::readSheetPair(zyg::pairToLoad(path("status.zyg")));
    EXPECT_TRUE(loaded.text.startsWith(QStringLiteral("Name:"))) << loaded.text.toStdString();
    EXPECT_TRUE(loaded.text.contains(QStringLiteral("\nVmRSS:"))) << loaded.text.toStdString();
}

// A missing sheet, a missing state file, a sheet that is a folder and a folder that does not exist
// all give Missing. A state file cut short gives General. A record with an operand number the load
// refuses gives Damaged.
TEST_F(SheetPairTest, LoadFailures) {
    write("only-sheet.zyg", "x\r\n");
    write("only-state.zyg1.zy", recordBytes(state(1)));
    write("short.zyg", "x\r\n");
    // At most 111 bytes are kept, so the load has to read past the end of the state file.
    write("short.zyg1.zy", recordBytes(state(1)).left(111));
    write("damaged.zyg", "x\r\n");
    zyg::StateRecord damaged = state(1);
    // The fixture's record uses operand 2; 3 still packs, but the load rejects it.
    damaged.operands.activeOperand = 3;
    write("damaged.zyg1.zy", recordBytes(damaged));
    QDir(folder.path()).mkdir(QStringLiteral("folder.zyg"));
    write("folder.zyg1.zy", recordBytes(state(1)));

    EXPECT_EQ(loadFailure("only-sheet.zyg"), Kind::Missing);
    // Choosing the state file's name still requires the sheet file beside it.
    EXPECT_EQ(loadFailure("only-state.zyg1.zy"), Kind::Missing);
    EXPECT_EQ(loadFailure("folder.zyg"), Kind::Missing);
    EXPECT_EQ(loadFailure("nowhere/a.zyg"), Kind::Missing);
    QString text;
    EXPECT_EQ(loadFailure("short.zyg", &text), Kind::General);
    EXPECT_EQ(text, QStringLiteral("Lecture au-delà de la fin de fichier"));
    EXPECT_EQ(loadFailure("damaged.zyg"), Kind::Damaged);
}

// The sheet bytes of one case, and the text a refusal must contain.
struct BoundCase {
    const char* what;
    QByteArray sheet;
    const char* refusal; // the start of the error's text; none when it loads
};

// Each bound of a load is the last size that loads: one more character, line
// or byte is refused, with the bound it passes.
TEST_F(SheetPairTest, LoadBoundsAreTheLastSizesThatLoad) {
    const qsizetype longest = zyg::longestSheetLine;
    // longest - 2 characters plus CR LF make a line of exactly longest bytes. Repeating it
    // largestSheetFile / longest times gives as many such lines as fit whole in largestSheetFile
    // bytes.
    const QByteArray megabyteLines = QByteArray(longest - 2, 'x') + "\r\n";
    // The line end does not count toward the longest line. mostSheetLines LF bytes make exactly
    // that many empty lines, because the final line end opens no other line.
    const BoundCase cases[] = {
        {"longest line", QByteArray(longest, 'x'), nullptr},
        {"longest line and its line end", QByteArray(longest, 'x') + "\r\n", nullptr},
        {"a character more", QByteArray(longest + 1, 'x'), "une ligne de plus de"},
        {"most lines", QByteArray(zyg::mostSheetLines, '\n'), nullptr},
        {"a line more", QByteArray(zyg::mostSheetLines + 1, '\n'), "lignes"},
        {"largest file", megabyteLines.repeated(zyg::largestSheetFile / longest), nullptr},
        {"a byte more", megabyteLines.repeated(zyg::largestSheetFile / longest) + "x", "Mo"},
    };
    // The same state file serves every case; only the sheet file is rewritten.
    write("a.zyg1.zy", recordBytes(state(1)));
    for (const BoundCase& c : cases) {
        write("a.zyg", c.sheet);
        if (c.refusal == nullptr) {
            const zyg::LoadedSheet loaded = zyg::readSheetPair(zyg::pairToLoad(path("a.zyg")));
            // Each byte loads as one character and line ends are kept, so the text is as long as
            // the file.
            EXPECT_EQ(loaded.text.size(), c.sheet.size()) << c.what;
            continue;
        }
        QString text;
        EXPECT_EQ(loadFailure("a.zyg", &text), Kind::General) << c.what;
        // The refusal names the file by its native path in quotes, then contains the word of the
        // bound it passes.
        EXPECT_TRUE(text.startsWith(QStringLiteral("Fichier \"") +
                                    QDir::toNativeSeparators(path("a.zyg")) + u'"'))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.refusal))) << text.toStdString();
    }
}

// A folder named b.zyg1.zy keeps the state file from being created. The earlier b.zyg must come
// through unchanged.
TEST_F(SheetPairTest, FailedSaveLeavesTheEarlierPair) {
    write("a.zyg", "ancien\r\n");
    write("a.zyg1.zy", recordBytes(state(1)));
    QDir(folder.path()).mkdir(QStringLiteral("b.zyg1.zy"));
    write("b.zyg", "ancien b\r\n");

    QString text;
    EXPECT_EQ(saveFailure("b.zyg", &text), Kind::General);
    EXPECT_EQ(text, QStringLiteral("Impossible de créer le fichier \"") +
                        QDir::toNativeSeparators(path("b.zyg1.zy")) +
                        QStringLiteral("\". Ce nom désigne un dossier"));
    EXPECT_EQ(read("b.zyg"), QByteArray("ancien b\r\n"));

    // The folder "nowhere" does not exist. Only the start of the message is checked, up to the ".
    // " that comes before the system's reason.
    EXPECT_EQ(saveFailure("nowhere/a.zyg", &text), Kind::General);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Impossible de créer le fichier \"") +
                                QDir::toNativeSeparators(path("nowhere/a.zyg")) +
                                QStringLiteral("\". ")))
        << text.toStdString();

    // The sheet name is a folder, so the save fails, and no state file may appear beside it.
    QDir(folder.path()).mkdir(QStringLiteral("c.zyg"));
    EXPECT_EQ(saveFailure("c.zyg"), Kind::General);

    EXPECT_EQ(read("a.zyg"), QByteArray("ancien\r\n"));
    EXPECT_EQ(read("a.zyg1.zy"), recordBytes(state(1)));
    EXPECT_FALSE(QFile::exists(path("c.zyg1.zy")));
    // QDir::Files leaves out the folders b.zyg1.zy and c.zyg. Anything else listed would be a
    // temporary file left by a failed save.
    const QStringList left = QDir(folder.path()).entryList(QDir::Files);
    EXPECT_EQ(left, (QStringList{"a.zyg", "a.zyg1.zy", "b.zyg"})) << "a temporary file was left";
}

} // namespace
