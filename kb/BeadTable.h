#pragma once

#include <QString>

// The fixed content of every report: fifteen bead records and three advice lists.
namespace kb {

// Names one bead type: 0 is "One Mukhi Rudraksha", 14 is "Fifteen Mukhi Rudraksha".
using BeadIndex = int;
inline constexpr BeadIndex BeadCount = 15;
inline constexpr int AdviceListSize = 6; // heading at 0, items at 1 to 5

// Sets every field and every advice list to its constant, in the program's language (the texts
// are English; a translation installed in the application takes their place). Running it again
// writes the same values.
void BuildBeadTable();

// Field accessors; b is 0..14. Empty until the first BuildBeadTable().
const QString& BeadName(BeadIndex b);
const QString& SymbolOf(BeadIndex b);
const QString& RulingPlanet(BeadIndex b);
const QString& RulingPlanetInterpretation(BeadIndex b);
const QString& BodyParts(BeadIndex b);
const QString& Ailments(BeadIndex b);
const QString& Mantras(BeadIndex b);
const QString& DayToWear(BeadIndex b);
const QString& RitualsToWear(BeadIndex b);
const QString& Interpretation(BeadIndex b);
const QString& Number(BeadIndex b);

// Advice lists; position is 0..5.
const QString& Benefits(int position);
const QString& Dos(int position);
const QString& Donts(int position);

} // namespace kb
