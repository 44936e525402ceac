/*
 * Turns XML bytes into a libxml2 tree owned by a shared Doc, then reads it through helpers that
 * accept a null node. Callers parse, take the Root, step through Elements and read attributes or
 * text. Node pointers belong to the tree, so the Doc must outlive them, while strings are copied
 * out.
 */
#include "data/Xml.h"

#include <libxml/parser.h>

#include <climits>
#include <memory>

#include "data/GameText.h"

namespace xml {

Doc Parse(const std::vector<uint8_t>& bytes, std::string* error) {
  // Stores the reason if the caller wants it and gives the null that becomes an empty Doc.
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return nullptr;
  };
  // libxml2 takes the length as an int, so a larger size would not survive the cast below.
  if (bytes.size() > static_cast<size_t>(INT_MAX)) return fail("too large");
  if (bytes.empty()) return fail("empty");
  std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxtPtr)> ctxt(xmlNewParserCtxt(),
                                                                  xmlFreeParserCtxt);
  if (!ctxt) return fail("out of memory");
  // No network access and no noise on standard error: the caller reports what went wrong.
  const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
  xmlDoc* doc = xmlCtxtReadMemory(ctxt.get(), reinterpret_cast<const char*>(bytes.data()),
                                  static_cast<int>(bytes.size()), nullptr, nullptr, options);
  // The tree does not depend on the parser context, which is freed on return.
  if (doc) return Doc(doc, xmlFreeDoc);
  const xmlError* e = xmlCtxtGetLastError(ctxt.get());
  if (!e || !e->message) return fail("not well-formed XML");
  // libxml2 ends its messages with a newline, which is trimmed before the line number goes in
  // front.
  std::string why = e->message;
  while (!why.empty() && (why.back() == '\n' || why.back() == ' ')) why.pop_back();
  return fail("line " + std::to_string(e->line) + ": " + why);
}

xmlNode* Root(const Doc& doc) {
  return doc ? xmlDocGetRootElement(doc.get()) : nullptr;
}

std::string Name(const xmlNode* node) {
  return node && node->name ? reinterpret_cast<const char*>(node->name) : "";
}

std::vector<xmlNode*> Elements(const xmlNode* parent) {
  std::vector<xmlNode*> out;
  if (!parent) return out;
  for (xmlNode* n = parent->children; n; n = n->next)
    if (n->type == XML_ELEMENT_NODE) out.push_back(n);
  return out;
}

bool HasAttr(const xmlNode* node, const char* name) {
  return node && xmlHasProp(node, reinterpret_cast<const xmlChar*>(name)) != nullptr;
}

std::string Attr(const xmlNode* node, const char* name, const std::string& def) {
  if (!node) return def;
  xmlChar* v = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  if (!v) return def;
  std::string s(reinterpret_cast<const char*>(v));
  // xmlGetProp hands over its own copy, which must be freed once the string is made.
  xmlFree(v);
  return s;
}

int AttrInt(const xmlNode* node, const char* name, int def) {
  // The default covers only a missing attribute; one that is present but empty goes through
  // text::ToInt.
  return HasAttr(node, name) ? text::ToInt(Attr(node, name)) : def;
}

float AttrFloat(const xmlNode* node, const char* name, float def) {
  return HasAttr(node, name) ? text::ToFloat(Attr(node, name)) : def;
}

std::string Content(const xmlNode* node) {
  if (!node) return "";
  xmlChar* v = xmlNodeGetContent(node);
  if (!v) return "";
  std::string s(reinterpret_cast<const char*>(v));
  xmlFree(v);
  return s;
}

}  // namespace xml
