// Start-up: the three windows of the program, each created once and reachable
// through its program-wide reference.
#pragma once

class TForm1;
class TForm3;
class TForm4;
class QWidget;

namespace zyg {
class Dialogs;
}

extern TForm1* Form1;
extern TForm4* Form4;
// The viscosity-index window; null in a build without it.
extern TForm3* Form3;

namespace zyg {

// Creates Form1 (which runs init), then Form4 and Form3, both hidden. The
// windows use these dialogs for every box.
void createForms(Dialogs& dialogs);
// Shows the main window centred on its screen.
void showMainWindow();
// Deletes the three windows.
void destroyForms();
// The viscosity-index window as a plain widget, or null.
QWidget* viscosityWindow();

} // namespace zyg
