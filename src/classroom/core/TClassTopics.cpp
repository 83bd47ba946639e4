/*
 * Builds the class's topic names and takes the station and leaf back out of a topic that arrives.
 * The builders join their parts unchecked; names that pass IsName hold no slash or MQTT wildcard,
 * so they cannot add a level or match other topics.
 */
#include "TClassTopics.h"

namespace karvelin {

bool TClassTopics::IsName(std::string_view name) {
  if (name.empty() || name.size() > 32) return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
  return true;
}

std::string TClassTopics::Out(std::string_view station, std::string_view leaf) const {
  return Root() + "/station/" + std::string(station) + "/out/" + std::string(leaf);
}

std::string TClassTopics::Commands(std::string_view station) const {
  return Root() + "/station/" + std::string(station) + "/cmd";
}

std::string TClassTopics::ClassCommands() const { return Root() + "/all/cmd"; }

std::string TClassTopics::AllOut() const { return Root() + "/station/+/out/+"; }

// For class c1, karvelin/c1/station/s3/out/state gives s3 and state. A further level after the
// leaf leaves a slash in it, which IsName refuses.
std::optional<TClassTopics::TOut> TClassTopics::ParseOut(std::string_view topic) const {
  const std::string prefix = Root() + "/station/";
  if (!topic.starts_with(prefix)) return std::nullopt;
  topic.remove_prefix(prefix.size());
  const std::size_t slash = topic.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  TOut out{std::string(topic.substr(0, slash)), {}};
  topic.remove_prefix(slash);
  if (!topic.starts_with("/out/") || !IsName(out.Station)) return std::nullopt;
  out.Leaf = std::string(topic.substr(5));
  if (!IsName(out.Leaf)) return std::nullopt;
  return out;
}

}  // namespace karvelin
