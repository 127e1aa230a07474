#pragma once

// Set by the build: where the fixtures, tools and system fonts are.
constexpr const char* kFixturesDir = SUITE_FIXTURES_DIR;
constexpr const char* kGlyphMaker = SUITE_GLYPH_MAKER;
constexpr const char* kFontReportScript = SUITE_FONT_REPORT_SCRIPT;
// Debian's python3, which has python3-fonttools (another python3 may be
// first on PATH).
constexpr const char* kPython = "/usr/bin/python3";
constexpr const char* kZenHei = "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc";
constexpr const char* kUMing = "/usr/share/fonts/truetype/arphic/uming.ttc";
constexpr const char* kHanaMinB = "/usr/share/fonts/truetype/hanazono/HanaMinB.ttf";
// CFF (cubic) outlines, 1000 units per em.
constexpr const char* kNimbusSans = "/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf";
constexpr const char* kNimbusRoman = "/usr/share/fonts/opentype/urw-base35/NimbusRoman-Regular.otf";
constexpr const char* kBookman = "/usr/share/fonts/opentype/urw-base35/URWBookman-Light.otf";
constexpr const char* kChancery = "/usr/share/fonts/opentype/urw-base35/Z003-MediumItalic.otf";
