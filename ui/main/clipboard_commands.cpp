// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/clipboard_commands.h"

#include "engine/calculator.h"
#include "ui/common/busy_pointer.h"
#include "ui/main/sheet_panel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <string_view>

namespace zyg {

// As shown: the display's blank before a positive number is no part of it.
void ClipboardCommands::copyDisplay() {
    QGuiApplication::clipboard()->setText(display_.text().trimmed());
}

// A clipboard of many megabytes takes seconds to fetch and convert: the busy
// pointer shows meanwhile, and is gone before the core may answer with a box.
void ClipboardCommands::pasteNumber() {
    QByteArray bytes;
    {
        const BusyPointer busy;
        bytes = QGuiApplication::clipboard()->text().toUtf8();
    }
    // As every typed character that reaches the calculator does.
    sheet_.followProtection();
    calculator_.pasteNumber(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace zyg
