#include <gtest/gtest.h>

#include "entry/preview.h"
#include "recording_surface.h"

namespace {

TEST(Preview, NullArgumentsAndUnknownKindsWriteNothing) {
  RecordingSurface surface;
  SampleParams params;
  for (std::int32_t kind : {-1, 6, 7}) {
    params.sampleType = kind;
    std::int32_t capacity = 12345;
    PreviewSheet(&surface, &params, &capacity);
    EXPECT_EQ(capacity, 12345) << "kind " << kind;
  }
  std::int32_t capacity = 12345;
  PreviewSheet(nullptr, &params, &capacity);
  PreviewSheet(&surface, nullptr, &capacity);
  EXPECT_EQ(capacity, 12345);
  EXPECT_TRUE(surface.calls().empty());
}

}  // namespace
