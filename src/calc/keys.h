#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace calc {

// The design's three button groups, numbered as in their names Command1, Command2 and Command3.
enum class KeyGroup : std::uint8_t { kCommand1 = 1, kCommand2 = 2, kCommand3 = 3 };

// A key's value holds its group and its index in that group, with room for Command1's twelve.
inline constexpr int kIndexesPerGroup = 16;

constexpr std::uint8_t KeyCode(KeyGroup group, int index) {
  return static_cast<std::uint8_t>(static_cast<int>(group) * kIndexesPerGroup + index);
}

// The nineteen buttons, by what they do, each with its group and its index as the design
// numbers them. Command3 is a single button: its index is 0 and its handler takes none.
enum class Key : std::uint8_t {
  kDigit0 = KeyCode(KeyGroup::kCommand1, 0),
  kDigit1 = KeyCode(KeyGroup::kCommand1, 1),
  kDigit2 = KeyCode(KeyGroup::kCommand1, 2),
  kDigit3 = KeyCode(KeyGroup::kCommand1, 3),
  kDigit4 = KeyCode(KeyGroup::kCommand1, 4),
  kDigit5 = KeyCode(KeyGroup::kCommand1, 5),
  kDigit6 = KeyCode(KeyGroup::kCommand1, 6),
  kDigit7 = KeyCode(KeyGroup::kCommand1, 7),
  kDigit8 = KeyCode(KeyGroup::kCommand1, 8),
  kDigit9 = KeyCode(KeyGroup::kCommand1, 9),
  kDecimalPoint = KeyCode(KeyGroup::kCommand1, 10),  // ","
  kSign = KeyCode(KeyGroup::kCommand1, 11),          // "±"
  kClearEntry = KeyCode(KeyGroup::kCommand2, 0),     // "C"
  kClearAll = KeyCode(KeyGroup::kCommand2, 1),       // "AC"
  kMultiply = KeyCode(KeyGroup::kCommand2, 2),       // "×"
  kDivide = KeyCode(KeyGroup::kCommand2, 3),         // "÷"
  kAdd = KeyCode(KeyGroup::kCommand2, 4),            // "+"
  kSubtract = KeyCode(KeyGroup::kCommand2, 5),       // "--"
  kEquals = KeyCode(KeyGroup::kCommand3, 0),         // "="
};

// Every key once, by group and index.
inline constexpr std::array<Key, 19> kKeys = {
    Key::kDigit0,       Key::kDigit1, Key::kDigit2,     Key::kDigit3,   Key::kDigit4,
    Key::kDigit5,       Key::kDigit6, Key::kDigit7,     Key::kDigit8,   Key::kDigit9,
    Key::kDecimalPoint, Key::kSign,   Key::kClearEntry, Key::kClearAll, Key::kMultiply,
    Key::kDivide,       Key::kAdd,    Key::kSubtract,   Key::kEquals,
};

constexpr KeyGroup GroupOf(Key key) {
  return static_cast<KeyGroup>(static_cast<int>(key) / kIndexesPerGroup);
}

constexpr std::int16_t IndexOf(Key key) {
  return static_cast<std::int16_t>(static_cast<int>(key) % kIndexesPerGroup);
}

// The key of a group's member, if the group has one of that index.
constexpr std::optional<Key> KeyAt(KeyGroup group, std::int16_t index) {
  for (const Key key : kKeys) {
    if (GroupOf(key) == group && IndexOf(key) == index) {
      return key;
    }
  }
  return std::nullopt;
}

// The operation an operator key leaves pending, evaluated with the entry as its right operand;
// kNone before the first operator key.
enum class Operation : std::uint8_t { kNone, kMultiply, kDivide, kAdd, kSubtract };

// The operation a key stands for; kNone for every key but the four operators.
constexpr Operation OperationOf(Key key) {
  switch (key) {
    case Key::kMultiply:
      return Operation::kMultiply;
    case Key::kDivide:
      return Operation::kDivide;
    case Key::kAdd:
      return Operation::kAdd;
    case Key::kSubtract:
      return Operation::kSubtract;
    default:
      return Operation::kNone;
  }
}

}  // namespace calc
