// Start-up: the three windows of the program, each reachable through its
// program-wide reference. The main window is created at start-up; the About
// and viscosity-index windows the first time they are asked for, which is when
// they are first shown, so that start-up does not pay for windows that a run
// may never open.
#pragma once

#include <QString>
#include <functional>
#include <utility>

class TForm1;
class TForm3;
class TForm4;
class QTranslator;
class QWidget;

namespace zyg {
class Dialogs;

// A program-wide reference to a window that is created when it is first used:
// reading it as a pointer creates the window (hidden) unless it exists. Before
// createForms, and after destroyForms, it reads as null.
template <class Window> class WindowOnDemand {
public:
    operator Window*() { return get(); }
    Window* operator->() { return get(); }
    Window* get() {
        if (window_ == nullptr && create_) {
            window_ = create_();
        }
        return window_;
    }
    // The window if it has been created, without creating it.
    Window* created() const { return window_; }

    void setCreator(std::function<Window*()> create) { create_ = std::move(create); }
    void destroy() {
        delete window_;
        window_ = nullptr;
        create_ = nullptr;
    }

private:
    std::function<Window*()> create_;
    Window* window_ = nullptr;
};

} // namespace zyg

extern TForm1* Form1;
extern zyg::WindowOnDemand<TForm4> Form4;
// The viscosity-index window; null in a build without it.
extern zyg::WindowOnDemand<TForm3> Form3;

namespace zyg {

// Puts the toolkit's own texts (file and font dialogs, standard buttons, the
// sheet's context menu) into French, whatever the system's language, from
// the toolkit's installed translations. Gives the translator, owned by the
// application, or null when the translations are not installed: the toolkit
// then keeps its English texts. Number entry does not follow the language.
QTranslator* useFrenchToolkitTexts();

// Gives every window the application icon, creates Form1 (which runs init)
// and readies Form4 and Form3 to be created when first used. The windows use
// these dialogs for every box.
void createForms(Dialogs& dialogs);
// Shows the main window centred on its screen.
void showMainWindow();
// Deletes the windows created.
void destroyForms();
// The viscosity-index window as a plain widget (created if need be), or null.
QWidget* viscosityWindow();
// The program's window of this object name ("Form1", "Form3", "Form4"),
// created if need be, or null.
QWidget* windowNamed(const QString& name);

} // namespace zyg
