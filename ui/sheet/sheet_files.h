// Saving and loading a sheet with the calculator's state as a pair of files:
// the sheet file (the lines of the sheet in Windows-1252, each followed by
// CR LF) and beside it the state file, named after it with "1.zy" appended
// (state_record.h).
#pragma once

#include "state_record.h"

#include <QByteArrayView>
#include <QString>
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

struct LoadedSheet {
    QString text; // the sheet file's text, line ends as they were
    StateRecord state;
};

// Reads both files completely and checks the record; changes nothing.
// Throws SheetFileError.
LoadedSheet readSheetPair(const SheetFilePair& pair);

// Writes both files. Each is written beside its final name and takes that
// name only once complete, so a failure leaves an earlier pair as it was.
// Throws SheetFileError.
void writeSheetPair(const SheetFilePair& pair, const QTextDocument& sheet,
                    const StateRecord& state);

// The sheet's lines, each followed by CR LF; an empty sheet writes nothing.
// False when a write fails.
bool writeSheetLines(const QTextDocument& sheet, QIODevice& out);

} // namespace zyg
