#pragma once

#include "platform/RandomDraw.h"

#include <QQueue>

// Returns queued values (clamped to the asked range); without one, the lowest value. Records the
// range of every draw.
class FakeRandomDraw final : public platform::RandomDraw {
public:
    void queue(int value) { values.enqueue(value); }
    int between(int lowest, int highest) override
    {
        ++draws;
        ranges.append({lowest, highest});
        if (values.isEmpty())
            return lowest;
        return qBound(lowest, values.dequeue(), highest);
    }
    QQueue<int> values;
    QList<QPair<int, int>> ranges;
    int draws = 0;
};
