#ifndef OUTPUT_PRINT_KXOP_SHARED_PROOF_FONTS_H
#define OUTPUT_PRINT_KXOP_SHARED_PROOF_FONTS_H

#include <string>

// The fonts kxop proofs by making glyph files of them first: what the glyph
// maker reads through FreeType. kxop/linux reads these two lists as
// text, so each stays one line.
#define KXOP_PROOF_FONTS ".ttf", ".otf", ".ttc", ".otc", ".otb", ".pfb", ".pfa", ".t1"
#define KXOP_COLLECTIONS ".ttc", ".otc"

// Whether a proof's file is a font that the glyph maker makes glyph files of.
bool IsProofFont(const std::string& file);
// Whether it is a collection, whose member --index picks.
bool IsCollection(const std::string& file);
// The proof fonts' extensions for messages: ".ttf .otf ...".
std::string ProofFontExtensions();

#endif  // OUTPUT_PRINT_KXOP_SHARED_PROOF_FONTS_H
