// What a screen reader says about the main window: a French name and
// description for every key, and the display and the sheet named and read out
// with the text they show.
#pragma once

class TForm1;

namespace zyg {

// Names every key, the display and the sheet of the window. Called once, when
// the controls exist.
void describeForAccessibility(TForm1& form);

} // namespace zyg
