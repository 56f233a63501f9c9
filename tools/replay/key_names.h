// SPDX-License-Identifier: GPL-3.0-or-later
// Key names of replay scripts: "Delete", "F10", "Ctrl+P", "Ctrl+F1", ...
#pragma once

#include <QString>
#include <optional>

namespace zyg {

struct NamedKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text; // the character the key types, if any
};

std::optional<NamedKey> parseKeyName(const QString& name);

} // namespace zyg
