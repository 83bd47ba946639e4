#pragma once
// A small value change dump reader of the tests' own, independent of the
// writer: it knows the wires' full names (scopes joined with dots) and every
// value a wire took at every time.
#include <cstdint>
#include <istream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

struct TVcdDump {
  std::string Timescale;
  // wire name ("karvelin.NPS.coil") -> (time -> value)
  std::map<std::string, std::map<std::int64_t, char>> Values;
  std::int64_t LastTime = 0;

  // The value a wire holds at time t: the last one written at or before t.
  char At(const std::string& wire, std::int64_t t) const {
    const auto& v = Values.at(wire);
    auto it = v.upper_bound(t);
    return it == v.begin() ? '?' : std::prev(it)->second;
  }

  static TVcdDump Read(std::istream& in) {
    TVcdDump dump;
    std::map<std::string, std::string> nameOf;  // identifier -> name
    std::vector<std::string> scopes;
    std::string word;
    std::int64_t now = 0;
    auto skipToEnd = [&] {
      while (in >> word && word != "$end") {
      }
    };
    while (in >> word) {
      if (word == "$scope") {
        std::string kind, name;
        in >> kind >> name;
        scopes.push_back(name);
        skipToEnd();
      } else if (word == "$upscope") {
        scopes.pop_back();
        skipToEnd();
      } else if (word == "$var") {
        std::string type, size, id, name;
        in >> type >> size >> id >> name;
        std::string full;
        for (const std::string& s : scopes) full += s + ".";
        nameOf[id] = full + name;
        skipToEnd();
      } else if (word == "$timescale") {
        std::string t;
        while (in >> word && word != "$end") t += word;
        dump.Timescale = t;
      } else if (word == "$dumpvars" || word == "$end" || word == "$enddefinitions") {
        if (word == "$enddefinitions") skipToEnd();
      } else if (word[0] == '$') {
        skipToEnd();
      } else if (word[0] == '#') {
        now = std::stoll(word.substr(1));
        dump.LastTime = now;
      } else if (word[0] == 'b' || word[0] == 'B') {
        std::string id;
        in >> id;
        dump.Values[nameOf.at(id)][now] = word.size() > 1 ? char(std::tolower(word.back())) : '?';
      } else {
        dump.Values[nameOf.at(word.substr(1))][now] = char(std::tolower(word[0]));
      }
    }
    return dump;
  }
};
