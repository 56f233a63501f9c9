// SPDX-License-Identifier: GPL-3.0-or-later
// A kept sheet as the menu "Feuilles récentes" lists it: when it was kept,
// its number of lines and its last result, read from its files when the menu
// opens ("17/12 16:42 — 48 lignes — EGAL = 2 648,92"). A slot whose files
// the load would refuse is listed with what can be read of it, and marked.
#pragma once

#include "ui/sheet/kept_slot.h"

#include <QList>
#include <QString>

namespace zyg {

struct RecentSheet {
    KeptSlot slot;
    QString label;
    // Whether a load would find both files and a state it can take.
    bool readable = false;

    // The slots of a state folder, newest first.
    static QList<RecentSheet> listIn(const QString& stateFolder);
    static RecentSheet of(const KeptSlot& slot);
    // The sheet file that a reopen of the slot loads: its last keep's, or a
    // name that is not there when it has none.
    QString sheetToLoad() const;
};

} // namespace zyg
