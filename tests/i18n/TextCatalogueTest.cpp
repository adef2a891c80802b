/*
 * Checks the text catalogue: every TText entry has non-empty English text, and each entry is
 * translated through Qt under the context TextCatalogue, with the entry's own name as the
 * disambiguation. TCatalogueTranslator installs itself for its lifetime and answers only that
 * context, through a function of the entry name. This lets each test see which entry a lookup
 * asked for and change one entry without touching others with the same English text.
 */
#include "i18n/TextCatalogue.h"
#include "support/QtApp.h"

#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace veltramx;

namespace {

// A translation of the catalogue's context made up by a function of the entry's name.
class TCatalogueTranslator : public QTranslator {
public:
    // Installs the translator on construction and removes it on destruction, so a translation
    // holds only within the scope of the object.
    explicit TCatalogueTranslator(std::function<QString(const QString& entry)> translate)
        : FTranslate(std::move(translate)) {
        QCoreApplication::installTranslator(this);
    }
    ~TCatalogueTranslator() override { QCoreApplication::removeTranslator(this); }

    // Returns an empty string outside the TextCatalogue context, which Qt treats as no
    // translation. The source text is ignored and only the disambiguation, the entry name, is
    // passed on.
    QString translate(const char* context, const char*, const char* disambiguation, int) const override {
        return qstrcmp(context, "TextCatalogue") == 0 ? FTranslate(QString::fromLatin1(disambiguation)) : QString();
    }
    // Overridden because a QTranslator with nothing loaded reports itself empty.
    bool isEmpty() const override { return false; }

private:
    std::function<QString(const QString&)> FTranslate;
};

TEST(TextCatalogue, EveryEntryHasItsEnglishText) {
    // Exactly 149 entries, numbered 0 to TextCount − 1, so the loop can cast each index to TText.
    EXPECT_EQ(TextCount, 149);
    for (int i = 0; i < TextCount; ++i) EXPECT_FALSE(TranslateText(static_cast<TText>(i)).isEmpty()) << i;
    EXPECT_EQ(TranslateText(TText::txSummaryNextProfile), QStringLiteral("→ Next Profile"));
    // The %s marker and the \r\n line break are kept exactly as stored.
    EXPECT_EQ(TranslateText(TText::txUpdateFirmwareSaved), QStringLiteral("Firmware saved to:\r\n%s"));
    EXPECT_EQ(TranslateText(TText::txReportDeviceType), QStringLiteral("Device type"));
}

TEST(TextCatalogue, EveryEntryIsTranslatedOnItsOwn) {
    test::QtApp();
    // Each entry translates to its own name, so a set of TextCount distinct results shows that
    // every lookup passes its own entry name.
    const TCatalogueTranslator byName([](const QString& entry) { return entry; });
    std::set<QString> names;
    for (int i = 0; i < TextCount; ++i) names.insert(TranslateText(static_cast<TText>(i)));
    EXPECT_EQ(names.size(), std::size_t(TextCount));  // no two entries share one translation
    EXPECT_EQ(TranslateText(TText::txEditorBehaviorToggle), QStringLiteral("txEditorBehaviorToggle"));
}

TEST(TextCatalogue, EntriesWithTheSameTextAreSeparate) {
    test::QtApp();
    // Two entries share the English text Toggle; the scoped translator below changes only one of
    // them, and the English comes back once its scope ends.
    EXPECT_EQ(TranslateText(TText::txEditorBehaviorToggle), TranslateText(TText::txEditorModeToggle));
    {
        const TCatalogueTranslator one([](const QString& entry) {
            return entry == QLatin1String("txEditorBehaviorToggle") ? QStringLiteral("Umschalten") : QString();
        });
        EXPECT_EQ(TranslateText(TText::txEditorBehaviorToggle), QStringLiteral("Umschalten"));
        EXPECT_EQ(TranslateText(TText::txEditorModeToggle), QStringLiteral("Toggle"));
        EXPECT_EQ(TranslateText(TText::txBehaviorToggle), QStringLiteral("Toggle"));
    }
    EXPECT_EQ(TranslateText(TText::txEditorBehaviorToggle), QStringLiteral("Toggle"));
}

TEST(TextCatalogue, StringFormReturnsItsArgument) {
    // The QString overload returns its argument unchanged, format markers and a null string
    // included.
    const QString text = QStringLiteral("New app version available: %s\r\nDownload now? %d");
    EXPECT_EQ(TranslateText(text), text);
    EXPECT_EQ(TranslateText(QString()), QString());
}

}  // namespace
