/*
 * Checks how command lines for kxop.exe become a command or an error message, along with the
 * option table, the usage text and two small helpers for paper size and XML settings. Each test
 * hands a list of words to the parser and looks at ok, error and the filled command. The tests
 * share no state and may run in any order. Error messages are compared whole, so a change of
 * wording in the parser has to be made here too.
 */
#include "kxop_arguments.h"

#include <gtest/gtest.h>

#include "params_file.h"

namespace {

// The list starts with the command's own words; the program name is not part of it.
ParsedArguments Parse(std::vector<std::string> arguments) { return ParseKxopArguments(arguments); }

// The three spellings must give one and the same command: options before or after the verb, values
// after a space or an equals sign, and kinds by number or by name in any case.
TEST(KxopArguments, OptionsStandAnywhereInEitherForm) {
  const std::vector<std::vector<std::string>> spellings = {
      {"preview", "--kind", "5", "--dpi", "300", "--paper", "Letter", "--landscape", "--out", "o"},
      {"--kind=multi-contrast", "preview", "--out=o", "--landscape", "--paper=letter", "--dpi=300"},
      {"--out", "o", "--dpi", "300", "--paper", "LETTER", "--landscape", "preview", "--kind",
       "Multi-Contrast"},
  };
  for (const auto& arguments : spellings) {
    const ParsedArguments parsed = Parse(arguments);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    const KxopCommand& command = parsed.command;
    EXPECT_EQ(command.verb, Verb::Preview);
    EXPECT_EQ(command.kind, 5);
    EXPECT_EQ(command.dpi, 300);
    // The name comes out in one fixed spelling, however the user typed it.
    EXPECT_STREQ(command.paper.name, "Letter");
    EXPECT_TRUE(command.landscape);
    EXPECT_EQ(command.outDir, "o");
  }
}

// Files may stand between options and keep their order. After "--" a word is a file even if it
// begins with a dash, as -odd.vec does.
TEST(KxopArguments, ProofTakesFilesAndTheSheetsSettings) {
  const ParsedArguments parsed = Parse(
      {"proof", "a.vec", "--kind", "list", "b.becx", "--ref=r.ttf", "--codes", "c.txt", "--copies",
       "2", "--pages", "3-5", "--landscape", "--size", "300", "--new-line", "--", "-odd.vec"});
  ASSERT_TRUE(parsed.ok) << parsed.error;
  const KxopCommand& command = parsed.command;
  EXPECT_EQ(command.verb, Verb::Proof);
  EXPECT_EQ(command.kind, 1);
  EXPECT_EQ(command.files, (std::vector<std::string>{"a.vec", "b.becx", "-odd.vec"}));
  EXPECT_EQ(command.refFile, "r.ttf");
  EXPECT_EQ(command.codesFile, "c.txt");
  EXPECT_EQ(command.copies, 2);
  EXPECT_EQ(command.firstPage, 3);
  EXPECT_EQ(command.lastPage, 5);
  EXPECT_TRUE(command.landscape);
  EXPECT_EQ(command.size, 300);
  EXPECT_TRUE(command.newLine);

  // A single page is a range of one, so 4 gives first and last page 4. This line also shows the
  // defaults: size 240, which is 24 pt, and no merging into one sheet.
  const ParsedArguments onePage = Parse({"proof", "a.vec", "--kind", "0", "--pages", "4"});
  ASSERT_TRUE(onePage.ok) << onePage.error;
  EXPECT_EQ(onePage.command.firstPage, 4);
  EXPECT_EQ(onePage.command.lastPage, 4);
  EXPECT_EQ(onePage.command.size, 240);
  EXPECT_FALSE(onePage.command.newLine);
}

// Fonts take the glyph maker's options, passed on as given; a changed-glyph
// proof prints a contrast sheet without --kind.
TEST(KxopArguments, ProofOfFontsTakesTheMakersAndTheReviewsOptions) {
  const ParsedArguments fonts =
      Parse({"proof", "a.ttc", "--index", "2", "--kind", "list", "--instance", "Bold", "--axis",
             "wght=700", "--codes", "4E00-4E3F"});
  ASSERT_TRUE(fonts.ok) << fonts.error;
  // The index stays text here, unlike the kind or the number of copies.
  EXPECT_EQ(fonts.command.index, "2");
  // Options and values are kept as separate words in the order given.
  EXPECT_EQ(fonts.command.variation,
            (std::vector<std::string>{"--instance", "Bold", "--axis", "wght=700"}));
  // The field holds whatever followed --codes, be it a file name or a range of codes.
  EXPECT_EQ(fonts.command.codesFile, "4E00-4E3F");
  EXPECT_FALSE(fonts.command.changed);

  const ParsedArguments changed = Parse({"proof", "new.ttf", "--ref", "old.ttf", "--changed",
                                         "--old-index=1", "--sort", "size", "--copies", "2"});
  ASSERT_TRUE(changed.ok) << changed.error;
  EXPECT_TRUE(changed.command.changed);
  // No --kind was given; --changed itself chose 2, the contrast sheet.
  EXPECT_EQ(changed.command.kind, 2);
  // "--old-index=1" is split into two words, so the receiver sees one form whichever was typed.
  // --copies is not among them, since it has a field of its own.
  EXPECT_EQ(changed.command.changeOptions,
            (std::vector<std::string>{"--old-index", "1", "--sort", "size"}));
  EXPECT_EQ(changed.command.copies, 2);
  // Naming the kind is allowed as long as it is the contrast sheet; "list" is refused below.
  EXPECT_TRUE(Parse({"proof", "n.ttf", "--ref", "o.ttf", "--changed", "--kind", "Contrast"}).ok);

  const ParsedArguments context = Parse(
      {"proof", "new.ttf", "--ref", "old.ttf", "--changed", "--context", "--text", "sample.txt"});
  ASSERT_TRUE(context.ok) << context.error;
  EXPECT_TRUE(context.command.context);
  EXPECT_EQ(context.command.textFile, "sample.txt");
  // --context and --text have their own fields and must not be passed on a second time as change
  // options.
  EXPECT_TRUE(context.command.changeOptions.empty());
  EXPECT_FALSE(changed.command.context);

  // Options that depend on each other: --changed needs exactly one new file and --ref, --context
  // needs --changed, and --text needs --context. An option that exists but belongs to another
  // command is answered with "does not take", not "unknown option".
  const std::pair<std::vector<std::string>, const char*> refused[] = {
      {{"proof", "n.ttf", "--changed"},
       "proof --changed takes one NEW font or glyph file and --ref OLD"},
      {{"proof", "n.ttf", "m.ttf", "--ref", "o.ttf", "--changed"},
       "proof --changed takes one NEW font or glyph file and --ref OLD"},
      {{"proof", "n.ttf", "--ref", "o.ttf", "--changed", "--kind", "list"},
       "proof --changed prints a contrast sheet, not --kind list"},
      {{"preview", "--kind", "1", "--out", "o", "--index", "1"}, "preview does not take --index"},
      {{"proof", "n.ttf", "--ref", "o.ttf", "--changed", "--context=d"},
       "--context takes no value"},
      {{"proof", "n.ttf", "--kind", "text", "--context"},
       "--context sets the glyphs of proof --changed in lines"},
      {{"proof", "n.ttf", "--ref", "o.ttf", "--changed", "--text", "t.txt"},
       "--text FILE gives the lines of --context"},
      {{"proof", "n.ttf", "--ref", "o.ttf", "--changed", "--unencoded"},
       "proof does not take --unencoded"},
  };
  for (const auto& [arguments, error] : refused) {
    const ParsedArguments parsed = Parse(arguments);
    EXPECT_FALSE(parsed.ok) << error;
    EXPECT_EQ(parsed.error, error);
  }
}

TEST(KxopArguments, OtherCommands) {
  EXPECT_EQ(Parse({"state"}).command.verb, Verb::State);
  const ParsedArguments print = Parse({"print", "-"});
  EXPECT_EQ(print.command.verb, Verb::Print);
  // A lone dash is an argument, standing for standard input, and not an option.
  EXPECT_EQ(print.command.jobFile, "-");
  const ParsedArguments test = Parse({"testprint", "--kind", "0", "--params", "p.xml"});
  ASSERT_TRUE(test.ok) << test.error;
  EXPECT_EQ(test.command.paramsFile, "p.xml");
  const ParsedArguments codes = Parse({"codes", "list.txt"});
  EXPECT_EQ(codes.command.verb, Verb::Codes);
  // The code list goes into files, the field that holds the glyph files of proof.
  EXPECT_EQ(codes.command.files, std::vector<std::string>{"list.txt"});
}

// --check only marks a command line that parses; one that does not still fails.
TEST(KxopArguments, CheckMarksTheCommandWithoutChangingTheParse) {
  // The option may even come before the verb without being taken for the command.
  const ParsedArguments checked = Parse({"--check", "proof", "a.ttf", "--kind", "list"});
  ASSERT_TRUE(checked.ok) << checked.error;
  EXPECT_TRUE(checked.command.checkOnly);
  EXPECT_EQ(checked.command.files, std::vector<std::string>{"a.ttf"});
  EXPECT_FALSE(Parse({"proof", "a.ttf", "--kind", "list"}).command.checkOnly);
  const ParsedArguments bad = Parse({"proof", "a.ttf", "--kind", "1", "--copies", "0", "--check"});
  EXPECT_FALSE(bad.ok);
  // The message is the same one that the command line gets without --check.
  EXPECT_EQ(bad.error, "--copies takes a number from 1 to 99, not '0'");
}

// Help is given even where the rest would fail, as with the unknown command "frobnicate" or the
// kind 9, which is out of range. The result is then ok, with no error left over.
TEST(KxopArguments, HelpAndVersionWinOverEverythingElse) {
  for (const auto& arguments : std::vector<std::vector<std::string>>{
           {"--help"}, {"-h"}, {"frobnicate", "--help"}, {"print", "--kind", "9", "--help"}}) {
    const ParsedArguments parsed = Parse(arguments);
    EXPECT_TRUE(parsed.ok) << arguments[0];
    EXPECT_EQ(parsed.command.verb, Verb::Help) << arguments[0];
  }
  EXPECT_EQ(Parse({"state", "--version"}).command.verb, Verb::Version);
  const std::string usage = KxopUsage();
  // Only fragments are looked for, so the layout of the usage text can change freely while
  // commands, kinds and exit statuses must stay in it.
  for (const char* word : {"proof", "print", "preview", "testprint", "codes", "state",
                           "0 bold-and-thin", "5 multi-contrast", "Exit status: 0", "2 a usage"})
    EXPECT_NE(usage.find(word), std::string::npos) << word;
}

// Some rows have more than one fault and so fix which is reported. "preview --landscape=yes" lacks
// both --kind and --out, yet the message is about the value; "preview --kind" is told of the
// missing value, not of the missing --out. A fault in an option that was given comes before an
// option that was left out.
TEST(KxopArguments, BadArgumentsSayWhatIsWrong) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{}, "no command given"},
      {{"frobnicate"},
       "unknown command 'frobnicate' (commands: proof, print, preview, testprint, codes, state, "
       "sheet, changes, coverage)"},
      {{"state", "x"}, "unexpected argument 'x': state takes no arguments"},
      {{"print"}, "print takes one job description file, or - for standard input"},
      {{"print", "a.xml", "b.xml"},
       "unexpected argument 'b.xml': print takes one job description file, or - for standard "
       "input"},
      {{"proof", "--kind", "1"}, "proof takes one or more glyph files"},
      {{"proof", "a.vec"}, "proof needs --kind"},
      {{"preview", "--out", "o"}, "preview needs --kind"},
      {{"preview", "--kind", "1"}, "preview needs --out"},
      {{"preview", "--kind", "6", "--out", "o"},
       "--kind takes a number or a name (0 bold-and-thin, 1 list, 2 contrast, 3 text, 4 library, "
       "5 multi-contrast), not '6'"},
      {{"preview", "--kind", "1", "--dpi", "0", "--out", "o"},
       "--dpi takes a number from 36 to 1200, not '0'"},
      {{"preview", "--kind", "1", "--paper", "B5", "--out", "o"},
       "--paper takes A4, A3 or Letter, not 'B5'"},
      {{"preview", "--kind"}, "--kind needs a value"},
      {{"preview", "--landscape=yes"}, "--landscape takes no value"},
      {{"testprint", "--kind", "1", "--dpi", "300"}, "testprint does not take --dpi"},
      {{"proof", "a.vec", "--kind", "1", "--pages", "5-3"},
       "--pages takes FROM-TO (as 2-5) or one page, counted from 1, not '5-3'"},
      {{"proof", "a.vec", "--kind", "1", "--copies", "0"},
       "--copies takes a number from 1 to 99, not '0'"},
      {{"proof", "a.vec", "--kind", "1", "--size", "24pt"},
       "--size takes tenths of a point from 10 to 2000 (240 is 24 pt), not '24pt'"},
      {{"proof", "a.vec", "--kind", "1", "--ref="}, "--ref: an empty value"},
      {{"proof", "a.vec", "--kind", "multi-contrast", "--new-line"},
       "--new-line merges the glyph files into one sheet; a multi-contrast sheet sets each in a "
       "column of its own"},
      {{"preview", "--kind", "3", "--out", "o", "--new-line"}, "preview does not take --new-line"},
      {{"state", "--frob"}, "unknown option --frob"},
      {{"state", "-x"}, "unknown option -x"},
  };
  for (const auto& [arguments, error] : cases) {
    const ParsedArguments parsed = Parse(arguments);
    // The expected message is printed on failure to tell which row broke; the loop goes on to the
    // remaining rows.
    EXPECT_FALSE(parsed.ok) << error;
    EXPECT_EQ(parsed.error, error);
  }
}

// Every option the table gives a command of kxop.exe reaches that command:
// a value it refuses is named as such, never as an option it lacks.
TEST(KxopArguments, EveryOptionOfTheTableIsTaken) {
  for (const OptionRow& option : KxopOptionRows())
    for (const char* word : {"proof", "print", "preview", "testprint", "codes", "state", "sheet"}) {
      // Pairs the table does not allow are skipped; their refusal is tested above.
      if (!Takes(option, word, false)) continue;
      std::vector<std::string> arguments = {word, "a.vec", option.spelling};
      // The value 1 does not suit every option: --paper, for one, refuses it. That does no harm,
      // because the checks below rule out two phrases only and do not ask for a successful parse.
      if (option.takesValue()) arguments.push_back("1");
      const ParsedArguments parsed = Parse(arguments);
      EXPECT_EQ(parsed.error.find("unknown option"), std::string::npos) << parsed.error;
      EXPECT_EQ(parsed.error.find("does not take"), std::string::npos) << parsed.error;
    }
}

// A spelling may be a switch of kxop.exe's commands and take a value of the
// reviewer's: each program's parser finds its own row, the help both.
TEST(KxopCommands, EachProgramFindsItsOwnRowOfASpelling) {
  // The same spelling is looked up once for each program and must lead to different rows: a switch
  // for proof, an option with a directory for changes.
  const OptionRow* proof = FindOption("--context", Program::kxop);
  const OptionRow* changes = FindOption("--context", Program::review);
  // Stops the test here if a row is missing, since both pointers are used below.
  ASSERT_TRUE(proof != nullptr && changes != nullptr);
  EXPECT_FALSE(proof->takesValue());
  EXPECT_TRUE(Takes(*proof, "proof", false));
  EXPECT_STREQ(changes->value, "DIR");
  EXPECT_TRUE(Takes(*changes, "changes", false));
  // A row of the other program's still names the option in messages.
  EXPECT_EQ(FindOption("--unencoded", Program::kxop), FindOption("--unencoded", Program::review));
  // A spelling found in neither program's rows gives a null pointer, which callers have to check.
  EXPECT_EQ(FindOption("--frob", Program::kxop), nullptr);
  const std::string usage = KxopUsage();
  EXPECT_NE(usage.find("[--context]"), std::string::npos) << usage;
  EXPECT_NE(usage.find("[--context DIR]"), std::string::npos) << usage;
}

// Millimetres are divided by 25.4 and multiplied by the resolution, then rounded to the nearest
// pixel. 210 mm at 150 dpi is 1240.16 and gives 1240; 297 mm is 1753.94 and gives 1754, which
// cutting off the fraction would make 1753.
TEST(KxopArguments, PaperPixelsAtTheResolution) {
  EXPECT_EQ(PaperPixels(210.0, 150), 1240);
  EXPECT_EQ(PaperPixels(297.0, 150), 1754);
  EXPECT_EQ(PaperPixels(215.9, 100), 850);
}

// An empty text means the reading succeeded; anything else is the message for the user.
TEST(ParamsText, ReadsRootKeysAndNamesWhereTheXmlBreaks) {
  SampleParams params;
  EXPECT_EQ(
      ReadParamsText("<root><fontSize1>240</fontSize1><startPage>2</startPage></root>", params),
      "");
  EXPECT_EQ(params.fontSize1, 240);
  EXPECT_EQ(params.startPage, 2);
  // Lines and columns count from 1. In the second line, two spaces, the 11 characters of the
  // opening tag and "240" fill 16 columns, so the wrong closing tag covers 17 to 23 and the
  // position named is its last character.
  EXPECT_EQ(ReadParamsText("<root>\n  <fontSize1>240</root>", params),
            "not well-formed XML at line 2, column 23: invalid closing tag name");
}

}  // namespace
