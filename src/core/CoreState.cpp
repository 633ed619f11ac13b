#include "core/CoreState.h"

namespace {
CoreState* shared = nullptr;  // set once, when the shared state is made
}  // namespace

CoreState& Core() { return *shared; }

void SetCore(CoreState& state) { shared = &state; }
