// The calculation sheet: the lines of a calculation step, the fixed blocks
// and clearing the sheet with a double click.
#include "form1.h"
#include "sheet_view.h"
#include "sheet_writer.h"

void TForm1::writeSheet(char opChar, int functionCode) {
    zyg::SheetWriter::write(*calc, *Memo1, opChar, functionCode);
}

void TForm1::appendSheetLines(const QStringList& lines) {
    zyg::SheetWriter::appendBlock(*Memo1, lines);
}

void TForm1::enlever(QObject*) {
    Memo1->clearToHeading();
}
