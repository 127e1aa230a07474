// kxop's one table of commands and options: kxop.exe's parser and
// dispatcher, the reviewer's parser (kxop_review), scripts/kxop's Linux side
// (kxop/linux/, which reads these rows as text) and the one --help are
// made from it. No include guard: each user defines the macros it needs
// (an empty one for the other) and includes the rows. One row a line.
//
// KXOP_COMMAND(Verb, word, program, operands, fewest, most, takes, help)
//   program: kxop (kxop.exe) or review (kxop_review); operands for the
//   synopsis; fewest and most of them (kAny: no limit); takes: what they
//   are, for messages.
// KXOP_OPTION(Name, spelling, value, commands, needed, onLinux, help)
//   value: what it takes, empty for a switch; commands: those that take it
//   on Windows and Linux alike; needed: those that cannot do without it;
//   onLinux: those that take it only on Linux (scripts/kxop). A spelling may
//   have a row for each program (--context: a switch of proof, a folder for
//   changes).
// clang-format off
KXOP_COMMAND(Proof, "proof", kxop, "FILE...", 1, kAny, "one or more glyph files", "Prints fonts ({fonts}; --index picks a collection's member) or glyph files ({glyph files}) on sheets of one kind: makes glyph files of fonts with the glyph maker (the codes of --codes the font maps, a job for every {codes per job} of them), puts copies into the input directory, writes the job description and runs it. Your files stay as they are. With --changed, NEW --ref OLD: a contrast sheet of only the glyphs that changed, were added or removed, then kxop's own sheet of them, captioned and magnified; nothing when none changed.")
KXOP_COMMAND(Print, "print", kxop, "JOB.xml|-", 1, 1, "one job description file, or - for standard input", "Runs a job description. The job consumes the glyph files and reference fonts it prints from the input directory {input directory} when it succeeds.")
KXOP_COMMAND(Preview, "preview", kxop, "", 0, 0, "no arguments", "Draws one sheet into PNG pages, DIR\\page-KIND-001.png and on.")
KXOP_COMMAND(TestPrint, "testprint", kxop, "", 0, 0, "no arguments", "Prints one sheet as the document \"Testing\" (not {untested kinds}).")
KXOP_COMMAND(Codes, "codes", kxop, "FILE", 1, 1, "one code list file", "Prints the codes a job reads from a code list file.")
KXOP_COMMAND(State, "state", kxop, "", 0, 0, "no arguments", "Prints the sample printer's state.")
KXOP_COMMAND(Sheet, "sheet", kxop, "FILE", 1, 1, "one sheet file of kxop's own", "Prints a sheet of kxop's own that no sheet kind of the DLL makes (the changed glyphs captioned and magnified, written by kxop changes --sheet) on the default printer, as the document \"kxop sheet NAME\".")
KXOP_COMMAND(Changes, "changes", review, "OLD NEW", 2, 2, "OLD and NEW", "Compares the glyphs of every code both versions map (fonts, a collection's member by --index and --old-index, or glyph and library files), prints each changed code's kind (outline, metrics, both, swapped with, moved from, added, removed) and degree (the largest distance in font units, the differing area in thousandths of the em), and writes their codes as a code list file for a job's codesFile (--out, default out/changes/changed.txt).")
KXOP_COMMAND(Coverage, "coverage", review, "FONT", 1, 1, "FONT", "Counts the codes of each library repertoire (or of a code list file) the font maps and writes the missing ones to DIR/missing-NAME.txt, the mapped ones to DIR/mapped-NAME.txt (--out, default out/coverage).")
KXOP_OPTION(Kind, "--kind", "KIND", "proof preview testprint", "proof preview testprint", "", "the sheet kind, a number or a name")
KXOP_OPTION(Params, "--params", "FILE", "preview testprint", "", "", "sample parameters as a job description holds them (root.* keys), in UTF-8 or GBK")
KXOP_OPTION(Dpi, "--dpi", "N", "preview", "", "proof", "the resolution of PNG pages, from 36 to 1200 (default 150)")
KXOP_OPTION(Paper, "--paper", "A4|A3|Letter", "preview", "", "", "the paper of a preview (default A4)")
KXOP_OPTION(Landscape, "--landscape", "", "proof preview", "", "", "pages across")
KXOP_OPTION(Out, "--out", "DIR", "preview changes coverage", "preview", "proof", "where the pages or files go; for changes the code list FILE")
KXOP_OPTION(Ref, "--ref", "FILE", "proof", "", "", "a reference font (.ttf .otf, a collection's member) or glyph file; with --changed the OLD version")
KXOP_OPTION(Codes, "--codes", "RANGES|FILE|all", "proof changes", "", "", "the codes: ranges as 4E00-4FFF,3000-303F, a code list file, or all (the default: every code the font maps)")
KXOP_OPTION(Copies, "--copies", "N", "proof", "", "", "copies of each page, from 1 to 99")
KXOP_OPTION(Pages, "--pages", "FROM-TO", "proof", "", "", "the pages to print, counted from 1")
KXOP_OPTION(Size, "--size", "TENTHS", "proof", "", "", "the font size in tenths of a point, from 10 to 2000 (default 240)")
KXOP_OPTION(Index, "--index", "N", "proof changes coverage", "", "", "the member of a collection, from 0 (default 0); of changes, NEW's")
KXOP_OPTION(Instance, "--instance", "NAME", "proof", "", "", "of a variable font, the named instance (default: the default one)")
KXOP_OPTION(Axis, "--axis", "TAG=V,...", "proof", "", "", "of a variable font, axis values in design units, as wght=700")
KXOP_OPTION(NewLine, "--new-line", "", "proof", "", "", "merges the files into one sheet, each file's glyphs starting a line of their own (the job's merge and newLine; not on a multi-contrast sheet, which sets each file in a column)")
KXOP_OPTION(Changed, "--changed", "", "proof", "", "", "only the glyphs that changed from --ref OLD")
KXOP_OPTION(OldIndex, "--old-index", "N", "proof changes", "", "", "OLD's member of a collection (default: --index)")
KXOP_OPTION(Threshold, "--threshold", "N", "proof changes", "", "", "how many pixels of a glyph drawn at 600 dpi and 120 pt must differ")
KXOP_OPTION(MinChange, "--min-change", "UNITS", "proof changes", "", "", "leaves out smaller changes")
KXOP_OPTION(Sort, "--sort", "size|code", "proof changes", "", "", "the largest change first, or in code order (the default)")
KXOP_OPTION(Overlay, "--overlay", "FILE.png", "", "", "changes", "draws the changed glyphs one over the other: red the old one only, blue the new one only, black both")
KXOP_OPTION(Glyphs, "--glyphs", "DIR", "changes", "", "", "writes the changed, added and removed glyphs of each version as DIR/old@OLD.vecx and DIR/new@NEW.vecx")
KXOP_OPTION(SheetFile, "--sheet", "FILE", "changes", "", "", "writes kxop's own sheet of them, for kxop sheet")
KXOP_OPTION(Context, "--context", "", "proof", "", "", "with --changed, a text sheet too: for each of those glyphs a line of the old version above the same line of the new one, among the codes around it or in the first line of --text FILE that holds it")
KXOP_OPTION(ContextDir, "--context", "DIR", "changes", "", "", "writes, for each changed, added and removed glyph, a line of the old version and one of the new as glyph files in DIR, named in order by DIR/context.txt, for a text sheet that starts each file on a line (kxop proof --new-line)")
KXOP_OPTION(Text, "--text", "FILE", "proof changes", "", "", "a sample text in UTF-8 whose first line holding a glyph is that glyph's line of --context (default: the codes either version maps around it)")
KXOP_OPTION(Unencoded, "--unencoded", "", "changes", "", "", "compares the vertical alternates too, the glyphs no code maps that the fonts' vert and vrt2 substitutions set for a code in vertical text, matched by that code, and reports them after the rest")
KXOP_OPTION(Repertoire, "--repertoire", "gb2312|7016|7075|FILE", "coverage", "", "", "one repertoire (default: each built-in one)")
KXOP_OPTION(Png, "--png", "", "", "", "proof", "PNG pages of the native proof's PDF too")
KXOP_OPTION(ThroughDll, "--through-dll", "", "", "", "proof", "prints through KXOP_Printer under Wine instead of drawing the PDF natively")
KXOP_OPTION(Collect, "--collect", "DIR", "", "", "print testprint sheet state", "collects what the command printed into DIR as PDF and PNG")
// clang-format on
