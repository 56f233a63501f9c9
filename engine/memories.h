// SPDX-License-Identifier: GPL-3.0-or-later
// The memories F, D and M, STO, and whether the number shown was just
// recalled from one of them.
#pragma once

#include <string>

namespace zyg {

enum class Memory { F, D, M };

struct MemoriesState {
    double memoryF = 0.0;
    double memoryD = 0.0;
    double memoryM = 0.0;
    bool storeArmed = false;
};

class Memories {
public:
    const MemoriesState& state() const { return s_; }
    // The memories of a loaded record.
    void load(double memoryF, double memoryD, double memoryM);

    double& of(Memory memory);
    double of(Memory memory) const;
    void toggleStore() { s_.storeArmed = !s_.storeArmed; }
    void disarmStore() { s_.storeArmed = false; }
    bool storeArmed() const { return s_.storeArmed; }

    // Right after a recall neither "C" nor Delete deletes anything.
    bool recalled() const { return recalled_; }
    void setRecalled(bool recalled) { recalled_ = recalled; }

    // The state of STO, for its status text.
    std::string storeText() const;
    // The memory's value followed by " stocké dans F" (D, M).
    std::string storedText(Memory memory) const;

private:
    MemoriesState s_;
    bool recalled_ = false;
};

} // namespace zyg
