// SPDX-License-Identifier: GPL-3.0-or-later
// The file is named in full: the program sends the toolkit's own user
// settings elsewhere (keepNoFileDialogSettings), and these must not follow.
#include "app/remembered_options.h"

#include <QSettings>
#include <QStandardPaths>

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

VatRate RememberedOptions::vatRate() {
    const QSettings settings(filePath(), QSettings::IniFormat);
    const QByteArray text = settings.value(vatRateKey).toString().toUtf8();
    return VatRate::read(std::string_view(text.constData(), static_cast<std::size_t>(text.size())))
        .value_or(VatRate());
}

void RememberedOptions::setVatRate(VatRate rate) {
    QSettings settings(filePath(), QSettings::IniFormat);
    settings.setValue(vatRateKey, QString::fromStdString(rate.text()));
    settings.sync();
}

} // namespace zyg
