#ifndef OUTPUT_PRINT_SHEETS_PAGE_GEOMETRY_H
#define OUTPUT_PRINT_SHEETS_PAGE_GEOMETRY_H

#include <cstdint>

// Where every sheet puts things on a page, in device units.

// The page rectangle lies this far inside each edge of the device's page;
// rows begin at its top unless a title pushes them below the rule.
constexpr std::int32_t kPageMargin = 200;
// Left of the rectangle: the rule under the header, the column blocks and
// the library groups start here, and header lines are centred on a page
// width from here.
constexpr std::int32_t kFrameLeft = 100;
// The title's top, the space under it before the subtitle, and the space
// between the subtitle and the rule (or, untitled, the top margin).
constexpr std::int32_t kTitleTop = 100;
constexpr std::int32_t kTitleGap = 20;
constexpr std::int32_t kRuleGap = 10;

#endif  // OUTPUT_PRINT_SHEETS_PAGE_GEOMETRY_H
