/*
 * Keeps settings in numbered key and value slots, filled from and written back as lines of the
 * form key="value" after a section header; slot 0 stays empty. Each lookup and change first passes
 * the key through EffectiveKey, then looks for the first slot whose key equals it exactly. The
 * typed getters and setters work through the string form of the value. Since ToLines writes only
 * used slots and LoadFromLines puts line i into slot i, a save and a reload pack the used slots
 * from slot 1 on.
 */
#include "storage/settings_store.h"

#include <algorithm>
#include <optional>

#include "storage/pascal_strings.h"
#include "storage/safe_str_to_int.h"

namespace tq {

namespace {

constexpr std::string_view kPair = "=\"";

// Keys may be passed with a trailing "=" ("fontsize="); such a key loses its last character.
std::string_view EffectiveKey(std::string_view key) {
    return key.find('=') == std::string_view::npos ? key : key.substr(0, key.size() - 1);
}

}  // namespace

std::string SettingsStore::GetSetting(std::string_view key, std::string_view defaultValue) const {
    const std::string_view wanted = EffectiveKey(key);
    std::string_view result = defaultValue;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        if (slots_[slot].key == wanted) {
            result = slots_[slot].value;
            break;
        }
    }
    // Every double quote is removed from the result, from a stored value and from the default
    // alike: a stored a"b reads as ab.
    return ReplaceAll(result, "\"", "");
}

bool SettingsStore::GetSettingBool(std::string_view key, bool defaultValue) const {
    // Only the exact text "true" reads as true; any other stored text, "True" or "1" included,
    // reads as false.
    return GetSetting(key, defaultValue ? "true" : "false") == "true";
}

int SettingsStore::GetSettingInt(std::string_view key, int defaultValue) const {
    return SafeStrToInt(GetSetting(key, std::to_string(defaultValue)));
}

int SettingsStore::GetSettingIntInRange(std::string_view key, int defaultValue, int lowest,
                                        int highest) const {
    const std::optional<std::int32_t> value = LenientStrToInt(GetSetting(key, ""));
    if (!value || *value < lowest || *value > highest) {
        return defaultValue;
    }
    return *value;
}

bool SettingsStore::SetSetting(std::string_view key, std::string_view value) {
    const std::string_view effective = EffectiveKey(key);
    // The key's old slot is freed first, so the write below can reuse it when no other slot is
    // free.
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        if (slots_[slot].key == effective) {
            slots_[slot].key.clear();
            break;
        }
    }
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        // The lowest empty slot is taken, which may lie before the key's old slot, so a changed
        // setting can move. With no empty slot, nothing is stored and the call still returns true.
        if (slots_[slot].key.empty()) {
            slots_[slot] = {std::string(effective), std::string(value)};
            break;
        }
    }
    return true;
}

bool SettingsStore::SetSettingBool(std::string_view key, bool b) {
    SetSetting(key, b ? "true" : "false");
    return b;
}

int SettingsStore::SetSettingInt(std::string_view key, int n) {
    SetSetting(key, std::to_string(n));
    return n;
}

void SettingsStore::LoadFromLines(const std::vector<std::string>& lines) {
    // Clearing first leaves every slot empty whose line is missing or has no =" in it.
    slots_.fill({});
    // Line 0 is the section header and lines past the last slot have no slot: both are skipped.
    const size_t lastLine = std::min(lines.size(), static_cast<size_t>(kSlotCount + 1));
    for (size_t i = 1; i < lastLine; ++i) {
        const std::string& line = lines[i];
        const size_t pair = line.find(kPair);
        if (pair == std::string::npos) {
            continue;
        }
        // The value runs up to the last quote of the line, however long it is.
        const size_t valueStart = pair + kPair.size();
        const size_t lastQuote = line.rfind('"');
        // For fontsize="12", pair is 8, valueStart 10 and lastQuote 12, so the value is "12". For
        // a=" the last quote lies before valueStart, so the value is empty instead of a negative
        // length.
        const size_t valueEnd = lastQuote < valueStart ? valueStart : lastQuote;
        slots_[i] = {line.substr(0, pair), line.substr(valueStart, valueEnd - valueStart)};
    }
}

std::vector<std::string> SettingsStore::ToLines() const {
    std::vector<std::string> lines{"[Files]"};
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        if (!slots_[slot].key.empty()) {
            // The line form LoadFromLines reads back; ToLines adds no escaping, so a value's own
            // quotes change where the last one is found.
            lines.push_back(slots_[slot].key + "=\"" + slots_[slot].value + "\"");
        }
    }
    return lines;
}

}  // namespace tq
