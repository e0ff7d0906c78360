/*
 * Gives today's date through an interface; the system implementation returns the local calendar
 * date.
 */
#pragma once

#include <QDate>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
};

class SystemClock final : public Clock {
public:
    QDate today() const override { return QDate::currentDate(); }
};

} // namespace platform
