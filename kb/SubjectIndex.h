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

// A row's name as the lists show it: in the program's language.
QString subjectName(const IndexRow& row);

// The beads of the first row whose name, as the lists show it, equals subject exactly (case
// counts, nothing is trimmed). In English that is the name as the index spells it.
std::optional<BeadSelection> matchSubject(std::span<const IndexRow> index, const QString& subject);

} // namespace kb
