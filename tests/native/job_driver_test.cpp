// The job driver's branches on the in-memory machine: a fake font-building
// library, a recording printer, a clock that never waits.
#include <algorithm>

#include "job/staged_files.h"
#include "job_machine.h"
#include "output_print_results.h"
#include "platform/native/memory_machine.h"

namespace {

using Names = std::vector<std::u16string>;
using Lines = std::vector<std::string>;

Names Sorted(Names names) {
  std::sort(names.begin(), names.end());
  return names;
}

// Whatever the job's end: nothing staged stays, no font stays registered.
void ExpectNothingStaged() {
  EXPECT_EQ(MemoryFilesIn(u"E:\\PrinterTmp\\"), Names{});
  EXPECT_EQ(RegisteredPrivateFonts(), Names{});
  EXPECT_EQ(PendingRemovals(), Names{});
}

// One way through a job that succeeds.
struct Way {
  const char* what;
  std::vector<std::pair<std::u16string, std::vector<std::uint32_t>>> glyphFiles;
  std::string xml;
  Lines documents;  // JobMachine::Summary of each, in printing order
  Lines calls;      // of the font-building library, in order
  Names kept;       // the inputs still there afterwards
};

class JobWays : public JobMachine, public ::testing::WithParamInterface<Way> {};

TEST_P(JobWays, PrintsItsSheetsAndConsumesItsInputs) {
  const Way& way = GetParam();
  SCOPED_TRACE(way.what);
  for (const auto& [name, codes] : way.glyphFiles) PutGlyphFile(name, codes);
  PutInput(u"ref.TTF", "Ref");
  PutInput(u"codes.txt", "4E2D\n5B57\n");
  EXPECT_EQ(Run("<root>" + way.xml + "</root>"), 0);
  EXPECT_EQ(Summaries(), way.documents);
  EXPECT_EQ(library.calls, way.calls);
  EXPECT_EQ(Sorted(InputFiles()), Sorted(way.kept));
  ExpectNothingStaged();
}

// The inputs every job finds besides its glyph files: a code list file is
// only read, a reference font goes once a job has registered it.
const Names kUnread = {u"codes.txt", u"ref.TTF"};

// The library calls that make the font of file a.vec at the first stamp:
// named, converted, renumbered, built.
const Lines kBuildA = {"SingleVECToVLB a.vec 1001.vlb", "ModifyVLBCode 1001.vlb 19968",
                       "ConvertVLBToOTF 1001.vlb 1001.otf GlyphForge-OTF.ini family 1001"};

INSTANTIATE_TEST_SUITE_P(
    Driver, JobWays,
    ::testing::Values(
        Way{"kind 3: each file, each copy, its own codes at index codes, a stamp per font",
            {{u"a.vec", {0x4E2D, 0x6587}}, {u"b.vec", {0x5B57}}},
            "<sampleType>3</sampleType><copies>2</copies>"
            "<printFiles><f>a.vec</f><f>b.vec</f></printFiles>",
            {"a.vec closed [1001.otf] 1001:一,丁", "a.vec closed [1001.otf] 1001:一,丁",
             "b.vec closed [1001.otf 1002.otf] 1002:一",
             "b.vec closed [1001.otf 1002.otf] 1002:一"},
            {kBuildA[0], kBuildA[1], kBuildA[2], "SingleVECToVLB b.vec 1002.vlb",
             "ModifyVLBCode 1002.vlb 19968",
             "ConvertVLBToOTF 1002.vlb 1002.otf GlyphForge-OTF.ini family 1002"},
            kUnread},
        Way{"kind 5: one sheet of all the fonts over the files' codes united, none renumbered",
            {{u"one.vec", {0x4E00, 0x4E01}}, {u"p@two.vec", {0x4E01, 0x4E02}},
             {u"three.vec", {0x4E02, 0x4E03}}},
            "<sampleType>5</sampleType>"
            "<printFiles><f>one.vec</f><f>p@two.vec</f><f>three.vec</f></printFiles>",
            {"1001+1002+1003+ closed [1001.otf 1002.otf 1003.otf] 1001:一|丁|丂|七 1002:一|丁|丂|七 "
             "1003:一|丁|丂|七"},
            {"SingleVECToVLB one.vec 1001.vlb",
             "ConvertVLBToOTF 1001.vlb 1001.otf GlyphForge-OTF.ini family 1001",
             "SingleVECToVLB p@two.vec 1002.vlb",
             "ConvertVLBToOTF 1002.vlb 1002.otf GlyphForge-OTF.ini family 1002",
             "SingleVECToVLB three.vec 1003.vlb",
             "ConvertVLBToOTF 1003.vlb 1003.otf GlyphForge-OTF.ini family 1003"},
            kUnread},
        Way{"kind 2: the reference font registered, not built; extra references not renumbered",
            {{u"x.vec", {0x4E2D}}, {u"batch7@y.vec", {0x6587, 0x5B57}}},
            "<sampleType>2</sampleType><refFile>ref.TTF</refFile>"
            "<refExFiles><f>x.vec</f></refExFiles><printFiles><f>batch7@y.vec</f></printFiles>",
            {"y.vec closed [ref.TTF 1001.otf 1002.otf] Ref:文|字 1001:文|字 1002:一|丁"},
            {"GetOTFChineseName ref.TTF 256", "SingleVECToVLB x.vec 1001.vlb",
             "ConvertVLBToOTF 1001.vlb 1001.otf GlyphForge-OTF.ini family 1001",
             "SingleVECToVLB batch7@y.vec 1002.vlb", "ModifyVLBCode 1002.vlb 19968",
             "ConvertVLBToOTF 1002.vlb 1002.otf GlyphForge-OTF.ini family 1002"},
            {u"codes.txt"}},
        Way{"kind 2: a reference glyph file is built, not renumbered",
            {{u"r.vec", {0x4E2D}}, {u"y.vec", {0x6587}}},
            "<sampleType>2</sampleType><refFile>r.vec</refFile>"
            "<printFiles><f>y.vec</f></printFiles>",
            {"y.vec closed [1001.otf 1002.otf] 1001:文 1002:一"},
            {"SingleVECToVLB r.vec 1001.vlb",
             "ConvertVLBToOTF 1001.vlb 1001.otf GlyphForge-OTF.ini family 1001",
             "SingleVECToVLB y.vec 1002.vlb", "ModifyVLBCode 1002.vlb 19968",
             "ConvertVLBToOTF 1002.vlb 1002.otf GlyphForge-OTF.ini family 1002"},
            kUnread},
        Way{"kind 0 with a code list file: the listed codes at their own values",
            {{u"a.vec", {0x4E2D, 0x6587, 0x5B57}}},
            "<sampleType>0</sampleType><codesFile>codes.txt</codesFile>"
            "<printFiles><f>a.vec</f></printFiles>",
            {"a.vec closed [1001.otf] 1001:中,字"},
            {kBuildA[0], kBuildA[2]},
            kUnread},
        Way{"kind 1 reads no code list file",
            {{u"a.vec", {0x4E2D, 0x6587}}},
            "<sampleType>1</sampleType><codesFile>codes.txt</codesFile>"
            "<printFiles><f>a.vec</f></printFiles>",
            {"a.vec closed [1001.otf] 1001:一|丁"},
            kBuildA,
            kUnread},
        Way{"kind 4: named with the prefix, the font keeps its own codes",
            {{u"p@a.vec", {0x4E2D, 0x6587}}},
            "<sampleType>4</sampleType><printFiles><f>p@a.vec</f></printFiles>",
            {"p@a.vec closed [1001.otf] 1001:啊,阿,埃,挨..."},
            {"SingleVECToVLB p@a.vec 1001.vlb",
             "ConvertVLBToOTF 1001.vlb 1001.otf GlyphForge-OTF.ini family 1001"},
            kUnread},
        Way{"merge: one library printed under the merged name, each file's codes on a new row",
            {{u"first.vec", {0x4E2D}}, {u"second.vec", {0x6587, 0x5B57}}},
            "<sampleType>3</sampleType><merge>true</merge><newLine>1</newLine>"
            "<copies>2</copies><printFiles><f>first.vec</f><f>second.vec</f></printFiles>",
            {"first、econd.vec closed [1003.otf] 1003:一|丁,丂",
             "first、econd.vec closed [1003.otf] 1003:一|丁,丂"},
            {"SingleVECToVLB first.vec 1001.vlb", "SingleVECToVLB second.vec 1002.vlb",
             "MergeVLBFile 1001.vlb 1002.vlb", "ModifyVLBCode 1003.vlb 19968",
             "ConvertVLBToOTF 1003.vlb 1003.otf GlyphForge-OTF.ini family 1003"},
            kUnread},
        Way{"a companion file of the input directory gives the TrueType font its metrics",
            {{u"a.bec", {0x4E2D}}, {u"y.bec", {0x4E00}}},
            "<sampleType>3</sampleType><compFile>y.bec</compFile>"
            "<printFiles><f>a.bec</f></printFiles>",
            {"a.bec closed [1001.ttf] 1001:一"},
            {"SingleVECToVLB a.bec 1001.blb", "ModifyVLBCode 1001.blb 19968",
             "CreateYSttf E:\\Ftp\\PrintFile\\y.bec 1001.blb 1001.ttf GlyphForge-TTF.ini "
             "family 1001"},
            {u"codes.txt", u"ref.TTF", u"y.bec"}}));

}  // namespace
