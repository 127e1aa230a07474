#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "kxop_arguments.h"
#include "params_file.h"

namespace {

ParsedArguments Parse(std::vector<std::string> arguments) { return ParseKxopArguments(arguments); }

TEST(KxopArguments, PreviewTakesItsOptions) {
  const ParsedArguments parsed = Parse(
      {"preview", "--kind", "5", "--dpi", "300", "--paper", "Letter", "--landscape", "--out", "o"});
  ASSERT_TRUE(parsed.ok) << parsed.error;
  EXPECT_EQ(parsed.command.verb, Verb::Preview);
  EXPECT_EQ(parsed.command.kind, 5);
  EXPECT_EQ(parsed.command.dpi, 300);
  EXPECT_STREQ(parsed.command.paper.name, "Letter");
  EXPECT_TRUE(parsed.command.landscape);
  EXPECT_EQ(parsed.command.outDir, "o");
}

TEST(KxopArguments, OtherCommands) {
  EXPECT_EQ(Parse({"state"}).command.verb, Verb::State);
  const ParsedArguments print = Parse({"print", "-"});
  EXPECT_EQ(print.command.verb, Verb::Print);
  EXPECT_EQ(print.command.jobFile, "-");
  const ParsedArguments test = Parse({"testprint", "--kind", "0", "--params", "p.xml"});
  ASSERT_TRUE(test.ok) << test.error;
  EXPECT_EQ(test.command.paramsFile, "p.xml");
}

TEST(KxopArguments, BadArgumentsSayWhatIsWrong) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{}, "no command given"},
      {{"frobnicate"}, "unknown command frobnicate"},
      {{"state", "x"}, "state takes no arguments"},
      {{"print"}, "print takes one job description file, or -"},
      {{"preview", "--out", "o"}, "preview needs --kind"},
      {{"preview", "--kind", "1"}, "preview needs --out"},
      {{"preview", "--kind", "6", "--out", "o"}, "--kind takes a number from 0 to 5"},
      {{"preview", "--kind", "1x", "--out", "o"}, "--kind takes a number from 0 to 5"},
      {{"preview", "--kind", "1", "--dpi", "0", "--out", "o"}, "--dpi takes a number from 36 to 1200"},
      {{"preview", "--kind", "1", "--paper", "B5", "--out", "o"}, "--paper takes A4, A3 or Letter"},
      {{"preview", "--kind"}, "--kind needs a value"},
      {{"testprint", "--kind", "1", "--dpi", "300"}, "unknown option --dpi"},
  };
  for (const auto& [arguments, error] : cases) {
    const ParsedArguments parsed = Parse(arguments);
    EXPECT_FALSE(parsed.ok) << error;
    EXPECT_EQ(parsed.error, error);
  }
}

TEST(KxopArguments, PaperPixelsAtTheResolution) {
  EXPECT_EQ(PaperPixels(210.0, 150), 1240);
  EXPECT_EQ(PaperPixels(297.0, 150), 1754);
  EXPECT_EQ(PaperPixels(215.9, 100), 850);
}

TEST(ParamsFile, ReadsRootKeysAndReportsBadFiles) {
  const std::string path = testing::TempDir() + "kxop_params.xml";
  std::ofstream(path) << "<root><fontSize1>240</fontSize1><startPage>2</startPage></root>";
  SampleParams params;
  EXPECT_EQ(ReadParamsFile(path, params), "");
  EXPECT_EQ(params.fontSize1, 240);
  EXPECT_EQ(params.startPage, 2);

  std::ofstream(path) << "<root><fontSize1>240</root>";
  EXPECT_NE(ReadParamsFile(path, params).find("line 1"), std::string::npos);
  EXPECT_EQ(ReadParamsFile(path + ".missing", params), "cannot open " + path + ".missing");
  std::remove(path.c_str());
}

}  // namespace
