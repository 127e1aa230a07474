// The floor of a proof: FreeType drawing the proof's glyphs once, at the
// size a 24-point proof sets them on the 600-dpi printer (200 pixels an em).
//   op_proof_floor FONT INDEX CODES_FILE   (one hexadecimal code a line)
#include <ft2build.h>
#include FT_FREETYPE_H

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: op_proof_floor FONT INDEX CODES_FILE\n";
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  if (FT_Init_FreeType(&library) != 0 ||
      FT_New_Face(library, argv[1], std::atol(argv[2]), &face) != 0 ||
      FT_Set_Pixel_Sizes(face, 0, 200) != 0) {
    std::cerr << "op_proof_floor: cannot open " << argv[1] << "\n";
    return 1;
  }
  std::ifstream codes(argv[3]);
  unsigned long drawn = 0;
  for (std::string line; std::getline(codes, line);) {
    const FT_UInt glyph = FT_Get_Char_Index(face, std::stoul(line, nullptr, 16));
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP) == 0 &&
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0)
      ++drawn;
  }
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%lu glyphs drawn in %.3f s\n", drawn, seconds);
  return 0;
}
