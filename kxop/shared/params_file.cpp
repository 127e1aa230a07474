/*
 * Checks the text with XmlFault, then parses it, and hands the tree to SampleParamsFromTree only
 * after both succeed, so params is untouched whenever one of them finds a fault.
 */
#include "params_file.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <sstream>

#include "params/sample_params_reader.h"
#include "xml_fault.h"

std::string ReadParamsText(const std::string& text, SampleParams& params) {
  if (const auto fault = XmlFault(text)) return *fault;
  boost::property_tree::ptree tree;
  try {
    std::istringstream stream(text);
    boost::property_tree::read_xml(stream, tree);
  } catch (const boost::property_tree::xml_parser_error& error) {
    return "not well-formed XML: " + error.message();
  }
  SampleParamsFromTree(params, tree);
  return {};
}
