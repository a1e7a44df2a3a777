/*
 * Maps keys to builders and runs the matching one through Node::Create for each copy.
 */
#include "engine/scene/templates.h"

#include <map>
#include <stdexcept>

namespace yumblet::Templates {
namespace {

// The transparent comparison lets a string_view be looked up without making a string.
std::map<std::string, Node::Builder, std::less<>> builders;

}  // namespace

// Registering a key again replaces its builder for later copies.
void Register(std::string key, Node::Builder build) { builders[std::move(key)] = std::move(build); }

bool Has(std::string_view key) { return builders.contains(key); }

Node& Instantiate(std::string_view key, Node* parent) {
  const auto found = builders.find(key);
  if (found == builders.end()) throw std::out_of_range("There is no template \"" + std::string(key) + '"');
  return Node::Create(found->first, parent, found->second);
}

}  // namespace yumblet::Templates
