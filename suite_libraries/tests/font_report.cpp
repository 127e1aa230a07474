/*
 * Runs a Python script on a font file and parses the text it prints into a FontReport. Every
 * record opens with a kind word that decides which fields follow. The report stays loaded when the
 * command exits with zero and no unknown kind word turns up; the raw text is kept either way.
 */
#include "font_report.h"

#include <array>
#include <cstdio>
#include <memory>
#include <sstream>

#include "test_paths.h"

namespace {

// Four hex digits make one UTF-16 unit, so "6587" gives one unit and a surrogate pair takes eight
// digits. A tail shorter than four digits is dropped.
std::u16string fromHexUtf16(const std::string& hex) {
    std::u16string text;
    for (size_t i = 0; i + 4 <= hex.size(); i += 4)
        text += static_cast<char16_t>(std::stoul(hex.substr(i, 4), nullptr, 16));
    return text;
}

std::pair<std::string, int> runCommand(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), &pclose);
    if (!pipe) return {"cannot start " + command, -1};
    std::string output;
    std::array<char, 4096> buffer;
    size_t got = 0;
    while ((got = fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0) output.append(buffer.data(), got);
    // release() keeps the deleter from closing the pipe a second time, and the direct pclose call
    // yields the exit status.
    return {output, pclose(pipe.release())};
}

}  // namespace

FontReport readFontReport(const std::filesystem::path& font) {
    FontReport report;
    const auto [output, status] =
        runCommand(std::string(kPython) + " " + kFontReportScript + " '" + font.string() + "' 2>&1");
    report.output = output;
    report.loaded = status == 0;
    std::istringstream lines(output);
    std::string kind;
    while (lines >> kind) {
        if (kind == "name") {
            int id = 0, language = 0;
            std::string hex;
            lines >> id >> language >> hex;
            report.names[{id, language}] = fromHexUtf16(hex);
        } else if (kind == "cmap") {
            int format = 0, glyph = 0;
            std::string code;
            lines >> format >> code >> glyph;
            report.cmap[{format, static_cast<uint32_t>(std::stoul(code, nullptr, 16))}] = glyph;
        } else if (kind == "glyph") {
            int index = 0, contours = 0, points = 0;
            lines >> index >> contours >> points;
            report.glyphs.emplace_back(contours, points);
        } else if (kind == "outline") {
            int index = 0;
            lines >> index;
            std::getline(lines >> std::ws, report.outlines[index]);
        } else if (kind == "metrics") {
            lines >> report.ascender >> report.descender >> report.unitsPerEm;
        } else {
            // Standard error shares this stream, so a warning line can also end the parse here,
            // even when the exit status was zero.
            report.loaded = false;
            break;
        }
    }
    return report;
}
