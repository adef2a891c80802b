// The catalogue of consumer-control keys (media, volume, application launch,
// browser, system power) with labels in the current language.
#pragma once

#include "i18n/JsonFile.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace veltramx {

struct TConsumerSysKey {
    std::uint8_t UsagePage = 0;
    std::uint16_t UsageCode = 0;
    QString LabelText;
};

struct TConsumerCategory {
    QString CategoryID;
    QString LabelText;
    QString Description;
    std::vector<TConsumerSysKey> Keys;
};

// Categories of the `consumer_keys` array. Throws EDataFileError with the
// element's position or the category's identifier when an element is malformed.
std::vector<TConsumerCategory> ParseConsumerCategories(const TJson& consumerKeys, const QString& lang,
                                                       const QString& fallback);

}  // namespace veltramx
