// glyph_maker [--tolerance T] FONT OUTPUT CODE...
// Writes the outlines of an installed font's glyphs into a glyph or library
// file; the format follows OUTPUT's extension. See code_arguments.h for CODE
// and outline_extractor.h for T.

#include "code_arguments.h"
#include "glyph_file.h"
#include "outline_extractor.h"

#include <iostream>
#include <string>

namespace {

int usage() {
    std::cerr << "usage: glyph_maker [--tolerance UNITS_PER_1000_EM] FONT OUTPUT(.vec|.vecx|.bec|.becx|.vlb|.blb) "
                 "CODE[=CODE]...\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int first = 1;
    double tolerance = glyph_maker::kDefaultTolerance;
    if (argc > 2 && std::string(argv[1]) == "--tolerance") {
        const std::optional<double> value = glyph_maker::parseTolerance(argv[2]);
        if (!value) {
            std::cerr << "glyph_maker: the tolerance must be a positive number, not " << argv[2] << '\n';
            return 2;
        }
        tolerance = *value;
        first = 3;
    }
    if (argc < first + 3) return usage();
    const std::filesystem::path output = argv[first + 1];
    const std::optional<suite::GlyphFileFormat> format = glyph_maker::formatOfExtension(output);
    if (!format) {
        std::cerr << "glyph_maker: unknown output kind " << output << '\n';
        return 2;
    }
    std::vector<glyph_maker::CodeRequest> requests;
    for (int i = first + 2; i < argc; ++i) {
        const std::optional<glyph_maker::CodeRequest> request = glyph_maker::parseCodeArgument(argv[i]);
        if (!request) {
            std::cerr << "glyph_maker: bad code " << argv[i] << '\n';
            return 2;
        }
        requests.push_back(*request);
    }
    const glyph_maker::Extraction extraction = glyph_maker::extractGlyphs(argv[first], requests, *format, tolerance);
    if (!extraction.set) {
        std::cerr << "glyph_maker: " << extraction.error << '\n';
        return 1;
    }
    if (!suite::writeGlyphFile(output, *extraction.set)) {
        std::cerr << "glyph_maker: cannot write " << output << '\n';
        return 1;
    }
    return 0;
}
