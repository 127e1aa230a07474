// The job's own keys of a description, one row per field of the job record
// it fills: the field, which is also the key below root, how its text is
// read (Text; List, every child an entry; Count, the leading integer) and
// the kind that reads it (kEveryKind: every kind). refFontName is a sample
// parameter too, which every kind reads. No include guard: each user
// defines OUTPUT_PRINT_JOB_KEY(field, form, kind) and includes the rows.
// clang-format off
OUTPUT_PRINT_JOB_KEY(printFiles, List, kEveryKind)
OUTPUT_PRINT_JOB_KEY(refFile, Text, kEveryKind)
OUTPUT_PRINT_JOB_KEY(compFile, Text, kEveryKind)
OUTPUT_PRINT_JOB_KEY(codesFile, Text, BoldAndThin)
OUTPUT_PRINT_JOB_KEY(refExFiles, List, Contrast)
OUTPUT_PRINT_JOB_KEY(printCharCount, Count, MultiContrast)
OUTPUT_PRINT_JOB_KEY(refFontName, Text, MultiContrast)
OUTPUT_PRINT_JOB_KEY(printFontNames, List, MultiContrast)
