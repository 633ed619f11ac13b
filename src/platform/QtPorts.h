// Ports of the engine served by Qt: yielding to pending window events.
#pragma once
#include "core/Ports.h"

class QtEventPort final : public EventPort {
public:
    void DoEvents() override;
    void DoEventsExceptInput() override;
};
