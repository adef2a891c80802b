// Texts of switch actions: the switch buttons' captions, and the type, summary and
// parameter texts the profile report prints. All words come from the text catalogue.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "i18n/I18nManager.h"
#include "i18n/KeyMapping.h"
#include "profile/ProfileTypes.h"

namespace veltramx {

// Where the texts find the key table, the consumer-key catalogue and the list entries.
struct TSwitchTextContext {
    std::function<std::shared_ptr<const TKeyMappingList>()> KeyMapping;
    std::function<const std::vector<TConsumerCategory>&()> Categories;
    std::function<QStringList()> ProfileEntries;
};

QString SwitchTypeName(TSwitchType type);
QString DirectionName(TDirection direction);
QString WheelDirectionName(TWheelDirection direction);
QString ButtonBehaviorName(TButtonBehaviorKind behavior);
QString TremorActionName(TTremorAction action);
QString MouseButtonName(int index);
QString HatDirectionName(THatSwitchDirection direction);
QString OutputModeName(THID_DeviceType type);

// Position of a consumer usage in the catalogue: the last category that holds it,
// with its first matching key; category 0 and key 0 when none does.
struct TConsumerKeyPosition {
    int Category = 0;
    int Key = 0;
    bool Found = false;
};
TConsumerKeyPosition FindConsumerKey(const std::vector<TConsumerCategory>& categories, int usagePage, int usageCode);
// Label of the first key (in catalogue order) with this usage, else "0xPP:0xCCCC".
QString ConsumerUsageName(const std::vector<TConsumerCategory>& categories, int usagePage, int usageCode);

// "Mouse Button\r\nLeft Single": the caption of a switch button.
QString SwitchButtonCaption(const TSwitchBehavior& behavior, const TSwitchTextContext& context);
// "Switch 1: Key Combi, Ctrl+C": which switch a button is and what it does, as assistive
// technology says it (index 0..7).
QString SwitchAccessibleName(int index, const TSwitchBehavior& behavior, const TSwitchTextContext& context);

QString ReportSwitchTypeName(TSwitchType type);
QString SwitchSummaryText(const TSwitchBehavior& behavior);
QString SwitchParamToString(const TSwitchBehavior& behavior, const TSwitchTextContext& context);

}  // namespace veltramx
