// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and loading a sheet with the calculator's state as a pair of files:
// the sheet file (the lines of the sheet in Windows-1252, each followed by
// CR LF) and beside it the state file, named after it with "1.zy" appended
// (state_record.h).
#pragma once

#include "engine/state_record.h"
#include "ui/sheet/file_steps.h"

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <stdexcept>

class QIODevice;
class QTextDocument;

namespace zyg {

struct SheetFilePair {
    QString sheetPath;
    QString statePath;
};

// Saving under N writes N and N + "1.zy", whatever N ends with.
SheetFilePair pairToSave(const QString& chosen);
// A name ending in ".zyg1.zy" (this very case) is a state file, whose sheet
// file is the name without those 8 characters followed by ".zyg"; any other
// name is a sheet file.
SheetFilePair pairToLoad(const QString& chosen);

// Why a pair could not be saved or loaded. The text of General is the one for
// the application's general error box (without its final full stop).
class SheetFileError : public std::runtime_error {
public:
    enum class Kind {
        Missing, // a file of the pair cannot be opened
        Damaged, // the state record holds what the calculator cannot take
        General,
    };
    SheetFileError(Kind kind, const QString& text);
    Kind kind() const { return kind_; }
    QString text() const;

private:
    Kind kind_;
};

// What a load takes from a sheet file, far beyond any sheet that the program
// writes (its lines have at most 52 characters; a sheet of 1 000 000 lines
// is 26 MB): more than this is refused before the sheet changes. The toolkit's
// text area fails on lines of 2^28 characters, takes seconds to lay out a line
// of some megabytes, and holds about 170 bytes for every line.
inline constexpr qint64 largestSheetFile = 64 * 1024 * 1024; // bytes
inline constexpr qsizetype mostSheetLines = 2 * 1024 * 1024;
inline constexpr qsizetype longestSheetLine = 1024 * 1024; // characters

// Whether a sheet of this many lines, whose file takes this many bytes, is
// within the first two bounds: the sheet grows no further than that, so that
// a sheet kept or saved always loads again. (The calculator's lines are far
// shorter than the third bound.)
constexpr bool withinSheetBounds(qsizetype lines, qint64 fileBytes) {
    return lines <= mostSheetLines && fileBytes <= largestSheetFile;
}
// The bytes of the sheet's file: every character one byte (one the code page
// lacks is saved as "?"), every line two more for its CR LF.
qint64 sheetFileSize(const QTextDocument& sheet);
// What the user is told when the sheet has reached those bounds.
QString sheetFullText();

struct LoadedSheet {
    QString text; // the sheet file's text, line ends as they were
    StateRecord state;
};

// Reads both files completely and checks them; changes nothing. Opens only
// regular files (a FIFO would wait for a writer, a device may never end),
// refuses a sheet file beyond the bounds above, and makes sure the memory
// that the sheet will need to show the text can be had. Throws SheetFileError.
LoadedSheet readSheetPair(const SheetFilePair& pair);

// Writes both files. Each name must be a regular file or a new name, symbolic
// links followed, and the two must be two files. Each file is written and
// synced beside its final name, and takes that name by a rename only once
// both are complete; the old sheet file, held under a second name, takes its
// name back if the state file cannot take its own, so a failure leaves an
// earlier pair as it was. Throws SheetFileError.
void writeSheetPair(const SheetFilePair& pair, const QTextDocument& sheet, const StateRecord& state,
                    FileSteps& steps = FileSteps::system());

// The sheet's lines, each followed by CR LF; an empty sheet writes nothing.
// False when a write fails.
bool writeSheetLines(const QTextDocument& sheet, QIODevice& out);

} // namespace zyg
