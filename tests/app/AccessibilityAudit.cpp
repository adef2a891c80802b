#include "AccessibilityAudit.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QWidget>

#include "support/QtApp.h"

namespace veltramx::test {

namespace {

QString Describe(const QWidget* w) {
    return QStringLiteral("%1 \"%2\" (%3)")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), w->accessibleName());
}

// A name says something when it holds at least two letters ("‹" or "+" do not).
bool SaysSomething(const QString& name) {
    int letters = 0;
    for (QChar c : name)
        if (c.isLetter()) ++letters;
    return letters >= 2;
}

// What an input shows as its value, which its name must not merely repeat.
QString ValueOf(const QWidget* w) {
    if (auto* edit = qobject_cast<const QLineEdit*>(w)) return edit->text();
    if (auto* combo = qobject_cast<const QComboBox*>(w)) return combo->currentText();
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(w)) return spin->text();
    return {};
}

// On Linux a combo box's accessible name is its value; assistive technology names it by
// the label it is labelled by. Other controls carry their name themselves.
QString SpokenName(QAccessibleInterface* iface, const QWidget* widget) {
    const QString name = iface->text(QAccessible::Name);
    if (!qobject_cast<const QComboBox*>(widget)) return name;
    for (const auto& [label, relation] : iface->relations(QAccessible::Label)) {
        Q_UNUSED(relation);
        return label->text(QAccessible::Name);
    }
    return name;
}

// A spin box's text field takes the focus on the spin box's behalf and is part of it.
bool IsFocusProxy(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    return parent && (parent->focusProxy() == w || w->focusProxy() == parent);
}

bool IsPointerTarget(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::EditableText:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ScrollBar: return true;
    default: return false;
    }
}

void Walk(QAccessibleInterface* iface, QStringList& problems) {
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (!child || !child->isValid() || child->state().invisible) continue;
        auto* widget = qobject_cast<QWidget*>(child->object());
        if (widget && widget->isVisible()) {
            const QString name = SpokenName(child, widget);
            if ((widget->focusPolicy() & Qt::TabFocus) && !IsFocusProxy(widget)) {
                if (!SaysSomething(name))
                    problems << Describe(widget) + QStringLiteral(": no name that says what it is");
                const QString value = ValueOf(widget);
                if (!value.isEmpty() && name.trimmed() == value.trimmed())
                    problems << Describe(widget) + QStringLiteral(": named by its value");
            }
            const QSize size = widget->size();
            if (IsPointerTarget(child->role()) && !widget->testAttribute(Qt::WA_TransparentForMouseEvents)) {
                const bool bar = child->role() == QAccessible::ScrollBar;
                const int thickness = qMin(size.width(), size.height());
                if (bar ? thickness < MinimumTargetSize
                        : size.width() < MinimumTargetSize || size.height() < MinimumTargetSize)
                    problems << Describe(widget) +
                                    QStringLiteral(": target of %1 x %2").arg(size.width()).arg(size.height());
            }
        }
        Walk(child, problems);
    }
}

// Pixels of the ring colour, near enough to allow for anti-aliasing.
bool IsRing(QRgb pixel, const QColor& ring) {
    return qAbs(qRed(pixel) - ring.red()) + qAbs(qGreen(pixel) - ring.green()) + qAbs(qBlue(pixel) - ring.blue()) < 60;
}

}  // namespace

QStringList AccessibilityProblems(QWidget* window) {
    QStringList problems;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    if (!root) return {QStringLiteral("no accessibility interface for the window")};
    Walk(root, problems);
    return problems;
}

QList<QWidget*> FocusChain(QWidget* window) {
    QList<QWidget*> chain;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() && w->window() == window &&
            !IsFocusProxy(w))
            chain << w;
    return chain;
}

QStringList FocusRingProblems(QWidget* window, const QColor& ring) {
    QStringList problems;
    for (QWidget* w : FocusChain(window)) {
        // Another window may have taken the activation (one that was hidden hands it on).
        window->activateWindow();
        ProcessEventsUntil([window] { return window->isActiveWindow(); }, 2000);
        window->setFocus();
        ProcessEventsFor(0);
        const QImage before = w->grab().toImage();
        w->setFocus(Qt::TabFocusReason);
        ProcessEventsFor(0);
        if (!w->hasFocus()) {
            problems << Describe(w) + QStringLiteral(": takes no focus");
            continue;
        }
        const QImage after = w->grab().toImage();
        // A ring of 2 px all round has about 4 (w + h) pixels; rounded corners and what a
        // control draws over its edge leave at least half of them.
        int added = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (IsRing(after.pixel(x, y), ring) &&
                    !(x < before.width() && y < before.height() && IsRing(before.pixel(x, y), ring)))
                    ++added;
        const int wanted = 2 * (after.width() + after.height());
        if (added < wanted)
            problems << Describe(w) + QStringLiteral(": focus ring of %1 pixels, %2 wanted").arg(added).arg(wanted);
    }
    return problems;
}

}  // namespace veltramx::test
