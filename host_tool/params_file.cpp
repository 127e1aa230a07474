/*
 * Loads sample parameters from an XML file by way of a Boost property tree; params is touched only
 * after the whole file has parsed, so a syntax error leaves it unchanged.
 */
#include "params_file.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <fstream>

#include "params/sample_params_reader.h"

std::string ReadParamsFile(const std::string& path, SampleParams& params) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return "cannot open " + path;
  boost::property_tree::ptree tree;
  try {
    boost::property_tree::read_xml(file, tree);
  } catch (const boost::property_tree::xml_parser_error& error) {
    return path + ": " + error.message() + " at line " + std::to_string(error.line());
  }
  SampleParamsFromTree(params, tree);
  return {};
}
