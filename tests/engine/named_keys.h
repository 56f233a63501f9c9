// SPDX-License-Identifier: GPL-3.0-or-later
// The names the engine tests give the keys in written key sequences.
#pragma once

#include "engine/calculator.h"

#include <functional>
#include <map>
#include <string>

namespace zyg::test {

const std::map<std::string, Key, std::less<>> namedKeys = {
    {"+", Key::Plus},     {"-", Key::Minus},   {"*", Key::Times},     {"/", Key::Divide},
    {"=", Key::Equals},   {"+/-", Key::Sign},  {"E", Key::Exponent},  {"C", Key::ClearEntry},
    {"zero", Key::Reset}, {"Euro", Key::Euro}, {"Franc", Key::Franc}, {"rc", Key::SquareRoot},
    {"x2", Key::Square},  {"pi", Key::Pi},     {"STO", Key::Store},   {"F", Key::MemoryF},
    {"D", Key::MemoryD},  {"M", Key::MemoryM},
};

} // namespace zyg::test
