#include "sections.h"

// Printing and jobs need the Windows build under Wine.
const std::vector<Section>& Sections() {
  static const std::vector<Section> sections = {{"codes", BenchCodeLists},
                                                {"preview", BenchPreview}};
  return sections;
}
