/*
 * Types each case into a line edit that uses the code page validator, then checks which characters
 * survive and which were reported as refused.
 */
#include "support/QtApp.h"
#include "support/TypeText.h"
#include "ui/CodePageValidator.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace veltramx {
namespace {

TEST(CodePageValidator, RefusesWhatTheAdaptersNamesCannotHoldAndSaysWhat) {
    test::QtApp<QApplication>();
    struct Case {
        QString Typed;
        QString Kept;
        QString Refused;  // empty: nothing refused
    };
    const Case cases[] = {
        {QStringLiteral("M\u00fcller \u20ac"), QStringLiteral("M\u00fcller \u20ac"), {}},
        {QStringLiteral("\u0141\u00f3d\u017a"), QStringLiteral("\u00f3d"), QStringLiteral("\u0141")},
        {QStringLiteral("a\u4e2db"), QStringLiteral("ab"), QStringLiteral("\u4e2d")},
        {QStringLiteral("x\U0001F600"), QStringLiteral("x"), QStringLiteral("\U0001F600")},
    };
    for (const Case& c : cases) {
        QStringList refused;
        QLineEdit edit;
        // The validator is parented to the edit, and the edit is declared after refused, so it is
        // destroyed first and the captured reference never outlives the list.
        edit.setValidator(new TCodePageValidator([&](const QString& characters) { refused << characters; }, &edit));
        test::TypeText(&edit, c.Typed);
        EXPECT_EQ(edit.text(), c.Kept) << c.Typed.toStdString();
        // Only requires the expected character to appear among the reported ones; the next check
        // covers the cases where nothing may be reported.
        EXPECT_EQ(refused.join(QString()).contains(c.Refused), true) << c.Typed.toStdString();
        EXPECT_EQ(refused.isEmpty(), c.Refused.isEmpty()) << c.Typed.toStdString();
    }
    // A repeated character is listed once, and a character the validator accepts is not listed at
    // all.
    EXPECT_EQ(TCodePageValidator::MissingCharacters(QStringLiteral("\u0141\u0141a\u017a")),
              QStringLiteral("\u0141\u017a"));
}

}  // namespace
}  // namespace veltramx
