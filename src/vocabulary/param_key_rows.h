// The sample parameter keys of a job description, one row per field of
// SampleParams: the field, which is also the key below root (boxData's
// fields one level further down), and how its text converts. The reader of
// descriptions and kxop's check are made from these rows. No include guard:
// each user defines OUTPUT_PRINT_PARAM(field, form) and includes the rows.
// clang-format off
OUTPUT_PRINT_PARAM(sampleType, Integer)
OUTPUT_PRINT_PARAM(fontName, Text)
OUTPUT_PRINT_PARAM(refFontName, Text)
OUTPUT_PRINT_PARAM(startPage, Integer)
OUTPUT_PRINT_PARAM(endPage, Integer)
OUTPUT_PRINT_PARAM(fontSize1, Integer)
OUTPUT_PRINT_PARAM(fontSize2, Integer)
OUTPUT_PRINT_PARAM(fontSize3, Integer)
OUTPUT_PRINT_PARAM(boxData.centerX, Coordinate)
OUTPUT_PRINT_PARAM(boxData.centerY, Coordinate)
OUTPUT_PRINT_PARAM(boxData.width, Integer)
OUTPUT_PRINT_PARAM(boxData.height, Integer)
OUTPUT_PRINT_PARAM(upem, Unsigned)
OUTPUT_PRINT_PARAM(xFactor, Real)
OUTPUT_PRINT_PARAM(yFactor, Real)
OUTPUT_PRINT_PARAM(libraryType, Integer)
OUTPUT_PRINT_PARAM(merge, Flag)
OUTPUT_PRINT_PARAM(newLine, Flag)
OUTPUT_PRINT_PARAM(rowSpacingFactor, Real)
OUTPUT_PRINT_PARAM(copies, Integer)
OUTPUT_PRINT_PARAM(landscapeMode, Flag)
OUTPUT_PRINT_PARAM(realCode, Flag)
