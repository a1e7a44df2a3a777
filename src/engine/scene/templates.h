#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"

// The recipes of objects that the game makes by key: windows, monsters, claws and effects.
namespace yumblet::Templates {

void Register(std::string key, Node::Builder build);
bool Has(std::string_view key);

// Makes a fresh copy, named after the key, at once. Throws for an unknown key. See also Component::InstantiateAsync.
Node& Instantiate(std::string_view key, Node* parent = nullptr);

}  // namespace yumblet::Templates
