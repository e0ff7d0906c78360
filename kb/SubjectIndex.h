#pragma once

#include "kb/BeadTable.h"

#include <QLatin1String>
#include <QList>

#include <initializer_list>
#include <optional>
#include <span>

namespace kb {

// The beads of one report, in the order of its sections.
using BeadSelection = QList<BeadIndex>;

// One row of an index: a subject and the beads that serve it, in report order.
struct IndexRow {
    const char* name;
    std::initializer_list<BeadIndex> beads;
};

// The two indexes, in their fixed row order (the order of filling and of comparing).
std::span<const IndexRow> bodyPartIndex();
std::span<const IndexRow> ailmentIndex();

// The beads of the first row whose name equals subject exactly (case counts, nothing is trimmed).
std::optional<BeadSelection> matchSubject(std::span<const IndexRow> index, const QString& subject);

} // namespace kb
