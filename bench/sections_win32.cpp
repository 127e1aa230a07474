/*
 * Lists all four sections; the vector is static, so pointers to its elements stay valid after the
 * call.
 */
#include "sections.h"

const std::vector<Section>& Sections() {
  static const std::vector<Section> sections = {{"codes", BenchCodeLists},
                                                {"preview", BenchPreview},
                                                {"print", BenchPrinting},
                                                {"jobs", BenchJobs}};
  return sections;
}
