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
    QString LabelFR;
    QString LabelES;
    QString LabelIT;
    QString Char;
    QString ShiftChar;
    QString AltGrChar;
    // Where a character comes from a dead key: the accented letters the key makes with
    // the letter typed after it ("âêîôû..." for ^). A dead key types nothing at first;
    // a Space after it makes its own character appear. Empty for a key that is not dead.
    QString AccentedByChar;
    QString AccentedByShiftChar;
    QString AccentedByAltGrChar;

    // The label in a language (two-letter code, any case); where the file has none for
    // it, the English label, else the German one.
    QString Label(const QString& lang) const;
    // The accented letters of the key's dead character for the HID modifier mask (the
    // levels as GetCharFor picks them); empty when that character is not a dead key's.
    const QString& AccentedBy(std::uint8_t modifier) const;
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

}  // namespace veltramx
