// glyph_maker FONT OUTPUT CODE...
// Writes the outlines of an installed font's glyphs into a glyph or library
// file; the kind follows OUTPUT's extension. See code_arguments.h for CODE.

#include "code_arguments.h"
#include "glyph_file.h"
#include "outline_extractor.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: glyph_maker FONT OUTPUT(.vec|.vecx|.bec|.becx|.vlb|.blb) CODE[=CODE]...\n";
        return 2;
    }
    const std::filesystem::path output = argv[2];
    const std::optional<suite::FileKind> kind = glyph_maker::kindOfExtension(output);
    if (!kind) {
        std::cerr << "glyph_maker: unknown output kind " << output << '\n';
        return 2;
    }
    std::vector<glyph_maker::CodeRequest> requests;
    for (int i = 3; i < argc; ++i) {
        const std::optional<glyph_maker::CodeRequest> request = glyph_maker::parseCodeArgument(argv[i]);
        if (!request) {
            std::cerr << "glyph_maker: bad code " << argv[i] << '\n';
            return 2;
        }
        requests.push_back(*request);
    }
    const glyph_maker::Extraction extraction = glyph_maker::extractGlyphs(argv[1], requests, *kind);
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
