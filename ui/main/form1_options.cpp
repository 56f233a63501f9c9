// The Virgule menu (number of decimals) and the Options menu.
#include "form1.h"

void TForm1::N01Click(QObject*) {}

void TForm1::N11Click(QObject*) {}

void TForm1::N21Click(QObject*) {}

void TForm1::N31Click(QObject*) {}

void TForm1::N41Click(QObject*) {}

void TForm1::Boitedinformation1Click(QObject*) {}

void TForm1::Feuilleprotge1Click(QObject*) {}

void TForm1::feuilledecalculesvisible1Click(QObject*) {}

void TForm1::lettreClick(QObject*) {}
