// Every text and focus ring colour the themes use against the background it is drawn on,
// by the WCAG contrast ratio.
#include "ui/Theme.h"

#include <gtest/gtest.h>

#include <cmath>

namespace veltramx {
namespace {

// Relative luminance of an sRGB colour, as WCAG 2 defines it.
double Luminance(const QColor& c) {
    // Linearises one 8-bit channel: values up to 0.03928 scale linearly, and larger ones follow
    // the 2.4 power curve.
    auto channel = [](int value) {
        const double v = value / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    // Worked example: grey 0x76 gives 118/255 ≈ 0.4627, linearised ≈ 0.181 on every channel, and
    // the weights sum to 1, so the luminance is ≈ 0.181.
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    // Putting the brighter over the darker makes argument order irrelevant, and the 0.05 offset
    // keeps black finite, so black on white is 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ContrastRatioTest, KnownPairs) {
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 0.01);
    // With a luminance of 0.181, 1.05 / 0.231 ≈ 4.54.
    EXPECT_NEAR(ContrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
    EXPECT_NEAR(ContrastRatio(Qt::red, Qt::red), 1.0, 0.001);
}

class ThemeContrastTest : public ::testing::TestWithParam<TThemeChoice> {};

TEST_P(ThemeContrastTest, EveryColourPairMeetsItsContrast) {
    // Each pair carries its own minimum ratio, checked against that pair's foreground and
    // background.
    const std::vector<theme::TColourPair> pairs = theme::ColourPairs(theme::ThemeFor(GetParam()));
    // The size floor keeps an empty or truncated list from passing vacuously.
    ASSERT_GT(pairs.size(), 30u);
    for (const theme::TColourPair& pair : pairs) {
        // Translucent backgrounds would hide what the text is really drawn on.
        EXPECT_EQ(pair.Background.alpha(), 255) << pair.What.toStdString();
        const double ratio = ContrastRatio(pair.Foreground, pair.Background);
        EXPECT_GE(ratio, pair.MinimumRatio) << pair.What.toStdString() << ": " << pair.Foreground.name().toStdString()
                                            << " on " << pair.Background.name().toStdString();
    }
}

TEST(ThemeTest, TheHighContrastThemeDiffersAndIsChosenBySetCurrent) {
    EXPECT_NE(theme::ThemeFor(TThemeChoice::HighContrast).WindowBackground,
              theme::ThemeFor(TThemeChoice::Standard).WindowBackground);
    int changes = 0;
    QObject::connect(&theme::Changes(), &theme::TThemeChanges::changed, [&changes] { ++changes; });
    theme::SetCurrent(TThemeChoice::HighContrast);
    EXPECT_EQ(&theme::Current(), &theme::ThemeFor(TThemeChoice::HighContrast));
    theme::SetCurrent(TThemeChoice::HighContrast);
    theme::SetCurrent(TThemeChoice::Standard);
    // Setting the same choice twice signals only once, so HighContrast then Standard give two
    // changes.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(theme::CurrentChoice(), TThemeChoice::Standard);
}

// The name generator gives the parameterised tests readable suffixes.
INSTANTIATE_TEST_SUITE_P(Themes, ThemeContrastTest,
                         ::testing::Values(TThemeChoice::Standard, TThemeChoice::HighContrast), [](const auto& info) {
                             return info.param == TThemeChoice::Standard ? "Standard" : "HighContrast";
                         });

}  // namespace
}  // namespace veltramx
