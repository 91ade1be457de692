#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tq {

// Options and window state of this computer: 500 numbered slots of key and value. Keys are
// compared exactly; the first slot with a key wins.
class SettingsStore {
  public:
    static constexpr int kSlotCount = 500;

    struct Slot {
        std::string key;
        std::string value;
    };

    std::string GetSetting(std::string_view key, std::string_view defaultValue) const;
    bool GetSettingBool(std::string_view key, bool defaultValue) const;
    // Throws ConversionError when the stored digits exceed 32 bits.
    int GetSettingInt(std::string_view key, int defaultValue) const;
    // The stored number read as GetSettingInt reads it, but never throwing: a value without
    // digits, beyond 32 bits or outside lowest..highest gives the default, so a hand-edited file
    // cannot stop the program.
    int GetSettingIntInRange(std::string_view key, int defaultValue, int lowest, int highest) const;

    // A new key that finds no free slot is dropped; an existing key can always be changed.
    bool SetSetting(std::string_view key, std::string_view value);
    bool SetSettingBool(std::string_view key, bool b);
    int SetSettingInt(std::string_view key, int n);

    // Slots 1..kSlotCount.
    const Slot& SlotAt(int slot) const { return slots_[static_cast<size_t>(slot)]; }

    // Fills the store from the lines of a settings file; line i (from 0) fills slot i.
    void LoadFromLines(const std::vector<std::string>& lines);
    // The lines of the settings file: "[Files]", then the used slots in slot order.
    std::vector<std::string> ToLines() const;

  private:
    std::array<Slot, kSlotCount + 1> slots_{};
};

}  // namespace tq
