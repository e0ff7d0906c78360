#pragma once

#include "platform/RandomDraw.h"

#include <QQueue>

// Returns queued values (clamped to the asked range); without one, the lowest value.
class FakeRandomDraw final : public platform::RandomDraw {
public:
    void queue(int value) { values.enqueue(value); }
    int between(int lowest, int highest) override
    {
        ++draws;
        if (values.isEmpty())
            return lowest;
        return qBound(lowest, values.dequeue(), highest);
    }
    QQueue<int> values;
    int draws = 0;
};
