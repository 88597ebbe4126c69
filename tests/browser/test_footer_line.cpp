#include "browser/EmbroideryGridDelegate.h"

#include "support/main/TestMain.h"

#include <QFont>
#include <QFontMetrics>
#include <QStringList>
#include <QTest>

// The tile's footer line is measured once, with names in many scripts; the measurement runs in
// this process for the first time here, as at a start of the program.
namespace {

QStringList footerLineFontWarnings;
QtMessageHandler footerLinePreviousHandler = nullptr;

void collectFooterLineFontWarnings(QtMsgType type, const QMessageLogContext& context,
                                   const QString& message)
{
    if (message.contains(QLatin1String("OpenType support missing")))
        footerLineFontWarnings.append(message.trimmed());
    if (footerLinePreviousHandler)
        footerLinePreviousHandler(type, context, message);
}

} // namespace

class TestFooterLine : public QObject
{
    Q_OBJECT

private slots:
    // A script that no installed font writes is not shaped for the measurement: Qt would warn
    // once for every font it tried, at every start.
    void measuringWarnsOfNoMissingFont()
    {
        footerLinePreviousHandler = qInstallMessageHandler(collectFooterLineFontWarnings);
        const int spacing = EmbroideryGridDelegate::lineSpacing();
        qInstallMessageHandler(footerLinePreviousHandler);
        QVERIFY2(footerLineFontWarnings.isEmpty(),
                 qPrintable(footerLineFontWarnings.mid(0, 5).join(QLatin1Char('\n'))));
        QVERIFY(spacing >= QFontMetrics(QFont()).lineSpacing());
        QVERIFY(EmbroideryGridDelegate::lineAscent() >= QFontMetrics(QFont()).ascent());
    }
};

QY_TEST_MAIN(TestFooterLine)
#include "test_footer_line.moc"
