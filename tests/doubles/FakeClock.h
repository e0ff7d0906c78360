#pragma once

#include "platform/Clock.h"

class FakeClock final : public platform::Clock {
public:
    explicit FakeClock(QDate date = QDate(2026, 6, 15))
        : date(date)
    {}
    QDate today() const override { return date; }
    QDate date;
};
