#ifndef OUTPUT_PRINT_PARAMS_SAMPLE_PARAMS_READER_H
#define OUTPUT_PRINT_PARAMS_SAMPLE_PARAMS_READER_H

#include <boost/property_tree/ptree.hpp>

#include "output_print.h"

// Fills params from the "root.*" keys of a parsed job description. A key that
// is missing or whose text does not convert leaves its field as it was.
void SampleParamsFromTree(SampleParams& params, const boost::property_tree::ptree& tree);

#endif  // OUTPUT_PRINT_PARAMS_SAMPLE_PARAMS_READER_H
