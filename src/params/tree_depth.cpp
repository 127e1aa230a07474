/*
 * Walks the tree with its own stack instead of recursion, so deep nesting cannot exhaust the call
 * stack; a root without children has depth 0.
 */
#include "params/tree_depth.h"

#include <algorithm>
#include <utility>
#include <vector>

std::size_t TreeDepth(const boost::property_tree::ptree& document) {
  std::size_t deepest = 0;
  std::vector<std::pair<const boost::property_tree::ptree*, std::size_t>> pending{{&document, 0}};
  while (!pending.empty()) {
    // Copied out, since pop_back destroys the element.
    const auto [node, depth] = pending.back();
    pending.pop_back();
    deepest = std::max(deepest, depth);
    for (const auto& child : *node) pending.emplace_back(&child.second, depth + 1);
  }
  return deepest;
}
