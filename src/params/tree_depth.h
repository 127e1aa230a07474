#ifndef OUTPUT_PRINT_PARAMS_TREE_DEPTH_H
#define OUTPUT_PRINT_PARAMS_TREE_DEPTH_H

#include <boost/property_tree/ptree.hpp>
#include <cstddef>

// The number of levels below the document of a parsed description, walked
// without recursion: the document element is level 1, and so on.
std::size_t TreeDepth(const boost::property_tree::ptree& document);

#endif  // OUTPUT_PRINT_PARAMS_TREE_DEPTH_H
