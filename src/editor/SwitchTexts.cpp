/*
 * Turns a switch's configured behaviour into display text in the current interface language. It
 * builds the two-line button caption, the spoken accessible name, and the summary and parameter
 * texts of the report. Enum names come from fixed tables of catalogue texts indexed by the enum's
 * integer value. Key, key-sequence and consumer texts fetch the key table and consumer catalogue
 * through the callbacks of TSwitchTextContext, so each call sees whatever those callbacks return
 * at that moment. SwitchAccessibleName splits SwitchButtonCaption's result on its "\r\n", so both
 * must keep that separator.
 */
#include "editor/SwitchTexts.h"

#include "i18n/InterfaceLanguage.h"
#include "i18n/KeyNames.h"
#include "i18n/KeySequenceText.h"
#include "i18n/TextCatalogue.h"

#include <QCoreApplication>

namespace veltramx {

namespace {

// Shared lookup for the enum-name tables, so each table's order must match the enum's numeric
// values. A value outside 0..N-1 yields the catalogue's unknown-type text whatever the table
// holds: DirectionName with value 4 on its four-entry table gives that text, not a direction.
template <std::size_t N>
QString Pick(const TText (&entries)[N], int value) {
    return value >= 0 && value < int(N) ? TranslateText(entries[value]) : TranslateText(TText::txTypeUnknown);
}

// An unset KeyMapping callback gives nullptr. KeyComboText passes it on as a null pointer, while
// KeySequenceText returns an empty string.
std::shared_ptr<const TKeyMappingList> Mapping(const TSwitchTextContext& context) {
    return context.KeyMapping ? context.KeyMapping() : nullptr;
}

// The empty vector is static so the returned reference stays valid after the call when no
// Categories callback is set. ConsumerUsageName then finds no label and uses its hex form.
const std::vector<TConsumerCategory>& Categories(const TSwitchTextContext& context) {
    static const std::vector<TConsumerCategory> none;
    return context.Categories ? context.Categories() : none;
}

QString KeyComboText(const TSwitchBehavior& b, const TSwitchTextContext& context) {
    const THIDKeyConfig combo = b.KeyCombination.HIDKeyConfig;
    // Keys are labelled in the language of the texts around them.
    return KeyComboToText(combo, Mapping(context).get(), CurrentInterfaceLanguage());
}

// A sequence is printed against the table itself, so without a table the text is empty rather than
// partial.
QString KeySequenceText(const TSwitchBehavior& b, const TSwitchTextContext& context) {
    const std::shared_ptr<const TKeyMappingList> mapping = Mapping(context);
    if (!mapping) return {};
    const TKeySequence sequence = b.KeySequence;
    return ToString(sequence, *mapping);
}

QString ConsumerName(const TSwitchBehavior& b, const TSwitchTextContext& context) {
    const THIDConsumerSysConfig consumer = b.ConsumerControl;
    return ConsumerUsageName(Categories(context), consumer.UsagePage, consumer.UsageCode);
}

}  // namespace

QString SwitchTypeName(TSwitchType type) {
    static const TText names[] = {TText::txTypeNone,          TText::txTypeKeyCombi,
                                  TText::txTypeKeySequence,   TText::txTypeConsumerControl,
                                  TText::txTypeMouseMove,     TText::txTypeMouseButton,
                                  TText::txTypeMouseWheel,    TText::txTypeGamepadMove,
                                  TText::txTypeGamepadButton, TText::txTypeGamepadHatSwitch,
                                  TText::txTypeChangeProfile, TText::txTypeTremorFilter};
    return Pick(names, int(type));
}

QString DirectionName(TDirection direction) {
    static const TText names[] = {TText::txDirLeft, TText::txDirRight, TText::txDirUp, TText::txDirDown};
    return Pick(names, int(direction));
}

QString WheelDirectionName(TWheelDirection direction) {
    static const TText names[] = {TText::txWheelScrollUp, TText::txWheelScrollDown};
    return Pick(names, int(direction));
}

QString ButtonBehaviorName(TButtonBehaviorKind behavior) {
    static const TText names[] = {TText::txBehaviorSingle, TText::txBehaviorDouble, TText::txBehaviorToggle};
    return Pick(names, int(behavior));
}

QString TremorActionName(TTremorAction action) {
    static const TText names[] = {TText::txTremorIncrease, TText::txTremorDecrease, TText::txTremorToggle,
                                  TText::txTremorEnable, TText::txTremorDisable};
    return Pick(names, int(action));
}

// Indices 0..2 have their own names. Any other index, negative included, takes the numbered text
// with "%d" replaced: index 3 gives that text with "3" in place of "%d".
QString MouseButtonName(int index) {
    static const TText names[] = {TText::txMouseButtonLeft, TText::txMouseButtonRight, TText::txMouseButtonMiddle};
    if (index >= 0 && index < 3) return TranslateText(names[index]);
    return TranslateText(TText::txMouseButtonNumber).replace(QLatin1String("%d"), QString::number(index));
}

QString HatDirectionName(THatSwitchDirection direction) {
    struct THatText {
        TText Name;
        const char* Degrees;
    };
    // Entry i is the text for enum value i: the four plain directions come first, then the
    // diagonals.
    static const THatText names[] = {{TText::txDirUp, "0"},         {TText::txDirRight, "90"},
                                     {TText::txDirDown, "180"},     {TText::txDirLeft, "270"},
                                     {TText::txDirUpRight, "45"},   {TText::txDirDownRight, "135"},
                                     {TText::txDirDownLeft, "225"}, {TText::txDirUpLeft, "315"}};
    const int value = int(direction);
    // Pick is not used here, so values outside 0..7 give an empty string, not the unknown-type
    // text. SwitchButtonCaption turns hsCenter into hsUp before calling.
    if (value < 0 || value >= 8) return {};
    // Value 4, for example, gives the up-right text followed by " (45°)".
    return QStringLiteral("%1 (%2\u00B0)").arg(TranslateText(names[value].Name), QLatin1String(names[value].Degrees));
}

QString OutputModeName(THID_DeviceType type) {
    static const TText names[] = {TText::txOutputStandard, TText::txOutputGamepad};
    return Pick(names, int(type));
}

// The break ends only the key loop, so the scan goes on through later categories and a later match
// overwrites the position.
TConsumerKeyPosition FindConsumerKey(const std::vector<TConsumerCategory>& categories, int usagePage, int usageCode) {
    TConsumerKeyPosition position;
    for (int c = 0; c < int(categories.size()); ++c) {
        const auto& keys = categories[c].Keys;
        for (int k = 0; k < int(keys.size()); ++k) {
            if (keys[k].UsagePage == usagePage && keys[k].UsageCode == usageCode) {
                position = {c, k, true};
                break;
            }
        }
    }
    return position;
}

// Without a label, the numbers print as zero-padded hex. Page 12, code 233 gives "0x0c:0x00e9",
// toUpper makes "0X0C:0X00E9", and the replace restores the lowercase prefixes: "0x0C:0x00E9".
QString ConsumerUsageName(const std::vector<TConsumerCategory>& categories, int usagePage, int usageCode) {
    for (const auto& category : categories)
        for (const auto& key : category.Keys)
            if (key.UsagePage == usagePage && key.UsageCode == usageCode) return key.LabelText;
    return QStringLiteral("0x%1:0x%2")
        .arg(usagePage, 2, 16, QLatin1Char('0'))
        .arg(usageCode, 4, 16, QLatin1Char('0'))
        .toUpper()
        .replace(QLatin1String("0X"), QLatin1String("0x"));
}

// Every type but stNone gives two lines: the type name, "\r\n", then a type-specific detail.
QString SwitchButtonCaption(const TSwitchBehavior& b, const TSwitchTextContext& context) {
    const TSwitchType type = b.SwitchType;
    QString detail;
    switch (type) {
    // stNone returns the bare type name with no second line, so SwitchAccessibleName gets a single
    // part.
    case TSwitchType::stNone: return SwitchTypeName(type);
    case TSwitchType::stKeyCombination: detail = QStringLiteral("[%1]").arg(KeyComboText(b, context)); break;
    case TSwitchType::stKeySequence: detail = TranslateText(TText::txSummarySequence); break;
    case TSwitchType::stConsumerControl: detail = ConsumerName(b, context); break;
    case TSwitchType::stMouseMove:
    case TSwitchType::stJoystickMove: detail = DirectionName(b.Direction); break;
    case TSwitchType::stMouseButton:
        detail = QStringLiteral("%1 %2").arg(MouseButtonName(b.ButtonBehavior.ButtonIndex),
                                             ButtonBehaviorName(b.ButtonBehavior.Behavior));
        break;
    case TSwitchType::stJoystickButton:
        detail = QCoreApplication::translate("SwitchTexts", "Button %1 %2")
                     .arg(b.ButtonBehavior.ButtonIndex + 1)
                     .arg(ButtonBehaviorName(b.ButtonBehavior.Behavior));
        break;
    case TSwitchType::stMouseWheel: detail = WheelDirectionName(b.WheelDirection); break;
    case TSwitchType::stJoystickHatSwitch: {
        const THatSwitchDirection direction = b.HatSwitchDirection;
        // A centred hat has no table entry in HatDirectionName, so the caption shows it as Up.
        detail = HatDirectionName(direction == THatSwitchDirection::hsCenter ? THatSwitchDirection::hsUp : direction);
        break;
    }
    case TSwitchType::stChangeProfile: {
        const TChangeProfileBehavior change = b.ProfileChange;
        if (change.Kind == TProfileChangeKind::pcNext) {
            detail = TranslateText(TText::txSummaryNextProfile);
        } else if (change.Kind == TProfileChangeKind::pcPrevious) {
            detail = TranslateText(TText::txSummaryPreviousProfile);
        } else if (change.Kind == TProfileChangeKind::pcSpecific) {
            // Profile entries are fetched at call time. An index not below the entry count gives
            // the invalid-profile text: with 3 entries, index 3 does.
            const QStringList entries = context.ProfileEntries ? context.ProfileEntries() : QStringList();
            detail = change.TargetProfileIndex < entries.size()
                         ? QString::fromUtf8("\u2192 ") + entries[change.TargetProfileIndex]
                         : TranslateText(TText::txSummaryInvalidProfile);
        }
        break;
    }
    case TSwitchType::stTremorFilter: detail = TremorActionName(b.TremorAction); break;
    }
    // A profile-change kind outside the three handled leaves detail empty, but the line break is
    // still appended.
    return SwitchTypeName(type) + QStringLiteral("\r\n") + detail;
}

QString ReportSwitchTypeName(TSwitchType type) { return SwitchTypeName(type); }

// Needs no context, so key types show only their type name and consumer controls show the usage
// code in decimal, e.g. the type name, ": " and "233". Button indices are printed 1-based.
QString SwitchSummaryText(const TSwitchBehavior& b) {
    switch (b.SwitchType) {
    case TSwitchType::stNone:
    case TSwitchType::stKeyCombination:
    case TSwitchType::stKeySequence: return SwitchTypeName(b.SwitchType);
    case TSwitchType::stConsumerControl:
        return QStringLiteral("%1: %2").arg(SwitchTypeName(b.SwitchType)).arg(b.ConsumerControl.UsageCode);
    case TSwitchType::stMouseMove:
    case TSwitchType::stJoystickMove: return DirectionName(b.Direction);
    case TSwitchType::stMouseButton:
    case TSwitchType::stJoystickButton:
        return QStringLiteral("%1 (%2)")
            .arg(b.ButtonBehavior.ButtonIndex + 1)
            .arg(ButtonBehaviorName(b.ButtonBehavior.Behavior));
    case TSwitchType::stMouseWheel: return WheelDirectionName(b.WheelDirection);
    case TSwitchType::stJoystickHatSwitch: return HatDirectionName(b.HatSwitchDirection);
    case TSwitchType::stChangeProfile:
        switch (b.ProfileChange.Kind) {
        case TProfileChangeKind::pcNext: return TranslateText(TText::txSummaryNextProfile);
        case TProfileChangeKind::pcPrevious: return TranslateText(TText::txSummaryPreviousProfile);
        case TProfileChangeKind::pcSpecific:
            return QStringLiteral("%1 #%2")
                .arg(TranslateText(TText::txEditorTargetProfile))
                .arg(b.ProfileChange.TargetProfileIndex + 1);
        }
        // A profile-change kind outside the three handled gives an empty summary.
        return {};
    case TSwitchType::stTremorFilter: return TremorActionName(b.TremorAction);
    }
    // Reached only by a SwitchType value outside the listed cases.
    return TranslateText(TText::txTypeUnknown);
}

// stNone and any unlisted type fall to default and give an empty string. Key and consumer texts
// come from the context like the caption's.
QString SwitchParamToString(const TSwitchBehavior& b, const TSwitchTextContext& context) {
    switch (b.SwitchType) {
    case TSwitchType::stKeyCombination: return KeyComboText(b, context);
    case TSwitchType::stKeySequence: return KeySequenceText(b, context);
    case TSwitchType::stConsumerControl: return ConsumerName(b, context);
    case TSwitchType::stMouseMove:
    case TSwitchType::stJoystickMove: return DirectionName(b.Direction);
    case TSwitchType::stMouseButton:
    case TSwitchType::stJoystickButton:
        return QStringLiteral("%1 %2")
            .arg(ButtonBehaviorName(b.ButtonBehavior.Behavior))
            .arg(b.ButtonBehavior.ButtonIndex);
    case TSwitchType::stMouseWheel: return WheelDirectionName(b.WheelDirection);
    case TSwitchType::stJoystickHatSwitch: return HatDirectionName(b.HatSwitchDirection);
    case TSwitchType::stChangeProfile:
        switch (b.ProfileChange.Kind) {
        case TProfileChangeKind::pcNext: return TranslateText(TText::txEditorProfileNext);
        case TProfileChangeKind::pcPrevious: return TranslateText(TText::txEditorProfilePrevious);
        case TProfileChangeKind::pcSpecific:
            return QStringLiteral("%1 %2")
                .arg(TranslateText(TText::txSummaryProfile))
                .arg(b.ProfileChange.TargetProfileIndex + 1);
        }
        return {};
    case TSwitchType::stTremorFilter: return TremorActionName(b.TremorAction);
    default: return {};
    }
}

// Caption "Key Combi\r\n[Ctrl+C]" splits into two parts, loses its brackets and is joined with ",
// ". Index 0 then reads "Switch 1: Key Combi, Ctrl+C".
QString SwitchAccessibleName(int index, const TSwitchBehavior& behavior, const TSwitchTextContext& context) {
    QStringList parts = SwitchButtonCaption(behavior, context).split(QStringLiteral("\r\n"));
    // The key combination is bracketed on the button; spoken, the brackets are noise.
    if (behavior.SwitchType == TSwitchType::stKeyCombination && parts.size() > 1 && parts[1].startsWith('[') &&
        parts[1].endsWith(']'))
        parts[1] = parts[1].mid(1, parts[1].size() - 2);
    // The 0-based index is spoken 1-based.
    return QCoreApplication::translate("SwitchTexts", "Switch %1: %2")
        .arg(index + 1)
        .arg(parts.join(QStringLiteral(", ")));
}

}  // namespace veltramx
