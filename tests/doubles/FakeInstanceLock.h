#pragma once

#include "platform/InstanceLock.h"

// Gives a set answer, and lets a test play a later copy calling the running one.
class FakeInstanceLock final : public platform::InstanceLock {
public:
    explicit FakeInstanceLock(Result answer = Result::Acquired)
        : m_answer(answer)
    {}
    Result tryLock() override { return m_answer; }
    bool answerCalls(QObject* context, std::function<void()> called) override
    {
        m_context = context;
        m_called = std::move(called);
        return true;
    }
    bool callRunningCopy() override
    {
        ++callsMade;
        return true;
    }

    // A later copy calls; false when nobody answers.
    bool call()
    {
        if (!m_context || !m_called)
            return false;
        m_called();
        return true;
    }
    bool answering() const { return m_context && m_called; }

    int callsMade = 0;

private:
    Result m_answer;
    QPointer<QObject> m_context;
    std::function<void()> m_called;
};
