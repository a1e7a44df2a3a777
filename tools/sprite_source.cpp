/*
 * Turns an SVG file into a JSON description of a sprite. The XML is first flattened into a list of
 * elements in document order, each with its depth and attributes, and the description is then
 * built from the root and from the elements marked as shapes. Errors thrown on the way are caught
 * at the entry point and thrown again with the file's path in front.
 */
#include "sprite_source.h"

#include <expat.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

namespace yumblet {
namespace {

struct Element {
  bool Has(const std::string& name) const { return attributes.contains(name); }

  // Commas count as spaces, so "0,0 8,5" gives 0, 0, 8, 5. A missing attribute gives an empty
  // list.
  std::vector<double> Numbers(const std::string& name) const {
    std::string text = Has(name) ? attributes.at(name) : "";
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    return {std::istream_iterator<double>(stream), {}};
  }

  std::vector<double> Numbers(const std::string& name, size_t count) const {
    std::vector<double> numbers = Numbers(name);
    if (numbers.size() != count) throw std::runtime_error(name + " needs " + std::to_string(count) + " number(s)");
    return numbers;
  }

  double Number(const std::string& name) const { return Numbers(name, 1)[0]; }

  std::string tag;
  // The root has 0 and its direct children have 1.
  int depth = 0;
  std::map<std::string, std::string> attributes;
};

// Every element of the file, the root first.
std::vector<Element> ReadElements(const std::filesystem::path& svg) {
  struct Reading {
    std::vector<Element> elements;
    int depth = 0;
  } reading;
  // Expat takes plain C callbacks, so the lambdas capture nothing and reach the shared state
  // through the user data pointer.
  const auto open = [](void* data, const char* tag, const char** pairs) {
    auto& [elements, depth] = *static_cast<Reading*>(data);
    elements.push_back({tag, depth++});
    // Names and values alternate in the array, and a null name ends it.
    for (; *pairs; pairs += 2) elements.back().attributes[pairs[0]] = pairs[1];
  };
  const auto close = [](void* data, const char*) { --static_cast<Reading*>(data)->depth; };

  std::ifstream file(svg);
  const std::string text(std::istreambuf_iterator<char>(file), {});
  const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate(nullptr), XML_ParserFree);
  XML_SetUserData(parser.get(), &reading);
  XML_SetElementHandler(parser.get(), open, close);
  // The last argument says that the text is complete, so an empty text is an error too. The list
  // returned therefore has at least a root.
  if (XML_Parse(parser.get(), text.data(), static_cast<int>(text.size()), true) != XML_STATUS_OK) {
    throw std::runtime_error(XML_ErrorString(XML_GetErrorCode(parser.get())));
  }
  return reading.elements;
}

nlohmann::json DescribeShape(const Element& shape) {
  const std::string& name = shape.attributes.at("data-shape");
  // Coordinates are copied as written, so a transform on the shape or on a group around it would
  // be lost.
  if (shape.depth != 1 || shape.Has("transform")) {
    throw std::runtime_error("the shape " + name + " must be a child of the root, without a transform");
  }
  if (shape.tag == "circle") {
    return {{"name", name}, {"points", {shape.Number("cx"), shape.Number("cy")}}, {"radius", shape.Number("r")}};
  }
  const std::vector<double> points = shape.Numbers("points");
  if (points.empty() || points.size() % 2 != 0)
    throw std::runtime_error("the shape " + name + " needs pairs of points");
  // A radius of 0 goes with a list of corners, while a circle has its centre as the only point.
  return {{"name", name}, {"points", points}, {"radius", 0}};
}

nlohmann::json Describe(const std::vector<Element>& elements) {
  const Element& root = elements.front();
  const double width = root.Number("width");
  const double height = root.Number("height");
  nlohmann::json shapes = nlohmann::json::array();
  for (const Element& element : elements) {
    if (element.Has("data-shape")) shapes.push_back(DescribeShape(element));
  }
  // Without its own attributes, a 64 by 32 picture gets the pivot 32, 16 and a slice of four
  // zeros. An attribute that is present with the wrong count throws instead of falling back.
  return {{"size", {width, height}},
          {"pivot", root.Has("data-pivot") ? root.Numbers("data-pivot", 2) : std::vector{width / 2, height / 2}},
          {"slice", root.Has("data-slice") ? root.Numbers("data-slice", 4) : std::vector<double>(4)},
          {"shapes", shapes}};
}

}  // namespace

nlohmann::json DescribeSprite(const std::filesystem::path& svg) {
  try {
    return Describe(ReadElements(svg));
  } catch (const std::exception& error) {
    throw std::runtime_error(svg.string() + ": " + error.what());
  }
}

}  // namespace yumblet
