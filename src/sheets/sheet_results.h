#ifndef OUTPUT_PRINT_SHEETS_SHEET_RESULTS_H
#define OUTPUT_PRINT_SHEETS_SHEET_RESULTS_H

#include "output_print.h"

// The results a sheet's Draw gives: its pages'
constexpr ResultCode kEndPageFailed = 56;    // "结束当前页错误"
constexpr ResultCode kStartPageFailed = 57;  // "开始新页错误"
// and its own.
constexpr ResultCode kNoReferenceFont = 16;  // "文件不存在"
// A parameter or device value that is NaN, infinite or puts the layout out
// of the device range. The job's kBadData row, named apart so that both
// headers can meet.
constexpr ResultCode kBadLayoutData = 42;    // "错误数据或无效参数"
constexpr ResultCode kFontTooLarge = 58;     // "字号过大"
constexpr ResultCode kUnknownLibrary = 59;   // "库类型错误"

#endif  // OUTPUT_PRINT_SHEETS_SHEET_RESULTS_H
