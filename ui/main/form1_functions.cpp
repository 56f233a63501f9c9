// The function keys (Euro, Franc, square root, square, pi), the store key STO
// and the memory keys F, D and M.
#include "form1.h"

void TForm1::fonction(QObject*) {}

void TForm1::sto(QObject*) {}

void TForm1::stokage(QObject*) {}

void TForm1::information(QObject*) {}
