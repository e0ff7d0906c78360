#pragma once

namespace platform {

// Pseudo-random whole numbers, seeded differently at every start.
class RandomDraw {
public:
    virtual ~RandomDraw() = default;
    // A number from lowest to highest, both included, each equally likely.
    virtual int between(int lowest, int highest) = 0;
};

class SystemRandomDraw final : public RandomDraw {
public:
    int between(int lowest, int highest) override;
};

} // namespace platform
