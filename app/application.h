// SPDX-License-Identifier: GPL-3.0-or-later
// The program's three windows, owned by one object. The main window is
// created with it; the About and viscosity-index windows the first time they
// are asked for, which is when they are first shown, so that start-up does not
// pay for windows that a run may never open.
#pragma once

#include "ui/main/main_window.h"

#include <QString>
#include <chrono>
#include <memory>

class QTranslator;
class QWidget;

namespace zyg {

class AboutWindow;
class Dialogs;
class EndSignals;
class ViscosityWindow;

class Application : public OtherWindows {
public:
    // Gives every window the application icon and creates the main window;
    // the windows use these dialogs for every box. keepPeriod: how often the
    // sheet is kept while the program runs, once keepSheetWhenEnding is asked.
    explicit Application(Dialogs& dialogs,
                         std::chrono::milliseconds keepPeriod = SheetKeeper::keepPeriod);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    MainWindow& mainWindow() { return *mainWindow_; }
    // Shows the main window centred on its screen.
    void showMainWindow();

    // From now on the sheet and the state are kept (SheetKeeper) whenever
    // the program ends: when its event loop ends (the Quit item, Ctrl+Q, the
    // main window closed), when the desktop session ends, and on SIGTERM or
    // SIGINT, which end the event loop; and every keep period while it runs,
    // into a slot of this run's own, after the slots of the runs before it
    // are tidied (KeptSlot::tidy).
    // The program's own run asks for this, once; the tools that drive its
    // windows do not.
    void keepSheetWhenEnding();
    // The option "Habitudes d'aujourd'hui" and the VAT rate start as the last
    // run left them, and each change from their menu is remembered
    // (RememberedOptions). The
    // program's own run asks for this; the tools and tests do not, so that
    // they never read or write the user's configuration.
    void rememberOptions();
    // The session manager asks for the program's data before the session
    // ends (and the program may be ended without a quit after that).
    void sessionEnding();

    // Created (hidden) if need be.
    QWidget* aboutWindow() override;
    QWidget* viscosityWindow() override;

    // The window of this object name ("Form1", "Form3", "Form4"), created if
    // need be, or null.
    QWidget* windowNamed(const QString& name);

private:
    Dialogs& dialogs_;
    std::unique_ptr<MainWindow> mainWindow_;
    std::unique_ptr<AboutWindow> aboutWindow_;
    std::unique_ptr<ViscosityWindow> viscosityWindow_;
    std::unique_ptr<EndSignals> endSignals_;
};

// Puts the toolkit's own texts (file and font dialogs, standard buttons, the
// sheet's context menu) into French, whatever the system's language, from
// the toolkit's installed translations. Gives the translator, owned by the
// application, or null when the translations are not installed: the toolkit
// then keeps its English texts. Number entry does not follow the language.
QTranslator* useFrenchToolkitTexts();

} // namespace zyg
