// glyph_maker [--index N] [--tolerance T] [--codes-file FILE] FONT OUTPUT CODES...
// glyph_maker --list [--index N] [--codes-file FILE] FONT CODES...
// Writes the outlines of an installed font's glyphs into a glyph or library
// file; the format follows OUTPUT's extension. See usage() below, and
// code_arguments.h for CODES and outline_extractor.h for T.

#include <getopt.h>

#include <cstdio>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>

#include "ansi_path.h"
#include "code_arguments.h"
#include "code_text.h"
#include "console_text.h"
#include "file_bytes.h"
#include "font_face.h"
#include FT_FONT_FORMATS_H
#include "glyph_file.h"
#include "outline_extractor.h"

namespace {

// Goes to standard output for --help, and to standard error with status 2 when operands or codes
// are lacking. It repeats the options, code forms and defaults that the code below and the parsers
// accept, so a change there needs one here.
constexpr const char* kUsage =
    "usage: glyph_maker [--index N] [--tolerance T] [--codes-file FILE] FONT OUTPUT CODES...\n"
    "       glyph_maker --list [--index N] [--codes-file FILE] FONT CODES...\n"
    "       glyph_maker --describe [--index N] [--instance NAME] [--axis TAG=V,...] FONT\n"
    "Writes the outlines of FONT's glyphs, in font units, into OUTPUT, a glyph or library\n"
    "file of the kind its extension names: .vec .vecx .bec .becx .vlb .blb. With --list it\n"
    "writes nothing and prints the codes it would take (of a VECX file), one a line; with\n"
    "--describe, the font's family, style, outline format and whether it is variable.\n"
    "\n"
    "  FONT           a TrueType or OpenType font, a collection of them (.ttc .otc),\n"
    "                 or a PostScript Type 1 font (.pfb .pfa .t1)\n"
    "  --index N      the member of a collection, counted from 0 (default 0)\n"
    "  --tolerance T  how far the quadratic spline of a cubic (CFF) curve may stray,\n"
    "                 in units of a 1000-unit em (default 0.5)\n"
    "  CODES          hexadecimal codes; each argument a comma-separated list of\n"
    "                 4E2D or U+4E2D   that code\n"
    "                 4E00-4FFF        every code from the first to the last\n"
    "                 4E2D=20000       the outline of U+4E2D stored under U+20000\n"
    "                 or the one argument all: every code the font maps, in code order\n"
    "                 (in a VEC or BEC file, those up to U+FFFF)\n"
    "  --codes-file FILE  more CODES, read from FILE (items separated by blanks or lines)\n"
    "  --instance NAME    of a variable font, the named instance (default: the default one)\n"
    "  --axis TAG=V,...   of a variable font, axis values in design units, as wght=700\n"
    "\n"
    "Codes the font has no glyph for, and glyphs that cannot be taken, are left out with\n"
    "one warning each; nothing is written when none is left.\n"
    "Exit status: 0 written; 1 the font or the output failed; 2 a usage error.\n";

// Returns the exit status for a usage error, so that main can report and leave in one statement.
int usageError(const std::string& message) {
    std::cerr << "glyph_maker: " << message << "\nTry glyph_maker --help.\n";
    return 2;
}

// Index 0 adds nothing, so a plain font is not presented as a collection; member 0 of a real
// collection reads the same way.
std::string fontName(const std::string& font, long index) {
    return index == 0 ? font : font + " (member " + std::to_string(index) + ")";
}

// What the options set, with the values that hold when an option is not given. An empty codesFile
// means that there is none. An option given twice keeps its last value.
struct Options {
    long index = 0;
    double tolerance = glyph_maker::kDefaultTolerance;
    bool list = false;
    bool describe = false;
    std::string codesFile;
    glyph_maker::Variation variation;
};

// Returns the exit status for main. A variation that cannot be applied also leaves the face null,
// so it ends here with its message and status 1.
int describe(const std::filesystem::path& file, long index, const glyph_maker::Variation& variation) {
    const glyph_maker::FontFace font(file, index, variation);
    if (font.face() == nullptr) {
        std::cerr << "glyph_maker: " << font.error() << '\n';
        return 1;
    }
    const FT_Face face = font.face();
    // FreeType may leave either name null, and streaming a null character pointer is undefined, so
    // an empty text takes its place.
    std::cout << "family: " << (face->family_name != nullptr ? face->family_name : "") << '\n'
              << "style: " << (face->style_name != nullptr ? face->style_name : "") << '\n'
              << "outlines: " << (FT_IS_SCALABLE(face) ? FT_Get_Font_Format(face) : "none") << '\n'
              << "variable: " << (FT_HAS_MULTIPLE_MASTERS(face) ? "yes" : "no") << '\n';
    if (FT_HAS_MULTIPLE_MASTERS(face)) {
        std::cout << "instances: " << glyph_maker::instanceNames(font.library(), face) << '\n'
                  << "axes: " << glyph_maker::axisRanges(font.library(), face) << '\n';
    }
    return 0;
}

// The code arguments of a --codes-file: its words.
std::optional<std::vector<std::string>> codeWordsOf(const std::filesystem::path& file) {
    // An unreadable file gives nullopt, an empty one an empty list; main treats the first as an
    // error of its own and the second as no codes added.
    const std::optional<std::vector<uint8_t>> bytes = suite::readFileBytes(file);
    if (!bytes) return std::nullopt;
    std::istringstream text(std::string(bytes->begin(), bytes->end()));
    std::vector<std::string> words;
    // Each word counts as one argument, so a list may not have blanks after its commas: "4E00,
    // 4E01" splits into "4E00,", refused for its trailing comma, and "4E01".
    for (std::string word; text >> word;) words.push_back(word);
    return words;
}

void warnOfSkipped(const std::string& font, const std::vector<glyph_maker::SkippedGlyph>& skipped) {
    if (skipped.empty()) return;
    std::cerr << "glyph_maker: warning: " << font << ": " << skipped.size()
              << (skipped.size() == 1 ? " glyph cannot be taken" : " glyphs cannot be taken") << ", left out:";
    // The count in front covers all skipped glyphs, while at most five are named with their
    // reasons: with 7 skipped, the line says 7, names 5 and ends in "(the first 5)".
    constexpr size_t kShown = 5;
    for (size_t i = 0; i < skipped.size() && i < kShown; ++i)
        std::cerr << (i == 0 ? " " : "; ") << glyph_maker::codeText(skipped[i].sourceCode) << " (" << skipped[i].reason
                  << ")";
    if (skipped.size() > kShown) std::cerr << "; ... (the first " << kShown << ")";
    std::cerr << '\n';
}

// Stops at the first glyph with a contour. A set without glyphs counts as blank too.
bool allBlank(const suite::GlyphSet& set) {
    for (const suite::Glyph& glyph : set.glyphs)
        if (!glyph.contours.empty()) return false;
    return true;
}

// asked is the number of requests, so a code typed twice counts twice. The list of codes is cut at
// the default length of codeListText.
void warnOfUnmapped(const std::string& font, const std::vector<uint32_t>& unmapped, size_t asked) {
    if (unmapped.empty()) return;
    std::cerr << "glyph_maker: warning: " << font << " has no glyph for " << unmapped.size() << " of the " << asked
              << " codes asked for, left out: " << glyph_maker::codeListText(unmapped) << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    // The values getopt_long returns for the long options. The letters are no short options,
    // because the option string names none: -l is refused as unknown.
    enum {
        kHelp = 'h',
        kIndex = 'i',
        kTolerance = 't',
        kList = 'l',
        kDescribe = 'd',
        kCodesFile = 'c',
        kInstance = 'n',
        kAxis = 'a'
    };
    const option longOptions[] = {{"help", no_argument, nullptr, kHelp},
                                  {"index", required_argument, nullptr, kIndex},
                                  {"tolerance", required_argument, nullptr, kTolerance},
                                  {"list", no_argument, nullptr, kList},
                                  {"describe", no_argument, nullptr, kDescribe},
                                  {"codes-file", required_argument, nullptr, kCodesFile},
                                  {"instance", required_argument, nullptr, kInstance},
                                  {"axis", required_argument, nullptr, kAxis},
                                  {nullptr, 0, nullptr, 0}};
    Options options;
    opterr = 0;  // our own messages
    // The colon makes getopt_long return ':' for a missing value instead of '?', so the two cases
    // get separate messages below.
    for (int option; (option = getopt_long(argc, argv, ":", longOptions, nullptr)) != -1;) {
        // optarg is null for options without a value, and a std::string must not be built from
        // null.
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
        } else if (option == kList) {
            options.list = true;
        } else if (option == kDescribe) {
            options.describe = true;
        } else if (option == kCodesFile) {
            options.codesFile = value;
        } else if (option == kInstance) {
            // An empty name would look like no instance at all to Variation::empty() and
            // applyVariation, and the option would be ignored in silence.
            if (value.empty()) return usageError("--instance needs a name");
            options.variation.instance = value;
        } else if (option == kAxis) {
            const auto axes = glyph_maker::parseAxes(value);
            if (!axes) return usageError("--axis takes TAG=VALUE,... as wght=700, not " + value);
            options.variation.axes = *axes;
        } else if (option == ':') {
            // optind has already moved past the option that lacks its value, so the option is the
            // argument before it.
            return usageError(std::string(argv[optind - 1]) + " needs a value");
        } else {
            return usageError("unknown option " + std::string(argv[optind - 1]));
        }
    }
    // Handled before codes and output are looked at, so --describe wins over --list, and a
    // --codes-file given with it is not read.
    if (options.describe) {
        if (argc - optind != 1) return usageError("--describe takes one FONT");
        return describe(suite::pathFromAnsi(argv[optind]), options.index, options.variation);
    }
    // The operands before the codes: FONT alone for --list, otherwise FONT and OUTPUT.
    const int fixedArguments = options.list ? 1 : 2;
    // std::min keeps the start from passing the end when operands are missing: with argc 2 and
    // optind 1, 1 + 2 is cut to 2 and the list is empty. The missing operand itself is reported
    // further down.
    std::vector<std::string> codeWords(argv + std::min(argc, optind + fixedArguments), argv + argc);
    if (!options.codesFile.empty()) {
        const std::optional<std::vector<std::string>> words =
            codeWordsOf(suite::pathFromAnsi(options.codesFile.c_str()));
        if (!words) return usageError("cannot read the codes file " + options.codesFile);
        // Words of the file follow those of the command line, and so do their requests. A file
        // whose only word is "all" works like the argument, provided no other codes are given.
        codeWords.insert(codeWords.end(), words->begin(), words->end());
    }
    // Tested only after the file is read, because the codes may come from it alone. This must also
    // precede the uses of argv[optind] below, which need the operands to be there.
    if (argc - optind < fixedArguments || codeWords.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    // Arguments come in the ANSI code page; paths and messages are made of them.
    const std::filesystem::path fontFile = suite::pathFromAnsi(argv[optind]);
    const std::string font = suite::consoleText(fontFile);
    // A list has no OUTPUT, so this name serves only for its extension, which picks a format with
    // 32-bit codes; codes above U+FFFF are then listed too. No such file is written, since the
    // list branch returns before the write.
    const std::filesystem::path output = suite::pathFromAnsi(options.list ? "codes.vecx" : argv[optind + 1]);
    const std::string outputName = suite::consoleText(output);
    // The format and the codes are checked before the font is opened, so these mistakes end with
    // status 2 whatever the font is like.
    const std::optional<suite::GlyphFileFormat> format = glyph_maker::formatOfExtension(output);
    if (!format) return usageError("unknown output kind " + outputName);
    const glyph_maker::ParsedCodes parsed = glyph_maker::parseCodeArguments(codeWords);
    if (!parsed.selection) return usageError(parsed.error);

    std::vector<glyph_maker::CodeRequest> requests = parsed.selection->requests;
    // For "all" the parser leaves the requests empty, and they are filled here from the font's own
    // map in ascending order, each code stored under itself.
    if (parsed.selection->all) {
        const glyph_maker::MappedCodes mapped = glyph_maker::mappedCodes(fontFile, options.index, *format);
        if (!mapped.codes) {
            std::cerr << "glyph_maker: " << mapped.error << '\n';
            return 1;
        }
        // Can be above zero only for VEC and BEC, the formats with 16-bit codes. This is a note,
        // and the run goes on with the codes that fit.
        if (mapped.beyondFormat > 0) {
            std::cerr << "glyph_maker: note: " << fontName(font, options.index) << " maps " << mapped.beyondFormat
                      << " codes above U+FFFF, which " << suite::consoleText(output.extension())
                      << " cannot hold; left out (VECX and BECX hold them)\n";
        }
        for (uint32_t code : *mapped.codes) requests.push_back({code, code});
    }
    if (options.list) {
        std::vector<uint32_t> codes;
        const glyph_maker::Extraction found =
            glyph_maker::availableCodes(fontFile, requests, *format, options.index, options.variation, codes);
        if (!found.error.empty()) {
            std::cerr << "glyph_maker: " << found.error << '\n';
            return 1;
        }
        // A list with nothing in it counts as a failure with status 1, so a script can tell it
        // from a successful run.
        if (codes.empty()) {
            std::cerr << "glyph_maker: " << font << " has no glyph for any of the " << requests.size()
                      << " codes asked for: " << glyph_maker::codeListText(found.unmapped) << '\n';
            return 1;
        }
        warnOfUnmapped(fontName(font, options.index), found.unmapped, requests.size());
        // Bare hexadecimal, one code a line, is a form that --codes-file reads back, so the output
        // of --list can select the codes of a later run. Warnings go to standard error and stay
        // out of it.
        for (uint32_t code : codes) std::printf("%04X\n", code);
        return 0;
    }
    const glyph_maker::Extraction extraction =
        glyph_maker::extractGlyphs(fontFile, requests, *format, options.tolerance, options.index, options.variation);
    if (!extraction.set) {
        std::cerr << "glyph_maker: " << extraction.error;
        // The codes are appended only when some were unmapped; other failures have just the error
        // text. The three parts form one line.
        if (!extraction.unmapped.empty()) std::cerr << ": " << glyph_maker::codeListText(extraction.unmapped);
        std::cerr << "; " << outputName << " not written\n";
        return 1;
    }
    // Both warnings come before the write, so they appear even when the write then fails.
    warnOfUnmapped(fontName(font, options.index), extraction.unmapped, requests.size());
    warnOfSkipped(fontName(font, options.index), extraction.skipped);
    // Blank glyphs are legitimate, as a space has no outline, so this only warns and the file is
    // still written.
    if (allBlank(*extraction.set)) {
        std::cerr << "glyph_maker: warning: " << fontName(font, options.index) << ": all "
                  << extraction.set->glyphs.size()
                  << " glyphs taken are blank (no outline), a damaged glyph table or spaces only\n";
    }
    if (!suite::writeGlyphFile(output, *extraction.set)) {
        std::cerr << "glyph_maker: cannot write " << std::quoted(outputName) << '\n';
        return 1;
    }
    return 0;
}
