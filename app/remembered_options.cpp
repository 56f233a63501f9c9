// SPDX-License-Identifier: GPL-3.0-or-later
// The file is named in full: the program sends the toolkit's own user
// settings elsewhere (keepNoFileDialogSettings), and these must not follow.
#include "app/remembered_options.h"

#include <QSettings>
#include <QStandardPaths>

namespace zyg {

namespace {

const QString todaysHabitsKey = QStringLiteral("Options/HabitudesAujourdhui");

} // namespace

QString RememberedOptions::filePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/zyg-calculette/zyg-calculette.conf");
}

bool RememberedOptions::todaysHabits() {
    const QSettings settings(filePath(), QSettings::IniFormat);
    return settings.value(todaysHabitsKey, false).toBool();
}

void RememberedOptions::setTodaysHabits(bool on) {
    QSettings settings(filePath(), QSettings::IniFormat);
    settings.setValue(todaysHabitsKey, on);
    settings.sync();
}

} // namespace zyg
