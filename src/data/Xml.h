// Thin helpers over libxml2 for walking elements and reading attributes.
#pragma once
#include <libxml/tree.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace xml {

// A parsed document; freed when the last holder drops it.
using Doc = std::shared_ptr<xmlDoc>;

// Parses a document held in memory; null when it is not well-formed, and then error (when
// given) holds the parser's line and reason.
Doc Parse(const std::vector<uint8_t>& bytes, std::string* error = nullptr);

xmlNode* Root(const Doc& doc);
std::string Name(const xmlNode* node);
// The element children of a node, in document order.
std::vector<xmlNode*> Elements(const xmlNode* parent);

bool HasAttr(const xmlNode* node, const char* name);
// A missing attribute reads as the default ("" and 0 unless given).
std::string Attr(const xmlNode* node, const char* name, const std::string& def = "");
int AttrInt(const xmlNode* node, const char* name, int def = 0);
float AttrFloat(const xmlNode* node, const char* name, float def = 0.0f);
// The text content of an element and its descendants.
std::string Content(const xmlNode* node);

}  // namespace xml
