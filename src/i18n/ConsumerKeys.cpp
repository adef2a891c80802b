/*
 * Builds the consumer-key catalogue from a parsed `consumer_keys` JSON array, choosing each label
 * for the requested language with a fallback language. Categories and keys keep the array's order.
 * Structural errors throw EDataFileError at once, while missing or out-of-range numbers become 0
 * or are clamped instead of failing.
 */
#include "i18n/ConsumerKeys.h"

#include "i18n/LanguageRules.h"

#include <algorithm>

namespace veltramx {

namespace {

// A missing member, or one JsonNumber yields nothing for, gives 0. Otherwise the value is clamped
// to 0..maximum: usage_page 300 becomes 255 and -5 becomes 0, so ParseKey's narrowing casts never
// wrap.
long long ClampedNumber(const TJson& object, const char* name, long long maximum) {
    const auto member = object.find(name);
    const std::optional<long long> number = member == object.end() ? std::nullopt : JsonNumber(*member);
    return number ? std::clamp<long long>(*number, 0, maximum) : 0;
}

QString StringMember(const TJson& object, const char* name) {
    const auto member = object.find(name);
    return member != object.end() && member->is_string() ? JsonString(*member) : QString();
}

TConsumerSysKey ParseKey(const TJson& key, const QString& lang, const QString& fallback) {
    TConsumerSysKey result;
    result.UsagePage = static_cast<std::uint8_t>(ClampedNumber(key, "usage_page", 255));
    result.UsageCode = static_cast<std::uint16_t>(ClampedNumber(key, "usage_code", 65535));
    result.LabelText = LocalizedText(PresentMember(key, "labels"), lang, fallback);
    // With no label in either language, the numbers stand in, in decimal: page 12, code 233 gives
    // "12:233".
    if (result.LabelText.isEmpty())
        result.LabelText = QStringLiteral("%1:%2").arg(result.UsagePage).arg(result.UsageCode);
    return result;
}

}  // namespace

std::vector<TConsumerCategory> ParseConsumerCategories(const TJson& consumerKeys, const QString& lang,
                                                       const QString& fallback) {
    std::vector<TConsumerCategory> categories;
    for (std::size_t i = 0; i < consumerKeys.size(); ++i) {
        const TJson& element = consumerKeys[i];
        if (!element.is_object()) throw EDataFileError("Element " + std::to_string(i) + " is not a JSON object.");
        TConsumerCategory category;
        category.CategoryID = StringMember(element, "category_id");
        category.LabelText = LocalizedText(PresentMember(element, "labels"), lang, fallback);
        // A category without labels shows its identifier, which is empty when category_id is
        // missing or not a string.
        if (category.LabelText.isEmpty()) category.LabelText = category.CategoryID;
        category.Description = LocalizedText(PresentMember(element, "description"), lang, fallback);
        const std::string id = category.CategoryID.toStdString();
        const TJson* keys = PresentMember(element, "keys");
        // Only a missing "keys" member throws; an empty array is accepted and gives a category
        // with no keys.
        if (!keys) throw EDataFileError("Category \"" + id + "\" does not contain any keys.");
        if (!keys->is_array()) throw EDataFileError("The keys of category \"" + id + "\" are not a JSON array.");
        for (std::size_t j = 0; j < keys->size(); ++j) {
            const TJson& key = (*keys)[j];
            if (!key.is_object())
                throw EDataFileError("Key " + std::to_string(j) + " in category \"" + id + "\" is not a JSON object.");
            category.Keys.push_back(ParseKey(key, lang, fallback));
        }
        categories.push_back(std::move(category));
    }
    return categories;
}

}  // namespace veltramx
