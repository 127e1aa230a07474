#ifndef OUTPUT_PRINT_SHEETS_SHEET_FACES_H
#define OUTPUT_PRINT_SHEETS_SHEET_FACES_H

// The suite's sample-output font, and its companion for codes above U+FFFF.
constexpr char16_t kSheetFace[] = u"墨岚砚秀_输出样张_V1.0";
constexpr char16_t kSheetFaceExtB[] = u"墨岚砚秀扩展B";

#endif  // OUTPUT_PRINT_SHEETS_SHEET_FACES_H
