// The key table of one keyboard layout: Windows virtual-key code, HID usage,
// the characters a key types and its display labels, loaded from a layout file.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace veltramx {

// HID modifier masks of the character levels.
constexpr std::uint8_t ShiftCharModifier = 0x02;
constexpr std::uint8_t AltGrCharModifier = 0x40;

struct TKeyMapping {
    int VK = 0;   // -1 when the file gives none
    int HID = 0;  // -1 when the file gives none
    QString LabelDE;
    QString LabelEN;
    QString Char;
    QString ShiftChar;
    QString AltGrChar;
};

// Every lookup scans from the start and takes the first match, so file order
// decides between duplicates.
class TKeyMappingList {
public:
    // Replaces the list with the entries of the file (a bare name is looked up
    // among the data files). A document without `key_mapping` leaves the list
    // empty. Throws EDataFileError when the file is missing or cannot be read, is
    // not JSON, its root is not an object, `key_mapping` is not an array, or an
    // element is not an object (the entries from that element on are then empty).
    void LoadFromJSON(const QString& fileName);

    QString HIDToLabel(int hid, const QString& lang) const;
    int VKToHID(int vk) const;
    int CharToHID(char32_t c, const QString& lang) const;
    int CharToHIDSmart(char32_t c, bool withShift) const;
    bool TryGetEntry(std::uint8_t hid, TKeyMapping& result) const;
    bool TryGetEntryForChar(char32_t c, TKeyMapping& result) const;
    QString GetCharFor(std::uint8_t hid, std::uint8_t modifier) const;

    const std::vector<TKeyMapping>& Entries() const { return FList; }

private:
    const TKeyMapping* FindByHID(int hid) const;

    std::vector<TKeyMapping> FList;
};

// True for "en" in any case: the languages other than English show the German labels.
bool IsEnglish(const QString& lang);

}  // namespace veltramx
