// Loading and saving a sheet with the calculator's state as a file pair.
#include "form1.h"

void TForm1::Chargerfeuilledecalcules1Click(QObject*) {}

void TForm1::Sauvegarderfeuilledecalcules1Click(QObject*) {}

void TForm1::OpenDialog1CanClose(QObject*, bool&) {}

void TForm1::SaveDialog1CanClose(QObject*, bool&) {}

void TForm1::conversionromaine1Click(QObject*) {}
