/*
 * Builds the title, subtitle and column captions of the contrast sheets from the values passed in,
 * without files or shared state.
 */
#include "job/job_captions.h"

#include "platform/ascii_text.h"

namespace {

std::u16string Decimal(std::int64_t value) { return AsciiToWide(std::to_string(value).c_str()); }

std::u16string ColumnNumber(std::size_t k) {
  return u"  第" + Decimal(static_cast<std::int64_t>(k)) + u"列";
}

}  // namespace

std::u16string MultiContrastTitle(std::int32_t printCharCount) {
  std::u16string title = u"墨岚字库-查库样张";
  // A count of 120 adds "(120)"; zero or a negative count adds nothing.
  if (printCharCount >= 1) title += u"(" + Decimal(printCharCount) + u")";
  return title;
}

std::u16string MultiContrastSubtitle(const std::u16string& refFontName,
                                     const std::vector<std::u16string>& printFontNames,
                                     const std::vector<std::u16string>& displayNames,
                                     const std::u16string& captionPrefix) {
  std::u16string subtitle = refFontName.empty() ? u"砚秀" : refFontName;
  for (const std::u16string& name : printFontNames.empty() ? displayNames : printFontNames)
    subtitle += u" " + name;
  return subtitle + u" @" + captionPrefix;
}

std::u16string ContrastColumnCaption(const std::vector<std::u16string>& columnNames) {
  std::u16string caption = u":";
  std::size_t k = 1;
  // Names A and B give ":  第1列A  第2列B  第3列": k has moved past the last name, so the closing number
  // is one more than the number of names, or 1 for an empty list.
  for (const std::u16string& name : columnNames) caption += ColumnNumber(k++) + name;
  return caption + ColumnNumber(k);
}
