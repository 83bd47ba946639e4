#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace karvelin {

// Where the class's messages go on the broker: one tree per class, a branch
// per station.
//
//   karvelin/CLASS/station/NAME/out/presence   "online", or "offline" (its last
//                                              will); retained
//   karvelin/CLASS/station/NAME/out/state      what the station shows at a
//                                              glance; retained
//   karvelin/CLASS/station/NAME/out/action     every change to its circuit, with
//                                              its virtual time, while watched
//   karvelin/CLASS/station/NAME/out/history    the changes since it started, on
//                                              request (the sheet opened)
//   karvelin/CLASS/station/NAME/out/event      exercise taken up, faults changed
//   karvelin/CLASS/station/NAME/out/result     a finished attempt, until recorded
//   karvelin/CLASS/station/NAME/cmd            commands to that station
//   karvelin/CLASS/all/cmd                     commands to every station
//
// A station writes only under its own out/ and reads only its own and the
// class's commands (the broker's ACL holds it to that); the console reads
// every out/ and writes the commands.
class TClassTopics {
 public:
  // Class and station names: 1 to 32 of a-z, 0-9 and '-'.
  static bool IsName(std::string_view name);

  explicit TClassTopics(std::string className) : FClass(std::move(className)) {}
  const std::string& Class() const { return FClass; }

  std::string Out(std::string_view station, std::string_view leaf) const;
  std::string Commands(std::string_view station) const;
  std::string ClassCommands() const;
  // What the console subscribes to.
  std::string AllOut() const;

  // The station and leaf of an out/ topic of this class.
  struct TOut {
    std::string Station, Leaf;
  };
  std::optional<TOut> ParseOut(std::string_view topic) const;

 private:
  std::string Root() const { return "karvelin/" + FClass; }
  std::string FClass;
};

}  // namespace karvelin
