// SPDX-License-Identifier: GPL-3.0-or-later
// The file is named in full: the program sends the toolkit's own user
// settings elsewhere (keepNoFileDialogSettings), and these must not follow.
#include "app/remembered_options.h"

#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

namespace zyg {

namespace {

const QString todaysHabitsKey = QStringLiteral("Options/HabitudesAujourdhui");
// The rate as the menu writes it, "5,5".
const QString vatRateKey = QStringLiteral("Options/TauxTVA");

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

// A rate typed into the file by hand without quotes, 5,5, reads as a list of
// two texts: its comma is put back.
VatRate RememberedOptions::vatRate() {
    const QSettings settings(filePath(), QSettings::IniFormat);
    const QVariant value = settings.value(vatRateKey);
    const QString text = value.typeId() == QMetaType::QStringList ? value.toStringList().join(u',')
                                                                  : value.toString();
    return VatRate::read(text.toStdString()).value_or(VatRate());
}

void RememberedOptions::setVatRate(VatRate rate) {
    QSettings settings(filePath(), QSettings::IniFormat);
    settings.setValue(vatRateKey, QString::fromStdString(rate.text()));
    settings.sync();
}

} // namespace zyg
