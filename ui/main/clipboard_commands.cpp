#include "clipboard_commands.h"

#include "calculator.h"
#include "sheet_panel.h"
#include "windows1252.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <string_view>

namespace zyg {

// As shown: the display's blank before a positive number is no part of it.
void ClipboardCommands::copyDisplay() {
    QGuiApplication::clipboard()->setText(display_.text().trimmed());
}

// The narrow no-break space that separates thousands in French texts is not
// in the calculator's code page, which would turn it into "?"; the wide one,
// which is, stands for it.
void ClipboardCommands::pasteNumber() {
    QString text = QGuiApplication::clipboard()->text();
    text.replace(QChar(0x202F), QChar(0x00A0));
    const QByteArray bytes = zyg::toWindows1252(text);
    // As every typed character that reaches the calculator does.
    sheet_.followProtection();
    calculator_.pasteNumber(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace zyg
