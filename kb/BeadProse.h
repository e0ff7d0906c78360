#pragma once

// The three prose fields of the bead table, kept apart from the short fields because of their size.
namespace kb::prose {

// One paragraph per ruling planet, in the order Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn.
enum Planet { Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn, PlanetCount };
extern const char* const PlanetParagraph[PlanetCount];

// One paragraph per bead, indexed by bead (0..14).
extern const char* const Interpretation[15];
extern const char* const RitualsToWear[15];

} // namespace kb::prose
