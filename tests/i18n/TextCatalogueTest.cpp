#include "i18n/TextCatalogue.h"

#include <gtest/gtest.h>

#include <set>

using namespace veltramx;

namespace {

TEST(TextCatalogue, EveryEntryHasItsEnglishText) {
    EXPECT_EQ(TextCount, 149);
    for (int i = 0; i < TextCount; ++i) EXPECT_FALSE(TranslateText(static_cast<TText>(i)).isEmpty()) << i;
    EXPECT_EQ(TranslateText(TText::txSummaryNextProfile), QStringLiteral("→ Next Profile"));
    EXPECT_EQ(TranslateText(TText::txUpdateFirmwareSaved), QStringLiteral("Firmware saved to:\r\n%s"));
    EXPECT_EQ(TranslateText(TText::txReportDeviceType), QStringLiteral("Device type"));
}

TEST(TextCatalogue, EntriesWithTheSameTextAreSeparate) {
    EXPECT_EQ(TranslateText(TText::txEditorBehaviorToggle), TranslateText(TText::txEditorModeToggle));
    SetTranslation(TText::txEditorBehaviorToggle, QStringLiteral("Umschalten"));
    EXPECT_EQ(TranslateText(TText::txEditorBehaviorToggle), QStringLiteral("Umschalten"));
    EXPECT_EQ(TranslateText(TText::txEditorModeToggle), QStringLiteral("Toggle"));
    EXPECT_EQ(TranslateText(TText::txBehaviorToggle), QStringLiteral("Toggle"));
    ResetTranslations();
    EXPECT_EQ(TranslateText(TText::txEditorBehaviorToggle), QStringLiteral("Toggle"));
}

TEST(TextCatalogue, StringFormReturnsItsArgument) {
    const QString text = QStringLiteral("New app version available: %s\r\nDownload now? %d");
    EXPECT_EQ(TranslateText(text), text);
    EXPECT_EQ(TranslateText(QString()), QString());
}

}  // namespace
