/*
 * Renders a profile list as an A4 PDF report, each profile starting a new page, and writes it to a
 * file. ProfileReportPdf sets up a 72 dpi writer and drives TReportPainter, whose DrawProfilePage
 * draws a header, a four-column table of each switch's short-press behaviour, then the output and
 * input settings. Every drawing step advances the shared cursor FY; a row or section that would
 * pass ContentBottom first closes the page with its footer and repeats the header on a new one.
 * Text colour comes from the painter's pen, so SetFont must run after any line or frame is drawn
 * and before text.
 */
#include "report/ProfileReport.h"

#include "i18n/InterfaceLanguage.h"
#include "i18n/KeyNames.h"
#include "i18n/TextCatalogue.h"
#include "profile/FileAccess.h"
#include "profile/TextEncoding.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace veltramx {

namespace {

// Page geometry in PDF points (the writer runs at 72 dpi): origin at the top left,
// y growing downwards, texts placed by their baseline.
constexpr qreal PageWidth = 595;
// A4 in points; with 72 dpi each unit is one point.
constexpr qreal PageHeight = 842;
constexpr qreal TextX = 50;
constexpr qreal ValueX = 230;
constexpr qreal LineHeight = 20;
constexpr qreal BaselineOffset = 14;
// A cell too long for its column goes on in further lines this far apart.
constexpr qreal WrappedLineHeight = 14;
// Table rows and sections must end at or above this y; the footer baseline lies below it at 804.
constexpr qreal ContentBottom = 762;
constexpr qreal TableLeft = 45;
constexpr qreal TableRight = 560;
// Each column starts where the previous one ends: 50 + 60 = 110, 110 + 120 = 230, 230 + 170 = 400,
// and 400 + 155 = 555 stays inside TableRight.
constexpr qreal ColumnX[] = {50, 110, 230, 400};
constexpr qreal ColumnWidth[] = {60, 120, 170, 155};
// Room kept free after a table cell's text, and after the longest label of a section.
constexpr qreal CellGap = 6;
constexpr qreal LabelGap = 10;
constexpr qreal HeaderTop = 50;
constexpr qreal DateX = 395;
constexpr qreal RuleRight = 545;
constexpr qreal FooterX = 465;
constexpr qreal FooterBaseline = 804;

constexpr int TitleSize = 18;
constexpr int SectionSize = 14;
constexpr int BodySize = 11;
constexpr int SmallSize = 10;
constexpr int SmallestCaptionSize = 7;
constexpr int SmallestTitleSize = 12;  // any 16-character name fits before the date

// Colours are ARGB with full opacity.
constexpr QRgb Black = 0xFF000000;
constexpr QRgb SwitchTitleColour = 0xFF0A7DD7;
constexpr QRgb TableHeaderFill = 0xFFEAF3FF;
constexpr QRgb TableHeaderLine = 0xFFB7D0F7;
constexpr QRgb TableHeaderText = 0xFF073B7A;
constexpr QRgb RowLine = 0xFFE0E0E0;
constexpr QRgb TableFrame = 0xFFB0C4DE;
constexpr QRgb OutputTitleColour = 0xFF8E44AD;
constexpr QRgb InputTitleColour = 0xFF2CA02C;
constexpr QRgb FooterColour = 0xFF666666;

// Gives the free functions here tr() under the "ProfileReport" translation context.
class TReportText {
    Q_DECLARE_TR_FUNCTIONS(ProfileReport)
};

// Any non-zero byte counts as yes.
QString YesNo(std::uint8_t flag) { return TranslateText(flag != 0 ? TText::txReportYes : TText::txReportNo); }

// Bits 0 to 2 are left, right and middle; higher bits are ignored. Mask 5 lists left and middle;
// mask 0 gives the "none" text.
QString MouseButtonsText(std::uint8_t mask) {
    static const TText names[] = {TText::txReportButtonLeft, TText::txReportButtonRight, TText::txReportButtonMiddle};
    QStringList buttons;
    for (int bit = 0; bit < 3; ++bit)
        if (mask & (1 << bit)) buttons << TranslateText(names[bit]);
    return buttons.isEmpty() ? TranslateText(TText::txReportButtonsNone) : buttons.join(QStringLiteral(", "));
}

// The enum holds a raw byte, so a value outside the two named ones falls through the switch to
// "Unknown".
QString DeviceTypeText(THID_DeviceType type) {
    switch (type) {
    case THID_DeviceType::HIDMouseKeyboardCombo:
    case THID_DeviceType::HIDJoystick: return OutputModeName(type);
    }
    return TReportText::tr("Unknown");
}

// The date and time in the interface language's short form, with the full year.
QString ReportDate(const QDateTime& now) {
    const QLocale locale;
    QString date = locale.dateFormat(QLocale::ShortFormat);
    // The check keeps a format that already has "yyyy" from growing to "yyyyyyyy"; "M/d/yy"
    // becomes "M/d/yyyy".
    if (!date.contains(QLatin1String("yyyy"))) date.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return locale.toString(now, date + QLatin1Char(' ') + locale.timeFormat(QLocale::ShortFormat));
}

// Draws the pages of one report on an open PDF writer. Pages are numbered through the
// whole document, so a continuation page never repeats a number.
class TReportPainter {
public:
    // Holds references: the writer and context must outlive the painter. pageCount is printed as
    // the total in every footer.
    TReportPainter(QPdfWriter& writer, const TSwitchTextContext& context, const QString& date, int pageCount)
        : FWriter(writer), FContext(context), FDate(date), FPageCount(pageCount) {}

    // Must succeed before any page is drawn; a false result leaves nothing drawn.
    bool Begin() {
        if (!FPainter.begin(&FWriter)) return false;
        FPainter.setRenderHint(QPainter::Antialiasing);
        return true;
    }
    bool End() { return FPainter.end(); }

    void DrawProfilePage(const TProfile& profile) {
        const QString title =
            TReportText::tr("Profile: %1").arg(QString::fromStdString(NameToUtf8(profile.ProfileName)));
        BeginPage();
        DrawPageHeader(title);

        SetFont(SectionSize, SwitchTitleColour);
        DrawText(TextX, TranslateText(TText::txReportSwitchConfiguration));
        // Room below the section title before the table header.
        FY += 22;
        qreal tableTop = FY;
        DrawTableHeader();
        for (int i = 0; i < SwitchCount; ++i) {
            // Only the short-press behaviour of each switch appears in the table.
            const TSwitchConfig config = profile.SwitchConfigs[i];
            const TSwitchBehavior behavior = config.ShortPress;
            const std::array<QString, 4> texts = {QStringLiteral("S%1").arg(i + 1),
                                                  ReportSwitchTypeName(behavior.SwitchType),
                                                  SwitchSummaryText(behavior), SwitchParamToString(behavior, FContext)};
            std::array<QStringList, 4> cells;
            // WrappedLines measures with the painter's current font, so the body font is set
            // before wrapping.
            SetFont(BodySize, Black);
            for (int column = 0; column < 4; ++column)
                cells[column] = WrappedLines(texts[column], ColumnWidth[column] - CellGap);
            // The row's full wrapped height is checked before drawing, so a row is never split. On
            // a break the frame closes around this page's rows and the header repeats on the next
            // page.
            if (!Fits(RowHeight(cells))) {
                DrawTableFrame(QRectF(QPointF(TableLeft, tableTop), QPointF(TableRight, FY + 4)));
                BreakPage(title);
                // After a page header FY is 92, so the continued frame starts at 84, just below
                // the rule at 82.
                tableTop = FY - 8;
                DrawTableHeader();
            }
            DrawTableRow(cells);
        }
        // Closes the frame 4 points below the last row's line.
        DrawTableFrame(QRectF(QPointF(TableLeft, tableTop), QPointF(TableRight, FY + 4)));

        const TValueLines output = OutputLines(profile.HIDOutput);
        const TValueLines input = InputLines(profile.HIDInput);
        // One value column for both sections keeps their values aligned.
        const qreal valueColumnX = ValueColumn(output, input);
        FY += LineHeight;
        // Starts the output section on a new page when less than six 20-point lines (120 points)
        // remain.
        if (!FitsOnPage(6)) BreakPage(title);
        DrawOutputSection(output, valueColumnX);
        FY += 6;
        // The input section needs room for eight lines, 160 points, before it starts.
        if (!FitsOnPage(8)) BreakPage(title);
        DrawInputSection(input, valueColumnX);
        DrawPageFooter();
    }

private:
    // The writer already has its first page open, so a new page is requested only from the second
    // page on. FPageNumber counts across all profiles.
    void BeginPage() {
        if (FPageNumber > 0) FWriter.newPage();
        ++FPageNumber;
    }

    // The footer goes on the page being left, so it is drawn before the new page starts.
    void BreakPage(const QString& title) {
        DrawPageFooter();
        BeginPage();
        DrawPageHeader(title);
    }

    // The title may use 395 - 50 - 10 = 335 points before the date. The rule ends at y 82 and
    // content starts at 92.
    void DrawPageHeader(const QString& title) {
        FY = HeaderTop;
        SetFont(TitleSize, Black);
        DrawFitted(QPointF(TextX, FY + 18), DateX - TextX - LabelGap, title, SmallestTitleSize);
        SetFont(SmallSize, Black);
        FPainter.drawText(QPointF(DateX, FY + 16), FDate);
        FY += 32;
        DrawLine(QLineF(TextX, FY, RuleRight, FY), 1, Black);
        FY += 10;
    }

    // The fill spans FY + 2 to FY + 22 with its bottom line at FY + 22; captions shrink to 7
    // points before being cut.
    void DrawTableHeader() {
        FPainter.fillRect(QRectF(QPointF(TableLeft, FY + 2), QPointF(TableRight, FY + 22)),
                          QColor::fromRgba(TableHeaderFill));
        DrawLine(QLineF(TableLeft, FY + 22, TableRight, FY + 22), 1, TableHeaderLine);
        SetFont(BodySize, TableHeaderText);
        const TText captions[] = {TText::txReportSwitch, TText::txReportType, TText::txReportAction,
                                  TText::txReportParameter};
        for (int column = 0; column < 4; ++column)
            DrawFitted(QPointF(ColumnX[column], FY + BaselineOffset), ColumnWidth[column] - CellGap,
                       TranslateText(captions[column]), SmallestCaptionSize);
        FY += LineHeight;
    }

    // A row of three wrapped lines is 20 + 2 * 14 = 48 points high.
    static qreal RowHeight(const std::array<QStringList, 4>& cells) {
        qsizetype lines = 1;
        for (const QStringList& cell : cells) lines = std::max(lines, cell.size());
        return LineHeight + (lines - 1) * WrappedLineHeight;
    }

    void DrawTableRow(const std::array<QStringList, 4>& cells) {
        SetFont(BodySize, Black);
        for (int column = 0; column < 4; ++column) DrawLines(ColumnX[column], cells[column]);
        const qreal height = RowHeight(cells);
        // The thin line marks the row's bottom; it also changes the pen, so the next text needs
        // SetFont again.
        DrawLine(QLineF(TableLeft, FY + height, TableRight, FY + height), 0.8, RowLine);
        FY += height;
    }

    void DrawTableFrame(const QRectF& rect) {
        FPainter.setPen(Pen(1, TableFrame));
        FPainter.setBrush(Qt::NoBrush);
        FPainter.drawRect(rect);
    }

    using TValueLines = std::vector<std::pair<QString, QString>>;

    // The Bluetooth slot is shown only when Bluetooth is enabled, "-" otherwise.
    static TValueLines OutputLines(const THID_OutputConfig& output) {
        return {
            {TranslateText(TText::txReportBluetoothEnabled), YesNo(output.BT_HostEnabled)},
            {TranslateText(TText::txReportBluetoothDevice),
             output.BT_HostEnabled != 0 ? QString::number(output.BT_HostSlot) : QStringLiteral("-")},
            {TranslateText(TText::txReportDeviceType), DeviceTypeText(output.HID_DeviceType)},
        };
    }

    // Labels are translated when called, in the current interface language.
    TValueLines InputLines(const THIDInputConfig& input) const {
        const std::pair<TText, QString> lines[] = {
            {TText::txReportUsbEnabled, YesNo(input.EnabledUSB)},
            {TText::txReportBluetoothEnabledField, YesNo(input.EnabledBT)},
            {TText::txReportTremorMouseMovement, QString::number(input.TremorFilterStrengthMouseMovement)},
            {TText::txReportTremorMouseClicks, QString::number(input.TremorFilterStrengthMouseClicks)},
            {TText::txReportTremorKeyboard, QString::number(input.TremorFilterStrengthKeyboard)},
            {TText::txReportMouseButtonsDisabled, MouseButtonsText(input.MouseButtonsDisabledMask)},
            {TText::txReportMotionControlEnabled, YesNo(input.KeyboardMotionControlEnabled)},
            {TText::txReportMotionControlToggle, YesNo(input.KeyboardMotionControlToggleMode)},
            {TText::txReportMotionControlKey, KeyText(input.KeyboardMotionControlKey)},
            {TText::txReportJoystickEnabled, YesNo(input.KeyboardJoystickModeEnabled)},
            {TText::txReportJoystickToggle, YesNo(input.KeyboardJoystickControlToggleMode)},
            {TText::txReportJoystickKey, KeyText(input.KeyboardJoystickControlKey)},
        };
        TValueLines texts;
        for (const auto& [label, value] : lines) texts.emplace_back(TranslateText(label), value);
        return texts;
    }

    // The values stand in one column at x = 230, moved right only as far as needed
    // to keep a gap after the longest label (wider fonts, longer translations).
    qreal ValueColumn(const TValueLines& output, const TValueLines& input) {
        SetFont(BodySize, Black);
        const QFontMetricsF metrics(FPainter.font(), FPainter.device());
        qreal widest = 0;
        for (const TValueLines* lines : {&output, &input})
            for (const auto& line : *lines) widest = std::max(widest, metrics.horizontalAdvance(line.first));
        return std::max(ValueX, TextX + widest + LabelGap);
    }

    void DrawOutputSection(const TValueLines& lines, qreal valueColumnX) {
        SetFont(SectionSize, OutputTitleColour);
        DrawText(TextX, TranslateText(TText::txReportOutput));
        SetFont(BodySize, Black);
        FY += LineHeight;
        DrawValueLines(lines, valueColumnX);
    }

    void DrawInputSection(const TValueLines& lines, qreal valueColumnX) {
        SetFont(SectionSize, InputTitleColour);
        DrawText(TextX, TranslateText(TText::txReportInputFunctions));
        SetFont(BodySize, Black);
        FY += LineHeight;
        DrawValueLines(lines, valueColumnX);
    }

    // Numbers run through the whole document, while the total is the constructor's pageCount.
    void DrawPageFooter() {
        SetFont(SmallSize, FooterColour);
        FPainter.drawText(QPointF(FooterX, FooterBaseline),
                          TReportText::tr("Page %1 / %2").arg(FPageNumber).arg(FPageCount));
    }

    bool FitsOnPage(int lines) const { return Fits(lines * LineHeight); }
    // A height reaching exactly 762 still fits.
    bool Fits(qreal height) const { return FY + height <= ContentBottom; }

    // KeyMapping may be empty, and then no mapping is passed; the shared pointer keeps the mapping
    // alive while the text is built.
    QString KeyText(const THIDKeyConfig& key) const {
        const std::shared_ptr<const TKeyMappingList> mapping = FContext.KeyMapping ? FContext.KeyMapping() : nullptr;
        return QStringLiteral("[%1]").arg(KeyComboToText(key, mapping.get(), CurrentInterfaceLanguage()));
    }

    // Only values wrap, within TableRight - valueColumnX (330 points at x 230); a label is drawn
    // on one line.
    void DrawValueLines(const TValueLines& lines, qreal valueColumnX) {
        for (const auto& [label, value] : lines) {
            const QStringList valueLines = WrappedLines(value, TableRight - valueColumnX);
            DrawText(TextX, label);
            DrawLines(valueColumnX, valueLines);
            FY += LineHeight + (valueLines.size() - 1) * WrappedLineHeight;
        }
    }

    // The text in lines no wider than the room, broken between words where it can be and
    // anywhere inside a word too long for a line: every character is printed.
    QStringList WrappedLines(const QString& text, qreal room) const {
        QTextLayout layout(text, FPainter.font(), FPainter.device());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        QStringList lines;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(room);
            lines << text.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        if (lines.isEmpty()) lines << QString();
        return lines;
    }

    // Lines after the first sit 14 points apart, matching RowHeight.
    void DrawLines(qreal x, const QStringList& lines) {
        for (qsizetype i = 0; i < lines.size(); ++i)
            FPainter.drawText(QPointF(x, FY + BaselineOffset + i * WrappedLineHeight), lines[i]);
    }

    // A text too wide for its room is set smaller, down to a size still easy to read,
    // and only then shortened, so it never runs into the next column or off the table.
    void DrawFitted(const QPointF& baseline, qreal room, const QString& text, int smallestSize) {
        const QFont normal = FPainter.font();
        QFont font = normal;
        while (font.pointSize() > smallestSize && TextWidth(font, text) > room) font.setPointSize(font.pointSize() - 1);
        FPainter.setFont(font);
        FPainter.drawText(baseline, QFontMetricsF(font, FPainter.device()).elidedText(text, Qt::ElideRight, room));
        FPainter.setFont(normal);
    }

    qreal TextWidth(const QFont& font, const QString& text) const {
        return QFontMetricsF(font, FPainter.device()).horizontalAdvance(text);
    }

    void DrawText(qreal x, const QString& text) { FPainter.drawText(QPointF(x, FY + BaselineOffset), text); }

    void DrawLine(const QLineF& line, qreal width, QRgb colour) {
        FPainter.setPen(Pen(width, colour));
        FPainter.drawLine(line);
    }

    // Flat caps and miter joins make lines end exactly at their given points.
    static QPen Pen(qreal width, QRgb colour) {
        return QPen(QColor::fromRgba(colour), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    }

    // Also sets the pen, which colours the text; any later DrawLine or DrawTableFrame replaces
    // that pen.
    void SetFont(int pointSize, QRgb colour) {
        QFont font(QStringLiteral("sans-serif"));
        font.setStyleHint(QFont::SansSerif);
        font.setPointSize(pointSize);
        // A letter spacing that is not exactly 100 % turns the font's ligatures off, so
        // "fi" stays two letters when the text is searched or copied out of the PDF.
        font.setLetterSpacing(QFont::PercentageSpacing, 100.01);
        FPainter.setFont(font);
        FPainter.setPen(QColor::fromRgba(colour));
    }

    QPdfWriter& FWriter;
    const TSwitchTextContext& FContext;
    const QString FDate;
    const int FPageCount;
    QPainter FPainter;
    // Zero until the first page starts.
    int FPageNumber = 0;
    // The top of the next line, in points from the page top.
    qreal FY = 0;
};

// toStdString gives UTF-8 bytes.
[[noreturn]] void Fail(const QString& message) { throw EProfileReportError(message.toStdString()); }

}  // namespace

// The writer and painter are destroyed at the end of the block, before the buffer's bytes are
// read; a Fail inside the block unwinds them too.
QByteArray ProfileReportPdf(const TProfileList& profiles, const TSwitchTextContext& context, const QDateTime& now) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        // At 72 dpi one device unit is one point, the unit of all the layout constants.
        writer.setResolution(72);
        writer.setPageLayout(
            QPageLayout(QPageSize(QSizeF(PageWidth, PageHeight), QPageSize::Point, QStringLiteral("A4")),
                        QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setTitle(TReportText::tr("Veltra MX Profiles"));
        writer.setCreator(QStringLiteral("Veltra MX Configurator"));
        TReportPainter painter(writer, context, ReportDate(now), int(profiles.size()));
        if (!painter.Begin()) Fail(TReportText::tr("The PDF document could not be started."));
        for (const TProfile& profile : profiles) painter.DrawProfilePage(profile);
        if (!painter.End()) Fail(TReportText::tr("The PDF document could not be finished."));
    }
    return pdf.data();
}

void ExportProfilesToPDF(const TProfileList& profiles, const QString& aPdfFile, const TSwitchTextContext& context,
                         const QDateTime& now) {
    // An empty list is rejected before any file is touched.
    if (profiles.empty()) Fail(TReportText::tr("There are no profiles."));
    // The old file stays in place until the new report is complete.
    std::optional<TAtomicFile> file;
    try {
        // encodeName gives the file name in the local 8-bit file system encoding. Opening first
        // makes an unusable path fail before the report is drawn.
        file.emplace(QFile::encodeName(aPdfFile).toStdString());
    } catch (const EFileError& e) {
        Fail(QStringLiteral("%1: %2").arg(aPdfFile, QString::fromStdString(e.Reason())));
    }
    // A report error thrown here leaves Commit unreached.
    const QByteArray pdf = ProfileReportPdf(profiles, context, now);
    try {
        file->Write(std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
        file->Commit();
    } catch (const EFileError& e) {
        // File errors are reported with the path in front of their reason.
        Fail(QStringLiteral("%1: %2").arg(aPdfFile, QString::fromStdString(e.Reason())));
    }
}

}  // namespace veltramx
