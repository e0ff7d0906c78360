#pragma once

#include <QString>

namespace kb {

// A drop-down list of subjects, as the lookups use it.
class SubjectList {
public:
    virtual ~SubjectList() = default;
    virtual void AddItem(const QString& item) = 0;
    virtual void SetListIndex(int index) = 0;
    virtual QString Text() const = 0;
};

} // namespace kb
