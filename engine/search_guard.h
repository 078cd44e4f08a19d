#pragma once
// Every search loop of the run counts its evaluations: an input that keeps a search from
// ending becomes a calculation error instead of a hung program.
#include "kernel/checked.h"

namespace tkz {

inline constexpr long kMaxSearchEvaluations = 1000000;

class SearchGuard {
public:
    explicit SearchGuard(const char* what) : what_(what) {}
    void tick() {
        if (++count_ > kMaxSearchEvaluations) throw CalcError(what_);
    }

private:
    const char* what_;
    long count_ = 0;
};

}  // namespace tkz
