// glyph_maker [--index N] [--tolerance T] FONT OUTPUT CODES...
// Writes the outlines of an installed font's glyphs into a glyph or library
// file; the format follows OUTPUT's extension. See usage() below, and
// code_arguments.h for CODES and outline_extractor.h for T.

#include <getopt.h>

#include <iostream>
#include <string>

#include "code_arguments.h"
#include "code_text.h"
#include "font_face.h"
#include "glyph_file.h"
#include "outline_extractor.h"

namespace {

constexpr const char* kUsage =
    "usage: glyph_maker [--index N] [--tolerance T] FONT OUTPUT CODES...\n"
    "Writes the outlines of FONT's glyphs, in font units, into OUTPUT, a glyph or library\n"
    "file of the kind its extension names: .vec .vecx .bec .becx .vlb .blb.\n"
    "\n"
    "  FONT           a TrueType or OpenType font, or a collection of them (.ttc .otc)\n"
    "  --index N      the member of a collection, counted from 0 (default 0)\n"
    "  --tolerance T  how far the quadratic spline of a cubic (CFF) curve may stray,\n"
    "                 in units of a 1000-unit em (default 0.5)\n"
    "  CODES          hexadecimal codes; each argument a comma-separated list of\n"
    "                 4E2D or U+4E2D   that code\n"
    "                 4E00-4FFF        every code from the first to the last\n"
    "                 4E2D=20000       the outline of U+4E2D stored under U+20000\n"
    "                 or the one argument all: every code the font maps, in code order\n"
    "                 (in a VEC or BEC file, those up to U+FFFF)\n"
    "\n"
    "Codes the font has no glyph for are left out with one warning; nothing is written\n"
    "when none is left.\n"
    "Exit status: 0 written; 1 the font or the output failed; 2 a usage error.\n";

int usageError(const std::string& message) {
    std::cerr << "glyph_maker: " << message << "\nTry glyph_maker --help.\n";
    return 2;
}

std::string fontName(const std::string& font, long index) {
    return index == 0 ? font : font + " (member " + std::to_string(index) + ")";
}

struct Options {
    long index = 0;
    double tolerance = glyph_maker::kDefaultTolerance;
};

}  // namespace

int main(int argc, char** argv) {
    enum { kHelp = 'h', kIndex = 'i', kTolerance = 't' };
    const option longOptions[] = {{"help", no_argument, nullptr, kHelp},
                                  {"index", required_argument, nullptr, kIndex},
                                  {"tolerance", required_argument, nullptr, kTolerance},
                                  {nullptr, 0, nullptr, 0}};
    Options options;
    opterr = 0;  // our own messages
    for (int option; (option = getopt_long(argc, argv, ":", longOptions, nullptr)) != -1;) {
        const std::string value = optarg != nullptr ? optarg : "";
        if (option == kHelp) {
            std::cout << kUsage;
            return 0;
        } else if (option == kIndex) {
            const std::optional<long> index = glyph_maker::parseFaceIndex(value);
            if (!index) return usageError("the index must be a whole number from 0 to 65535, not " + value);
            options.index = *index;
        } else if (option == kTolerance) {
            const std::optional<double> tolerance = glyph_maker::parseTolerance(value);
            if (!tolerance) return usageError("the tolerance must be a positive number, not " + value);
            options.tolerance = *tolerance;
        } else if (option == ':') {
            return usageError(std::string(argv[optind - 1]) + " needs a value");
        } else {
            return usageError("unknown option " + std::string(argv[optind - 1]));
        }
    }
    if (argc - optind < 3) {
        std::cerr << kUsage;
        return 2;
    }
    const std::string font = argv[optind];
    const std::filesystem::path output = argv[optind + 1];
    const std::optional<suite::GlyphFileFormat> format = glyph_maker::formatOfExtension(output);
    if (!format) return usageError("unknown output kind " + output.string());
    const glyph_maker::ParsedCodes parsed =
        glyph_maker::parseCodeArguments(std::vector<std::string>(argv + optind + 2, argv + argc));
    if (!parsed.selection) return usageError(parsed.error);

    std::vector<glyph_maker::CodeRequest> requests = parsed.selection->requests;
    if (parsed.selection->all) {
        const glyph_maker::MappedCodes mapped = glyph_maker::mappedCodes(font, options.index, *format);
        if (!mapped.codes) {
            std::cerr << "glyph_maker: " << mapped.error << '\n';
            return 1;
        }
        if (mapped.beyondFormat > 0) {
            std::cerr << "glyph_maker: note: " << fontName(font, options.index) << " maps " << mapped.beyondFormat
                      << " codes above U+FFFF, which " << output.extension().string()
                      << " cannot hold; left out (VECX and BECX hold them)\n";
        }
        for (uint32_t code : *mapped.codes) requests.push_back({code, code});
    }
    const glyph_maker::Extraction extraction =
        glyph_maker::extractGlyphs(font, requests, *format, options.tolerance, options.index);
    if (!extraction.set) {
        std::cerr << "glyph_maker: " << extraction.error;
        if (!extraction.unmapped.empty()) std::cerr << ": " << glyph_maker::codeListText(extraction.unmapped);
        std::cerr << "; " << output.string() << " not written\n";
        return 1;
    }
    if (!extraction.unmapped.empty()) {
        std::cerr << "glyph_maker: warning: " << fontName(font, options.index) << " has no glyph for "
                  << extraction.unmapped.size() << " of the " << requests.size()
                  << " codes asked for, left out: " << glyph_maker::codeListText(extraction.unmapped) << '\n';
    }
    if (!suite::writeGlyphFile(output, *extraction.set)) {
        std::cerr << "glyph_maker: cannot write " << output << '\n';
        return 1;
    }
    return 0;
}
