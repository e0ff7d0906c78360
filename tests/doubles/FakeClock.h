/*
 * A clock whose today is a plain, settable date field.
 */
#pragma once

#include "platform/Clock.h"

class FakeClock final : public platform::Clock {
public:
    explicit FakeClock(QDate today = QDate(2026, 6, 15))
        : date(today)
    {}
    QDate today() const override { return date; }
    QDate date;
};
