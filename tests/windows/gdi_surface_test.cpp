// GdiSurface draws and measures a character above U+FFFF with the font's own
// glyph, where Wine's plain text calls give a .notdef box per UTF-16 unit,
// and makes point fonts of any size.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "dib_canvas.h"
#include "output_print_gdi.h"
#include "platform/win32/wide_text.h"
#include "wine_fonts.h"

namespace {

constexpr int kWidth = 200, kHeight = 100, kX = 10, kY = 10;
const std::u16string kExtensionB = u"\U00020000";
const std::u16string kLacked = u"\U000F0000";  // plane 15 private use; not in HanaMinB

class GdiSurfaceSurrogates : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(canvas_.fontIsFile(kHanaMinBFile)) << "the Extension B face is not set up";
    const std::vector<WORD> glyphs = GdiShapedGlyphs::Of(canvas_.dc(), Wide(kExtensionB), 2);
    ASSERT_EQ(glyphs.size(), 1u);
    glyph_ = glyphs[0];
  }

  // Draws text through the surface, clipped at clipRight unless it is 0.
  std::vector<bool> InkOfText(const std::u16string& text, int clipRight) {
    canvas_.clear();
    const auto length = static_cast<std::int32_t>(text.size());
    if (clipRight == 0)
      surface_.PutText(kX, kY, text.c_str(), length);
    else
      surface_.PutTextClipped(kX, kY, {0, 0, clipRight, kHeight}, text.c_str(), length);
    return canvas_.ink();
  }

  // The glyph drawn by index, with the ink right of clipRight removed.
  std::vector<bool> InkOfGlyph(int clipRight) {
    canvas_.clear();
    ExtTextOutW(canvas_.dc(), kX, kY, ETO_GLYPH_INDEX, nullptr,
                reinterpret_cast<const wchar_t*>(&glyph_), 1, nullptr);
    std::vector<bool> ink = canvas_.ink();
    if (clipRight != 0)
      for (std::size_t i = 0; i < ink.size(); ++i)
        if (static_cast<int>(i % kWidth) >= clipRight) ink[i] = false;
    return ink;
  }

  DibCanvas canvas_{kWidth, kHeight, L"墨岚砚秀扩展B", 64};
  GdiSurface surface_{canvas_.dc()};
  WORD glyph_ = 0;
};

TEST_F(GdiSurfaceSurrogates, PutTextDrawsTheFontsGlyph) {
  // 0: PutText; kWidth: PutTextClipped to the whole canvas; 40: clipped
  // through the middle of the glyph.
  for (const int clipRight : {0, kWidth, 40}) {
    const std::vector<bool> expected = InkOfGlyph(clipRight);
    const std::vector<bool> drawn = InkOfText(kExtensionB, clipRight);
    EXPECT_GT(std::count(expected.begin(), expected.end(), true), 50) << clipRight;
    EXPECT_EQ(drawn, expected) << clipRight;
    EXPECT_NE(drawn, InkOfText(kLacked, clipRight)) << clipRight;
  }
}

TEST_F(GdiSurfaceSurrogates, MeasureTextGivesTheGlyphsAdvance) {
  ABC abc = {};
  ASSERT_TRUE(GetCharABCWidthsI(canvas_.dc(), 0, 1, &glyph_, &abc));
  TEXTMETRICW metrics = {};
  ASSERT_TRUE(GetTextMetricsW(canvas_.dc(), &metrics));
  const SurfaceSize size = surface_.MeasureText(kExtensionB.c_str(), 2);
  EXPECT_EQ(size.cx, abc.abcA + static_cast<int>(abc.abcB) + abc.abcC);
  EXPECT_EQ(size.cy, metrics.tmHeight);
}

// Point sizes become device heights in 64 bits, so that no size wraps to a
// small font; an em beyond the largest that fonts are rasterized at (65535)
// gets the largest, where GDI would make it one unit high.
TEST(GdiSurfaceFonts, PointFontsOfAnySizeGetTheirHeightOrTheLargestEm) {
  DibCanvas canvas(16, 16, L"墨岚砚秀扩展B", 16);
  GdiSurface surface(canvas.dc());
  const int dpi = GetDeviceCaps(canvas.dc(), LOGPIXELSY);
  struct Case {
    std::int32_t tenthsOfPoint;
    LONG height;
  };
  const Case cases[] = {
      {120, -(dpi * 120 / 720)},
      {-120, -(dpi * 120 / 720)},
      {2000, -(dpi * 2000 / 720)},
      {720 * 65535 / dpi + 720, -65535},
      {std::numeric_limits<std::int32_t>::max(), -65535},
      {std::numeric_limits<std::int32_t>::min(), -65535},
  };
  for (const Case& c : cases) {
    const SurfaceFont font = surface.CreatePointFont(c.tenthsOfPoint, u"墨岚砚秀扩展B");
    ASSERT_NE(font, 0u) << c.tenthsOfPoint;
    LOGFONTW logical = {};
    ASSERT_EQ(GetObjectW(reinterpret_cast<HGDIOBJ>(font), sizeof logical, &logical),
              static_cast<int>(sizeof logical));
    EXPECT_EQ(logical.lfHeight, c.height) << c.tenthsOfPoint;
    const SurfaceFont previous = surface.UseFont(font);
    EXPECT_GE(surface.MeasureText(u"中", 1).cy, -c.height) << c.tenthsOfPoint;
    surface.UseFont(previous);
    surface.ReleaseFont(font);
  }
}

}  // namespace
