// Types text into a widget one character at a time, as a keyboard with those characters
// would; QTest::keyClicks takes ASCII only.
#pragma once

#include <QKeyEvent>
#include <QString>
#include <QTest>
#include <QWidget>

namespace veltramx::test {

inline void TypeText(QWidget* widget, const QString& text) {
    for (const char32_t character : text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString::fromUcs4(&character, 1), Qt::NoModifier);
}

}  // namespace veltramx::test
