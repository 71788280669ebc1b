// Compiles the catalogue's translations (Qt Linguist .ts files) into the engine's table,
// so that the engine and the command line, which keep no Qt, read the texts the window reads.
//   catalogue_table OUT.cpp CODE:FILE.ts...
// Unfinished, vanished and obsolete translations are left out: their texts stay Spanish.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct Entry {
  std::string context, source, translation;
  bool operator<(const Entry& o) const { return std::tie(context, source) < std::tie(o.context, o.source); }
};

void AppendUtf8(std::string& out, unsigned long c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// XML character data with its entities and lupdate's <byte value="…"/> replaced.
std::string Unescape(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size();) {
    if (s.compare(i, 12, "<byte value=") == 0) {
      const std::size_t q = s.find('"', i + 12), e = s.find("/>", i);
      out += static_cast<char>(std::stoul(s.substr(q + 1), nullptr, 0));
      i = e + 2;
    } else if (s[i] == '&') {
      const std::size_t semi = s.find(';', i);
      const std::string name = s.substr(i + 1, semi - i - 1);
      if (name == "amp") out += '&';
      else if (name == "lt") out += '<';
      else if (name == "gt") out += '>';
      else if (name == "quot") out += '"';
      else if (name == "apos") out += '\'';
      else if (name[0] == '#' && (name[1] == 'x' || name[1] == 'X')) AppendUtf8(out, std::stoul(name.substr(2), nullptr, 16));
      else if (name[0] == '#') AppendUtf8(out, std::stoul(name.substr(1)));
      else throw std::runtime_error("unknown entity &" + name + ";");
      i = semi + 1;
    } else {
      out += s[i++];
    }
  }
  return out;
}

// The content of the first <tag …>…</tag> in [from, to), with the opening tag's attributes.
bool Element(const std::string& text, std::size_t from, std::size_t to, const std::string& tag, std::string& content,
             std::string& attributes) {
  std::size_t open = from;
  for (;;) {
    open = text.find("<" + tag, open);
    if (open == std::string::npos || open >= to) return false;
    const char after = text[open + 1 + tag.size()];
    if (after == '>' || after == ' ' || after == '/') break;
    ++open;
  }
  const std::size_t close = text.find('>', open);
  attributes = text.substr(open + 1 + tag.size(), close - open - 1 - tag.size());
  if (!attributes.empty() && attributes.back() == '/') {
    content.clear();
    return true;
  }
  const std::size_t end = text.find("</" + tag + ">", close);
  content = text.substr(close + 1, end - close - 1);
  return true;
}

void ReadTs(const std::string& path, std::vector<Entry>& entries) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  std::string content, attributes;
  for (std::size_t c = text.find("<context>"); c != std::string::npos; c = text.find("<context>", c + 1)) {
    const std::size_t cend = text.find("</context>", c);
    if (!Element(text, c, cend, "name", content, attributes)) throw std::runtime_error(path + ": context without a name");
    const std::string context = Unescape(content);
    for (std::size_t m = text.find("<message", c); m != std::string::npos && m < cend; m = text.find("<message", m + 1)) {
      const std::size_t mend = text.find("</message>", m);
      std::string source, translation;
      if (!Element(text, m, mend, "source", source, attributes)) continue;
      if (!Element(text, m, mend, "translation", translation, attributes)) continue;
      if (attributes.find("type=") != std::string::npos || translation.empty()) continue;
      entries.push_back({context, Unescape(source), Unescape(translation)});
    }
  }
}

std::string Literal(const std::string& s) {
  std::string out = "\"";
  char octal[8];
  for (unsigned char ch : s) {
    if (ch == '"' || ch == '\\' || ch < 0x20 || ch >= 0x7F || ch == '?') {
      std::snprintf(octal, sizeof octal, "\\%03o", ch);
      out += octal;
    } else {
      out += static_cast<char>(ch);
    }
  }
  return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: catalogue_table OUT.cpp CODE:FILE.ts...\n";
    return 2;
  }
  try {
    std::map<std::string, std::vector<Entry>> languages{{"en", {}}, {"ca", {}}};
    for (int i = 2; i < argc; ++i) {
      const std::string arg = argv[i];
      const std::size_t colon = arg.find(':');
      if (colon == std::string::npos || !languages.count(arg.substr(0, colon)))
        throw std::runtime_error("not CODE:FILE.ts with CODE en or ca: " + arg);
      ReadTs(arg.substr(colon + 1), languages[arg.substr(0, colon)]);
    }
    std::ostringstream out;
    out << "// Generated by tools/catalogue_table from i18n/*/*.ts; do not edit.\n"
           "#include \"platform/catalogue.h\"\n\nnamespace tarvelo {\nnamespace {\n\n";
    for (auto& [code, entries] : languages) {
      std::sort(entries.begin(), entries.end());
      for (std::size_t i = 1; i < entries.size(); ++i)
        if (!(entries[i - 1] < entries[i]))
          throw std::runtime_error(code + ": two translations of \"" + entries[i].source + "\" in " + entries[i].context);
      out << "const CatalogueEntry k_" << code << "[] = {\n";
      for (const Entry& e : entries)
        out << "    {" << Literal(e.context) << ", " << Literal(e.source) << ",\n     " << Literal(e.translation) << "},\n";
      out << "    {\"\", \"\", \"\"}};  // never empty\n\n";
    }
    out << "}  // namespace\n\n"
           "std::span<const CatalogueEntry> CatalogueEntries(Language language) {\n"
           "  switch (language) {\n"
           "    case Language::English:\n"
           "      return {k_en, std::size(k_en) - 1};\n"
           "    case Language::Catalan:\n"
           "      return {k_ca, std::size(k_ca) - 1};\n"
           "    case Language::Spanish:\n"
           "      break;\n"
           "  }\n"
           "  return {};\n"
           "}\n\n}  // namespace tarvelo\n";
    // Written only when it changed, so that a touched catalogue rebuilds nothing else.
    const std::string fresh = out.str();
    std::ifstream old(argv[1], std::ios::binary);
    std::stringstream oldText;
    oldText << old.rdbuf();
    if (!old || oldText.str() != fresh) {
      std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
      file << fresh;
      if (!file.flush()) throw std::runtime_error(std::string("cannot write ") + argv[1]);
    }
  } catch (const std::exception& e) {
    std::cerr << "catalogue_table: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
