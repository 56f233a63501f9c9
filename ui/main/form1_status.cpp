// The status texts, the drawing view and the About window.
#include "form1.h"

void TForm1::wouaaa(QObject*) {}

void TForm1::noter(QObject*) {}

void TForm1::noter2(QObject*) {}

void TForm1::noter3(QObject*) {}

void TForm1::note4(QObject*) {}

void TForm1::note5(QObject*) {}

void TForm1::virgule1Click(QObject*) {}

void TForm1::voirdessin1Click(QObject*) {}

void TForm1::calculatrice1Click(QObject*) {}
