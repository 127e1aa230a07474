/*
 * Writes a proof job as the XML text of a job description, and finds unused names for files by
 * numbering them.
 */
#include "proof_job.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <sstream>

std::string ProofJobDescription(const ProofJob& job) {
  boost::property_tree::ptree root;
  root.put("sampleType", job.kind);
  for (const char* size : {"fontSize1", "fontSize2", "fontSize3"}) root.put(size, job.size);
  root.put("startPage", job.firstPage);
  root.put("endPage", job.lastPage);
  root.put("copies", job.copies);
  root.put("landscapeMode", job.landscape ? "true" : "false");
  if (!job.refFile.empty()) root.put("refFile", job.refFile);
  if (!job.codesFile.empty()) root.put("codesFile", job.codesFile);
  // The reference points into root, so the names added through it land in the tree itself; this
  // has to happen before root is copied into document. add appends an entry for each file, where
  // put would keep replacing the first.
  boost::property_tree::ptree& files = root.put_child("printFiles", {});
  for (const std::string& name : job.printFiles) files.add("file", name);
  boost::property_tree::ptree document;
  document.put_child("root", root);
  std::ostringstream text;
  boost::property_tree::write_xml(text, document);
  return text.str();
}

std::string FreeName(const std::string& name,
                     const std::function<bool(const std::string&)>& taken) {
  const std::size_t dot = name.rfind('.');
  const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
  const std::string extension = dot == std::string::npos ? "" : name.substr(dot);
  std::string candidate = name;
  // With a.vec and a-2.vec taken, the result is a-3.vec.
  for (int n = 2; taken(candidate); ++n) candidate = stem + "-" + std::to_string(n) + extension;
  return candidate;
}
