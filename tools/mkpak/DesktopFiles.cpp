// The desktop entry and the AppStream metainfo in every language: the English files with each
// translation of packaging/lang/<Language>.txt ("key = text") set beside the English text.
#include "DesktopFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace mkpak {

namespace {

// The locale each translation is for, as desktop entries and AppStream name it.
const std::map<std::string, std::string> kLocales = {
    {"German", "de"},    {"French", "fr"},        {"Spanish", "es"}, {"Italian", "it"},
    {"Dutch", "nl"},     {"Polish", "pl"},        {"Czech", "cs"},   {"Russian", "ru"},
    {"Ukrainian", "uk"}, {"Portuguese", "pt_BR"},
};

using Texts = std::map<std::string, std::string>;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

Texts ReadTexts(const fs::path& path) {
  Texts texts;
  std::istringstream in(ReadAll(path));
  for (std::string line; std::getline(in, line);) {
    const size_t eq = line.find('=');
    if (line.empty() || line[0] == '#' || eq == std::string::npos) continue;
    texts[Trim(line.substr(0, eq))] = Trim(line.substr(eq + 1));
  }
  return texts;
}

std::string Escaped(const std::string& s) {
  std::string out;
  for (char c : s)
    out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
  return out;
}

// Translations in the order of their locales, so the output is the same on every run.
std::vector<std::pair<std::string, Texts>> Translations(const fs::path& folder) {
  std::vector<std::pair<std::string, Texts>> all;
  for (const auto& [language, locale] : kLocales) {
    const fs::path file = folder / (language + ".txt");
    if (fs::exists(file)) all.emplace_back(locale, ReadTexts(file));
  }
  std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return all;
}

const std::string& Need(const Texts& texts, const std::string& key, const std::string& locale) {
  const auto it = texts.find(key);
  if (it == texts.end() || it->second.empty())
    throw std::runtime_error("packaging/lang: " + locale + " has no " + key);
  return it->second;
}

// After each "Key=" line of the English entry whose key is translated, the same key per locale.
std::string LocaliseDesktop(const std::string& english,
                            const std::vector<std::pair<std::string, Texts>>& translations) {
  const std::map<std::string, std::string> keys = {{"Name", "name"},
                                                   {"GenericName", "generic_name"},
                                                   {"Comment", "comment"},
                                                   {"Keywords", "keywords"}};
  // The two actions' names, told apart by the section they are in.
  const std::map<std::string, std::string> actions = {
      {"[Desktop Action Window]", "action_window"},
      {"[Desktop Action Fullscreen]", "action_fullscreen"}};
  std::istringstream in(english);
  std::string out, section;
  for (std::string line; std::getline(in, line);) {
    out += line + "\n";
    if (!line.empty() && line[0] == '[') section = line;
    const std::string key = line.substr(0, line.find('='));
    std::string textKey;
    if (section == "[Desktop Entry]" && keys.count(key)) textKey = keys.at(key);
    if (key == "Name" && actions.count(section)) textKey = actions.at(section);
    if (textKey.empty() || line.find('=') == std::string::npos) continue;
    for (const auto& [locale, texts] : translations)
      out += key + "[" + locale + "]=" + Need(texts, textKey, locale) + "\n";
  }
  return out;
}

// After the English element that starts a line with `open`, the same element per locale with
// the text of `key`.
void AddAfter(std::string& xml, const std::string& open, const std::string& close,
              const std::string& key,
              const std::vector<std::pair<std::string, Texts>>& translations) {
  const size_t start = xml.find(open);
  if (start == std::string::npos) throw std::runtime_error("the metainfo has no " + open);
  const size_t end = xml.find(close, start) + close.size();
  const size_t lineStart = xml.rfind('\n', start) + 1;
  const std::string indent = xml.substr(lineStart, start - lineStart);
  const std::string tag = open.substr(1, open.find_first_of(" >") - 1);
  std::string added;
  for (const auto& [locale, texts] : translations)
    added += "\n" + indent + "<" + tag + " xml:lang=\"" + locale + "\">" +
             Escaped(Need(texts, key, locale)) + close;
  xml.insert(end, added);
}

std::string LocaliseMetainfo(std::string xml,
                             const std::vector<std::pair<std::string, Texts>>& translations) {
  AddAfter(xml, "<name>", "</name>", "name", translations);
  AddAfter(xml, "<summary>", "</summary>", "summary", translations);
  // Paragraphs and list items of the description, in order: the n-th gets description_n or
  // item_n. The English ones span lines; each translation is one line after it.
  for (const auto& [open, close, key] :
       {std::tuple{"<p>", "</p>", "description_"}, std::tuple{"<li>", "</li>", "item_"}}) {
    size_t at = xml.find("<description>");
    for (int n = 1;; ++n) {
      at = xml.find(open, at);
      if (at == std::string::npos || at > xml.find("</description>")) break;
      const size_t end = xml.find(close, at) + std::string(close).size();
      const size_t lineStart = xml.rfind('\n', at) + 1;
      const std::string indent = xml.substr(lineStart, at - lineStart);
      std::string added;
      for (const auto& [locale, texts] : translations)
        added +=
            "\n" + indent +
            std::string(open).insert(std::string(open).size() - 1, " xml:lang=\"" + locale + "\"") +
            Escaped(Need(texts, key + std::to_string(n), locale)) + close;
      xml.insert(end, added);
      at = end + added.size();
    }
  }
  return xml;
}

}  // namespace

void WriteDesktopFiles(const std::string& desktop, const std::string& metainfo,
                       const std::string& langFolder, const std::string& outDesktop,
                       const std::string& outMetainfo) {
  const auto translations = Translations(langFolder);
  WriteAll(outDesktop, LocaliseDesktop(ReadAll(desktop), translations));
  WriteAll(outMetainfo, LocaliseMetainfo(ReadAll(metainfo), translations));
}

}  // namespace mkpak
