// kxop_pdf: kxop proof natively. The same job layer that prints through the
// DLL runs here on the in-memory machine, with the suite's font builder and
// a printer that draws each document into one PDF: no Wine, no PostScript.
//   kxop_pdf --out DIR proof FILE... [OPTIONS]
//   kxop_pdf --pdf OUT [--title TITLE] proof FILE... [OPTIONS] [--and proof FILE... [OPTIONS]]...
// OPTIONS are kxop proof's (--kind --ref --codes --size --pages --copies
// --landscape, and for fonts --index --instance --axis); every job's
// documents go into OUT, one after the other. With --out, kxop_pdf makes
// the glyph files of fonts itself, in jobs as kxop.exe does, and writes
// DIR/TITLE.pdf, TITLE after the first glyph file, whose path it prints.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "font_proof_plan.h"
#include "forge_binding.h"
#include "instant_clock.h"
#include "job_check.h"
#include "job_faces.h"
#include "kxop_arguments.h"
#include "native_proof_host.h"
#include "pdf_proof.h"
#include "platform/code_page.h"
#include "platform/pdf/installed_faces.h"
#include "platform/pdf/pdf_book.h"
#include "platform/pdf/pdf_printer.h"
#include "platform/pdf/utf8_text.h"
#include "proof_folder.h"
#include "proof_fonts.h"
#include "proof_title.h"

namespace {

void Say(const std::string& line) { std::cerr << "kxop: " << line << std::endl; }

int Usage(const std::string& error) {
  Say(error);
  Say("try scripts/kxop --help");
  return kExitUsage;
}

// The jobs of the command line, split at each "--and".
std::vector<std::vector<std::string>> Jobs(const std::vector<std::string>& words) {
  std::vector<std::vector<std::string>> jobs(1);
  for (const std::string& word : words) {
    if (word == "--and")
      jobs.emplace_back();
    else
      jobs.back().push_back(word);
  }
  return jobs;
}

int RunProofs(const std::string& out, const std::string& title,
              const std::vector<KxopCommand>& commands) {
  InstalledFaces installed([](const std::string& warning) { Say("warning: " + warning); });
  std::size_t fontsBuilt = 0;
  ForgeBinding forge([&](const std::u16string& font) {
    Say("font " + std::to_string(++fontsBuilt) + " built: " + Utf8Of(font));
  });
  JobFaces faces(forge, installed);
  InstantClock clock;
  int status = kExitSuccess;
  int documents = 0;
  {
    PdfBook book(out, title);
    PdfPrinter printer(book, faces, [&](const std::string& name, int pages) {
      ++documents;
      Say("printed " + name + ", " + std::to_string(pages) + " page(s)");
    });
    for (std::size_t i = 0; i < commands.size() && status == kExitSuccess; ++i) {
      if (commands.size() > 1)
        Say("job " + std::to_string(i + 1) + " of " + std::to_string(commands.size()));
      status = RunPdfProof(commands[i], Say);
    }
    const std::string fault = book.Finish();
    if (!fault.empty()) {
      Say("cannot write " + out + ": " + fault);
      status = kExitFailed;
    }
    if (status == kExitSuccess && book.pageCount() == 0) {
      Say("the proof printed nothing");
      status = kExitFailed;
    }
    if (status == kExitSuccess)
      Say("wrote " + out + ", " + std::to_string(book.pageCount()) + " page(s) of " +
          std::to_string(documents) + " document(s)");
  }
  if (status != kExitSuccess) std::remove(out.c_str());
  return status;
}

// kxop proof into DIR/TITLE.pdf: the fonts' glyph files made first.
int ProofIntoFolder(const std::string& outDir, const std::vector<std::string>& words) {
  const ParsedArguments parsed = ParseKxopArguments(words);
  if (!parsed.ok) return Usage(parsed.error);
  if (parsed.command.verb != Verb::Proof) return Usage("kxop_pdf runs proofs only");
  const KxopCommand& command = parsed.command;
  std::vector<KxopCommand> jobs = {command};
  std::optional<ProofFolder> folder;
  if (std::any_of(command.files.begin(), command.files.end(), IsProofFont)) {
    NativeProofHost host;
    try {
      folder.emplace();
      jobs = PlanFontProof(command, folder->path(), CodesPerJob(), host);
    } catch (const ProofStop& stop) {
      return stop.status;
    }
  }
  const std::string title = ProofTitle(jobs);
  std::error_code error;
  std::filesystem::create_directories(outDir, error);
  const std::string pdf = (std::filesystem::path(outDir) / ProofPdfName(title)).string();
  const int status = RunProofs(pdf, title, jobs);
  if (status == kExitSuccess) std::cout << pdf << std::endl;
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> words(argv + 1, argv + argc);
  std::string out, title, outDir;
  for (std::size_t i = 0; i + 1 < words.size();) {
    if (words[i] != "--pdf" && words[i] != "--title" && words[i] != "--out") {
      ++i;
      continue;
    }
    (words[i] == "--pdf" ? out : words[i] == "--out" ? outDir : title) = words[i + 1];
    words.erase(words.begin() + static_cast<long>(i), words.begin() + static_cast<long>(i) + 2);
  }
  if (!outDir.empty()) {
    try {
      return ProofIntoFolder(outDir, words);
    } catch (const std::exception& error) {
      Say(error.what());
      return kExitFailed;
    }
  }
  std::vector<KxopCommand> commands;
  for (const std::vector<std::string>& job : Jobs(words)) {
    const ParsedArguments parsed = ParseKxopArguments(job);
    if (!parsed.ok) return Usage(parsed.error);
    if (parsed.command.verb != Verb::Proof) return Usage("kxop_pdf runs proofs only");
    commands.push_back(parsed.command);
  }
  if (out.empty()) return Usage("--pdf OUT names the PDF to write");
  try {
    return RunProofs(out, title.empty() ? out : title, commands);
  } catch (const std::exception& error) {
    Say(error.what());
    return kExitFailed;
  }
}
