// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"

#include "app/end_signals.h"
#include "app/remembered_options.h"
#include "ui/about/about_window.h"
#include "ui/common/dialogs.h"
#include "ui/sheet/kept_slot.h"
#include "ui/sheet/sheet_keep.h"
#include "ui/viscosity/viscosity_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLayout>
#include <QLibraryInfo>
#include <QScreen>
#include <QSessionManager>
#include <QTranslator>

namespace zyg {

namespace {

// The sizes a title bar or a task bar shows; launchers and switchers take the
// larger ones from the installed icon theme. Every size given here is decoded
// and sent to the X server when a window is shown, and the two largest would
// cost more than all the others together.
QIcon applicationIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64}) {
        icon.addFile(QStringLiteral(":/icons/zyg-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

} // namespace

QTranslator* useFrenchToolkitTexts() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_fr"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

Application::Application(Dialogs& dialogs, std::chrono::milliseconds keepPeriod)
    : dialogs_(dialogs) {
    // Every window without an icon of its own takes the application's.
    QApplication::setWindowIcon(applicationIcon());
    mainWindow_ = std::make_unique<MainWindow>(dialogs, this, nullptr, keepPeriod);
}

// The windows shown from the main window go first.
Application::~Application() {
    endSignals_.reset();
    viscosityWindow_.reset();
    aboutWindow_.reset();
    mainWindow_.reset();
}

void Application::showMainWindow() {
    MainWindow& window = *mainWindow_;
    window.layout()->activate(); // gives the window its fixed size
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
    window.show();
}

// The keeper is the connections' receiver: they go with the main window.
void Application::keepSheetWhenEnding() {
    SheetKeeper& keeper = mainWindow_->sheetKeeper();
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &keeper,
                     &SheetKeeper::keepIfChanged);
#ifndef QT_NO_SESSIONMANAGER
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, &keeper,
                     [this](QSessionManager&) { sessionEnding(); });
#endif
    // Every event loop ends, those of open dialogs too, and the one of the
    // program then ends as after the Quit item. A print or an export under
    // way stops at its next page, as if cancelled, and leaves an earlier file
    // as it was.
    endSignals_ = std::make_unique<EndSignals>([this] {
        dialogs_.cancelProgress();
        QCoreApplication::exit(0);
    });
    // The slots of the last runs stay, with the last complete keep of each.
    KeptSlot::tidy(keptSheetFolder());
    keeper.startPeriodicKeep();
}

void Application::rememberOptions() {
    mainWindow_->setTodaysHabits(RememberedOptions::todaysHabits());
    QObject::connect(mainWindow_.get(), &MainWindow::todaysHabitsSwitched, mainWindow_.get(),
                     [](bool on) { RememberedOptions::setTodaysHabits(on); });
    mainWindow_->setVatRate(RememberedOptions::vatRate());
    MainWindow* window = mainWindow_.get();
    QObject::connect(window, &MainWindow::vatRateChosen, window,
                     [window] { RememberedOptions::setVatRate(window->vatRate()); });
}

void Application::sessionEnding() {
    mainWindow_->sheetKeeper().keepIfChanged();
}

QWidget* Application::aboutWindow() {
    if (!aboutWindow_) {
        aboutWindow_ = std::make_unique<AboutWindow>();
    }
    return aboutWindow_.get();
}

QWidget* Application::viscosityWindow() {
    if (!viscosityWindow_) {
        viscosityWindow_ = std::make_unique<ViscosityWindow>(dialogs_);
    }
    return viscosityWindow_.get();
}

QWidget* Application::windowNamed(const QString& name) {
    if (name == QLatin1String("Form1")) {
        return mainWindow_.get();
    }
    if (name == QLatin1String("Form4")) {
        return aboutWindow();
    }
    if (name == QLatin1String("Form3")) {
        return viscosityWindow();
    }
    return nullptr;
}

} // namespace zyg
