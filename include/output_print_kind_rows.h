// The kinds of sample sheet, one row per kind: the name of its SampleKind
// value, its number (SampleParams::sampleType), its name on a command line
// and whether KXOP_TestPrinter prints it (a multi-contrast sheet needs the
// fonts a job builds). Everything else is made from these rows: the
// SampleKind enum (output_print.h), the DLL's table of sheets, the names
// kxop takes. No include guard: each user defines
// OUTPUT_PRINT_KIND(name, number, commandName, testPrinted) and includes the
// rows.
// clang-format off
OUTPUT_PRINT_KIND(BoldAndThin, 0, "bold-and-thin", 1)
OUTPUT_PRINT_KIND(List, 1, "list", 1)
OUTPUT_PRINT_KIND(Contrast, 2, "contrast", 1)
OUTPUT_PRINT_KIND(Text, 3, "text", 1)
OUTPUT_PRINT_KIND(Library, 4, "library", 1)
OUTPUT_PRINT_KIND(MultiContrast, 5, "multi-contrast", 0)
